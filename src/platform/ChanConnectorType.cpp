#include "engine/meta/Type.h"
#include "platform/ChanConnector.h"

void ChanConnector::Describe(vantor::Type<ChanConnector>& type) {
    VANTOR_CONSTANTS(
        type, CHAN_ID_MARVESH, CHAN_ID_VY_TOUTIAO_1, CHAN_ID_VY_TOUTIAO_2, CHAN_ID_VY_TOUTIAO_3, CHAN_ID_YSDK,
        CHAN_ID_XIAOMI, CHAN_ID_MEIZU, CHAN_ID_360, CHAN_ID_UC, CHAN_ID_HUAWEI, CHAN_ID_VIVO, CHAN_ID_LENOVO,
        CHAN_ID_JINLI, CHAN_ID_OPPO, CHAN_ID_BAIDU, CHAN_ID_KUPAI, CHAN_ID_SANXING, CHAN_ID_WUFAN,
        CHAN_ID_NUBIYA, CHAN_ID_IQIYI, CHAN_ID_YUEWEN, CHAN_ID_4399, CHAN_ID_VY_TOUTIAO_4,
        CHAN_ID_TouTiao_Juhe, CHAN_ID_HQApple, CHAN_ID_TouTiao01, CHAN_ID_TouTiao02, CHAN_ID_TouTiao03,
        CHAN_ID_TouTiao04, CHAN_ID_TouTiao05, CHAN_ID_TouTiao06, CHAN_ID_KuaiShow, CHAN_ID_TouFangTongYong,
        CHAN_ID_TenCent01, CHAN_ID_TenCent02, CHAN_ID_VY_TOUTIAO_5, CHAN_ID_TChineseGP, CHAN_ID_TChineseIOS,
        CHAN_ID_TChinese7R, CHAN_ID_OSPREN, MarveshChannelIdBegin, MarveshChannelIdEnd, ToutiaoChannelBegin,
        ToutiaoChanneEnd, JvHeChannelBegin, JvHeChannelEnd, YingHeChannelBegin, YingHeChannelEnd,
        YYBChannelBegin, YYBChanneEnd, WhiteChannelBegin, WhiteChanneEnd, AndroidChannelBegin,
        AndroidChannelEnd, AppleChannelBegin, AppleChannelEnd, SpecialChannelBegin, SpecialChannelEnd,
        MarketChannelBegin, MarketChannelEnd, PKG_IOS_NATIVE_HW, PKG_IOS_Ospren, PKG_IOS_TChinese,
        PKG_IOS_Caskeld, PKG_IOS_Yarrick, PKG_IOS_Pandrel);
    VANTOR_MEMBERS(type, m_bDirectLogin, s_IsLogined, bGameServerLoggedin, s_LoginMsg, s_LoginSuccessCallBack,
                   s_LoginFailCallBack, AppDownloadUrl, IsForceUpdateApp, bResourceLoading,
                   bResourceUpdateStart, CacheRoleLevel);
    VANTOR_MEMBERS(type, ReleaseChannel, CheckAppUpdate, StartLogin, StartLogout, OnBackToLoginEnd,
                   onLoginSuccess, onEnterRegisterPage, onEnterLoginPage, EnterUserCenter, ShowUserCenter,
                   ShowCallCenter, EnterBBS, ShowToolBar, HideToolBar, ShowQuestion, RequestRealNameInfo,
                   getBindCheck, IsSDKBind, ReqPaymentGoodsList, BatchPaymentVerify, RemovePaymentRecord,
                   YSDKSetOrderId, SetTradeInfo, onEnterChargePage, RoleCreatePageEvent, AppVersionCheck,
                   onActivate, onFinishLoaded, onEnterBackground, JoinUnion, GameTaskMoveEvent,
                   OnFirstPurchase, GameUnionUserJoinedEventAndAfCustomerUserId, GameChooseProfessionEvent,
                   GameVIPLevelEvent, RecordDot, GetChannelName, GetPlatformEnName, GetPlatformCnName,
                   GetDeviceVendor, GetPackageName, getChannelData, getGameId, getGameKey,
                   getAvaliableStorageSize, IsYSDKChannel, ysdkStartLogin, YSDKGetPlatformId,
                   YSDKPerformFeature, RequestOppoVipInfo, IsFromOppoGameCenter, LaunchOppoGameCenter,
                   LaunchOppoForum, LaunchVivoForum, ShowHudTips, CloseHudTips);
    VANTOR_MEMBERS(type, InitChannel, onPause, onResume, onDestroy, ExitGame, RealExitGameFromSDK,
                   ShowSwitchAndBindDialog, getAreaCodeList, requestPermission, OpenFBFanGroup,
                   OpenLineComunity, SetUserId, StartPaymentWithGoodInfo, InitProduct,
                   GetKnbByMoneyForVietnam, ResourceLoading, ResourceUpdateStart, GetJsonData, GameEvent,
                   RoleLoggedin, RoleCreated, GameServerLoggedin, SubmitGiftCode, OnlineTimePrintPoint,
                   GetChannelId, GetPlatformId, GetSystemName, GetGameName, GetServerName, GetServerId,
                   GetAppDownloadUrl, GetDeviceId, GetChannelType, GetIdfa, GetUUIDInKeyChain, GetDeviceSN);
    VANTOR_MEMBERS(
        type, IsMarVeshAnyChannel, IsTouTiaoPlatform, IsJvhePlatform, IsYingHePlatform, IsYYBPlatform,
        IsWhitePlatform, IsAndroidPlatform, IsApplePlatform, IsSpecialPlatform, IsMarketPlatform, Is7RWeb,
        IsOspren, IsNativeHWIosByBundleId, IsNativeKrevIosByBundleId, IsOsprenIosByBundleId,
        IsCaskeldIosByBundleId, IsYarrickIosByBundleId, IsPandrelIosByBundleId, IsQVQuickIosByBundleId,
        IsQVQuickdot1ByBundleId, IsTrelixVD42ByBundleId, IsTrelixKoreaByBundleId, IsHWIosThaiByBundleId,
        IsHWIosEnglishByBundleId, IsOneStoreByPacketName, IsVietnamByBundleId, IsVietnamLiteByBundleId,
        IsKoreaOneStoreByBundleId, IsEnglishAnyChannel, IsPermanetShutDownGuoNeiSDK, IsTempShutDownGuoNeiIp);
    type.Member("SetFiveStarDialogListener", &SetFiveStarDialogListener, "roleId, serverId");
    type.Member("onChargeCallBack", &onChargeCallBack,
                "orderId, iapId, currencyAmount, currencyType, virtualCurrencyAmount, paymentType, state");
    type.Member("RoleLoginRequested", &RoleLoginRequested, "roleId, serverId");
    type.Member("GameServerListed", &GameServerListed, "daquId, qufuId, result");
    type.Member("ResourceServerVisit", &ResourceServerVisit, "url, resourceId");
    type.Member("onEvent", &onEvent, "eventName, dict");
    type.Member("onMissionCallBack", &onMissionCallBack, "missionId, state");
    type.Member("onReward", &onReward, "virtualCurrencyAmount, reason");
    type.Member("onPurchase", &onPurchase, "item, number, price");
    type.Member("onUse", &onUse, "item, number, price");
    type.Member("GameTaskMovedEvent", &GameTaskMovedEvent, "gameTaskStr, rold");
    type.Member("GameLevelChangedEvent", &GameLevelChangedEvent, "level, rold");
    type.Member("GameRealmLevelEvent", &GameRealmLevelEvent, "level, rold");
    type.Member("updateRoleInfo", &updateRoleInfo,
                "serverName, roleName, serverId, gameRoleID, gameUserBalance, vipLevel, gameUserLevel, "
                "partyName, creatTime, partyId, infoType");
    type.Member("setAccountInfo", &setAccountInfo,
                "userId, userName, roleId, roleName, roleLevel, gender, age, gameServer");
    type.Member("getVerifyCodeCheck", &getVerifyCodeCheck, "areaCode, phone");
    type.Member("getBindPhoneAccount", &getBindPhoneAccount, "areaCode, phone, smsCode");
    type.Member("ShowTransferCustomDialog", &ShowTransferCustomDialog, "roleID, level");
    type.Member("ResourceUpdate", &ResourceUpdate, "resourceId, result, failType");
    type.Member("CustomizedEvent", &CustomizedEvent, "name, key, value");
    type.Member("SendGameInfoLog", &SendGameInfoLog, "classifiedId, classifiedName, actId, actName, detail");
    type.Member(
        "Pay", &Pay,
        "productName, nProductId, nProductCount, nPrice, productDesc, nLeftCoinCount, roleId, nRoleLevel, "
        "roleName, serverId, serverName, vipLevel, platformProductId, shopId, productQuantity");
}

VANTOR_TYPE(ChanConnector);
