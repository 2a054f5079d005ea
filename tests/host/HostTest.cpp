#include "engine/app/App.h"
#include "engine/app/Preferences.h"
#include "engine/app/Screen.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "engine/scene/Scenes.h"
#include "host/BitOperator.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxPlayerPrefsData.h"
#include "host/GfxUtils.h"
#include "host/JsonHelper.h"
#include "host/MyTimer.h"
#include "host/PathConfig.h"
#include "host/StartCoroutineManager.h"
#include "support/EngineTest.h"

using namespace vantor;
using Prefs = GfxPlayerPrefsData;

namespace {

using HostTest = EngineTest;

TEST_F(HostTest, TheCodeVersionIsTheThirdOfFourNumbers) {
    const std::pair<const char*, int> steps[] = {
        {"1.0.3.7", 3}, {"1.0.4", 3}, {"1.0.4.7.9", 3}, {"1.0.x.7", 0}};
    for (const auto& [version, code] : steps) {
        GfxLogicBrige::Instance().SetCodeVersion(version);
        EXPECT_EQ(GfxLogicBrige::Instance().GetCodeVersion(), code) << version;
    }
}

TEST_F(HostTest, SettingsAreSavedAtOnceAndSomeFollowTheCharacter) {
    EXPECT_EQ(Prefs::LastAccount(), std::nullopt);
    Prefs::SetIsSet3DView(false);
    Prefs::SetLastGuid(5'000'000'007);
    EXPECT_TRUE(Prefs::IsSet3DView());
    Prefs::SetCombatShakeCamera(2);

    Preferences::Open(App::PersistentFolder() + "/preferences.json");
    EXPECT_EQ(Preferences::GetInt("keyIsSet3DView", 9), 0);
    EXPECT_EQ(Preferences::GetInt("5000000007keyCombatShakeCamera"), 2);
    Preferences::SetText("LastGuid", "seven");
    EXPECT_EQ(Prefs::LastGuid(), -1);
    EXPECT_FALSE(Prefs::IsSet3DView());
}

TEST_F(HostTest, TheFirstAccountAndANewServerResetTheirDependants) {
    Prefs::SetLastAccount("first");
    EXPECT_TRUE(Prefs::IsCameraViewLockTypeNew());
    Prefs::SetIsCameraViewLockTypeNew(false);
    Prefs::SetLastAccount("second");
    EXPECT_FALSE(Prefs::IsCameraViewLockTypeNew());

    Prefs::SetLastDateRequestCharList(20240315);
    Prefs::SetLastServer(0);
    EXPECT_EQ(Prefs::LastDateRequestCharList(), 20240315);
    Prefs::SetLastServer(1);
    EXPECT_EQ(Prefs::LastDateRequestCharList(), 0);
}

TEST_F(HostTest, TheRoutineHostOutlivesASceneChange) {
    const auto manager = SceneObject::Create("Manager");
    manager->KeepAcrossScenes();
    manager->Add<StartCoroutineManager>();
    const Routine routine = []() -> Routine { co_await Seconds(100); }();
    const RoutineHandle handle = StartCoroutineManager::inst->ProcessFun(routine);
    world.AddToPackage("Scenes/Next.scene", "{}");
    Scenes::LoadNow("Next");
    EXPECT_FALSE(StartCoroutineManager::inst->RemoveCoroute({}));
    EXPECT_TRUE(handle->IsRunning());
    EXPECT_TRUE(StartCoroutineManager::inst->RemoveCoroute(routine));
    EXPECT_FALSE(handle->IsRunning());
}

TEST_F(HostTest, FileHelpersTurnFailuresIntoEmptyTexts) {
    world.AddToPackage("StreamingAssets/empty.txt", "");
    const std::string empty = PathConfig::Instance().GetAppDataURL("/empty.txt");
    EXPECT_EQ(GfxUtils::GetMD5Hash(empty), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(GfxUtils::GetMD5Hash(empty + "x"), "");
    EXPECT_EQ(GfxUtils::GetFileString(world.folder.Path()), "");

    GfxUtils::CheckTargetPath(world.folder / "a.x\\b");
    GfxUtils::CheckTargetPath(world.folder / "c/d.e");
    EXPECT_TRUE(files::IsFolder(world.folder / "a.x/b"));
    EXPECT_TRUE(files::IsFolder(world.folder / "c") && !files::IsFolder(world.folder / "c/d.e"));
}

TEST(GfxUtils, AnglesAreCounterClockwiseAndScalesStretchSixteenByNine) {
    EXPECT_FLOAT_EQ(GfxUtils::GetRotateAngle(2, 0, 0, 5), kPi / 2);
    EXPECT_FLOAT_EQ(GfxUtils::GetRotateAngle(0, 1, 1, 0), 3 * kPi / 2);
    EXPECT_EQ(GfxUtils::GetRotateAngle(1, 1, -3, -3), kPi);
    EXPECT_EQ(GfxUtils::GetRotateAngle(0, 0, 1, 0), 0);

    const std::tuple<int, int, Vector3> screens[] = {
        {2400, 1080, {1.25f, 1, 1}}, {3000, 1000, {1.3125f, 1, 1}}, {2048, 1536, {1, 4.0f / 3, 1}}};
    for (const auto& [width, height, scale] : screens) {
        Screen::SetSize(width, height);
        EXPECT_THAT(GfxUtils::GetAdapterScale(), IsNear(scale));
    }
}

TEST(BitOperator, RefusesIndexesPastTheEndAndWrapsNegativeOnes) {
    EXPECT_EQ(BitOperator::SetBitFlag(5, 32, true), 5);
    EXPECT_EQ(BitOperator::SetBitFlag(0, -1, true), INT32_MIN);
    EXPECT_EQ(BitOperator::SetBitFlag(std::int64_t{-1}, 63, false), INT64_MAX);
    Bytes bytes(2);
    EXPECT_TRUE(BitOperator::SetBitFlag(bytes, 15, true) && BitOperator::GetBitFlag(bytes, 15));
    EXPECT_FALSE(BitOperator::SetBitFlag(bytes, 16, true) || BitOperator::SetBitFlag(bytes, -1, true));
    EXPECT_EQ(bytes, (Bytes{0, 0x80}));
}

TEST(MyTimer, CatchesUpOnePeriodPerCallAndOnlyArmsWhenBegunAtZero) {
    const auto firings = [](int begin, std::vector<int> times) {
        MyTimer timer;
        timer.BeginTimer(100, begin);
        std::string result;
        for (const int now : times) result += timer.CountingTimer(now) ? "x" : "-";
        return result;
    };
    EXPECT_EQ(firings(1000, {1099, 1100, 1450, 1450, 1450, 1450}), "-xxxx-");
    EXPECT_EQ(firings(0, {150, 249, 250}), "--x");
}

struct Item {
    void EndInit() { wasInitialised = true; }

    std::string name;
    float weight = 0;
    bool wasInitialised = false;
};
VANTOR_TYPE(Item, [](auto& type) { VANTOR_MEMBERS(type, name, weight, EndInit); });

TEST(JsonHelper, WrapsListsAndInitialisesWhatItReads) {
    EXPECT_EQ(JsonHelper::ToJson<Item>({{"剑\"", 0.1f}}), R"({"Items":[{"name":"剑\"","weight":0.1}]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Other": 1, "Items": [4, 5]})"), (std::vector{4, 5}));
    const Item copy = Brindle::JsonHelper::Clone(Item{"shield", 2});
    EXPECT_TRUE(copy.name == "shield" && copy.weight == 2 && copy.wasInitialised);
}

}  // namespace
