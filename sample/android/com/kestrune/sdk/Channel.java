package com.kestrune.sdk;

/** A channel on which every login and every payment succeeds. Its other methods only note the call. */
public final class Channel {
    /** The channel id that the stand-in reports. */
    public static volatile String id = "1206";

    public String getCurrChannel() { Calls.note(this); return id; }

    public String login() {
        Calls.note(this);
        SdkManager.answer("SDKLoginSuccess", "{\"uid\":\"guest\",\"name\":\"旅人😀\"}");
        return "";
    }

    public String pay(String order) {
        Calls.note(this, order);
        SdkManager.answer("OnPayCallBack", order.replaceFirst("(?s).*\"productId\":\"([^\"]*)\".*", "$1"));
        return "";
    }

    public void exitGame() {
        Calls.note(this);
        SdkManager.answer("OnSdkExitGameCallBack", "");
    }

    public long getAvaliableStorageSize() { Calls.note(this); return new java.io.File(".").getUsableSpace(); }
    public void submitExtraData(String json) { Calls.note(this, json); }
    public void setDebugMode(boolean sdk, boolean channel) { Calls.note(this, sdk, channel); }
    public void releaseChannelSDK() { Calls.note(this); }
    public void showToolBar() { Calls.note(this); }
    public void hideToolBar() { Calls.note(this); }
    public void enterUserCenter() { Calls.note(this); }
    public void showCallCenter() { Calls.note(this); }
    public void showRechargeRecord() { Calls.note(this); }
    public void checkAppUpdate() { Calls.note(this); }
    public void logout() { Calls.note(this); }
    public void showSwitchAndBindDialog() { Calls.note(this); }
    public void showTransferCustomDialog(String roleID, String level) { Calls.note(this, roleID, level); }
    public void startPaymentWithGoodInfo() { Calls.note(this); }
    public void startPaymentWithRoleID() { Calls.note(this); }
    public void startPaymentWithGroupID() { Calls.note(this); }
    public void reqPaymentGoodsList() { Calls.note(this); }
    public void onEnterRegisterPage() { Calls.note(this); }
    public void onEnterLoginPage() { Calls.note(this); }
    public void onEnterBackground() { Calls.note(this); }
    public void onEvent(String eventName, String dict) { Calls.note(this, eventName, dict); }
    public void onMissionCallBack(String missionId, int state) { Calls.note(this, missionId, state); }
    public void onEnterChargePage(String eventSource) { Calls.note(this, eventSource); }
    public void onChargeCallBack(String orderId, String iapId, int currencyAmount, String currencyType,
            double virtualCurrencyAmount, String paymentType, int state) {
        Calls.note(this, orderId, iapId, currencyAmount, currencyType, virtualCurrencyAmount, paymentType, state);
    }
    public void onReward(double virtualCurrencyAmount, String reason) {
        Calls.note(this, virtualCurrencyAmount, reason);
    }
    public void onPurchase(String item, int number, double price) { Calls.note(this, item, number, price); }
    public void onUse(String item, int number, double price) { Calls.note(this, item, number, price); }
    public void onPause() { Calls.note(this); }
    public void onResume() { Calls.note(this); }
    public void onDestroy() { Calls.note(this); }
    public void batchPaymentVerify() { Calls.note(this); }
    public void removePaymentRecord(String orderId) { Calls.note(this, orderId); }
    public void ysdkStartLogin(int platformId) { Calls.note(this, platformId); }
    public void setOrderId(String orderId) { Calls.note(this, orderId); }
    public void setTradeInfo(String tradeInfo) { Calls.note(this, tradeInfo); }
    public int getPlatformId() { Calls.note(this); return 2; }
    public void performFeature(String type) { Calls.note(this, type); }
    public void requestOppoVipInfo() { Calls.note(this); }
    public boolean isFromOppoGameCenter() { Calls.note(this); return true; }
    public void launchOppoGameCenter() { Calls.note(this); }
    public void launchOppoForum() { Calls.note(this); }
    public void launchVivoForum() { Calls.note(this); }
    public void showHudTips(String tips) { Calls.note(this, tips); }
    public void closeHudTips() { Calls.note(this); }
    public void getRealNameInfo() { Calls.note(this); }
    public void resourceServerVisit(String url, String resourceId) { Calls.note(this, url, resourceId); }
    public void appVersionCheck(String version) { Calls.note(this, version); }
    public void resourceLoading(String resourceId) { Calls.note(this, resourceId); }
    public void resourceUpdateStart(String resourceId) { Calls.note(this, resourceId); }
    public void resourceUpdate(String resourceId, String result) { Calls.note(this, resourceId, result); }
    public void gameServerListed(String daquId, String qufuId, String result) {
        Calls.note(this, daquId, qufuId, result);
    }
    public void gameServerLoggedin(String result) { Calls.note(this, result); }
    public void roleLoginRequested(String roleId, String serverId) { Calls.note(this, roleId, serverId); }
    public boolean isSDKBind() { Calls.note(this); return true; }
    public void setFiveStarDialogListener(String roleId, String serverId) {
        Calls.note(this, roleId, serverId);
    }
    public void joinUnion() { Calls.note(this); }
    public void gameTaskMoveEvent(String desc) { Calls.note(this, desc); }
    public void onFirstPurchase() { Calls.note(this); }
    public void vipLevelChange(String vipLevel) { Calls.note(this, vipLevel); }
    public void CustomizedEvent(String name, String key, String value) {
        Calls.note(this, name, key, value);
    }
    public void RoleLoggedin(String result) { Calls.note(this, result); }
    public void RoleCreated(String result) { Calls.note(this, result); }
    public void requestPermission(String permission) { Calls.note(this, permission); }
    public void getEventData(String jsonStr) { Calls.note(this, jsonStr); }
    public void initProduct(String jsonStr) { Calls.note(this, jsonStr); }
    public void ShowSurvey() { Calls.note(this); }
    public void getVerifyCodeCheck(String areaCode, String phone) { Calls.note(this, areaCode, phone); }
    public void getBindPhoneAccount(String areaCode, String phone, String smsCode) {
        Calls.note(this, areaCode, phone, smsCode);
    }
    public void getPhoneAreaCode() { Calls.note(this); }
    public void getBindCheck() { Calls.note(this); }
    public void RecordDot(String eventCode) { Calls.note(this, eventCode); }
    public void showUserCenter() { Calls.note(this); }
}
