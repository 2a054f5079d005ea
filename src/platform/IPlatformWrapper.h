#pragma once

#include "platform/SdkRecords.h"

// The parameters are named for the reader, though no default uses them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

/// The publisher's channel SDK on one platform. Any operation may throw; answers that take time come
/// later, as messages to the manager object. The defaults do nothing, and are what ChanConnector gives
/// where there is no SDK at all. The SDK and the script rely on the spellings. Main thread only.
class IPlatformWrapper {
public:
    virtual ~IPlatformWrapper() = default;

    virtual void initChannelSDK() {}
    virtual void releaseChannelSDK() {}
    virtual void showToolBar() {}
    virtual void hideToolBar() {}
    virtual void setDebugMode(bool nFlag) {}
    virtual void enterUserCenter() {}
    virtual void showCallCenter() {}
    virtual void enterBBS() {}
    virtual void showRechargeRecord() {}
    virtual void checkAppUpdate() {}
    virtual void startLogin() {}
    virtual void startLogout() {}
    virtual void onBackToLoginEnd() {}
    virtual void showSwitchAndBindDialog() {}
    virtual void showTransferCustomDialog(const SdkText& roleID, const SdkText& level) {}
    virtual void startPaymentWithGoodInfo(const KXPayGoodInfo& goodInfo) {}
    virtual void startPaymentWithRoleID(const SdkText& roleID, const SdkText& groupID) {}
    virtual void startPaymentWithGroupID(const SdkText& roleID, const SdkText& groupID) {}
    virtual void reqPaymentGoodsList() {}
    virtual void onActivate() {}
    virtual void onFinishLoaded(std::int64_t duration) {}
    virtual void onEnterRegisterPage() {}
    virtual void onEnterLoginPage() {}
    virtual void onLoginSuccess(const SdkText& userId) {}
    virtual void updateRoleInfo(const SdkText& serverName, const SdkText& roleName, const SdkText& serverId,
                                const SdkText& gameRoleID, const SdkText& gameUserBalance,
                                const SdkText& vipLevel, const SdkText& gameUserLevel,
                                const SdkText& partyName, const SdkText& creatTime, const SdkText& partyId,
                                const SdkText& infoType) {}
    virtual void onEnterBackground() {}
    virtual void setAccountInfo(const SdkText& userId, const SdkText& userName, const SdkText& roleId,
                                const SdkText& roleName, int roleLevel, int gender, int age,
                                const SdkText& gameServer) {}
    virtual void onEvent(const SdkText& eventName, const SdkText& dict) {}
    virtual void onMissionCallBack(const SdkText& missionId, int state) {}
    virtual void onEnterChargePage(const SdkText& eventSource) {}
    virtual void onChargeCallBack(const SdkText& orderId, const SdkText& iapId, int currencyAmount,
                                  const SdkText& currencyType, double virtualCurrencyAmount,
                                  const SdkText& paymentType, int state) {}
    virtual void onReward(double virtualCurrencyAmount, const SdkText& reason) {}
    virtual void onPurchase(const SdkText& item, int number, double price) {}
    virtual void onUse(const SdkText& item, int number, double price) {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onDestroy() {}
    virtual int getPlatformId() { return -1; }
    virtual SdkText getChannelData() { return ""; }
    virtual SdkText getGameId() { return ""; }
    virtual SdkText getGameKey() { return ""; }
    virtual SdkText pay(const SdkText& orderData) { return std::nullopt; }
    virtual void exitGame() {}
    virtual SdkText GetDeviceId() { return ""; }
    virtual SdkText GetChannelType() { return ""; }
    virtual SdkText GetDeviceVendor() { return ""; }
    virtual SdkText GetPlatformEnName() { return ""; }
    virtual SdkText GetPlatformCnName() { return ""; }
    virtual SdkText GetChannelId() { return ""; }
    virtual SdkText GetChannelName() { return ""; }
    virtual SdkText GetServerId() { return ""; }
    virtual SdkText GetServerName() { return ""; }
    virtual void BatchPaymentVerify() {}
    virtual void RemovePaymentRecord(const SdkText& orderId) {}
    virtual bool IsYSDKChannel() { return false; }
    virtual void YSDKStartLogin(int platformId) {}
    virtual void YSDKSetOrderId(const SdkText& orderId) {}
    virtual void SetTradeInfo(const SdkText& tradeInfo) {}
    virtual int YSDKGetPlatformId() { return 0; }
    virtual SdkText GetIdfa() { return ""; }
    virtual SdkText GetDeviceSN() { return ""; }
    virtual SdkText GetMacAddr() { return ""; }
    virtual SdkText GetPackageName() { return ""; }
    virtual void YSDKPerformFeature(const SdkText& type) {}
    virtual void RequestOppoVipInfo() {}
    virtual bool IsFromOppoGameCenter() { return false; }
    virtual void LaunchOppoGameCenter() {}
    virtual void LaunchOppoForum() {}
    virtual void LaunchVivoForum() {}
    virtual SdkText GetUUIDInKeyChain() { return ""; }
    virtual void ShowHudTips(const SdkText& tips) {}
    virtual void CloseHudTips() {}
    virtual void RequestRealNameInfo() {}
    virtual void ResourceServerVisit(const SdkText& url, const SdkText& resourceId) {}
    virtual void AppVersionCheck(const SdkText& version) {}
    virtual void ResourceLoading(const SdkText& resourceId) {}
    virtual void ResourceUpdateStart(const SdkText& resourceId) {}
    virtual void ResourceUpdate(const SdkText& resourceId, const SdkText& result) {}
    virtual void GameServerListed(const SdkText& daquId, const SdkText& qufuId, const SdkText& result) {}
    virtual void GameServerLoggedin(const SdkText& result) {}
    virtual void RoleLoginRequested(const SdkText& roleId, const SdkText& serverId) {}
    virtual bool IsSDKBind() { return false; }
    virtual void SetFiveStarDialogListener(const SdkText& roleId, const SdkText& serverId) {}
    virtual void JoinUnion() {}
    virtual void GameTaskMoveEvent(const SdkText& desc) {}
    virtual void OnFirstPurchase() {}
    virtual void RoleCreatePageEvent() {}
    virtual void GameUnionUserJoinedEventAndAfCustomerUserId(const SdkText& rold) {}
    virtual void GameTaskMovedEvent(const SdkText& gameTaskStr, const SdkText& rold) {}
    virtual void GameLevelChangedEvent(const SdkText& level, const SdkText& rold) {}
    virtual void GameRealmLevelEvent(const SdkText& level, const SdkText& rold) {}
    virtual void GameChooseProfessionEvent(const SdkText& jobName) {}
    virtual void GameVIPLevelEvent(const SdkText& vipLevel) {}
    virtual void CustomizedEvent(const SdkText& name, const SdkText& key, const SdkText& value) {}
    virtual void RoleLoggedin(const SdkText& result) {}
    virtual void RoleCreated(const SdkText& result) {}
    virtual std::int64_t getAvaliableStorageSize() { return 0; }
    virtual void requestPermission(const SdkText& permission) {}
    virtual void getEventData(const SdkText& jsonStr) {}
    virtual void InitProduct(const SdkText& jsonStr) {}
    virtual void ShowQuestion() {}
    virtual void getVerifyCodeCheck(const SdkText& areaCode, const SdkText& phone) {}
    virtual void getBindPhoneAccount(const SdkText& areaCode, const SdkText& phone, const SdkText& smsCode) {}
    virtual void getAreaCodeList() {}
    virtual void getBindCheck() {}
    virtual void RecordDot(const SdkText& eventCode) {}
    virtual void ShowUserCenter() {}
};

#pragma GCC diagnostic pop
