#pragma once

#include "engine/app/App.h"
#include "engine/base/Error.h"
#include "host/GfxLogicBrige.h"
#include "platform/IPlatformWrapper.h"
#include "platform/SdkSettings.h"
#include "platform/ios/IOSNative.h"

/// The channel SDK on an iPhone. An operation that is not listed has no effect there.
class IOSPlatformWrapper : public IPlatformWrapper {
public:
    // Handed on as they are.

    void initChannelSDK() override { _initChannelSDK(); }
    void releaseChannelSDK() override { _releaseChannelSDK(); }
    void showToolBar() override { _showToolBar(); }
    void hideToolBar() override { _hideToolBar(); }
    void setDebugMode(bool nFlag) override { CallIOS(_setDebugMode, nFlag); }
    void enterUserCenter() override { _enterUserCenter(); }
    void showCallCenter() override { _showCallCenter(); }
    void enterBBS() override { _enterBBS(); }
    void showRechargeRecord() override { _showRechargeRecord(); }
    void checkAppUpdate() override { _checkAppUpdate(); }
    void startLogin() override { _startLogin(); }
    void startLogout() override { _startLogout(); }
    void onBackToLoginEnd() override { _onBackToLoginEnd(); }
    void startPaymentWithRoleID(const SdkText& roleID, const SdkText& groupID) override {
        CallIOS(_startPaymentWithRoleID, roleID, groupID);
    }
    void startPaymentWithGroupID(const SdkText& roleID, const SdkText& groupID) override {
        CallIOS(_startPaymentWithGroupID, roleID, groupID);
    }
    void reqPaymentGoodsList() override { _reqPaymentGoodsList(); }
    void onFinishLoaded(std::int64_t duration) override { CallIOS(_onFinishLoaded, duration); }
    void onEnterRegisterPage() override { _onEnterRegisterPage(); }
    void onEnterLoginPage() override { _onEnterLoginPage(); }
    void onLoginSuccess(const SdkText& userId) override { CallIOS(_onLoginSuccess, userId); }
    void updateRoleInfo(const SdkText& serverName, const SdkText& roleName, const SdkText& serverId,
                        const SdkText& gameRoleID, const SdkText& gameUserBalance, const SdkText& vipLevel,
                        const SdkText& gameUserLevel, const SdkText& partyName, const SdkText& creatTime,
                        const SdkText& partyId, const SdkText& infoType) override {
        CallIOS(_updateRoleInfo, serverName, roleName, serverId, gameRoleID, gameUserBalance, vipLevel,
                gameUserLevel, partyName, creatTime, partyId, infoType);
    }
    void onEnterBackground() override { _onEnterBackground(); }
    void onEvent(const SdkText& eventName, const SdkText& dict) override {
        CallIOS(_onEvent, eventName, dict);
    }
    void onMissionCallBack(const SdkText& missionId, int state) override {
        CallIOS(_onMissionCallBack, missionId, state);
    }
    void onEnterChargePage(const SdkText& eventSource) override { CallIOS(_onEnterChargePage, eventSource); }
    void onChargeCallBack(const SdkText& orderId, const SdkText& iapId, int currencyAmount,
                          const SdkText& currencyType, double virtualCurrencyAmount,
                          const SdkText& paymentType, int state) override {
        CallIOS(_onChargeCallBack, orderId, iapId, currencyAmount, currencyType, virtualCurrencyAmount,
                paymentType, state);
    }
    void onReward(double virtualCurrencyAmount, const SdkText& reason) override {
        CallIOS(_onReward, virtualCurrencyAmount, reason);
    }
    void onPurchase(const SdkText& item, int number, double price) override {
        CallIOS(_onPurchase, item, number, price);
    }
    void onUse(const SdkText& item, int number, double price) override {
        CallIOS(_onUse, item, number, price);
    }
    void onPause() override { _onPause(); }
    void onResume() override { _onResume(); }
    void onDestroy() override { _onDestroy(); }
    void BatchPaymentVerify() override { _batchPaymentVerify(); }
    void RemovePaymentRecord(const SdkText& orderId) override { CallIOS(_removePaymentRecord, orderId); }
    void SetTradeInfo(const SdkText& tradeInfo) override { CallIOS(_setTradeInfo, tradeInfo); }
    void ShowHudTips(const SdkText& tips) override { CallIOS(_showHudTips, tips); }
    void CloseHudTips() override { _closeHudTips(); }
    void ResourceServerVisit(const SdkText& url, const SdkText& resourceId) override {
        CallIOS(_resourceServerVisit, url, resourceId);
    }
    void AppVersionCheck(const SdkText& version) override { CallIOS(_appVersionCheck, version); }
    void ResourceLoading(const SdkText& resourceId) override { CallIOS(_resourceLoading, resourceId); }
    void ResourceUpdateStart(const SdkText& resourceId) override {
        CallIOS(_resourceUpdateStart, resourceId);
    }
    void ResourceUpdate(const SdkText& resourceId, const SdkText& result) override {
        CallIOS(_resourceUpdate, resourceId, result);
    }
    void GameServerListed(const SdkText& daquId, const SdkText& qufuId, const SdkText& result) override {
        CallIOS(_gameServerListed, daquId, qufuId, result);
    }
    void GameServerLoggedin(const SdkText& result) override { CallIOS(_gameServerLoggedin, result); }
    void RoleLoginRequested(const SdkText& roleId, const SdkText& serverId) override {
        CallIOS(_roleLoginRequested, roleId, serverId);
    }
    void SetFiveStarDialogListener(const SdkText& roleId, const SdkText& serverId) override {
        CallIOS(_setFiveStarDialogListener, roleId, serverId);
    }
    void RoleCreatePageEvent() override { _roleCreatePageEvent(); }
    void GameUnionUserJoinedEventAndAfCustomerUserId(const SdkText& rold) override {
        CallIOS(_gameUnionUserJoinedEventAndAfCustomerUserId, rold);
    }
    void GameTaskMovedEvent(const SdkText& gameTaskStr, const SdkText& rold) override {
        CallIOS(_gameTaskMovedEvent, gameTaskStr, rold);
    }
    void GameLevelChangedEvent(const SdkText& level, const SdkText& rold) override {
        CallIOS(_gameLevelChangedEvent, level, rold);
    }
    void GameRealmLevelEvent(const SdkText& level, const SdkText& rold) override {
        CallIOS(_gameRealmLevelEvent, level, rold);
    }
    void GameChooseProfessionEvent(const SdkText& jobName) override {
        CallIOS(_gameChooseProfessionEvent, jobName);
    }
    void GameVIPLevelEvent(const SdkText& vipLevel) override { CallIOS(_gameVIPLevelEvent, vipLevel); }
    void getEventData(const SdkText& jsonStr) override { CallIOS(_getEventData, jsonStr); }
    void getVerifyCodeCheck(const SdkText& areaCode, const SdkText& phone) override {
        CallIOS(_getVerifyCodeCheck, areaCode, phone);
    }
    void getBindPhoneAccount(const SdkText& areaCode, const SdkText& phone, const SdkText& smsCode) override {
        CallIOS(_getBindPhoneAccount, areaCode, phone, smsCode);
    }
    void getAreaCodeList() override { _getAreaCodeList(); }
    void getBindCheck() override { _getBindCheck(); }

    // Handed on with other arguments.

    void startPaymentWithGoodInfo(const KXPayGoodInfo& goodInfo) override {
        _startPaymentWithGoodInfo(goodInfo.ToJson().c_str());
    }
    void setAccountInfo(const SdkText& userId, const SdkText& userName, const SdkText&, const SdkText&,
                        int roleLevel, int gender, int age, const SdkText& gameServer) override {
        CallIOS(_setAccountInfo, userId, userName, roleLevel, gender, age, gameServer);
    }
    SdkText pay(const SdkText& orderData) override {
        CallIOS(_pay, orderData);
        return std::nullopt;
    }

    // The answers come as messages.

    SdkText GetDeviceId() override { return Ask(_getDeviceId); }
    SdkText GetChannelType() override { return Ask(_getChannelType); }
    SdkText GetIdfa() override { return Ask(_getIdfa); }
    SdkText GetDeviceSN() override { return Ask(_getDeviceSN); }
    SdkText GetUUIDInKeyChain() override { return Ask(_getUUIDInKeyChain); }

    // Answered here.

    int getPlatformId() override { return 0; }
    SdkText getChannelData() override { return SdkSettings::AppleChannelData(); }
    SdkText getGameId() override { return SdkSettings::FirstGame().id; }
    SdkText getGameKey() override { return SdkSettings::FirstGame().key; }
    SdkText GetDeviceVendor() override { return "Apple"; }
    SdkText GetPlatformEnName() override { return "appleStore"; }
    SdkText GetPlatformCnName() override { return "苹果商店"; }
    SdkText GetChannelId() override { return GfxLogicBrige::Instance().ChannelType.value_or(""); }
    SdkText GetChannelName() override {
        return SdkSettings::AppleChannelName(GetChannelId()).value_or("苹果");
    }
    SdkText GetPackageName() override { return vantor::App::Identifier(); }
    bool IsSDKBind() override { return true; }
    void GameTaskMoveEvent(const SdkText&) override {
        throw vantor::Error("GameTaskMoveEvent is not implemented on iOS");
    }
    void OnFirstPurchase() override { throw vantor::Error("OnFirstPurchase is not implemented on iOS"); }

private:
    static SdkText Ask(void (*request)()) {
        request();
        return "";
    }
};
