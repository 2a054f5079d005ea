/*
 * Expands one table of funnel events into string constants and declares the map from a text to an
 * event's number. The table is a macro that applies another macro, given as EVENT, to each row, so
 * one new row is enough for a new constant. Code, spelling and number of an event therefore stand
 * together in one place.
 */
#pragma once

#include <map>
#include <string>

// Each funnel event: its constant, its code and its id. The report service relies on the spellings.
#define ORVALEN_FUNNEL_EVENTS(EVENT)                          \
    EVENT(EVENT_DEVICE_ACTIVATION, "AppOnCreate", 1)          \
    EVENT(EVENT_SHOWPRIVICE, "ShowPrivacy", 2)                \
    EVENT(EVENT_SPLASH_STOP, "SplashStop", 3)                 \
    EVENT(EVENT_SDK_INIT, "SDKInit", 4)                       \
    EVENT(EVENT_CLIENT_STARTUP, "CSStartUp", 5)               \
    EVENT(EVENT_HOTFIX_START, "HotfixStart", 6)               \
    EVENT(EVENT_HOTFIX_END, "HotfixEnd", 7)                   \
    EVENT(EVENT_AB_INIT_FINISH, "ABInitFinish", 8)            \
    EVENT(HotFixCodeLoaded, "HotFixCodeLoaded", 9)            \
    EVENT(EVENT_CONFIG_REQUEST_SUCCESS, "ConfigReq", 10)      \
    EVENT(EVENT_LOGIN_UI, "LoginUI", 11)                      \
    EVENT(EVENT_SDK_LOGIN_SUCCESS, "LoginSuccess", 12)        \
    EVENT(EVENT_UI_SELECT_ROLE, "SelectRoleUI", 13)           \
    EVENT(EVENT_UI_CREATE_ROLE, "CreateRoleUI", 14)           \
    EVENT(EVENT_UI_KNEAD_FACE, "KneakFaceUI", 15)             \
    EVENT(EVENT_KNEAD_FACE_END, "KneakFaceUIEnd", 16)         \
    EVENT(EVENT_SEND_CREATEROLE_MSG, "SendCreateRoleMsg", 17) \
    EVENT(EVENT_CREATE_ROLE_SUCCESS, "CreateRoleSuccess", 18) \
    EVENT(EVENT_CREATE_ROLE_FAIL, "CreateRoleFail", 19)       \
    EVENT(EVENT_SEND_SELECTROLE_MSG, "SendSelectRoleMsg", 20) \
    EVENT(EVENT_SHOWLOADING, "ShowLoading", 21)               \
    EVENT(EVENT_SVR_NOTIFY_LOADINGSCENE, "SvrLoadScene", 22)  \
    EVENT(EVENT_CLIENT_LOADSCENE, "DLSceneRes", 23)           \
    EVENT(EVENT_SCENE_RES_LOADED, "SceneRedLoaded", 24)       \
    EVENT(EVENT_BEGIN_ACTIVE_SCENE, "ActiveSecene", 25)       \
    EVENT(EVENT_MAIN_UI_LOADED, "ShowMainUI", 26)             \
    EVENT(EVENT_FOR_OTHER_RES, "WaitDLOtherRes", 27)          \
    EVENT(EVENT_OTHER_RES_LOAD_FINISH, "AllReady", 28)        \
    EVENT(EVENT_ENTER_GAME, "EnterWorld", 29)                 \
    EVENT(EVENT_LOADING_9, "Loading9", 30)

// The constants are plain pointers, so compare them by text: == between two const char* compares
// addresses.
struct QKEvent {
// Keeps a row's first two parts: the row of EVENT_SDK_INIT becomes a constant of that name with
// the value "SDKInit", and its 4 is dropped here. The semicolon belongs to the macro because the
// table puts nothing between its rows.
#define ORVALEN_FUNNEL_CONSTANT(name, code, id) static constexpr const char* name = code;
    ORVALEN_FUNNEL_EVENTS(ORVALEN_FUNNEL_CONSTANT)
#undef ORVALEN_FUNNEL_CONSTANT

    static void Init();

    // Being inline, this is one map for the whole program. Look codes up with find: operator[]
    // would add an absent one with the number 0, which no row uses.
    static inline std::map<std::string, int> EventNameToID;  ///< Empty before Init.
};
