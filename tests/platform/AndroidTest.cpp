#include "engine/app/App.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "host/GfxPlayerPrefsData.h"
#include "platform/SdkTest.h"
#include "platform/android/AndroidFuction.h"
#include "platform/services/PushNotificationConnector.h"
#include "platform/services/SpeechRecogConnector.h"
#include "platform/services/TakePhotoConnector.h"

using namespace vantor;
using testing::ElementsAre;
using testing::HasSubstr;

#define CALL(operation) [&] { operation; }

namespace {

/// Against the stand-in SDK in a real virtual machine.
class AndroidTest : public SdkTest {
protected:
    AndroidTest() : SdkTest(DeviceProfile::Android) {
        world.AddToPackage("classes.jar", AsText(files::ReadBytes(BuildPath("sample/android/classes.jar"))));
    }

    static void Tell(const char* method, const char* text) {
        AndroidFuction::CallVantorPlayerActivityMethod<void>(method, std::string(text));
    }
    /// The calls that have reached Java since the last time.
    static std::string Calls() {
        return *AndroidFuction::CallVantorPlayerActivityMethod<SdkText>("takeCalls");
    }
    static std::string LastCall() { return std::string(text::Split(Calls(), '\n').back()); }
};

TEST_F(AndroidTest, EveryOperationCallsItsJavaMethodAndAGatedOneOnlyOnItsChannel) {
    AddManager(tips);
    GfxPlayerPrefsData::SetLastServer(12);
    GfxPlayerPrefsData::SetLastAccount("ann");
    IPlatformWrapper& sdk = *ChosenPlatformWrapper();
    IPushNotifactionPlatWrapper& push = *PushNotificationConnector::Instence();
    ISpeechRecogPlatWrapper& speech = *SpeechRecogConnector::Instence();
    const struct {
        std::function<void()> operation;
        const char* call;
        const char* onlyOnChannel = nullptr;
    } cases[] = {
        {CALL(sdk.releaseChannelSDK()), "void Channel.releaseChannelSDK() []"},
        {CALL(sdk.showToolBar()), "void Channel.showToolBar() []"},
        {CALL(sdk.hideToolBar()), "void Channel.hideToolBar() []"},
        {CALL(sdk.setDebugMode(true)), "void Channel.setDebugMode(boolean,boolean) [true, true]"},
        {CALL(sdk.enterUserCenter()), "void Channel.enterUserCenter() []"},
        {CALL(sdk.showCallCenter()), "void Channel.showCallCenter() []"},
        {CALL(sdk.showRechargeRecord()), "void Channel.showRechargeRecord() []"},
        {CALL(sdk.checkAppUpdate()), "void Channel.checkAppUpdate() []"},
        {CALL(sdk.startLogin()), "String Channel.login() []"},
        {CALL(sdk.startLogout()), "void Channel.logout() []"},
        {CALL(sdk.showSwitchAndBindDialog()), "void Channel.showSwitchAndBindDialog() []"},
        {CALL(sdk.showTransferCustomDialog("a", "b")),
         "void Channel.showTransferCustomDialog(String,String) [a, b]"},
        {CALL(sdk.startPaymentWithGoodInfo(KXPayGoodInfo())), "void Channel.startPaymentWithGoodInfo() []"},
        {CALL(sdk.startPaymentWithRoleID("a", "b")), "void Channel.startPaymentWithRoleID() []"},
        {CALL(sdk.startPaymentWithGroupID("a", "b")), "void Channel.startPaymentWithGroupID() []"},
        {CALL(sdk.reqPaymentGoodsList()), "void Channel.reqPaymentGoodsList() []"},
        {CALL(sdk.onEnterRegisterPage()), "void Channel.onEnterRegisterPage() []"},
        {CALL(sdk.onEnterLoginPage()), "void Channel.onEnterLoginPage() []"},
        {CALL(sdk.onEnterBackground()), "void Channel.onEnterBackground() []"},
        {CALL(sdk.onEvent("a", "b")), "void Channel.onEvent(String,String) [a, b]"},
        {CALL(sdk.onMissionCallBack("a", 2)), "void Channel.onMissionCallBack(String,int) [a, 2]"},
        {CALL(sdk.onEnterChargePage("a")), "void Channel.onEnterChargePage(String) [a]"},
        {CALL(sdk.onChargeCallBack("a", "b", 3, "d", 4.5, "f", 7)),
         "void Channel.onChargeCallBack(String,String,int,String,double,String,int) [a, b, 3, d, 4.5, f, 7]"},
        {CALL(sdk.onReward(0.5, "b")), "void Channel.onReward(double,String) [0.5, b]"},
        {CALL(sdk.onPurchase("a", 2, 2.5)), "void Channel.onPurchase(String,int,double) [a, 2, 2.5]"},
        {CALL(sdk.onUse("a", 2, 2.5)), "void Channel.onUse(String,int,double) [a, 2, 2.5]"},
        {CALL(sdk.onPause()), "void Channel.onPause() []"},
        {CALL(sdk.onResume()), "void Channel.onResume() []"},
        {CALL(sdk.onDestroy()), "void Channel.onDestroy() []"},
        {CALL(sdk.pay("a")), "String Channel.pay(String) [a]"},
        {CALL(sdk.exitGame()), "void Channel.exitGame() []"},
        {CALL(sdk.GetDeviceId()), "String VantorPlayerActivity.GetDeviceId() []"},
        {CALL(sdk.GetChannelType()), "String Channel.getCurrChannel() []"},
        {CALL(sdk.GetChannelId()), "String Channel.getCurrChannel() []"},
        {CALL(sdk.GetChannelName()), "String Channel.getCurrChannel() []"},
        {CALL(sdk.BatchPaymentVerify()), "void Channel.batchPaymentVerify() []", "1210"},
        {CALL(sdk.RemovePaymentRecord("a")), "void Channel.removePaymentRecord(String) [a]", "1210"},
        {CALL(sdk.IsYSDKChannel()), "boolean VantorPlayerActivity.isYSDKChannel() []"},
        {CALL(sdk.YSDKStartLogin(1)), "void Channel.ysdkStartLogin(int) [1]", "1210"},
        {CALL(sdk.YSDKSetOrderId("a")), "void Channel.setOrderId(String) [a]"},
        {CALL(sdk.SetTradeInfo("a")), "void Channel.setTradeInfo(String) [a]"},
        {CALL(sdk.YSDKGetPlatformId()), "int Channel.getPlatformId() []", "1210"},
        {CALL(sdk.GetDeviceSN()), "String VantorPlayerActivity.getSn() []"},
        {CALL(sdk.GetMacAddr()), "String VantorPlayerActivity.getMacAddr() []"},
        {CALL(sdk.GetPackageName()), "String VantorPlayerActivity.getPackageName() []"},
        {CALL(sdk.YSDKPerformFeature("a")), "void Channel.performFeature(String) [a]"},
        {CALL(sdk.RequestOppoVipInfo()), "void Channel.requestOppoVipInfo() []", "1219"},
        {CALL(sdk.IsFromOppoGameCenter()), "boolean Channel.isFromOppoGameCenter() []", "1219"},
        {CALL(sdk.LaunchOppoGameCenter()), "void Channel.launchOppoGameCenter() []", "1219"},
        {CALL(sdk.LaunchOppoForum()), "void Channel.launchOppoForum() []", "1219"},
        {CALL(sdk.LaunchVivoForum()), "void Channel.launchVivoForum() []", "1216"},
        {CALL(sdk.RequestRealNameInfo()), "void Channel.getRealNameInfo() []"},
        {CALL(sdk.ResourceServerVisit("a", "b")), "void Channel.resourceServerVisit(String,String) [a, b]"},
        {CALL(sdk.AppVersionCheck("a")), "void Channel.appVersionCheck(String) [a]"},
        {CALL(sdk.ResourceLoading("a")), "void Channel.resourceLoading(String) [a]"},
        {CALL(sdk.ResourceUpdateStart("a")), "void Channel.resourceUpdateStart(String) [a]"},
        {CALL(sdk.ResourceUpdate("a", "b")), "void Channel.resourceUpdate(String,String) [a, b]"},
        {CALL(sdk.GameServerListed("a", "b", "c")),
         "void Channel.gameServerListed(String,String,String) [a, b, c]"},
        {CALL(sdk.GameServerLoggedin("a")), "void Channel.gameServerLoggedin(String) [a]"},
        {CALL(sdk.RoleLoginRequested("a", "b")), "void Channel.roleLoginRequested(String,String) [a, b]"},
        {CALL(sdk.IsSDKBind()), "boolean Channel.isSDKBind() []"},
        {CALL(sdk.SetFiveStarDialogListener("a", "b")),
         "void Channel.setFiveStarDialogListener(String,String) [a, b]"},
        {CALL(sdk.JoinUnion()), "void Channel.joinUnion() []"},
        {CALL(sdk.GameTaskMoveEvent("a")), "void Channel.gameTaskMoveEvent(String) [a]"},
        {CALL(sdk.OnFirstPurchase()), "void Channel.onFirstPurchase() []"},
        {CALL(sdk.GameVIPLevelEvent("a")), "void Channel.vipLevelChange(String) [a]"},
        {CALL(sdk.CustomizedEvent("a", "b", "c")),
         "void Channel.CustomizedEvent(String,String,String) [a, b, c]"},
        {CALL(sdk.RoleLoggedin("a")), "void Channel.RoleLoggedin(String) [a]"},
        {CALL(sdk.RoleCreated("a")), "void Channel.RoleCreated(String) [a]"},
        {CALL(sdk.getAvaliableStorageSize()), "long Channel.getAvaliableStorageSize() []"},
        {CALL(sdk.requestPermission("a")), "void Channel.requestPermission(String) [a]"},
        {CALL(sdk.getEventData("a")), "void Channel.getEventData(String) [a]"},
        {CALL(sdk.InitProduct("a")), "void Channel.initProduct(String) [a]"},
        {CALL(sdk.ShowQuestion()), "void Channel.ShowSurvey() []"},
        {CALL(sdk.getVerifyCodeCheck("a", "b")), "void Channel.getVerifyCodeCheck(String,String) [a, b]"},
        {CALL(sdk.getBindPhoneAccount("a", "b", "c")),
         "void Channel.getBindPhoneAccount(String,String,String) [a, b, c]"},
        {CALL(sdk.getAreaCodeList()), "void Channel.getPhoneAreaCode() []"},
        {CALL(sdk.getBindCheck()), "void Channel.getBindCheck() []"},
        {CALL(sdk.RecordDot("a")), "void Channel.RecordDot(String) [a]"},
        {CALL(sdk.ShowUserCenter()), "void Channel.showUserCenter() []", "1316"},
        {CALL(sdk.onActivate()), R"(void Channel.submitExtraData(String) [{"dataType":100}])"},
        {CALL(sdk.onFinishLoaded(1500)),
         R"(void Channel.submitExtraData(String) [{"dataType":101,"duration":1500}])"},
        {CALL(sdk.setAccountInfo("a", "b", "c", std::nullopt, 35, 6, 7, "h")),
         R"(void Channel.submitExtraData(String) [{"dataType":103,"roleID":"c","roleName":null,"roleLevel":"35",)"
         R"("serverID":12,"serverName":12,"gameserver":"12","uId":"ann","roleGender":0,"age":1}])"},
        {CALL(ChanConnector::Pay("剑😀", 1001, 2, 6, "d", 9, "r", 35, "n", "s", "sn", "v", "pp", "shop", "q")),
         R"(String Channel.pay(String) [{"productName":"剑😀","productId":"1001","productCount":2,"price":6,)"
         R"("productDesc":"d","leftCoinCount":9,"roleId":"r","roleLevel":35,"roleName":"n","serverId":"s",)"
         R"("serverName":"sn","vipLevel":"v","channelId":"1206","platformProductId":"pp","productQuantity":"q"}])"},
        {CALL(sdk.onEvent(std::nullopt, "")), "void Channel.onEvent(String,String) [null, ]"},
        {CALL(push.jpushSetDebugMode(false)), "boolean Push.jpushSetDebugMode(boolean) [false]"},
        {CALL(push.addLocalNotification("a")), "boolean Push.addLocalNotification(String) [a]"},
        {CALL(push.removeLocalNotification("a")), "boolean Push.removeLocalNotification(String) [a]"},
        {CALL(push.removeLocalNotification(1)), "boolean Push.removeLocalNotification(int) [1]"},
        {CALL(push.clearAllLocalNotification()), "boolean Push.clearAllLocalNotification() []"},
        {CALL(push.requestRegistrationID()), "boolean Push.requestRegistrationID() []"},
        {CALL(PushNotificationConnector::SetTags(1, {})),
         R"(boolean Push.setTags(int,String) [1, {"Items":[]}])"},
        {CALL(PushNotificationConnector::SetTags({"a", "b"})), "boolean Push.setTags(String) [a,b]"},
        {CALL(EXPECT_EQ(push.RestartApp(), 1)), "int Push.restartApp() []"},
        {CALL(push.CopyTextToClipboard("a")), "boolean Push.copyTextToClipboard(String) [a]"},
        {CALL(speech.startSpeech()), "boolean Voice.startSpeech() []"},
        {CALL(speech.stopSpeech()), "boolean Voice.stopSpeech() []"},
        {CALL(speech.cancelSpeech()), "boolean Voice.cancelSpeech() []"},
        {CALL(EXPECT_TRUE(speech.playPcmAudioWithData("a"))),
         "boolean Voice.playPcmAudioWithData(String) [a]"},
        {CALL(EXPECT_TRUE(speech.playPcmAudioWithFilePath("a"))), "boolean Voice.play(String) [a]"},
    };
    for (const auto& [operation, call, onlyOnChannel] : cases) {
        Tell("setChannel", "1206");
        Calls();
        operation();
        if (onlyOnChannel) {
            EXPECT_THAT(Calls(), Not(HasSubstr(call)));
            Tell("setChannel", onlyOnChannel);
            operation();
        }
        EXPECT_EQ(LastCall(), call);
    }
}

TEST_F(AndroidTest, WakingFillsTheSharedStateAndTheChannelChoosesPredicatesAndCredentials) {
    Settings::Override("sdk.firstGame.key", "first");
    Settings::Override("sdk.secondGame.key", "second");
    Settings::Override("sdk.android.channelNames", R"({"1207": "头条"})");
    AddManager(tips);
    EXPECT_EQ(GfxLogicBrige::Instance().DeviceId, "sample-serial");
    EXPECT_EQ(GfxLogicBrige::Instance().ChannelType, "1206");

    const std::pair<const char*, const char*> cases[] = {
        {"1207", "1207 头条 first False False False"},    {"1316", "1316 安卓 first True False False"},
        {" 1350 ", " 1350  安卓 second True True False"}, {"13x0", "13x0 安卓 second False False False"},
        {"7713", "7713 安卓 second False False True"},    {"", "0 安卓 second False False False"}};
    for (const auto& [channel, expected] : cases) {
        using C = ChanConnector;
        Tell("setChannel", channel);
        EXPECT_EQ(
            text::Format("{0} {1} {2} {3} {4} {5}", C::GetChannelId(), C::GetChannelName(), C::getGameKey(),
                         C::IsMarVeshAnyChannel(), C::IsSpecialPlatform(), C::Is7RWeb()),
            expected);
    }
}

TEST_F(AndroidTest, AFailureIsDroppedLoggedOrPassedOnByItsFamily) {
    TestBuildFlags().IsDEVELOPMENT_BUILD = true;
    AddManager(tips);
    const std::tuple<const char*, std::function<void()>, const char*> swallowed[] = {
        {"login", ChanConnector::StartLogin, nullptr},
        {"exitGame", ChanConnector::ExitGame, "[Error]:Exception:"},
        {"showTransferCustomDialog", CALL(ChanConnector::ShowTransferCustomDialog("7", "9")),
         "roleID:7 level:9  "},
        {"vipLevelChange", CALL(ChanConnector::GameVIPLevelEvent("3")), "3 com.kestrune.sdk.SdkManager"},
    };
    for (const auto& [method, operation, logged] : swallowed) {
        Tell("failIn", method);
        log.Clear();
        operation();
        EXPECT_THAT(log.Lines(),
                    AllOf(testing::SizeIs(logged != nullptr), Each(HasSubstr(logged ? logged : ""))));
    }
    Tell("failIn", "getBindPhoneAccount");
    EXPECT_THAT(CALL(ChanConnector::getBindPhoneAccount("86", "555", "SECRET")), FailsWith("told to fail"));
    EXPECT_EQ(log.Count("SECRET"), 0);
    EXPECT_THAT(CALL(AndroidFuction::CallChannelMethod("logout", 1)), FailsWith("logout(I)V"));
    EXPECT_THAT(CALL(AndroidFuction::CallPluginMethod<bool>("none", "x")),
                FailsWith("getPlugin(\"none\") is null"));

    Tell("failIn", "SendPhoto");
    TakePhotoConnector::Instance()->SaveToAlbum(std::make_shared<Bytes>(3));
    EXPECT_THAT(tips, ElementsAre("15000", "15001"));
    EXPECT_THAT(LastCall(), HasSubstr("SendPhoto(String,String) [VRNX_2024-03-1"));
}

TEST_F(AndroidTest, WithoutAVirtualMachineWakingStopsAtTheFirstQueryUnlessTheAccountIsCustom) {
    Settings::Override("android.jvm", "/nowhere/libjvm.so");
    AddManager(tips);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("no Java virtual machine at /nowhere/libjvm.so")));
    EXPECT_EQ(GfxLogicBrige::Instance().DeviceId, std::nullopt);

    TestBuildFlags().IsCustomAccout = true;
    ChanConnector::GetDeviceId();
    EXPECT_EQ(GfxLogicBrige::Instance().DeviceId, Device::UniqueId());
    EXPECT_EQ(ChanConnector::GetChannelId(), "0");
    EXPECT_EQ(ChanConnector::GetPlatformId(), -1);
}

TEST_F(AndroidTest, TextsCrossIntactAndNoReferenceLeaks) {
    // The texts of 100,000 calls would fill this heap many times over.
    setenv("JAVA_TOOL_OPTIONS", "-Xmx16m", true);
    const std::string text = "中😀" + std::string(200, 'x');
    for (int i = 0; i < 100'000; ++i) {
        ASSERT_EQ(AndroidFuction::CallVantorPlayerActivityMethod<SdkText>("echo", text), text);
    }
}

}  // namespace
