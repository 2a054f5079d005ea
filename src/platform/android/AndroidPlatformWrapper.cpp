/*
 * Holds the operations that need more than a single forwarded call. Activation, loading time and
 * role data share one Java method and differ in the "dataType" of their JSON. The game's id and
 * key are picked by channel, and three operations catch their errors here so that a failed call
 * doesn't reach the caller.
 */
#include "platform/android/AndroidPlatformWrapper.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "host/GfxPlayerPrefsData.h"

using vantor::Log;
using vantor::text::Format;

namespace {

// The Java method that takes the extra data as one JSON text.
constexpr const char* PrintMethodName = "submitExtraData";

SdkSettings::Game GameOfChannel() {
    const std::string id = ChanConnector::GetChannelId();
    // Two channels use the first pair and all others the second. Id and key are both taken through
    // this function, so they come from the same pair as long as the channel stays the same.
    const bool isFirst =
        id == ChanConnector::CHAN_ID_VY_TOUTIAO_1 || id == ChanConnector::CHAN_ID_VY_TOUTIAO_5;
    return isFirst ? SdkSettings::FirstGame() : SdkSettings::SecondGame();
}

}  // namespace

void AndroidPlatformWrapper::onActivate() {
    Channel(PrintMethodName, JsonData{{"dataType", EDataType::DT_ActivateGame}}.ToJson());
}

void AndroidPlatformWrapper::onFinishLoaded(std::int64_t duration) {
    Channel(PrintMethodName, JsonData{{"dataType", EDataType::DT_LoadOver}, {"duration", duration}}.ToJson());
}

void AndroidPlatformWrapper::setAccountInfo(const SdkText&, const SdkText&, const SdkText& roleId,
                                            const SdkText& roleName, int roleLevel, int, int,
                                            const SdkText&) {
    // The SDK expects the server's number under all three of its keys.
    const int server = GfxPlayerPrefsData::LastServer();
    // The level goes as text, and the server's number in both forms: server 12 gives 12 for
    // "serverID" and "serverName" but "12" for "gameserver". Gender and age are the fixed values 0
    // and 1.
    const JsonData data{{"dataType", EDataType::DT_SaveUserData},
                        {"roleID", roleId},
                        {"roleName", roleName},
                        {"roleLevel", std::to_string(roleLevel)},
                        {"serverID", server},
                        {"serverName", server},
                        {"gameserver", std::to_string(server)},
                        {"uId", GfxPlayerPrefsData::LastAccount()},
                        {"roleGender", 0},
                        {"age", 1}};
    Channel(PrintMethodName, data.ToJson());
}

SdkText AndroidPlatformWrapper::getGameId() {
    return GameOfChannel().id;
}

SdkText AndroidPlatformWrapper::getGameKey() {
    return GameOfChannel().key;
}

SdkText AndroidPlatformWrapper::pay(const SdkText& orderData) {
    // The order's text goes to the log in development builds only.
    if (EnvUtils::IsDEVELOPMENT_BUILD()) Log::Info(Format("orderData={0}", orderData));
    return Channel<SdkText>("pay", orderData);
}

SdkText AndroidPlatformWrapper::GetChannelName() {
    // A channel id that is missing or not in the table gets this general name, so the result is
    // never a missing text.
    return SdkSettings::AndroidChannelName(GetChannelId()).value_or("安卓");
}

// The try covers the whole body. A vantor::Error is logged together with the level and goes no
// further; other exceptions still pass to the caller.
void AndroidPlatformWrapper::GameVIPLevelEvent(const SdkText& vipLevel) try {
    Channel("vipLevelChange", vipLevel);
} catch (const vantor::Error& error) {
    Log::Error(Format("{0} {1}", vipLevel, error.what()));
}

// A failed call gives 0, so a caller can't tell it from a device without free space.
std::int64_t AndroidPlatformWrapper::getAvaliableStorageSize() try {
    return Channel<std::int64_t>("getAvaliableStorageSize");
} catch (const vantor::Error& error) {
    Log::Error(error.what());
    return 0;
}

void AndroidPlatformWrapper::requestPermission(const SdkText& permission) try {
    Channel("requestPermission", permission);
} catch (const vantor::Error& error) {
    Log::Error(Format("{0} {1}", permission, error.what()));
}

// Decides whether ShowHudTips and CloseHudTips reach Java; one matching build test is enough.
bool AndroidPlatformWrapper::HasHud() {
    return ChanConnector::IsOneStoreByPacketName() || ChanConnector::IsVietnamByBundleId() ||
           ChanConnector::IsVietnamLiteByBundleId();
}
