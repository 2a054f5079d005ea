#pragma once

#include "engine/scene/Component.h"
#include "host/EnvUtils.h"
#include "platform/ChannelIds.h"
#include "platform/SdkForward.h"

/// The one entry to the publisher's channel SDK. The component chooses the platform's implementation and
/// starts it when it wakes; the operations are static. Without an implementation they do nothing and give
/// their defaults. The SDK answers by messages to the manager object, never through here.
///
/// When the SDK fails, an operation that is Dropping gives its default, one that is Passing lets the error
/// through, and so do the others unless they say otherwise. Scripts rely on the spellings. Main thread only.
class ChanConnector : public vantor::Component, public ChannelIds {
    using Sdk = IPlatformWrapper;
    template <auto kOperation>
    static constexpr auto& Passing = SdkForward<kOperation>::Passing;
    template <auto kOperation>
    static constexpr auto& Dropping = SdkForward<kOperation>::Dropping;

public:
    using LoginSuccessCallBack = vantor::Callback<void(std::string), "ChanConnector.LoginSuccessCallBack">;
    using LoginFailCallBack = vantor::Callback<void(std::string), "ChanConnector.LoginFailCallBack">;

    static void Describe(vantor::Type<ChanConnector>& type);

    /// Takes the desktop implementation on every platform, as the setting "sdk.directLogin" does too.
    bool m_bDirectLogin = false;

    // These five are the script's own, except that the desktop implementation counts as logged in.
    static inline bool s_IsLogined = false;
    static inline bool bGameServerLoggedin = false;
    static inline std::string s_LoginMsg;
    static inline LoginSuccessCallBack s_LoginSuccessCallBack;
    static inline LoginFailCallBack s_LoginFailCallBack;

    // The file-list updater fills these two.
    static inline std::string AppDownloadUrl;
    static inline bool IsForceUpdateApp = false;

    static inline bool bResourceLoading = false;
    static inline bool bResourceUpdateStart = false;
    static inline SdkText CacheRoleLevel = "0";  ///< As last reported.

    // Life cycle.

    static void InitChannel();  ///< Drops a failure.
    static constexpr auto& ReleaseChannel = Dropping<&Sdk::releaseChannelSDK>;
    static constexpr auto& CheckAppUpdate = Dropping<&Sdk::checkAppUpdate>;
    void onPause() { Dropping<&Sdk::onPause>(); }
    void onResume() { Dropping<&Sdk::onResume>(); }
    void onDestroy() { Dropping<&Sdk::onDestroy>(); }
    /// Asks the SDK, which answers with a request to quit or to show the script's exit box. Logs a failure.
    static void ExitGame();
    static void RealExitGameFromSDK();

    // Account, login and service dialogs.

    static constexpr auto& StartLogin = Dropping<&Sdk::startLogin>;
    static constexpr auto& StartLogout = Dropping<&Sdk::startLogout>;
    static constexpr auto& OnBackToLoginEnd = Dropping<&Sdk::onBackToLoginEnd>;
    static constexpr auto& onLoginSuccess = Dropping<&Sdk::onLoginSuccess>;
    static constexpr auto& onEnterRegisterPage = Dropping<&Sdk::onEnterRegisterPage>;
    static constexpr auto& onEnterLoginPage = Dropping<&Sdk::onEnterLoginPage>;
    static constexpr auto& EnterUserCenter = Dropping<&Sdk::enterUserCenter>;
    static constexpr auto& ShowUserCenter = Passing<&Sdk::ShowUserCenter>;
    static constexpr auto& ShowCallCenter = Dropping<&Sdk::showCallCenter>;
    static constexpr auto& EnterBBS = Dropping<&Sdk::enterBBS>;
    static constexpr auto& ShowToolBar = Dropping<&Sdk::showToolBar>;
    static constexpr auto& HideToolBar = Dropping<&Sdk::hideToolBar>;
    static constexpr auto& ShowQuestion = Passing<&Sdk::ShowQuestion>;
    static constexpr auto& RequestRealNameInfo = Passing<&Sdk::RequestRealNameInfo>;
    static constexpr auto& getBindCheck = Passing<&Sdk::getBindCheck>;
    static constexpr auto& SetFiveStarDialogListener = Passing<&Sdk::SetFiveStarDialogListener>;
    static constexpr auto& IsSDKBind = Passing<&Sdk::IsSDKBind>;
    static void getVerifyCodeCheck(const SdkText& areaCode, const SdkText& phone);
    static void getBindPhoneAccount(const SdkText& areaCode, const SdkText& phone, const SdkText& smsCode);
    static void getAreaCodeList();
    static void requestPermission(const SdkText& permission);
    /// These two log a failure.
    static void ShowSwitchAndBindDialog();
    static void ShowTransferCustomDialog(const SdkText& roleID, const SdkText& level);
    /// These two open the links of the settings "sdk.fanPageUrl" and "sdk.chatGroupUrl".
    static void OpenFBFanGroup();
    static void OpenLineComunity();
    /// Names the user in crash reports.
    static void SetUserId(const SdkText& userId);

    // Payment. The first two drop a failure.

    static void Pay(const SdkText& productName, int nProductId, int nProductCount, int nPrice,
                    const SdkText& productDesc, int nLeftCoinCount, const SdkText& roleId, int nRoleLevel,
                    const SdkText& roleName, const SdkText& serverId, const SdkText& serverName,
                    const SdkText& vipLevel, const SdkText& platformProductId, const SdkText& shopId,
                    const SdkText& productQuantity);
    static void StartPaymentWithGoodInfo(const std::shared_ptr<KXPayGoodInfo>& goodInfo);
    static void InitProduct(const SdkText& jsonStr);
    static int GetKnbByMoneyForVietnam(int nRealMoney) { return nRealMoney / 200; }
    static constexpr auto& ReqPaymentGoodsList = Dropping<&Sdk::reqPaymentGoodsList>;
    static constexpr auto& BatchPaymentVerify = Passing<&Sdk::BatchPaymentVerify>;
    static constexpr auto& RemovePaymentRecord = Passing<&Sdk::RemovePaymentRecord>;
    static constexpr auto& YSDKSetOrderId = Passing<&Sdk::YSDKSetOrderId>;
    static constexpr auto& SetTradeInfo = Passing<&Sdk::SetTradeInfo>;
    static constexpr auto& onEnterChargePage = Dropping<&Sdk::onEnterChargePage>;
    static constexpr auto& onChargeCallBack = Dropping<&Sdk::onChargeCallBack>;

    // Role and progress reports. The first two drop a failure.

    static void updateRoleInfo(const SdkText& serverName, const SdkText& roleName, const SdkText& serverId,
                               const SdkText& gameRoleID, const SdkText& gameUserBalance,
                               const SdkText& vipLevel, const SdkText& gameUserLevel,
                               const SdkText& partyName, const SdkText& creatTime, const SdkText& partyId,
                               const SdkText& infoType);
    static void setAccountInfo(const SdkText& userId, const SdkText& userName, const SdkText& roleId,
                               const SdkText& roleName, int roleLevel, int gender, int age,
                               const SdkText& gameServer);
    static void ResourceLoading(const SdkText& resourceId);
    static void ResourceUpdateStart(const SdkText& resourceId);
    static void ResourceUpdate(const SdkText& resourceId, const SdkText& result, const SdkText& failType);
    static constexpr auto& RoleLoginRequested = Passing<&Sdk::RoleLoginRequested>;
    static constexpr auto& RoleCreatePageEvent = Dropping<&Sdk::RoleCreatePageEvent>;
    static constexpr auto& GameServerListed = Passing<&Sdk::GameServerListed>;
    static constexpr auto& ResourceServerVisit = Passing<&Sdk::ResourceServerVisit>;
    static constexpr auto& AppVersionCheck = Passing<&Sdk::AppVersionCheck>;
    static constexpr auto& onActivate = Dropping<&Sdk::onActivate>;
    static constexpr auto& onFinishLoaded = Dropping<&Sdk::onFinishLoaded>;
    static constexpr auto& onEnterBackground = Dropping<&Sdk::onEnterBackground>;
    static constexpr auto& onEvent = Dropping<&Sdk::onEvent>;
    static constexpr auto& onMissionCallBack = Dropping<&Sdk::onMissionCallBack>;
    static constexpr auto& onReward = Dropping<&Sdk::onReward>;
    static constexpr auto& onPurchase = Dropping<&Sdk::onPurchase>;
    static constexpr auto& onUse = Dropping<&Sdk::onUse>;
    static constexpr auto& JoinUnion = Passing<&Sdk::JoinUnion>;
    static constexpr auto& GameTaskMoveEvent = Passing<&Sdk::GameTaskMoveEvent>;
    static constexpr auto& OnFirstPurchase = Passing<&Sdk::OnFirstPurchase>;
    static constexpr auto& GameUnionUserJoinedEventAndAfCustomerUserId =
        Passing<&Sdk::GameUnionUserJoinedEventAndAfCustomerUserId>;
    static constexpr auto& GameTaskMovedEvent = Passing<&Sdk::GameTaskMovedEvent>;
    static constexpr auto& GameLevelChangedEvent = Passing<&Sdk::GameLevelChangedEvent>;
    static constexpr auto& GameRealmLevelEvent = Passing<&Sdk::GameRealmLevelEvent>;
    static constexpr auto& GameChooseProfessionEvent = Passing<&Sdk::GameChooseProfessionEvent>;
    static constexpr auto& GameVIPLevelEvent = Passing<&Sdk::GameVIPLevelEvent>;
    static constexpr auto& RecordDot = Passing<&Sdk::RecordDot>;
    /// The one record that callers fill for the next GameEvent, which sends and empties it.
    static JsonData& GetJsonData();
    static void GameEvent(JsonData& jsonData);
    /// Only logs, in development builds.
    static void SendGameInfoLog(const SdkText& classifiedId, const SdkText& classifiedName,
                                const SdkText& actId, const SdkText& actName, const SdkText& detail);

    // Reports that go to no SDK; scripts still make them.

    static void CustomizedEvent(const SdkText& /*name*/, const SdkText& /*key*/, const SdkText& /*value*/) {}
    static void RoleLoggedin(const SdkText& /*result*/) {}
    static void RoleCreated(const SdkText& /*result*/) {}
    static void GameServerLoggedin(const SdkText& /*result*/) {}
    static void SubmitGiftCode(const SdkText& /*giftCode*/) {}
    static void OnlineTimePrintPoint(int /*nHour*/) {}

    // Channel and device.

    /// "0" when the implementation has none; empty without an implementation.
    static std::string GetChannelId();
    static int GetPlatformId() { return EnvUtils::IsCustomAccout() ? -1 : Dropping<&Sdk::getPlatformId>(); }
    static std::string GetSystemName();
    static std::string GetGameName() { return kGameTitle; }
    static SdkText GetServerName();
    static SdkText GetServerId() { return GetServerName(); }  ///< The shell keeps no id of its own.
    static std::string GetAppDownloadUrl() { return AppDownloadUrl; }
    static constexpr auto& GetChannelName = Passing<&Sdk::GetChannelName>;
    static constexpr auto& GetPlatformEnName = Passing<&Sdk::GetPlatformEnName>;
    static constexpr auto& GetPlatformCnName = Passing<&Sdk::GetPlatformCnName>;
    static constexpr auto& GetDeviceVendor = Passing<&Sdk::GetDeviceVendor>;
    static constexpr auto& GetPackageName = Passing<&Sdk::GetPackageName>;
    static constexpr auto& getChannelData = Dropping<&Sdk::getChannelData>;
    static constexpr auto& getGameId = Dropping<&Sdk::getGameId>;
    static constexpr auto& getGameKey = Dropping<&Sdk::getGameKey>;
    static constexpr auto& getAvaliableStorageSize = Passing<&Sdk::getAvaliableStorageSize>;
    /// These five fill the shared state: at once, or on an iPhone when the answer comes.
    static void GetDeviceId();
    static void GetChannelType();
    static void GetIdfa();
    static void GetUUIDInKeyChain();
    static void GetDeviceSN();

    // Stores. The implementation decides whether the channel qualifies.

    static constexpr auto& IsYSDKChannel = Passing<&Sdk::IsYSDKChannel>;
    static constexpr auto& ysdkStartLogin = Passing<&Sdk::YSDKStartLogin>;
    static constexpr auto& YSDKGetPlatformId = Passing<&Sdk::YSDKGetPlatformId>;
    static constexpr auto& YSDKPerformFeature = Passing<&Sdk::YSDKPerformFeature>;
    static constexpr auto& RequestOppoVipInfo = Passing<&Sdk::RequestOppoVipInfo>;
    static constexpr auto& IsFromOppoGameCenter = Passing<&Sdk::IsFromOppoGameCenter>;
    static constexpr auto& LaunchOppoGameCenter = Passing<&Sdk::LaunchOppoGameCenter>;
    static constexpr auto& LaunchOppoForum = Passing<&Sdk::LaunchOppoForum>;
    static constexpr auto& LaunchVivoForum = Passing<&Sdk::LaunchVivoForum>;
    static constexpr auto& ShowHudTips = Passing<&Sdk::ShowHudTips>;
    static constexpr auto& CloseHudTips = Passing<&Sdk::CloseHudTips>;

    // Which channel this is. Each asks the implementation anew.

    static bool IsMarVeshAnyChannel() { return IsChannelIn(MarveshChannelIdBegin, MarveshChannelIdEnd); }
    static bool IsTouTiaoPlatform() { return IsChannelIn(ToutiaoChannelBegin, ToutiaoChanneEnd); }
    static bool IsJvhePlatform() { return IsChannelIn(JvHeChannelBegin, JvHeChannelEnd); }
    static bool IsYingHePlatform() { return IsChannelIn(YingHeChannelBegin, YingHeChannelEnd); }
    static bool IsYYBPlatform() { return IsChannelIn(YYBChannelBegin, YYBChanneEnd); }
    static bool IsWhitePlatform() { return IsChannelIn(WhiteChannelBegin, WhiteChanneEnd); }
    static bool IsAndroidPlatform() { return IsChannelIn(AndroidChannelBegin, AndroidChannelEnd); }
    static bool IsApplePlatform() { return IsChannelIn(AppleChannelBegin, AppleChannelEnd); }
    static bool IsSpecialPlatform() { return IsChannelIn(SpecialChannelBegin, SpecialChannelEnd); }
    static bool IsMarketPlatform() { return IsChannelIn(MarketChannelBegin, MarketChannelEnd); }
    static bool Is7RWeb() { return GetChannelId() == CHAN_ID_TChinese7R; }
    static bool IsOspren() { return GetChannelId() == CHAN_ID_OSPREN; }

    // Which edition this is.

    static bool IsNativeHWIosByBundleId();
    static bool IsNativeKrevIosByBundleId();
    static bool IsOsprenIosByBundleId() {
        return EnvUtils::IsGXCaskeld() || EnvUtils::IsGxVietnam() || EnvUtils::IsGXKorea() ||
               EnvUtils::IsMultiLang();
    }
    static bool IsCaskeldIosByBundleId() { return EnvUtils::IsGXCaskeld(); }
    static bool IsYarrickIosByBundleId() { return EnvUtils::IsYarrick(); }
    static bool IsPandrelIosByBundleId() { return EnvUtils::IsPandrel() || EnvUtils::IsDefault(); }
    static bool IsQVQuickIosByBundleId() { return EnvUtils::IsQVQuick() || EnvUtils::IsGXSelfNoUQ(); }
    static bool IsQVQuickdot1ByBundleId() { return EnvUtils::IsQVQuickDOT1(); }
    static bool IsTrelixVD42ByBundleId() { return false; }
    static bool IsTrelixKoreaByBundleId() { return false; }
    static bool IsHWIosThaiByBundleId() { return false; }
    static bool IsHWIosEnglishByBundleId() { return false; }
    static bool IsOneStoreByPacketName() { return false; }
    static bool IsVietnamByBundleId() { return false; }
    static bool IsVietnamLiteByBundleId() { return false; }
    static bool IsKoreaOneStoreByBundleId() { return false; }
    static bool IsEnglishAnyChannel() { return false; }
    static bool IsPermanetShutDownGuoNeiSDK() { return false; }
    static bool IsTempShutDownGuoNeiIp() { return false; }

private:
    void OnWake() override;
    void OnFirstFrame() override;

    static bool IsChannelIn(int first, int last);
};
