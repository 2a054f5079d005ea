#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The settings that are simply read and written: accessor, type, stored key, value when absent.
// A key that is PerCharacter begins with the id of the last character.
#define ORVALEN_PLAIN_PLAYER_SETTINGS(SETTING)                               \
    SETTING(LastGuid, std::int64_t, "LastGuid", -1)                          \
    SETTING(CurGuid, std::int64_t, "CurGuid", -1)                            \
    SETTING(LastLevel, int, "LastLevel", -1)                                 \
    SETTING(RoleName, std::optional<std::string>, "RoleName", std::nullopt)  \
    SETTING(SystemSoundEffect, int, "SystemSoundEffect", 1)                  \
    SETTING(SFXVolume, float, "keySFXVolume", 0.5f)                          \
    SETTING(IsCameraViewLockTypeNew, bool, "IsCameraViewLockTypeNew", false) \
    SETTING(EffectMode, int, "keyEffectMode", 1)                             \
    SETTING(CombatShakeCamera, int, PerCharacter("keyCombatShakeCamera"), 0) \
    SETTING(BigSkillCamAnim, int, PerCharacter("keyBigSkillCamAnim"), 0)     \
    SETTING(SettingBloom, int, "keyGSBloom", 0)                              \
    SETTING(SettingShadow, int, "keyGSShadow", 0)                            \
    SETTING(JoyStickSet, int, "keyJoyStickSet", 1)                           \
    SETTING(DeviceActivationStep, int, "keyDeviceActivationStep", 0)         \
    SETTING(IsSet3DView, bool, PerCharacter("keyIsSet3DView"), true)         \
    SETTING(LastDateRequestCharList, int, "keyLastDateRequestCharList", 0)   \
    SETTING(LastDatePlayVideo, int, "keyLastDatePlayVideo", 0)               \
    SETTING(LastSelectLanguage, std::string, "keyLastSelectLanguage", "")

/// The settings that the game keeps between runs, each as a pair such as EffectMode() and
/// SetEffectMode(). Every write is saved at once. Main thread only.
class GfxPlayerPrefsData {
public:
    static constexpr int DefalutInt = -1;

#define ORVALEN_SETTING_ACCESSORS(name, Type, key, fallback) \
    static Type name();                                      \
    static void Set##name(const Type& value);
    ORVALEN_PLAIN_PLAYER_SETTINGS(ORVALEN_SETTING_ACCESSORS)
#undef ORVALEN_SETTING_ACCESSORS

    static std::optional<std::string> LastAccount();
    /// The first account on a device also turns IsCameraViewLockTypeNew on.
    static void SetLastAccount(const std::optional<std::string>& account);
    static int LastServer();
    /// Another server than the last also resets LastDateRequestCharList.
    static void SetLastServer(int server);
};
