/*
 * Declares the C functions of the iOS side from two tables and gives C++ code one template to call
 * them with. The macro handed to a table decides what its rows become: declarations here, local
 * bodies in IOSNative.cpp, so both follow from the same row. Calls go out through CallIOS, which
 * turns each SdkText into a C pointer. Commands return nothing, so even for one like _getDeviceId
 * no answer can come as a result; the way back is VantorPostMessage, which addresses a receiver by
 * object and method name.
 */
#pragma once

#include <cstdint>

#include "platform/SdkRecords.h"

// The C functions of the iOS side: those without a result, and those that give a bool. A missing text
// is a null pointer. IOSNative.cpp has weak local bodies, which the real ones replace at link time.

#define ORVALEN_IOS_COMMANDS(FUNCTION)                                                                       \
    FUNCTION(_initChannelSDK, ())                                                                            \
    FUNCTION(_releaseChannelSDK, ())                                                                         \
    FUNCTION(_showToolBar, ())                                                                               \
    FUNCTION(_hideToolBar, ())                                                                               \
    FUNCTION(_setDebugMode, (bool nFlag))                                                                    \
    FUNCTION(_enterUserCenter, ())                                                                           \
    FUNCTION(_showCallCenter, ())                                                                            \
    FUNCTION(_enterBBS, ())                                                                                  \
    FUNCTION(_showRechargeRecord, ())                                                                        \
    FUNCTION(_checkAppUpdate, ())                                                                            \
    FUNCTION(_startLogin, ())                                                                                \
    FUNCTION(_startLogout, ())                                                                               \
    FUNCTION(_onBackToLoginEnd, ())                                                                          \
    FUNCTION(_startPaymentWithRoleID, (const char* roleID, const char* groupID))                             \
    FUNCTION(_startPaymentWithGroupID, (const char* roleID, const char* groupID))                            \
    FUNCTION(_reqPaymentGoodsList, ())                                                                       \
    FUNCTION(_onFinishLoaded, (std::int64_t duration))                                                       \
    FUNCTION(_onEnterRegisterPage, ())                                                                       \
    FUNCTION(_onEnterLoginPage, ())                                                                          \
    FUNCTION(_onLoginSuccess, (const char* userId))                                                          \
    FUNCTION(_updateRoleInfo,                                                                                \
             (const char* serverName, const char* roleName, const char* serverId, const char* gameRoleID,    \
              const char* gameUserBalance, const char* vipLevel, const char* gameUserLevel,                  \
              const char* partyName, const char* creatTime, const char* partyId, const char* infoType))      \
    FUNCTION(_onEnterBackground, ())                                                                         \
    FUNCTION(_onEvent, (const char* eventName, const char* dict))                                            \
    FUNCTION(_onMissionCallBack, (const char* missionId, int state))                                         \
    FUNCTION(_onEnterChargePage, (const char* eventSource))                                                  \
    FUNCTION(_onChargeCallBack,                                                                              \
             (const char* orderId, const char* iapId, int currencyAmount, const char* currencyType,          \
              double virtualCurrencyAmount, const char* paymentType, int state))                             \
    FUNCTION(_onReward, (double virtualCurrencyAmount, const char* reason))                                  \
    FUNCTION(_onPurchase, (const char* item, int number, double price))                                      \
    FUNCTION(_onUse, (const char* item, int number, double price))                                           \
    FUNCTION(_onPause, ())                                                                                   \
    FUNCTION(_onResume, ())                                                                                  \
    FUNCTION(_onDestroy, ())                                                                                 \
    FUNCTION(_batchPaymentVerify, ())                                                                        \
    FUNCTION(_removePaymentRecord, (const char* orderId))                                                    \
    FUNCTION(_setTradeInfo, (const char* tradeInfo))                                                         \
    FUNCTION(_showHudTips, (const char* tips))                                                               \
    FUNCTION(_closeHudTips, ())                                                                              \
    FUNCTION(_resourceServerVisit, (const char* url, const char* resourceId))                                \
    FUNCTION(_appVersionCheck, (const char* version))                                                        \
    FUNCTION(_resourceLoading, (const char* resourceId))                                                     \
    FUNCTION(_resourceUpdateStart, (const char* resourceId))                                                 \
    FUNCTION(_resourceUpdate, (const char* resourceId, const char* result))                                  \
    FUNCTION(_gameServerListed, (const char* daquId, const char* qufuId, const char* result))                \
    FUNCTION(_gameServerLoggedin, (const char* result))                                                      \
    FUNCTION(_roleLoginRequested, (const char* roleId, const char* serverId))                                \
    FUNCTION(_setFiveStarDialogListener, (const char* roleId, const char* serverId))                         \
    FUNCTION(_roleCreatePageEvent, ())                                                                       \
    FUNCTION(_gameUnionUserJoinedEventAndAfCustomerUserId, (const char* rold))                               \
    FUNCTION(_gameTaskMovedEvent, (const char* gameTaskStr, const char* rold))                               \
    FUNCTION(_gameLevelChangedEvent, (const char* level, const char* rold))                                  \
    FUNCTION(_gameRealmLevelEvent, (const char* level, const char* rold))                                    \
    FUNCTION(_gameChooseProfessionEvent, (const char* jobName))                                              \
    FUNCTION(_gameVIPLevelEvent, (const char* vipLevel))                                                     \
    FUNCTION(_getEventData, (const char* jsonStr))                                                           \
    FUNCTION(_getVerifyCodeCheck, (const char* areaCode, const char* phone))                                 \
    FUNCTION(_getBindPhoneAccount, (const char* areaCode, const char* phone, const char* smsCode))           \
    FUNCTION(_getAreaCodeList, ())                                                                           \
    FUNCTION(_getBindCheck, ())                                                                              \
    FUNCTION(_startPaymentWithGoodInfo, (const char* goodInfo))                                              \
    FUNCTION(_setAccountInfo, (const char* userId, const char* userName, int roleLevel, int gender, int age, \
                               const char* gameServer))                                                      \
    FUNCTION(_pay, (const char* payInfo))                                                                    \
    FUNCTION(_getDeviceId, ())                                                                               \
    FUNCTION(_getChannelType, ())                                                                            \
    FUNCTION(_getIdfa, ())                                                                                   \
    FUNCTION(_getDeviceSN, ())                                                                               \
    FUNCTION(_getUUIDInKeyChain, ())                                                                         \
    FUNCTION(_jpushSetDebugMode, (bool enableLog))                                                           \
    FUNCTION(_addLocalNotification, (const char* strJson))                                                   \
    FUNCTION(_removeLocalNotification, (const char* name))                                                   \
    FUNCTION(_clearAllLocalNotification, ())                                                                 \
    FUNCTION(_requestRegistrationID, ())                                                                     \
    FUNCTION(_setTags, (int sequence, const char* tags))                                                     \
    FUNCTION(_copyTextToClipboard, (const char* text))                                                       \
    FUNCTION(_initSDK, (bool enableLog))                                                                     \
    FUNCTION(_stopSpeech, ())                                                                                \
    FUNCTION(_cancelSpeech, ())                                                                              \
    FUNCTION(_stopPcmAudio, ())                                                                              \
    FUNCTION(_setHighVolLimit, (int highVol))                                                                \
    FUNCTION(_savePhotoToAlbum, (const char* readPath))

// The table that a row stands in sets its return type. C symbols carry no types, so a row in the
// wrong table would still link with the real function, and a caller could read a result that was
// never given. Each parameter list keeps its own parentheses, which hide its commas from the
// preprocessor: the row of _onPurchase passes two macro arguments, where bare parameters would
// make four. A row added at the end needs a backslash on the row before it.
#define ORVALEN_IOS_QUESTIONS(FUNCTION)                          \
    FUNCTION(_startSpeech, ())                                   \
    FUNCTION(_playPcmAudioWithData, (const char* pcmContentStr)) \
    FUNCTION(_playPcmAudioWithFilePath, (const char* filePath))  \
    FUNCTION(_isRecordPermissionGranted, ())                     \
    FUNCTION(_showPoorPowerAlert, ())

/// The iOS side's way back: a message to the scene object of that name, for its receiver `method`, with one
/// text. Any thread may call it; the receiver runs on the main thread in the next frame. A null pointer
/// stands for an empty text.
extern "C" void VantorPostMessage(const char* objectName, const char* method, const char* text);

// The list brings its parentheses along, so name and parameters only have to stand side by side:
// the row of _setDebugMode becomes a void function _setDebugMode(bool nFlag). The C linkage keeps
// the names unmangled, so the linker can match them with the functions of the iOS side. It also
// rules out overloads, so no two rows may share a name.
#define ORVALEN_DECLARE_IOS_COMMAND(name, parameters) extern "C" void name parameters;
// The same for a bool result: the row of _playPcmAudioWithFilePath becomes a function that takes a
// const char* and returns bool.
#define ORVALEN_DECLARE_IOS_QUESTION(name, parameters) extern "C" bool name parameters;
// The declarations are deliberately plain. The weak attribute stands on the local bodies alone: if
// it stood here, a real body compiled with this header in view would become weak too, and the
// linker would no longer have a strong definition to prefer.
ORVALEN_IOS_COMMANDS(ORVALEN_DECLARE_IOS_COMMAND)
ORVALEN_IOS_QUESTIONS(ORVALEN_DECLARE_IOS_QUESTION)

/// Calls one of them with the operation's own arguments.
template <class Result, class... Parameters, class... Arguments>
Result CallIOS(Result (*function)(Parameters...), const Arguments&... arguments) {
    // Converts one argument to what a C function can take. It has to take the argument by
    // reference: the pointer from c_str then belongs to the caller's own text, whereas a copy
    // would be destroyed when the lambda returns and leave the pointer dangling. The result type
    // is deduced separately for each argument type.
    const auto inC = []<class T>(const T& argument) {
        // The choice is made at compile time, so the branch that isn't taken is dropped, and an
        // int is not required to have a c_str.
        if constexpr (std::is_same_v<T, SdkText>) {
            // A missing text becomes a null pointer and an empty one a pointer to "", so the iOS
            // side can tell the two apart.
            return argument ? argument->c_str() : nullptr;
        } else {
            // Numbers and bools go through as they are. A std::string would come out unchanged too
            // and then fail to compile, since it doesn't convert to const char*; pass it as an
            // SdkText.
            return argument;
        }
    };
    // With a missionId of "m7", CallIOS(_onMissionCallBack, missionId, 2) calls
    // _onMissionCallBack("m7", 2). The parameter types are deduced from the function and the
    // argument types from the arguments, which lets an SdkText stand where the function has a
    // const char*; a wrong number of arguments doesn't compile. The pointers lead into the
    // caller's texts, so a C function that needs a text after it returns must copy it. With a void
    // Result the return is still valid, so commands and questions share this line.
    return function(inC(arguments)...);
}
