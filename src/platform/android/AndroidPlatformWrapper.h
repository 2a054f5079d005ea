/*
 * Ties the platform operations to Java methods by name. Channel calls a method of the SDK's
 * current channel and Activity one of the game's activity, and both go through AndroidFuction,
 * which forms the Java signature from the C++ types. Method texts, argument types and result types
 * must therefore match the Java side, and a mismatch shows up only at run time. Some operations
 * first test the channel and do nothing, or give a default, when it is another one. Errors of the
 * inline operations pass to the caller, where SdkForward either lets them through or replaces them
 * with the base class's answer.
 */
#pragma once

#include "platform/ChanConnector.h"
#include "platform/SdkSettings.h"
#include "platform/android/AndroidFuction.h"

/// The channel SDK on Android: which Java method each operation calls. One that is not listed calls none.
class AndroidPlatformWrapper : public IPlatformWrapper {
public:
    /// The SDK's kinds of extra data; the shell sends 100, 101 and 103.
    enum class EDataType {
        // The numbers are written out and have gaps, so a kind inserted between two others doesn't
        // shift those that follow.
        DT_SelectServer = 1,
        DT_CreateRole = 2,
        DT_EnterGame = 3,
        DT_LevelUp = 4,
        DT_ExitGame = 5,
        // Sent by onActivate, with no further data.
        DT_ActivateGame = 100,
        // Sent by onFinishLoaded, together with the duration.
        DT_LoadOver = 101,
        DT_LoginSuccess = 102,
        // Sent by setAccountInfo, with the role, the server and the account.
        DT_SaveUserData = 103,
        DT_PaySuccess = 104,
        DT_Logout = 900,
    };

    void releaseChannelSDK() override { Channel("releaseChannelSDK"); }
    void showToolBar() override { Channel("showToolBar"); }
    void hideToolBar() override { Channel("hideToolBar"); }
    // The flag goes twice, so the Java method is looked up with two boolean parameters. With one
    // argument the call would ask for a different signature.
    void setDebugMode(bool nFlag) override { Channel("setDebugMode", nFlag, nFlag); }
    void enterUserCenter() override { Channel("enterUserCenter"); }
    void showCallCenter() override { Channel("showCallCenter"); }
    void showRechargeRecord() override { Channel("showRechargeRecord"); }
    void checkAppUpdate() override { Channel("checkAppUpdate"); }
    // The text that login returns is dropped, but its type has to be named: the result is part of
    // the Java signature, and the default would look for a void method.
    void startLogin() override { Channel<SdkText>("login"); }
    void startLogout() override { Channel("logout"); }
    void showSwitchAndBindDialog() override { Channel("showSwitchAndBindDialog"); }
    void showTransferCustomDialog(const SdkText& roleID, const SdkText& level) override {
        Channel("showTransferCustomDialog", roleID, level);
    }
    void startPaymentWithGoodInfo(const KXPayGoodInfo&) override { Channel("startPaymentWithGoodInfo"); }
    void startPaymentWithRoleID(const SdkText&, const SdkText&) override {
        Channel("startPaymentWithRoleID");
    }
    void startPaymentWithGroupID(const SdkText&, const SdkText&) override {
        Channel("startPaymentWithGroupID");
    }
    void reqPaymentGoodsList() override { Channel("reqPaymentGoodsList"); }
    void onActivate() override;
    void onFinishLoaded(std::int64_t duration) override;
    void onEnterRegisterPage() override { Channel("onEnterRegisterPage"); }
    void onEnterLoginPage() override { Channel("onEnterLoginPage"); }
    void onEnterBackground() override { Channel("onEnterBackground"); }
    // Only the role's id, name and level are used from these arguments. The server and the account
    // come from GfxPlayerPrefsData, so they must be stored there before this is called.
    void setAccountInfo(const SdkText& userId, const SdkText& userName, const SdkText& roleId,
                        const SdkText& roleName, int roleLevel, int gender, int age,
                        const SdkText& gameServer) override;
    void onEvent(const SdkText& eventName, const SdkText& dict) override {
        Channel("onEvent", eventName, dict);
    }
    void onMissionCallBack(const SdkText& missionId, int state) override {
        Channel("onMissionCallBack", missionId, state);
    }
    void onEnterChargePage(const SdkText& eventSource) override { Channel("onEnterChargePage", eventSource); }
    // The order of the arguments is that of the Java parameters: text, text, int, text, double,
    // text, int. Changing the order or a type here changes the signature that is looked up.
    void onChargeCallBack(const SdkText& orderId, const SdkText& iapId, int currencyAmount,
                          const SdkText& currencyType, double virtualCurrencyAmount,
                          const SdkText& paymentType, int state) override {
        Channel("onChargeCallBack", orderId, iapId, currencyAmount, currencyType, virtualCurrencyAmount,
                paymentType, state);
    }
    void onReward(double virtualCurrencyAmount, const SdkText& reason) override {
        Channel("onReward", virtualCurrencyAmount, reason);
    }
    void onPurchase(const SdkText& item, int number, double price) override {
        Channel("onPurchase", item, number, price);
    }
    void onUse(const SdkText& item, int number, double price) override {
        Channel("onUse", item, number, price);
    }
    void onPause() override { Channel("onPause"); }
    void onResume() override { Channel("onResume"); }
    void onDestroy() override { Channel("onDestroy"); }
    int getPlatformId() override { return 1; }
    SdkText getChannelData() override { return SdkSettings::ChannelData(); }
    SdkText getGameId() override;
    SdkText getGameKey() override;
    SdkText pay(const SdkText& orderData) override;
    void exitGame() override { Channel("exitGame"); }
    // Asked of the activity and not of the channel's object, so it doesn't go through the SDK
    // manager at all.
    SdkText GetDeviceId() override { return Activity<SdkText>("GetDeviceId"); }
    SdkText GetChannelType() override { return Channel<SdkText>("getCurrChannel"); }
    SdkText GetPlatformEnName() override { return "android"; }
    SdkText GetPlatformCnName() override { return "安卓混服"; }
    // The same Java method as in GetChannelType: on Android a channel's type and its id are one
    // text.
    SdkText GetChannelId() override { return Channel<SdkText>("getCurrChannel"); }
    SdkText GetChannelName() override;
    void BatchPaymentVerify() override {
        // The test is a Java call of its own, so this makes two calls on a YSDK channel and one on
        // others.
        if (IsYSDKChannel()) Channel("batchPaymentVerify");
    }
    void RemovePaymentRecord(const SdkText& orderId) override {
        if (IsYSDKChannel()) Channel("removePaymentRecord", orderId);
    }
    bool IsYSDKChannel() override { return Activity<bool>("isYSDKChannel"); }
    void YSDKStartLogin(int platformId) override {
        if (IsYSDKChannel()) Channel("ysdkStartLogin", platformId);
    }
    // Unlike the operations around it that test for YSDK, this one goes to Java on whatever
    // channel is current, as YSDKPerformFeature does. A channel object without the method makes
    // the call fail with an error.
    void YSDKSetOrderId(const SdkText& orderId) override { Channel("setOrderId", orderId); }
    void SetTradeInfo(const SdkText& tradeInfo) override { Channel("setTradeInfo", tradeInfo); }
    // Gives 0 on other channels without asking for the id. It is unrelated to this class's own
    // getPlatformId, which is the constant 1.
    int YSDKGetPlatformId() override { return IsYSDKChannel() ? Channel<int>("getPlatformId") : 0; }
    SdkText GetDeviceSN() override { return Activity<SdkText>("getSn"); }
    SdkText GetMacAddr() override { return Activity<SdkText>("getMacAddr"); }
    SdkText GetPackageName() override { return Activity<SdkText>("getPackageName"); }
    void YSDKPerformFeature(const SdkText& type) override { Channel("performFeature", type); }
    void RequestOppoVipInfo() override {
        if (IsChannel(ChanConnector::CHAN_ID_OPPO)) Channel("requestOppoVipInfo");
    }
    bool IsFromOppoGameCenter() override {
        // The && stops on any other channel, so the Java method is called only where the channel
        // is OPPO's, and the answer elsewhere is false.
        return IsChannel(ChanConnector::CHAN_ID_OPPO) && Channel<bool>("isFromOppoGameCenter");
    }
    void LaunchOppoGameCenter() override {
        if (IsChannel(ChanConnector::CHAN_ID_OPPO)) Channel("launchOppoGameCenter");
    }
    void LaunchOppoForum() override {
        if (IsChannel(ChanConnector::CHAN_ID_OPPO)) Channel("launchOppoForum");
    }
    void LaunchVivoForum() override {
        if (IsChannel(ChanConnector::CHAN_ID_VIVO)) Channel("launchVivoForum");
    }
    void ShowHudTips(const SdkText& tips) override {
        // HasHud is a test of the build, not of the Java object: where it fails, the tip is
        // dropped without an error. CloseHudTips uses the same test, so showing and closing stay
        // paired.
        if (HasHud()) Channel("showHudTips", tips);
    }
    void CloseHudTips() override {
        if (HasHud()) Channel("closeHudTips");
    }
    void RequestRealNameInfo() override { Channel("getRealNameInfo"); }
    void ResourceServerVisit(const SdkText& url, const SdkText& resourceId) override {
        Channel("resourceServerVisit", url, resourceId);
    }
    void AppVersionCheck(const SdkText& version) override { Channel("appVersionCheck", version); }
    void ResourceLoading(const SdkText& resourceId) override { Channel("resourceLoading", resourceId); }
    void ResourceUpdateStart(const SdkText& resourceId) override {
        Channel("resourceUpdateStart", resourceId);
    }
    void ResourceUpdate(const SdkText& resourceId, const SdkText& result) override {
        Channel("resourceUpdate", resourceId, result);
    }
    void GameServerListed(const SdkText& daquId, const SdkText& qufuId, const SdkText& result) override {
        Channel("gameServerListed", daquId, qufuId, result);
    }
    void GameServerLoggedin(const SdkText& result) override { Channel("gameServerLoggedin", result); }
    void RoleLoginRequested(const SdkText& roleId, const SdkText& serverId) override {
        Channel("roleLoginRequested", roleId, serverId);
    }
    bool IsSDKBind() override { return Channel<bool>("isSDKBind"); }
    void SetFiveStarDialogListener(const SdkText& roleId, const SdkText& serverId) override {
        Channel("setFiveStarDialogListener", roleId, serverId);
    }
    void JoinUnion() override { Channel("joinUnion"); }
    void GameTaskMoveEvent(const SdkText& desc) override { Channel("gameTaskMoveEvent", desc); }
    void OnFirstPurchase() override { Channel("onFirstPurchase"); }
    // Calls "vipLevelChange" in Java and logs a failure instead of passing it on.
    void GameVIPLevelEvent(const SdkText& vipLevel) override;
    // Java method names are case-sensitive, and this one begins with a capital, as RoleLoggedin
    // and RoleCreated do. Adjusting it to the style of its neighbours would break the lookup.
    void CustomizedEvent(const SdkText& name, const SdkText& key, const SdkText& value) override {
        Channel("CustomizedEvent", name, key, value);
    }
    void RoleLoggedin(const SdkText& result) override { Channel("RoleLoggedin", result); }
    void RoleCreated(const SdkText& result) override { Channel("RoleCreated", result); }
    std::int64_t getAvaliableStorageSize() override;
    void requestPermission(const SdkText& permission) override;
    void getEventData(const SdkText& jsonStr) override { Channel("getEventData", jsonStr); }
    void InitProduct(const SdkText& jsonStr) override { Channel("initProduct", jsonStr); }
    // The Java method has another name than the operation, so a search on the Java side must use
    // "ShowSurvey".
    void ShowQuestion() override { Channel("ShowSurvey"); }
    void getVerifyCodeCheck(const SdkText& areaCode, const SdkText& phone) override {
        Channel("getVerifyCodeCheck", areaCode, phone);
    }
    void getBindPhoneAccount(const SdkText& areaCode, const SdkText& phone, const SdkText& smsCode) override {
        Channel("getBindPhoneAccount", areaCode, phone, smsCode);
    }
    // Another differing name: Java knows this as "getPhoneAreaCode".
    void getAreaCodeList() override { Channel("getPhoneAreaCode"); }
    void getBindCheck() override { Channel("getBindCheck"); }
    // Gives the event to the channel's Java object. QKDot has a method of the same name that
    // reports to the address in the settings instead; neither calls the other here.
    void RecordDot(const SdkText& eventCode) override { Channel("RecordDot", eventCode); }
    void ShowUserCenter() override {
        // The channel test guards only this operation; enterUserCenter calls its own Java method
        // without one.
        if (ChanConnector::IsMarVeshAnyChannel()) Channel("showUserCenter");
    }

private:
    // Result can't be deduced, so a caller names it when it isn't void, as in
    // Channel<bool>("isSDKBind"). The argument types are deduced and decide the Java parameters,
    // so an int passed where Java has a double would ask for another method.
    template <class Result = void, class... Arguments>
    static Result Channel(const char* method, const Arguments&... arguments) {
        return AndroidFuction::CallChannelMethod<Result>(method, arguments...);
    }
    // Takes no arguments and has no default result, so each use has to name what it expects back.
    template <class Result>
    static Result Activity(const char* method) {
        return AndroidFuction::CallVantorPlayerActivityMethod<Result>(method);
    }

    // Compares the whole id, with case. The qualified name takes the id from ChanConnector;
    // without it, the call would mean this class's own GetChannelId.
    static bool IsChannel(std::string_view id) { return ChanConnector::GetChannelId() == id; }
    static bool HasHud();
};
