/*
 * Drives the idle clock of a power-saving component by injecting touches and stepping simulated
 * time, then checks its state, the events it fired and the screen brightness. The base fixture
 * runs on the desktop profile; a derived one switches to Android and adds the package file that
 * the brightness plugin needs. Where a threshold is approached closely, the wait is a target minus
 * Idle(), so that time already spent is not counted twice.
 */
#include "camera/PowerSavingModel.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/device/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/ComponentSteps.h"
#include "host/GfxLogicBrige.h"
#include "platform/android/AndroidFuction.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

/// A power-saving component, with a count of each event that it fires. Steps are a physics step long.
class PowerSavingTest : public EngineTest {
protected:
    explicit PowerSavingTest(DeviceProfile device = DeviceProfile::Desktop) { world.options.device = device; }

    void SetUp() override {
        EngineTest::SetUp();
        for (const GfxEventType type :
             {GfxEventType::Gfx_EnterPowerSave, GfxEventType::Gfx_ExitPowerSave,
              GfxEventType::Gfx_BeginAutoCombat, GfxEventType::Gfx_BeginAutoOnMainMissionPathSearch}) {
            // Registered before the component exists, so that events from its very first step are
            // counted as well.
            GfxLogicBrige::GfxEventManager().RegisterEvent(
                type, GfxMyEventHandler<>([this, type] { ++fired[type]; }));
        }
        saver = SceneObject::Create("PowerSaving")->Add<PowerSavingModel>();
        Step();
    }

    void Step(float seconds = Clock::kFixedDelta) { world.StepFor(seconds, Clock::kFixedDelta); }
    // Down and up get a step each, so time passes during a tap. Checks made after it therefore ask
    // for an idle time below 0.1 and not for zero.
    void Tap() {
        Input::Inject(InputEvent::TouchDown({10, 10}));
        Step();
        Input::Inject(InputEvent::TouchUp({10, 10}));
        Step();
    }
    /// Seconds since the idle clock was last reset.
    float Idle() const { return Clock::Time() - saver->StartTime; }

    Ref<PowerSavingModel> saver;
    std::map<GfxEventType, int> fired;
};

class AndroidPowerSavingTest : public PowerSavingTest {
protected:
    AndroidPowerSavingTest() : PowerSavingTest(DeviceProfile::Android) {
        world.AddToPackage("classes.jar", AsText(files::ReadBytes(BuildPath("sample/android/classes.jar"))));
    }

    static float ScreenBrightness() {
        return AndroidFuction::CallPluginMethod<float>("brightness", "GetScreenBrightness");
    }
};

TEST_F(AndroidPowerSavingTest, DimsAfterTheDurationWithoutTouchesAndATouchRestoresTheBrightness) {
    ASSERT_FLOAT_EQ(ScreenBrightness(), 0.8f);
    // This leaves the clock at 299.9, and the 0.2 that follows takes it to 300.1, just across the
    // 300-second duration.
    Step(299.9f - Idle());
    EXPECT_FALSE(saver->IsInPowerSavingModel);
    Step(0.2f);
    EXPECT_TRUE(saver->IsInPowerSavingModel);
    EXPECT_EQ(ScreenBrightness(), 0);
    EXPECT_FLOAT_EQ(saver->Brightness, 0.8f);
    Step(100);
    EXPECT_EQ(fired[GfxEventType::Gfx_EnterPowerSave], 1) << "once";

    Tap();
    EXPECT_FALSE(saver->IsInPowerSavingModel);
    EXPECT_EQ(fired[GfxEventType::Gfx_ExitPowerSave], 1);
    EXPECT_FLOAT_EQ(ScreenBrightness(), 0.8f);
    EXPECT_LT(Idle(), 0.1f) << "the waking touch restarts the clock";
}

TEST_F(AndroidPowerSavingTest, PausingRestoresTheBrightnessAndResumingDimsItAgain) {
    Step(300);
    ASSERT_TRUE(saver->IsInPowerSavingModel);
    ComponentSteps::NotifyPause(true);
    EXPECT_FLOAT_EQ(ScreenBrightness(), 0.8f);
    // No step runs between the two notices, so the dimming comes from the resume itself and not
    // from a fresh spell of idling.
    ComponentSteps::NotifyPause(false);
    EXPECT_EQ(ScreenBrightness(), 0);
}

TEST_F(PowerSavingTest, WhenTheBrightnessCannotBeReadTheEventsFireAndTheScreenIsLeftAlone) {
    Step(300);
    EXPECT_TRUE(saver->IsInPowerSavingModel);
    EXPECT_EQ(fired[GfxEventType::Gfx_EnterPowerSave], 1);
    Tap();
    EXPECT_FALSE(saver->IsInPowerSavingModel);
    EXPECT_EQ(fired[GfxEventType::Gfx_ExitPowerSave], 1);
}

TEST_F(PowerSavingTest, TouchesAndTheResetEventRestartTheIdleClock) {
    Step(200);
    Tap();
    EXPECT_LT(Idle(), 0.1f);
    // Without the tap's reset the clock would now be near 400, past the duration; without the
    // event's reset the last wait would end near 499 instead of 299.
    Step(200);
    GfxLogicBrige::Instance().SetIsAutocombat(false);  // Fires Gfx_ResetStartTime.
    EXPECT_LT(Idle(), 0.1f);
    Step(299);
    EXPECT_FALSE(saver->IsInPowerSavingModel);
}

TEST_F(PowerSavingTest, AutoCombatIsRequestedOnEveryStepOfTheFiveSecondsAfterTheSceneWaitTime) {
    GfxLogicBrige::Instance().GoMainPlayer = SceneObject::Create("Player");
    // Holds the mission path search back, as the last row of the next test's table shows.
    GfxLogicBrige::Instance().OutOfAutoOnMainMissionLevel = true;
    saver->SceneWaitTime = 20;
    // The clock stops at 19.9, then 5.2 more brings it to 25.1, so the two waits span the whole
    // window from 20 to 25. The count may be off by one because a step can fall on either side of
    // an edge.
    Step(19.9f - Idle());
    EXPECT_EQ(fired[GfxEventType::Gfx_BeginAutoCombat], 0);
    Step(5.2f);
    EXPECT_NEAR(fired[GfxEventType::Gfx_BeginAutoCombat], 5 / Clock::kFixedDelta, 1);
    const int inTheWindow = fired[GfxEventType::Gfx_BeginAutoCombat];
    Step(10);
    EXPECT_EQ(fired[GfxEventType::Gfx_BeginAutoCombat], inTheWindow);

    // A wait time of -1 switches the request off: 30 idle seconds would otherwise run right
    // through the window that opens at 20.
    saver->SceneWaitTime = -1;
    Tap();
    Step(30);
    EXPECT_EQ(fired[GfxEventType::Gfx_BeginAutoCombat], inTheWindow);
}

TEST_F(PowerSavingTest, TheMissionPathSearchNeedsAMainPlayerNoAutoCombatAndALevelWithinReach) {
    const struct {
        bool player, autoCombat, outOfLevel, requests;
    } cases[] = {{true, false, false, true},
                 {false, false, false, false},
                 {true, true, false, false},
                 {true, false, true, false}};
    for (const auto& [player, autoCombat, outOfLevel, requests] : cases) {
        GfxLogicBrige& bridge = GfxLogicBrige::Instance();
        bridge.GoMainPlayer = player ? SceneObject::Create("Player") : Ref<SceneObject>();
        bridge.SetIsAutocombat(autoCombat);
        bridge.OutOfAutoOnMainMissionLevel = outOfLevel;
        // Counts start afresh for each row, and the tap that ends the loop body restarts the idle
        // clock, so no row inherits idle time from the one before.
        fired.clear();
        Step(16);
        EXPECT_EQ(fired[GfxEventType::Gfx_BeginAutoOnMainMissionPathSearch] > 0, requests)
            << player << autoCombat << outOfLevel;
        Tap();
    }
}

}  // namespace
