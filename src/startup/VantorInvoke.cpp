#include "startup/VantorInvoke.h"

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/meta/Type.h"
#include "host/GfxLogicBrige.h"
#include "platform/ChanConnector.h"
#include "platform/QKDot.h"
#include "update/package/Orbek.h"

using enum GfxEventType;
using vantor::text::TryParse;

namespace {

constexpr int kPhotoSavedTip = 15000;
constexpr int kPhotoNotSavedTip = 15001;
constexpr int kSharedTip = 15006;

using Receiver = void (*)(VantorInvoke&, const SdkText&);

template <GfxEventType kEvent>
void FireWithText(VantorInvoke&, const SdkText& text) {
    GfxLogicBrige::GfxEventManager().FireEvent(kEvent, text.value_or(""));
}

template <GfxEventType kEvent>
void Fire(VantorInvoke&, const SdkText&) {
    GfxLogicBrige::GfxEventManager().FireEvent(kEvent);
}

template <SdkText GfxLogicBrige::*kField>
void Store(VantorInvoke&, const SdkText& text) {
    GfxLogicBrige::Instance().*kField = text;
}

void Ignore(VantorInvoke&, const SdkText&) {}

void OnPhotoSaved(VantorInvoke&, const SdkText& text) {
    const auto isSaved = TryParse<bool>(text.value_or(""));
    if (isSaved) GfxLogicBrige::Instance().ShowTips(*isSaved ? kPhotoSavedTip : kPhotoNotSavedTip);
}

void OnShared(VantorInvoke&, const SdkText& code) {
    if (TryParse<int>(code.value_or("")) == 0) GfxLogicBrige::Instance().ShowTips(kSharedTip);
}

void OnKeyChainId(VantorInvoke&, const SdkText& id) {
    GfxLogicBrige::Instance().UUIDInKeyChain = id;
    GfxLogicBrige::Instance().DeviceSN = id;
    GameStatics::DeviceActivationMonitor(100);
}

void OnVipInfo(VantorInvoke&, const SdkText& text) {
    constexpr const char* kSource = "the SDK's VIP information";
    if (text.value_or("").empty()) return;
    const vantor::Json json = vantor::ParseJson(*text, kSource);
    if (json.is_null()) return;

    int result = 0, level = 0;
    std::string name;
    vantor::JsonReader reader(kSource);
    reader.ReadMember(json, "result", result);
    reader.ReadMember(json, "vipName", name);
    reader.ReadMember(json, "vipLevel", level);
    GfxLogicBrige::GfxEventManager().FireEvent(Gfx_OnOppoVipInfo, result == 1, level, name);
}

constexpr std::pair<const char*, Receiver> kReceivers[] = {
    {"SDKLoginSuccess", FireWithText<Gfx_SDKLoginSuccess>},
    {"SDKLoginFail", FireWithText<Gfx_SDKLoginFail>},
    {"SDKLoginUserRealNameInfoWithUserType", FireWithText<Gfx_SDKLoginUserRealNameInfoWithUserTypeAndCpdPi>},
    {"onEndOfSpeech", FireWithText<Gfx_OnEndOfSpeech>},
    {"onSavePhotoFinished", OnPhotoSaved},
    {"onRequestJPushRegistrationID", FireWithText<Gfx_OnRequestJPushId>},
    {"OnJPushTagOperateResult", Ignore},
    {"onShareToWeiXinResp", OnShared},
    {"onGetDeviceId", Store<&GfxLogicBrige::DeviceId>},
    {"onGetChannelType", Store<&GfxLogicBrige::ChannelType>},
    {"onGetIdfa", Store<&GfxLogicBrige::Idfa>},
    {"onGetDeviceSN", Ignore},
    {"onGetUUIDInKeyChain", OnKeyChainId},
    {"UpdateOppoLaunchState", Fire<Gfx_UpdateOppoLaunchStat>},
    {"OnRequestOrderId", Fire<Gfx_OnRequestOrderId>},
    {"TessorinGetTradeInfo", FireWithText<Gfx_TessorinGetTradeInfo>},
    {"OnOppoVipInfo", OnVipInfo},
    {"OnPayCallBack", FireWithText<Gfx_OnPayCallBack>},
    {"OnSdkExitGameCallBack", [](VantorInvoke&, const SdkText&) { ChanConnector::RealExitGameFromSDK(); }},
    {"OnRequestPaymentVerify", FireWithText<Gfx_OnRequestPaymentVerify>},
    {"OnBatteryStateChange", FireWithText<Gfx_UpdateBatteryStateNow>},
    {"ShowExitGameMsgBox", FireWithText<Gfx_ShowExitGameMsgBox>},
    {"AndroidBackToLogin", FireWithText<Gfx_AndroidBackToLogin>},
    {"onRequestRealNameInfo", FireWithText<Gfx_RequestRealNameInfo>},
    {"onSwitchAccountSuccess", Fire<Gfx_BackToLoginUI>},
    {"OnVerifyCodeCheck", FireWithText<Gfx_OnVerifyCodeCheck>},
    {"OnBindPhoneAccount", FireWithText<Gfx_OnBindPhoneAccount>},
    {"OnGetBindCheck", FireWithText<Gfx_OnPhoneBindCheck>},
    {"OnGetPhoneAreaCode", FireWithText<Gfx_OnGetPhoneAreaCode>},
};

}  // namespace

void VantorInvoke::PreUpdate() {
    if (m_sInstance) m_sInstance->ActPreUPdate();
}

void VantorInvoke::OnFirstFrame() {
    m_sInstance = this;
    Owner()->KeepAcrossScenes();
}

void VantorInvoke::OnFrame() {
    ActUpdate();
    if (EnvUtils::IsUseQuillo()) Quillo::Orbek::Inst().Update();
    QKDot::Instance().Update();
}

void VantorInvoke::OnPause(bool isPaused) {
    ActOnApplicationPause(isPaused);
    if (!isPaused) ChanConnector::GetJsonData().Set("event_type", Game_Event::EVENT_NAME_GAME_RESUME);
}

void VantorInvoke::Describe(vantor::Type<VantorInvoke>& type) {
    VANTOR_GETTERS(type, Instance);
    VANTOR_MEMBERS(type, PreUpdate, ActUpdate, ActLateUpdate, ActPreUPdate, ActOnApplicationQuit,
                   ActOnApplicationPause);
    for (const auto& [name, receiver] : kReceivers) type.Extension(name, receiver, "text");
    type.Extension(
        "OnNoGameCenterCallBack", +[](VantorInvoke& self) { Fire<Gfx_OnNoGameCenterCallBack>(self, {}); });
}

VANTOR_TYPE(VantorInvoke);
