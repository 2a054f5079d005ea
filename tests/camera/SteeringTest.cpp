/*
 * Drives the joystick, the gesture router and the field camera with touches, keys and wheel turns,
 * and checks where each input ends up. A touch that begins on the stick steers: the stick calls
 * its static hooks, which record into heard. A touch elsewhere turns or zooms the camera, or
 * arrives as a Gfx_GestureMouseUp click. Tests that inject raw events step the world before they
 * check the result. The camera's state, such as a move, a chat or a jump, decides whether the
 * stick and the router respond.
 */
#include <functional>

#include "camera/FieldCamera.h"
#include "camera/GuestureHandler.h"
#include "camera/JoyStickLogic.h"
#include "engine/meta/Type.h"
#include "engine/navigation/NavigationAgent.h"
#include "host/AttributeList.h"
#include "host/GfxPlayerPrefsData.h"
#include "support/interface/TestInterface.h"

using namespace vantor;

namespace {

/// What the stick and the router tell the script.
struct Heard {
    std::vector<Vector3> landTargets;
    std::vector<float> skyAngles;
    int stops = 0;
    std::vector<Vector3> clicks;
};

/// The field camera's scene, with a floor on the terrain layer from z -11.5 to 11.5 and its navigation
/// mesh, a walking main player, the interface with the stick at (-400, -200) and the gesture panel with
/// its recognisers and the router.
class SteeringTest : public FieldCameraTest {
protected:
    void SetUp() override {
        FieldCameraTest::SetUp();
        const auto floor = SceneObject::Create("Floor");
        floor->SetLayer(KXGameConst::LAY_IDX_Terrain);
        floor->GetTransform()->SetPosition({0, -0.5f, 0});
        // With its centre at y -0.5 and a height of 1, the box has its top at y 0, the height at
        // which the land target is expected.
        floor->Add<BoxCollider>()->SetSize({20, 1, 23});
        agent = player->Add<NavigationAgent>();
        GfxLogicBrige::Instance().NavAgent = agent;
        world.Step();
        NavigationMesh::Bake({.layers = Layers::MaskOf(KXGameConst::LAY_IDX_Terrain)});

        interface.emplace(world);
        const auto panel = SceneObject::Create("GuesturePanel");
        panel->Add<GestureInput>();
        panel->Add<DragRecognizer>()->messageName = "OnMyDrag";
        panel->Add<PinchRecognizer>()->messageName = "OnPinch";
        router = panel->Add<GuestureHandler>();

        const auto root = SceneObject::Create("JoyStick", interface->root->GetTransform());
        root->GetTransform()->SetLocalPosition({-400, -200, 0});
        // The touch area runs from -500 to -300 in x and from -300 to -100 in y, so presses at
        // (200, 0) miss the stick.
        root->Add<BoxCollider>()->SetSize({200, 200, 0});
        const auto part = [&](const char* name) { return SceneObject::Create(name, root->GetTransform()); };
        back = part("Back");
        thumb = part("Thumb");
        root->Add<AttributeList>()->m_lstGameObj = {back, thumb, root, part("Arrow"), panel};
        stick = root->Add<JoyStickLogic>();

        // The hooks are static and outlive a fixture, so each SetUp replaces those that captured
        // the previous test's object. They just record, so steering does not make the player walk
        // here.
        JoyStickLogic::_DragOnLand = [this](Vector3 target) { heard.landTargets.push_back(target); };
        JoyStickLogic::_DragInSky = [this](float angle) { heard.skyAngles.push_back(angle); };
        JoyStickLogic::_DragStopNextSkill = [this] { ++heard.stops; };
        GfxLogicBrige::GfxEventManager().RegisterEvent(
            GfxEventType::Gfx_GestureMouseUp,
            GfxMyEventHandler<Vector3>([this](Vector3 at) { heard.clicks.push_back(at); }));
        world.Step();
    }

    std::optional<TestInterface> interface;
    Ref<NavigationAgent> agent;
    Ref<GuestureHandler> router;
    Ref<JoyStickLogic> stick;
    Ref<SceneObject> back, thumb;
    Heard heard;
};

TEST_F(SteeringTest, TheStickSteersTowardsTheFarthestPointThatAShortPathReaches) {
    interface->Press({-400, -200});
    ASSERT_TRUE(stick->IsOnDragMove());
    interface->Move({0, 5});
    EXPECT_THAT(heard.landTargets, testing::IsEmpty()) << "within the dead zone";
    EXPECT_EQ(heard.stops, 0);

    interface->Move({0, 55});
    // Points 15 to 12 ahead miss the floor; 11 ahead is on the mesh, 0.1 inside its edge.
    ASSERT_EQ(heard.landTargets.size(), 1u);
    EXPECT_THAT(heard.landTargets[0], IsNear(Vector3{0, 0, 11}, 0.15f));
    EXPECT_GE(heard.stops, 1);
    // The two moves add up: 5 + 55 = 60.
    EXPECT_THAT(thumb->GetTransform()->LocalPosition(), IsNear(Vector3{0, 60, 0}, 1e-3f));
    EXPECT_THAT(back->GetTransform()->LocalPosition(), IsNear(Vector3{0, 10, 0}, 1e-3f))
        << "50 behind the thumb";
    EXPECT_NEAR(field->m_fCurYAngle, 0, 1e-4f) << "a drag that begins on the stick turns no camera";

    interface->Release();
    EXPECT_FALSE(stick->IsOnDragMove());
    EXPECT_THAT(back->GetTransform()->LocalPosition(), IsNear(Vector3::Zero));
    EXPECT_THAT(heard.clicks, testing::IsEmpty()) << "a touch of the stick is no world click";
}

TEST_F(SteeringTest, AShownWidgetOverTheStickOrAnythingOnAStoryLayerTakesTheTouchAndTheKeys) {
    // On the interface layer the alpha decides: 1 blocks the stick and 0 does not. On the story
    // layer even an alpha of 0 blocks it.
    const struct {
        const char* cover;
        int layer;
        float alpha;
        bool steers;
    } cases[] = {
        {"a widget", KXGameConst::LAY_IDX_UI, 1, false},
        {"a widget that shows nothing", KXGameConst::LAY_IDX_UI, 0, true},
        {"a widget on a story layer", KXGameConst::LAY_IDX_Story1, 0, false},
    };
    for (const auto& [cover, layer, alpha, steers] : cases) {
        const auto sprite = interface->AddSprite("white", {-400, -200}, {50, 50});
        sprite->Owner()->SetLayer(layer);
        sprite->SetAlpha(alpha);
        interface->Press({-400, -200});
        EXPECT_EQ(stick->IsOnDragMove(), steers) << "under " << cover;
        interface->Release();
        // The keys drive the stick through the same touch test, and steer only a drive that it began.
        heard = {};
        Input::Inject(InputEvent::KeyDown(Key::W));
        world.Step(2);  // The first step moves the stick under the keys' point, the second steers.
        EXPECT_EQ(stick->IsOnDragMove(), steers) << "W under " << cover;
        // heard was reset after the touch, so stops counts the steering of the keys alone.
        EXPECT_EQ(heard.stops > 0, steers) << "W under " << cover;
        Input::Inject(InputEvent::KeyUp(Key::W));
        world.Step();
        EXPECT_FALSE(stick->IsOnDragMove());
        // A cover left in place would also lie over the stick in the next case, and the second
        // case expects the stick to answer.
        Destroy(sprite->Owner());
        world.Step();
    }
}

TEST_F(SteeringTest, WithTheStickSettingOffItShowsOnlyWhileHeld) {
    GfxPlayerPrefsData::SetJoyStickSet(0);
    stick->HideBgIcon();
    interface->Press({-400, -200});
    EXPECT_TRUE(back->IsActiveSelf());
    EXPECT_TRUE(thumb->IsActiveSelf());
    interface->Release();
    EXPECT_FALSE(back->IsActiveSelf());
    EXPECT_FALSE(thumb->IsActiveSelf());
}

TEST_F(SteeringTest, WhileTheFieldCameraIsBusyTheStickIgnoresTouchesAndTheRecogniserIsOff) {
    const auto gestures = SceneObject::Find("GuesturePanel")->Get<GestureInput>();
    field->SetIsCameraMoving(true);
    interface->Press({-400, -200});
    EXPECT_FALSE(stick->IsOnDragMove());
    EXPECT_FALSE(gestures->Enabled());
    interface->Release();
    field->SetIsCameraMoving(false);
    world.Step();
    EXPECT_TRUE(gestures->Enabled());

    // Being busy switches the component's Enabled flag, while a script hides the whole object.
    // Restoring the first must not undo the second.
    gestures->Owner()->SetActive(false);
    world.Step();
    EXPECT_FALSE(gestures->Owner()->IsActiveSelf()) << "a panel that the script hid stays hidden";
}

TEST_F(SteeringTest, AFingerLiftedWhileTheStickWaitsEndsItsDrive) {
    GfxLogicBrige& shared = GfxLogicBrige::Instance();
    const struct {
        const char* pause;
        // Puts the pause on with true and takes it off with false, so that the next case starts
        // free.
        std::function<void(bool)> hold;
    } cases[] = {
        {"a dialogue",
         [&](bool on) {
             if (!on) return field->EndChat();
             field->SetModelObj(player);
             field->BeginChat(player->GetTransform());
         }},
        {"a camera move", [&](bool on) { field->SetIsCameraMoving(on); }},
        {"a dead player", [&](bool on) { shared.MainPlayerDie = on; }},
    };
    for (const auto& [pause, hold] : cases) {
        interface->Press({-400, -200});
        interface->Move({0, 55});
        ASSERT_TRUE(stick->IsOnDragMove());
        hold(true);
        world.Step();
        // The finger lifts after the pause has begun, and the checks come before it ends. The
        // stick must therefore notice the release while it waits, not when it resumes.
        interface->Release();
        EXPECT_FALSE(stick->IsOnDragMove()) << "during " << pause;
        EXPECT_THAT(thumb->GetTransform()->LocalPosition(), IsNear(Vector3::Zero)) << "during " << pause;
        hold(false);
        world.Step();
    }
}

TEST_F(SteeringTest, TheKeysAndAFingerDoNotShareADrive) {
    interface->Click({200, 0});  // The mouse has been used before: finger 0.
    // A steering step calls the skill hook once, so the growth of stops over one frame tells how
    // often the stick steered. Two would mean that the keys and the finger both drove it.
    const auto stopsInAFrame = [&] {
        const int before = heard.stops;
        world.Step();
        return heard.stops - before;
    };

    Input::Inject(InputEvent::KeyDown(Key::W));
    world.Step();
    ASSERT_TRUE(stick->IsOnDragMove()) << "the keys drive it";
    interface->Press({200, 0});
    // Three moves of 10 pass the 20 pixels at which a drag starts, so the mouse really does orbit
    // the camera meanwhile.
    interface->Move({10, 0}, 3);
    EXPECT_EQ(stopsInAFrame(), 1) << "one steering step while the mouse orbits the camera";
    interface->Release();
    EXPECT_TRUE(stick->IsOnDragMove()) << "the mouse let go, W is still held";
    EXPECT_EQ(stopsInAFrame(), 1);
    Input::Inject(InputEvent::KeyUp(Key::W));
    world.Step();
    EXPECT_FALSE(stick->IsOnDragMove());

    // A key let go while the stick waits ends the drive that it began.
    Input::Inject(InputEvent::KeyDown(Key::W));
    world.Step();
    ASSERT_TRUE(stick->IsOnDragMove());
    field->SetIsCameraMoving(true);
    world.Step();
    Input::Inject(InputEvent::KeyUp(Key::W));
    world.Step();
    EXPECT_FALSE(stick->IsOnDragMove()) << "W let go during a camera move";
    field->SetIsCameraMoving(false);
    world.Step();
    // Checked again after the wait, because a drive that has ended must not resume.
    EXPECT_FALSE(stick->IsOnDragMove());

    interface->Press({-400, -200});
    interface->Move({0, 55});
    // The finger took the stick first, so D meets a drive that it did not begin, and letting D go
    // must not end it.
    Input::Inject(InputEvent::KeyDown(Key::D));
    world.Step();
    EXPECT_EQ(stopsInAFrame(), 1) << "one steering step while D is held";
    Input::Inject(InputEvent::KeyUp(Key::D));
    world.Step();
    EXPECT_TRUE(stick->IsOnDragMove()) << "D let go, the finger still holds it";
    interface->Release();
    EXPECT_FALSE(stick->IsOnDragMove());
}

TEST_F(SteeringTest, OnTheSameCourseFarFromItsTargetTheStickKeepsItAndCallsTheSkillHookOnce) {
    interface->Press({-400, -200});
    interface->Move({0, 55});
    ASSERT_EQ(heard.landTargets.size(), 1u);
    // The moving flag is set by hand, since the recording hook starts no walk. The player is still
    // about 11 units from the target, so the same course sends no new target, yet the skill hook
    // runs again.
    GfxLogicBrige::Instance().SetIsMoving(true);
    const int stops = heard.stops;
    world.Step();  // The finger holds still, and steers again.
    EXPECT_EQ(heard.landTargets.size(), 1u);
    EXPECT_EQ(heard.stops, stops + 1);
    interface->Release();
}

TEST_F(SteeringTest, InTheSkyTheStickGivesACompassAngle) {
    GfxLogicBrige::Instance().SetIsInSky(true);
    // Up is 0 and left is 270. The diagonal is not 315: the expected angle follows the sideways
    // share of the move, 28.284 / 40 = 0.7071, and 360 - 90 * 0.7071 = 296.36.
    const struct {
        Vector2 move;
        float angle;
    } cases[] = {{{0, 40}, 0}, {{-40, 0}, 270}, {{-28.2842712f, 28.2842712f}, 296.3604f}};
    for (const auto& [move, angle] : cases) {
        heard.skyAngles.clear();
        interface->Press({-400, -200});
        interface->Move(move);
        ASSERT_FALSE(heard.skyAngles.empty());
        EXPECT_NEAR(heard.skyAngles.back(), angle, 0.01f);
        interface->Release();
    }
}

TEST_F(SteeringTest, ADragInTheWorldOrbitsTheCameraAndIsNoClick) {
    interface->Press({200, 0});
    // Of the 100 pixels moved, the 20 that start the drag do not turn the camera: 80 * 380 / 1280
    // = 23.75 degrees.
    interface->Move({10, 0}, 10);
    // The drag starts after a quarter of a centimetre, 20 pixels here; 8 moves of 10 follow.
    EXPECT_NEAR(field->m_fCurYAngle, 80 * 380.0f / 1280, 1e-3f);
    EXPECT_TRUE(field->IsOnDragCamera());
    interface->Release();
    world.Step();
    EXPECT_FALSE(field->IsOnDragCamera());
    EXPECT_THAT(heard.clicks, testing::IsEmpty());

    interface->Click({200, 0});
    ASSERT_EQ(heard.clicks.size(), 1u);
    EXPECT_THAT(heard.clicks[0], IsNear(WithZ(TestInterface::ToScreen({200, 0}))));
}

TEST_F(SteeringTest, APinchZoomsByTwoUnitsACentimetreUnlessTheStickIsHeld) {
    const float centimetre = GestureUnits::PixelsPerCentimeter();
    // Finger 1 rests at "from" while finger 2 moves away from (300, 0). The move of 13 is spent on
    // starting the pinch and zooms nothing, so just the centimetre after it counts.
    const auto pinch = [&](Vector2 from) {
        Input::Inject(InputEvent::TouchDown(TestInterface::ToScreen(from), 1));
        world.Step();
        Input::Inject(InputEvent::TouchDown(TestInterface::ToScreen({300, 0}), 2));
        world.Step();
        Input::Inject(InputEvent::TouchMove(TestInterface::ToScreen({313, 0}), 2));  // Starts it.
        world.Step();
        Input::Inject(InputEvent::TouchMove(TestInterface::ToScreen({313 + centimetre, 0}), 2));
        world.Step();
        Input::Inject(InputEvent::TouchUp(TestInterface::ToScreen({313 + centimetre, 0}), 2));
        Input::Inject(InputEvent::TouchUp(TestInterface::ToScreen(from), 1));
        world.Step();
    };
    pinch({100, 0});
    // The distance starts at 8, so one centimetre at two units each gives 8 - 2 = 6.
    EXPECT_NEAR(field->m_fDesiredDistance, 6, 1e-3f) << "fingers parting bring the camera in";
    EXPECT_TRUE(router->Pinching());
    interface->Click({200, 0});
    EXPECT_THAT(heard.clicks, testing::IsEmpty()) << "within half a second of the pinch";
    world.StepFor(0.5f);
    EXPECT_FALSE(router->Pinching());

    // The second finger moves as before, but finger 1 now lands on the stick and belongs to it, so
    // the distance must stay at 6.
    pinch({-400, -200});
    EXPECT_NEAR(field->m_fDesiredDistance, 6, 1e-3f) << "the stick held the first finger";
}

TEST_F(SteeringTest, APinchBegunSoonAfterAnotherZoomsToItsEnd) {
    // A wheel notch is half a centimetre of pinch: a unit of zoom. The first ends in its second frame.
    Input::Inject(InputEvent::Wheel(-1));
    world.Step(2);
    // After 0.4 seconds, twelve frames of -0.1 carry the second pinch past the first one's half
    // second. If the first one's wait still ran, it could cut the second short and lose part of
    // its 12 * 0.1 = 1.2 units.
    world.StepFor(0.4f);
    for (int frame = 0; frame < 12; ++frame) {  // Past half a second after the first one's end.
        Input::Inject(InputEvent::Wheel(-0.1f));
        world.Step();
    }
    EXPECT_NEAR(field->m_fDesiredDistance, 8 + 1 + 1.2f, 1e-3f);
    EXPECT_TRUE(router->Pinching());
}

TEST_F(SteeringTest, AJumpIgnoresDragsAndPinchesButLetsTheirEndsThrough) {
    interface->Press({200, 0});
    interface->Move({10, 0}, 4);
    ASSERT_TRUE(field->IsOnDragCamera());
    field->SetIsJumping(true);
    // The release arrives while the jump is on. If the end were ignored along with the moves, the
    // camera would stay in its drag after landing.
    interface->Release();
    field->SetIsJumping(false);
    EXPECT_FALSE(field->IsOnDragCamera()) << "the drag ended during the jump";

    Input::Inject(InputEvent::Wheel(-1));
    world.Step();
    ASSERT_TRUE(router->Pinching());
    field->SetIsJumping(true);
    // The pinch of a wheel notch ends in its second frame, which falls within the jump here. The
    // half second runs from that end.
    world.Step();
    world.StepFor(0.5f);
    field->SetIsJumping(false);
    EXPECT_FALSE(router->Pinching()) << "half a second after the pinch ended during the jump";

    interface->Click({200, 0});
    EXPECT_EQ(heard.clicks.size(), 1u) << "a world tap is heard again";
    const float yaw = field->m_fCurYAngle;
    interface->Press({200, 0});
    // The first two moves of 10 start the drag, and the other two turn the camera.
    interface->Move({10, 0}, 4);
    interface->Release();
    EXPECT_GT(field->m_fCurYAngle, yaw) << "and a drag turns the camera";
}

}  // namespace
