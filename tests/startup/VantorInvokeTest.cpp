/*
 * Sends platform callbacks by name to a VantorInvoke component and checks what comes of them: an
 * event on the bus, a text stored in GfxLogicBrige, or nothing. The first test works through a
 * table with one manager, so stored texts and logged errors add up until the checks after the
 * loop. The second lets a compiled script run in an app with the Android profile and judges it by
 * its log lines alone.
 */
#include "startup/VantorInvoke.h"

#include "engine/app/App.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "platform/SdkTest.h"
#include "script/GameLoadBase.h"

using namespace vantor;

namespace {

TEST_F(SdkTest, EachReceiverFiresItsEventOrStoresItsText) {
    const auto manager = AddManager(tips);
    manager->Add<VantorInvoke>();
    std::string fired;
    // Numbers 0 to 69 are listened to, and 69 is the highest that the table expects.
    for (int number = 0; number < 70; ++number) {
        // Writes the number, then a space before each argument: an event with an empty text leaves
        // "35 ", one without arguments "38".
        const auto note = [&fired, number](const auto&... arguments) {
            fired += std::to_string(number);
            ((fired += " " + text::ToText(arguments)), ...);
        };
        GfxEventManager& bus = GfxLogicBrige::GfxEventManager();
        const auto event = static_cast<GfxEventType>(number);
        bus.RegisterEvent(event, GfxMyEventHandler<>(note));
        bus.RegisterEvent(event, GfxMyEventHandler<int>(note));
        bus.RegisterEvent(event, GfxMyEventHandler<std::string>(note));
        bus.RegisterEvent(event, GfxMyEventHandler<bool, int, std::string>(note));
    }

    // A row holds the receiver, the text sent and the record expected, which is empty when no
    // event may fire. Space and case do not matter to onSavePhotoFinished: " TRUE" gives 15000 and
    // "false" 15001, but "yes" fires nothing.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"SDKLoginSuccess", "t", "34 t"},
        {"SDKLoginFail", "", "35 "},
        {"SDKLoginUserRealNameInfoWithUserType", "t", "48 t"},
        {"onEndOfSpeech", "t", "36 t"},
        {"onRequestJPushRegistrationID", "t", "37 t"},
        {"TessorinGetTradeInfo", "t", "69 t"},
        {"OnPayCallBack", "t", "50 t"},
        {"OnRequestPaymentVerify", "t", "51 t"},
        {"OnBatteryStateChange", "t", "49 t"},
        {"ShowExitGameMsgBox", "t", "52 t"},
        {"AndroidBackToLogin", "t", "53 t"},
        {"onRequestRealNameInfo", "t", "54 t"},
        {"OnVerifyCodeCheck", "t", "60 t"},
        {"OnBindPhoneAccount", "t", "61 t"},
        {"OnGetBindCheck", "t", "62 t"},
        {"OnGetPhoneAreaCode", "t", "63 t"},
        {"UpdateOppoLaunchState", "t", "38"},
        {"OnRequestOrderId", "t", "39"},
        {"OnNoGameCenterCallBack", "t", "59"},
        {"onSwitchAccountSuccess", "t", "64"},
        {"OnJPushTagOperateResult", "t", ""},
        {"onSavePhotoFinished", " TRUE", "21 15000"},
        {"onSavePhotoFinished", "false", "21 15001"},
        {"onSavePhotoFinished", "yes", ""},
        {"onShareToWeiXinResp", "0", "21 15006"},
        {"onShareToWeiXinResp", "-2", ""},
        {"onShareToWeiXinResp", "", ""},
        {"OnOppoVipInfo", R"({"vipLevel": 3})", "40 False 3 "},
        {"OnOppoVipInfo", R"({"result": 1, "vipName": "gold"})", "40 True 0 gold"},
        {"OnOppoVipInfo", "null", ""},
        {"OnOppoVipInfo", "[]", ""},
        {"onGetDeviceId", "id", ""},
        {"onGetChannelType", "type", ""},
        {"onGetIdfa", "idfa", ""},
        {"onGetUUIDInKeyChain", "chain", ""},
        {"onGetDeviceSN", "ignored", ""},
    };
    for (const auto& [receiver, text, expected] : cases) {
        // True is expected even for texts that fire nothing, so this result does not tell whether
        // a text was of use.
        EXPECT_TRUE(manager->Send(receiver, {text})) << receiver;
        // The exchange empties the record while reading it, so that each row sees only its own
        // events.
        EXPECT_EQ(std::exchange(fired, ""), expected) << receiver;
    }
    const GfxLogicBrige& shared = GfxLogicBrige::Instance();
    // The last value is "chain" although onGetDeviceSN was sent "ignored": the key chain's text
    // shows in both fields.
    EXPECT_EQ(text::Format("{0} {1} {2} {3} {4}", shared.DeviceId, shared.ChannelType, shared.Idfa,
                           shared.UUIDInKeyChain, shared.DeviceSN),
              "id type idfa chain chain");
    // The whole table may log one error only; the other texts that fire nothing are dropped
    // without one.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("expected an object")));
}

struct AndroidSessionTest : SdkTest {
    AndroidSessionTest() : SdkTest(DeviceProfile::Android) {}
};

TEST_F(AndroidSessionTest, TheScriptLogsInPaysAndLeavesThroughJava) {
    files::Copy(BuildPath("sample/android/classes.jar"), App::PackageFile("classes.jar"));
    AddManager(tips)->Add<VantorInvoke>();
    world.Step();
    // The lines of start-up go, since the list at the end must match exactly.
    log.Clear();
    GameLoadBase::LoadInterpreter(files::ReadBytes(BuildPath("tests/startup/Session.dll")));
    App::SetPaused(true);
    App::SetPaused(false);
    // An error ends the wait too, so a failing script shows at once in the comparison below.
    ASSERT_TRUE(world.StepUntil([&] { return App::IsQuitting() || !log.Errors().empty(); }));
    // Stopped before the comparison, so that lines logged while stopping count as well.
    App::Stop();
    EXPECT_THAT(log.Lines(),
                testing::ElementsAre("paused True 0", "paused False 0",
                                     R"(logged in {"uid":"guest","name":"旅人😀"} on sample-serial)",
                                     "bought 1001", "quit after EVENT_NAME_GAME_RESUME"));
}

}  // namespace
