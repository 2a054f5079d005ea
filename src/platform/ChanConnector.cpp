#include "platform/ChanConnector.h"

#include "engine/app/App.h"
#include "engine/app/Settings.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxPlayerPrefsData.h"
#include "platform/CrashReport.h"
#include "platform/android/AndroidPlatformWrapper.h"
#include "platform/desktop/FakePlatformWrapper.h"
#include "platform/ios/IOSPlatformWrapper.h"

using vantor::Log;
using vantor::Platform;
using vantor::text::Format;

namespace {

constexpr bool c_IsDebugMode = false;
constexpr const char* kExitFailure = "[Error]:Exception:{0}\n{1}";

const vantor::Setting<bool> kIsDirectLogin("sdk.directLogin", false);
const vantor::Setting<std::string> kCrashReportId("sdk.crashReportId");
const vantor::Setting<std::string> kFanPage("sdk.fanPageUrl"), kChatGroup("sdk.chatGroupUrl");

bool HasSdk() {
    return ChosenPlatformWrapper() != nullptr;
}

template <class... Arguments>
void Trace(std::string_view format, const Arguments&... arguments) {
    if (EnvUtils::IsDevelopmentOrEditor()) Log::Info(Format(format, arguments...));
}

void OpenLink(const std::string& link, std::string_view setting) {
    if (link.empty()) return Log::Error("there is no link to open: the setting \"{}\" is empty", setting);
    vantor::Device::OpenUrl(link);
}

/// On an iPhone the SDK is only asked; on Android `read` has the value at once; elsewhere it is empty.
void QueryDevice(SdkText& value, SdkText (IPlatformWrapper::*ask)(),
                 SdkText (*read)(IPlatformWrapper&) = nullptr) {
    const auto& sdk = ChosenPlatformWrapper();
    if (EnvUtils::IsPlatform(Platform::IPhone)) {
        if (sdk) (*sdk.*ask)();
    } else if (EnvUtils::IsPlatform(Platform::Android)) {
        if (sdk) value = read ? read(*sdk) : (*sdk.*ask)();
    } else {
        value = "";
    }
}

SdkText SerialOrUniqueId(IPlatformWrapper& sdk) {
    const SdkText serial = sdk.GetDeviceSN();
    return serial.value_or("").empty() ? vantor::Device::UniqueId() : serial;
}

}  // namespace

std::unique_ptr<IPlatformWrapper>& ChosenPlatformWrapper() {
    return vantor::Forever<std::unique_ptr<IPlatformWrapper>>();
}

void ChanConnector::OnWake() {
    auto& sdk = ChosenPlatformWrapper();
    if (m_bDirectLogin || *kIsDirectLogin || EnvUtils::IsPlatform(Platform::WindowsPlayer) ||
        EnvUtils::IsPlatform(Platform::MacPlayer)) {
        sdk = std::make_unique<FakePlatformWrapper>();
        s_IsLogined = true;
    } else if (EnvUtils::IsPlatform(Platform::Android)) {
        sdk = std::make_unique<AndroidPlatformWrapper>();
    } else if (EnvUtils::IsPlatform(Platform::IPhone)) {
        sdk = std::make_unique<IOSPlatformWrapper>();
    }
    InitChannel();
    CheckAppUpdate();
    CrashReport::Start(*kCrashReportId);

    GetDeviceId();
    GetChannelType();
    GetIdfa();
    GetUUIDInKeyChain();
    GetDeviceSN();
    GetPackageName();
}

void ChanConnector::OnFirstFrame() {
    CrashReport::SetChannel(GetChannelId());
    CrashReport::SetUser(std::to_string(GfxPlayerPrefsData::DeviceActivationStep()));
}

void ChanConnector::InitChannel() try {
    Passing<&Sdk::setDebugMode>(c_IsDebugMode);
    Passing<&Sdk::initChannelSDK>();
} catch (const std::exception&) {
}

void ChanConnector::ExitGame() try {
    if (EnvUtils::IsVANTOR_IOS() && !EnvUtils::IsYarrick()) return vantor::App::Quit();
    Passing<&Sdk::exitGame>();
} catch (const std::exception& error) {
    Log::Error(Format(kExitFailure, error.what(), "at ChanConnector.ExitGame"));
}

void ChanConnector::RealExitGameFromSDK() {
    vantor::App::Quit();
}

void ChanConnector::ShowSwitchAndBindDialog() try {
    Passing<&Sdk::showSwitchAndBindDialog>();
} catch (const std::exception& error) {
    Log::Error(error.what());
}

void ChanConnector::ShowTransferCustomDialog(const SdkText& roleID, const SdkText& level) try {
    Passing<&Sdk::showTransferCustomDialog>(roleID, level);
} catch (const std::exception& error) {
    Log::Info(Format("### ShowTransferCustomDialog roleID:{0} level:{1}  {2}", roleID, level, error.what()));
}

void ChanConnector::getVerifyCodeCheck(const SdkText& areaCode, const SdkText& phone) {
    Trace("### getVerifyCodeCheck areaCode:{0} phone:{1}", areaCode, phone);
    Passing<&Sdk::getVerifyCodeCheck>(areaCode, phone);
}

void ChanConnector::getBindPhoneAccount(const SdkText& areaCode, const SdkText& phone,
                                        const SdkText& smsCode) {
    Trace("### getBindPhoneAccount areaCode:{0} phone:{1}", areaCode, phone);
    Passing<&Sdk::getBindPhoneAccount>(areaCode, phone, smsCode);
}

void ChanConnector::getAreaCodeList() {
    Trace("### getAreaCodeList");
    Passing<&Sdk::getAreaCodeList>();
}

void ChanConnector::requestPermission(const SdkText& permission) {
    if (EnvUtils::IsDEVELOPMENT_BUILD()) Trace("### {0}", permission);
    Passing<&Sdk::requestPermission>(permission);
}

void ChanConnector::OpenFBFanGroup() {
    OpenLink(*kFanPage, "sdk.fanPageUrl");
}

void ChanConnector::OpenLineComunity() {
    OpenLink(*kChatGroup, "sdk.chatGroupUrl");
}

void ChanConnector::SetUserId(const SdkText& userId) {
    CrashReport::SetUser(userId.value_or(""));
}

void ChanConnector::Pay(const SdkText& productName, int nProductId, int nProductCount, int nPrice,
                        const SdkText& productDesc, int nLeftCoinCount, const SdkText& roleId, int nRoleLevel,
                        const SdkText& roleName, const SdkText& serverId, const SdkText& serverName,
                        const SdkText& vipLevel, const SdkText& platformProductId, const SdkText& /*shopId*/,
                        const SdkText& productQuantity) try {
    if (!HasSdk()) return;
    const JsonData order{{"productName", productName},
                         {"productId", std::to_string(nProductId)},
                         {"productCount", nProductCount},
                         {"price", nPrice},
                         {"productDesc", productDesc},
                         {"leftCoinCount", nLeftCoinCount},
                         {"roleId", roleId},
                         {"roleLevel", nRoleLevel},
                         {"roleName", roleName},
                         {"serverId", serverId},
                         {"serverName", serverName},
                         {"vipLevel", vipLevel},
                         {"channelId", GetChannelId()},
                         {"platformProductId", platformProductId},
                         {"productQuantity", productQuantity}};
    Passing<&Sdk::pay>(order.ToJson());
} catch (const std::exception&) {
}

void ChanConnector::StartPaymentWithGoodInfo(const std::shared_ptr<KXPayGoodInfo>& goodInfo) {
    if (goodInfo) Dropping<&Sdk::startPaymentWithGoodInfo>(*goodInfo);
}

void ChanConnector::InitProduct(const SdkText& jsonStr) {
    Trace("### {0}", jsonStr);
    Passing<&Sdk::InitProduct>(jsonStr);
}

void ChanConnector::updateRoleInfo(const SdkText& serverName, const SdkText& roleName,
                                   const SdkText& serverId, const SdkText& gameRoleID,
                                   const SdkText& gameUserBalance, const SdkText& vipLevel,
                                   const SdkText& gameUserLevel, const SdkText& partyName,
                                   const SdkText& creatTime, const SdkText& partyId,
                                   const SdkText& infoType) {
    CacheRoleLevel = gameUserLevel;
    Dropping<&Sdk::updateRoleInfo>(serverName, roleName, serverId, gameRoleID, gameUserBalance, vipLevel,
                                   gameUserLevel, partyName, creatTime, partyId, infoType);
}

void ChanConnector::setAccountInfo(const SdkText& userId, const SdkText& userName, const SdkText& roleId,
                                   const SdkText& roleName, int roleLevel, int gender, int age,
                                   const SdkText& gameServer) {
    CacheRoleLevel = std::to_string(roleLevel);
    Dropping<&Sdk::setAccountInfo>(userId, userName, roleId, roleName, roleLevel, gender, age, gameServer);
}

void ChanConnector::ResourceLoading(const SdkText& resourceId) {
    Passing<&Sdk::ResourceLoading>(resourceId);
    if (HasSdk()) bResourceLoading = true;
}

void ChanConnector::ResourceUpdateStart(const SdkText& resourceId) {
    Passing<&Sdk::ResourceUpdateStart>(resourceId);
    if (HasSdk()) bResourceUpdateStart = true;
}

void ChanConnector::ResourceUpdate(const SdkText& resourceId, const SdkText& result,
                                   const SdkText& failType) {
    Passing<&Sdk::ResourceUpdate>(resourceId, result);
    if (HasSdk())
        Trace("##资源升级结果## resourceId：：{0}==result==={1}====failType==={2}", resourceId, result,
              failType);
}

JsonData& ChanConnector::GetJsonData() {
    return vantor::Forever<JsonData>();
}

void ChanConnector::GameEvent(JsonData& jsonData) {
    Passing<&Sdk::getEventData>(jsonData.ToJson());
    jsonData.Clear();
}

void ChanConnector::SendGameInfoLog(const SdkText& classifiedId, const SdkText& classifiedName,
                                    const SdkText& actId, const SdkText& actName, const SdkText& detail) {
    if (!HasSdk()) return;
    Trace("##打点## SendKoreaInfoLog:: {0}  {1} {2} {3} {4}", classifiedId, classifiedName, actId, actName,
          detail);
}

std::string ChanConnector::GetChannelId() {
    const std::string id = Passing<&Sdk::GetChannelId>().value_or("");
    return id.empty() && HasSdk() ? "0" : id;
}

std::string ChanConnector::GetSystemName() {
    if (EnvUtils::IsPlatform(Platform::IPhone)) return "IOS";
    return EnvUtils::IsPlatform(Platform::Android) ? "android" : "all";
}

SdkText ChanConnector::GetServerName() {
    return GfxLogicBrige::Instance().ServerName;
}

void ChanConnector::GetDeviceId() {
    QueryDevice(GfxLogicBrige::Instance().DeviceId, &Sdk::GetDeviceId, SerialOrUniqueId);
}

void ChanConnector::GetChannelType() {
    QueryDevice(GfxLogicBrige::Instance().ChannelType, &Sdk::GetChannelType, [](Sdk& sdk) {
        const SdkText type = sdk.GetChannelType();
        // No error, but release builds' logs are read at this level.
        Log::Error(Format("======GetChannelType========={0}", type));
        return type;
    });
}

void ChanConnector::GetIdfa() {
    QueryDevice(GfxLogicBrige::Instance().Idfa, &Sdk::GetIdfa);
}

void ChanConnector::GetUUIDInKeyChain() {
    QueryDevice(GfxLogicBrige::Instance().UUIDInKeyChain, &Sdk::GetUUIDInKeyChain);
}

void ChanConnector::GetDeviceSN() {
    QueryDevice(GfxLogicBrige::Instance().DeviceSN, &Sdk::GetDeviceSN, SerialOrUniqueId);
}

bool ChanConnector::IsNativeHWIosByBundleId() {
    return vantor::App::Identifier() == PKG_IOS_NATIVE_HW;
}

bool ChanConnector::IsNativeKrevIosByBundleId() {
    return vantor::App::Identifier() == PKG_IOS_TChinese;
}

bool ChanConnector::IsChannelIn(int first, int last) {
    const auto id = vantor::text::TryParse<int>(GetChannelId());
    return id && *id >= first && *id <= last;
}
