#include <thread>

#include "engine/app/App.h"
#include "engine/app/FrameLoop.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "platform/QKDot.h"
#include "platform/SdkTest.h"
#include "platform/ios/IOSNative.h"
#include "platform/services/PushNotificationConnector.h"
#include "platform/services/TakePhotoConnector.h"
#include "startup/VantorInvoke.h"
#include "support/drawing/DrawingTest.h"
#include "support/web/TestServer.h"

using namespace vantor;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> g_native;

}  // namespace

// These stand in for the iOS side, as the real one does: at link time.
// clang-format off
void _setDebugMode(bool flag) { g_native.push_back(flag ? "debug" : "no debug"); }
void _initChannelSDK() { g_native.push_back("init"); }
void _getChannelType() { g_native.push_back("channel?"); }
void _getEventData(const char* json) { g_native.push_back(json); }
void _startPaymentWithGoodInfo(const char* goods) { g_native.push_back(goods); }
void _setTags(int sequence, const char* tags) { g_native.push_back(fmt::format("{} {}", sequence, tags)); }
void _savePhotoToAlbum(const char* path) { g_native.push_back(files::ReadText(path)); }
void _setAccountInfo(const char* id, const char* name, int level, int gender, int age, const char* server) {
    g_native.push_back(fmt::format("{} {} {} {} {} {}", id, name ? name : "null", level, gender, age, server));
}
// clang-format on

namespace {

struct IosTest : SdkTest {
    IosTest() : SdkTest(DeviceProfile::Ios) {}
};

TEST_F(IosTest, OperationsReachTheNativeFunctions) {
    AddManager(tips);
    ChanConnector::setAccountInfo("u", std::nullopt, "r", "rn", 12, 1, 30, "s");
    ChanConnector::GetJsonData().Set("event_type", "a");
    ChanConnector::GetJsonData().Set("count", 2);
    ChanConnector::GetJsonData().Set("event_type", "b");
    ChanConnector::GameEvent(ChanConnector::GetJsonData());
    ChanConnector::GameEvent(ChanConnector::GetJsonData());
    PushNotificationConnector::Instence()->SetTags({"x"});
    TakePhotoConnector::Instance()->SaveToAlbum(std::make_shared<Bytes>(ToBytes("picture")));
    const auto goods = std::make_shared<KXPayGoodInfo>();
    goods->monthCard = std::make_shared<JsonData>(JsonData{{"days", 30}});
    ChanConnector::StartPaymentWithGoodInfo(goods);

    EXPECT_THAT(
        g_native,
        ElementsAre("no debug", "init", "channel?", "u null 12 1 30 s", R"({"event_type":"b","count":2})",
                    "{}", R"(0 {"Items":["x"]})", "picture",
                    AllOf(testing::StartsWith(R"({"order_id":"","type":0,"goods_describe":"default",)"),
                          testing::EndsWith(R"("party_name":"default","month_card":"{\"days\":30}"})"))));
    EXPECT_EQ(ChanConnector::GetChannelId(), "0");
    GfxLogicBrige::Instance().ChannelType = "1341";
    EXPECT_TRUE(ChanConnector::IsApplePlatform());
    EXPECT_THAT(ChanConnector::OnFirstPurchase, FailsWith("not implemented"));

    TestBuildFlags().IsVANTOR_IOS = true;
    ChanConnector::ExitGame();
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(IosTest, TheIosSidesAnswersFromAnotherThreadReachTheReceiversInTheNextFrame) {
    AddManager(tips)->Add<VantorInvoke>();
    std::string login;
    bool isOnMainThread = false;
    GfxLogicBrige::GfxEventManager().RegisterEvent(GfxEventType::Gfx_SDKLoginSuccess,
                                                   GfxMyEventHandler<std::string>([&](std::string text) {
                                                       login = text;
                                                       isOnMainThread = FrameLoop::IsMainThread();
                                                   }));
    std::thread([] {
        VantorPostMessage("GameManagerObject", "onGetDeviceId", "设备-7");
        VantorPostMessage("GameManagerObject", "SDKLoginSuccess", R"({"uid": "7"})");
        VantorPostMessage("GameManagerObject", "onGetIdfa", nullptr);
    }).join();
    EXPECT_EQ(GfxLogicBrige::Instance().DeviceId, std::nullopt);

    world.Step();
    EXPECT_EQ(GfxLogicBrige::Instance().DeviceId, "设备-7");
    EXPECT_EQ(GfxLogicBrige::Instance().Idfa, "");
    EXPECT_EQ(login, R"({"uid": "7"})");
    EXPECT_TRUE(isOnMainThread);
}

TEST_F(SdkTest, WithoutAnImplementationEverythingGivesItsDefaultAndTheDesktopAnswersWithTips) {
    const auto pay = [] { ChanConnector::Pay("", 1, 1, 1, "", 0, "", 1, "", "", "", "", "", "", ""); };
    pay();
    ChanConnector::ResourceLoading("1");
    ChanConnector::setAccountInfo("", "", "", "", 12, 0, 0, "");
    EXPECT_EQ(ChanConnector::GetChannelId(), "");
    EXPECT_EQ(ChanConnector::GetPlatformId(), -1);
    EXPECT_EQ(ChanConnector::CacheRoleLevel, "12");
    EXPECT_FALSE(ChanConnector::bResourceLoading || ChanConnector::s_IsLogined || ChanConnector::IsSDKBind());

    AddManager(tips);
    pay();
    EXPECT_THAT(tips, ElementsAre("Vantor编辑器无法完成支付"));
    EXPECT_EQ(ChanConnector::GetChannelId(), "Vantor");
    EXPECT_TRUE(ChanConnector::s_IsLogined);
}

TEST_F(SdkTest, UnhandledErrorsAreRecordedWithChannelAndUser) {
    const auto manager = AddManager(tips);
    world.Step();
    ChanConnector::SetUserId("ann");
    manager->GetTransform()->CallLater([] { throw Error("again and again"); }, 0, 0.01f);
    Log::Error("only logged");
    world.Step(5);
    const std::string report = files::ReadText(App::PersistentFolder() + "/crashes.log");
    EXPECT_THAT(report,
                HasSubstr(R"("channel":"Vantor","user":"ann","error":"a timed call: again and again")"));
    EXPECT_EQ(std::ranges::count(report, '\n'), 1);
}

class FunnelTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        TestBuildFlags().IsDEVELOPMENT_BUILD = true;  // For the line that ends each report.
        Settings::Override("funnel.url", server.Url("/clientdot"));
        AddManager(tips);
    }
    void AwaitReports(int count) {
        ASSERT_TRUE(world.StepUntil([&] { return log.Count("### QKDot ") >= count; }));
    }

    TestServer server;
    QKDot& funnel = QKDot::Instance();
};

TEST_F(FunnelTest, ReportsEscapedValuesFromInitUntilTwoEndEvents) {
    server.Serve("/clientdot", "");
    funnel.RecordDot("CSStartUp");
    funnel.Init("", "d&eventId=9#", "渠 1");
    funnel.RecordDot("NoSuchCode");
    funnel.RecordDot("LoginUI");
    AwaitReports(1);
    EXPECT_EQ(server.Requests().at(0).query,
              "channelId=%E6%B8%A0%201&deviceId=d%26eventId%3D9%23&openId=&eventType=LoginUI&eventId=11");

    funnel.RecordDot("ShowMainUI");
    funnel.RecordDot("EnterWorld");
    AwaitReports(3);
    DestroyNow(StartCoroutineManager::inst);  // A further report would now throw.
    funnel.RecordDot("Loading9");
    EXPECT_EQ(server.Count(), 3);
}

TEST_F(FunnelTest, RetriesOneFailedReportPerUpdateAfterMoreThanFiveSeconds) {
    funnel.Init("o", "d", "c");
    funnel.RecordDot("LoginUI");
    funnel.RecordDot("SDKInit");
    AwaitReports(2);
    const auto host = std::exchange(StartCoroutineManager::inst, nullptr);  // A retry would now throw.
    world.Step(1, 5);
    funnel.Update();

    StartCoroutineManager::inst = host;
    server.Serve("/clientdot", "");
    world.Step(1, 0.1f);
    for (const int reports : {3, 4}) {
        funnel.Update();
        AwaitReports(reports);
        EXPECT_EQ(server.Count(), reports);
    }
    StartCoroutineManager::inst = nullptr;
    world.Step(1, 60);
    funnel.Update();
}

using SnapshotTest = DrawingTest;

TEST_F(SnapshotTest, CapturesTheScreenBetweenHidingAndShowingTheInterfaceAndSavesIt) {
    std::vector<std::string> tips;
    AddManager(tips);
    AddPixelCamera();
    AddPatch({0, 0, 200, 50}, Color::Red);
    AddPatch({0, 50, 200, 50}, Color::Blue);
    const auto interface = AddPatch({0, 0, 200, 100}, Color::Green, -1)->Owner();
    GfxLogicBrige::GfxEventManager().RegisterEvent(
        GfxEventType::Gfx_ShowTakePhotoUI, GfxMyEventHandler<bool>(interface, &SceneObject::SetActive));

    PhotoBytes raw, png;
    Ref<Texture> texture;
    TakePhotoConnector::Instance()->SnapShot(
        [&](auto... taken) { std::tie(raw, png, texture) = std::tuple(taken...); });
    world.Step();
    ASSERT_TRUE(raw && png && texture && interface->IsActive());
    ASSERT_EQ(raw->size(), 200 * 100 * 3);
    EXPECT_THAT(Bytes(raw->begin(), raw->begin() + 3), ElementsAre(255, 0, 0));
    EXPECT_THAT(texture->Pixel(5, 95), IsColor(Color::Blue));

    TakePhotoConnector::Instance()->SaveToAlbum(nullptr);
    TakePhotoConnector::Instance()->SaveToAlbum(png);
    const auto saved = files::ListBelow(App::PersistentFolder());
    ASSERT_THAT(saved, ElementsAre(testing::MatchesRegex("VRNX_2024-03-1. ..-..-00.png")));
    EXPECT_THAT(Image::FromPng(files::ReadBytes(App::PersistentFolder() + "/" + saved[0])).At(5, 5),
                IsColor(Color::Red));
    FileFaults::FailAt(1);
    TakePhotoConnector::Instance()->SaveToAlbum(png);
    EXPECT_THAT(tips, ElementsAre("15000", "15001"));
}

TEST_F(SdkTest, ASnapshotThatFailsStillCallsBack) {
    AddManager(tips);
    const GfxMyEventHandler<bool> failing = [](bool isShown) {
        if (isShown) throw Error("cannot show");
    };
    GfxLogicBrige::GfxEventManager().RegisterEvent(GfxEventType::Gfx_ShowTakePhotoUI, failing);
    int calls = 0;
    TakePhotoConnector::Instance()->SnapShot(
        [&](PhotoBytes raw, PhotoBytes png, Ref<Texture> texture) { calls += raw && png && texture; });
    world.Step(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
