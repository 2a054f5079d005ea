/*
 * Checks the field camera that follows the player: its distance and angles, walls, swipes,
 * automatic turns, shakes, the skill zoom and the dialogue view. The fixture settles the camera
 * behind the player, and its late stepper drives the camera in every world step, so a test gives a
 * command, steps the world and reads the camera's fields or the main camera's transform. Much
 * state lives in the bridge singleton and in static mode switches, which tests set before the call
 * that reads them. The dialogue tests also listen to the events that the camera sends to the rest
 * of the game.
 */
#include "camera/FieldCamera.h"

#include "camera/NpcCamera.h"
#include "camera/SceneOrUIModeCtrl.h"
#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/render/Lighting.h"
#include "engine/render/Shader.h"
#include "scene/effects/CameraEffectManager.h"
#include "scene/filters/CameraFilters.h"

using namespace vantor;

namespace {

TEST_F(FieldCameraTest, SettlesBehindAndAboveThePlayer) {
    // With the look point at a height of 1.83, a distance of 8 at 15 degrees puts the camera at a
    // height of about 3.90 and a z of about -7.73.
    EXPECT_NEAR(field->m_fDistance, 8, 1e-3f);
    EXPECT_THAT(mainCamera->GetTransform()->Position(),
                IsNear(Vector3{0, 1.83f + 8 * kSin15, -8 * kCos15}, 2e-3f));
    EXPECT_THAT(mainCamera->GetTransform()->Forward(), IsNear(Vector3{0, -kSin15, kCos15}, 1e-4f));
}

TEST_F(FieldCameraTest, AWallComesBetweenAtOnceAndTheCameraBacksOutSlowly) {
    // The wall's face is 4 units behind the look point. The lower corners of the probe rectangle, half a
    // plane height h below the view line, meet it first: h sin 15 nearer, along a line tilted by 15.
    const auto wall = AddWall({0, 2, -4.25f}, {20, 20, 0.5f});
    // One step must be enough: coming in is immediate, while backing out is gradual.
    world.Step();
    // Half the near plane's height, 0.3 * tan 30 = 0.173, plus a margin of 0.15 gives about 0.323.
    // The expected distance is then (4 - 0.323 * 0.259) / 0.966, about 4.05.
    const float h = 0.3f * std::tan(30 * kRadiansPerDegree) + 0.15f;
    const float expected = (4 - h * kSin15) / kCos15;
    EXPECT_NEAR(field->m_fDistance, expected, 1e-3f);
    EXPECT_NEAR(CameraDistance(), expected, 2e-3f);
    // The wall's face is at z = -4, so the camera must stand in front of it.
    EXPECT_GT(mainCamera->GetTransform()->Position().z, -4);

    Destroy(wall->Owner());
    world.Step(2);
    // Two frames after the wall has gone, the camera may have backed out by less than 0.3 of the
    // nearly 4 units that it has to regain.
    EXPECT_LT(field->m_fDistance, expected + 0.3f) << "eases out";
    world.StepFor(6);
    EXPECT_NEAR(field->m_fDistance, 8, 0.01f);
}

TEST_F(FieldCameraTest, AfterAHitAtTheWantedAnglesTheCameraStaysNearerUntilAClearSwipe) {
    // The wall stands to the left: clear of the view from behind, in the way of a view from the left.
    const auto wall = AddWall({-4.25f, 2, 0}, {0.5f, 20, 20});
    // Pitch 15, yaw 90: the camera would stand 8 units to the player's left, beyond the wall's
    // face at x = -4.
    field->SetImmediateAngle(15, 90);
    world.StepFor(3);
    EXPECT_TRUE(field->isCollided);
    EXPECT_LT(field->m_fDistance, 4.3f);

    Destroy(wall->Owner());
    world.StepFor(6);
    EXPECT_TRUE(field->isCollided) << "only a swipe clears it";
    EXPECT_LT(field->m_fDistance, 7.99f) << "the collided tail takes the near plane off";
    // A swipe of no length turns nothing but still clears the collided state, after which the full
    // distance of 8 comes back.
    field->NewSwipe({});
    EXPECT_FALSE(field->isCollided);
    world.StepFor(6);
    EXPECT_NEAR(field->m_fDistance, 8, 0.01f);
}

TEST_F(FieldCameraTest, AWallNearerThanTheMinimumDistanceHoldsTheCameraInFrontOfIt) {
    // The player stands with his back to a wall whose face is 1 unit behind the look point, well within
    // the minimum distance of 2.5: the camera must come in to the wall, not stand behind it.
    AddWall({0, 2, -1.25f}, {20, 20, 0.5f});
    // Checked at each step, so that not even one frame is drawn from within or behind the wall. At
    // the minimum distance of 2.5 the camera would be at z = -2.41, past the face at -1.
    for (int step = 0; step < 30; ++step) {
        world.Step();
        ASSERT_GT(mainCamera->GetTransform()->Position().z, -1) << "at step " << step;
    }
    // A swipe clears the collided state, so the wall has to be found again in the very next step.
    field->NewSwipe({0, 0});
    world.Step();
    EXPECT_GT(mainCamera->GetTransform()->Position().z, -1) << "after a swipe";
    // Along the tilted view line the face is 1 / cos 15, about 1.04 units away.
    EXPECT_LT(CameraDistance(), 1.1f);
}

TEST_F(FieldCameraTest, SwipesTurnByTheScreenAndKeepTheLimits) {
    const struct {
        Vector2 drag;
        bool is3D;
        float yaw, pitch;
    } cases[] = {
        {{1280, 0}, true, 20, 15},  // 380 degrees a screen width.
        {{0, 720}, true, 0, -40},   // 180 a screen height, down to the land limit.
        {{0, -144}, true, 0, 51},   // Dragging down raises the pitch.
        {{0, -144}, false, 0, 40},  // The 2D view keeps its default pitch.
    };
    // A full width turns by 380 degrees, which wraps to 20. A full height would bring the pitch to
    // 15 - 180 = -165, which is held at -40. A fifth of the height gives 36 degrees, so 15 + 36 =
    // 51.
    for (const auto& [drag, is3D, yaw, pitch] : cases) {
        SCOPED_TRACE(testing::PrintToString(drag));
        // Each case starts from the settled angles, or the turns would add up.
        field->m_fCurYAngle = 0;
        field->m_fCurXAngle = 15;
        CameraLogic::SetIs3DMode(is3D);
        field->NewSwipe(drag);
        world.Step();
        EXPECT_NEAR(field->m_fCurYAngle, yaw, 1e-3f);
        EXPECT_NEAR(field->m_fCurXAngle, pitch, 1e-3f);
    }
}

TEST_F(FieldCameraTest, DistanceSettersKeepToTheLimits) {
    // A negative distance asks for the default of 8; other values are held between 2.5 and 19.
    const struct { float asked, desired; } cases[] = {{-1, 8}, {30, 19}, {1, 2.5f}, {12, 12}};
    for (const auto& [asked, desired] : cases) {
        field->SetCameraDistance(asked);
        EXPECT_FLOAT_EQ(field->m_fDesiredDistance, desired) << asked;
    }
    field->ResetBloodDistance();
    EXPECT_FLOAT_EQ(field->m_fDesiredDistance, 8) << "nothing marked yet: the default";
    // The marked 12 survives the pinch, which runs into the lower limit, and is what the reset
    // returns to.
    field->SetCameraDistance(12);
    field->MarkDistance();
    field->updateDistanceByPinch(-30);
    EXPECT_FLOAT_EQ(field->m_fDesiredDistance, 2.5f);
    field->ResetBloodDistance();
    EXPECT_FLOAT_EQ(field->m_fDesiredDistance, 12);

    // The distance is taken just for the main player's own object; the call for another one leaves
    // 12 in place.
    field->SetMainPlayerCameraDistance(5, SceneObject::Create("Someone else"));
    EXPECT_FLOAT_EQ(field->m_fDesiredDistance, 12);
    field->SetMainPlayerCameraDistance(5, player);
    EXPECT_FLOAT_EQ(field->m_fDesiredDistance, 5);
    EXPECT_FLOAT_EQ(field->m_DistanceSpeedRatio, 0.3f);
}

TEST_F(FieldCameraTest, AClassFortyLooksLowerAndSceneFiftyFiveOpensTurnedLeft) {
    // Class and scene are set before `Init` runs again, since the look height, the opening yaw and
    // the sky offset come from it. The look point drops from 1.83 to 1.5.
    GfxLogicBrige::Instance().MenPai = 40;
    GfxLogicBrige::Instance().CurSceneId = 55;
    field->Init();
    world.StepFor(10);
    EXPECT_THAT(field->mLookTarget->Position(), IsNear(Vector3{0, 1.5f, 0}, 1e-4f));
    EXPECT_NEAR(field->m_fCurYAngle, -25, 1e-3f);
    EXPECT_NEAR(field->lktSkyOffset.y, 1.9f, 1e-6f);
}

TEST_F(FieldCameraTest, TheWardrobeComesNearerUnlessAMountIsTriedOn) {
    const struct {
        bool isFit, triesMount, is3D;
        float least, most;
    } cases[] = {
        {false, false, true, 2.5f, 19}, {false, false, false, 2.5f, 14}, {true, false, true, 1, 19},
        {true, false, false, 1, 19},    {true, true, true, 2.5f, 19},    {true, true, false, 2.5f, 19},
    };
    // Fitting without a mount lowers the minimum to 1. The maximum is 14 in the 2D view outside
    // the wardrobe and 19 in all other rows.
    for (const auto& [isFit, triesMount, is3D, least, most] : cases) {
        SCOPED_TRACE(testing::Message() << isFit << triesMount << is3D);
        CameraLogic::SetisFit(isFit);
        GfxLogicBrige::Instance().IsFittingMount = triesMount;
        CameraLogic::SetIs3DMode(is3D);
        EXPECT_EQ(field->MIN_DISTANCE(), least);
        EXPECT_EQ(field->MAX_DISTANCE(), most);
    }
}

TEST_F(FieldCameraTest, AOneShotSwingTurnsAtNinetyDegreesASecondAndLandsExactly) {
    // Pitch and distance are those already settled, so the yaw alone changes. At 90 degrees a
    // second, 170 degrees take 1.89 seconds: still turning at 1.85, landed at 1.90.
    field->SetCameraAutoRoate(15, 170, 8);
    world.StepFor(1.85f);
    EXPECT_EQ(field->m_eCameraState, CameraLogic::ECameraState::S_ON_ROTATE_Once);
    EXPECT_LT(field->m_fCurYAngle, 170);
    world.StepFor(0.05f);
    EXPECT_NEAR(field->m_fCurYAngle, 170, 1e-4f);
    world.Step(2);
    EXPECT_EQ(field->m_eCameraState, CameraLogic::ECameraState::S_IDLE);
}

TEST_F(FieldCameraTest, ASearchNearBehindGoesStraightToArrivalAndEndsWhenThePlayerStands) {
    // The camera is already behind the player, so there is no swing. The states then advance by
    // one a step: arrival, finish, idle.
    field->StartAutoPathingCamera();
    EXPECT_EQ(field->m_eCameraState, CameraLogic::ECameraState::S_CHECK_ARRIVAL);
    world.Step();
    EXPECT_EQ(field->m_eCameraState, CameraLogic::ECameraState::S_FINISH);
    world.Step();
    EXPECT_EQ(field->m_eCameraState, CameraLogic::ECameraState::S_IDLE);

    // Turned away by 90 degrees, the search swings.
    player->GetTransform()->SetEuler({0, 90, 0});
    field->StartAutoPathingCamera();
    EXPECT_EQ(field->m_eCameraState, CameraLogic::ECameraState::S_ON_ROTATE_AutoSearch);
    EXPECT_NEAR(field->m_fYAngleSum, 90, 1e-3f);
}

TEST_F(FieldCameraTest, AShakeSwingsWeakerEachStepAndReturnsToTheMiddle) {
    field->BeginShakeCamera(4, 0.1f, 0.3f, CameraLogic::CameraShakeMode::vertical, 0.2f, 0, 7);
    // Beginning a shake sets both the first offset and the next one, so they are recorded before
    // the first step.
    std::vector<float> offsets{field->m_ShakeStartPos.y, field->m_ShakeNextPos.y};
    const float start = Clock::Time();
    // The limit of one second ends the loop even if the shake does not stop.
    while (field->m_bIsShaking && Clock::Time() - start < 1) {
        world.Step(1, 0.01f);
        if (field->m_ShakeNextPos.y != offsets.back()) offsets.push_back(field->m_ShakeNextPos.y);
    }
    // After the first swing from 0.3 to -0.3, each offset is the one before times -0.2: -0.3 gives
    // 0.06, then -0.012, then 0.0024. The last target is the middle.
    EXPECT_THAT(offsets, testing::Pointwise(testing::FloatNear(1e-6f),
                                            std::vector<float>{0.3f, -0.3f, 0.06f, -0.012f, 0.0024f, 0}));
    // Four swings of 0.1 seconds, give or take one and a half of the 0.01-second frames.
    EXPECT_NEAR(Clock::Time() - start, 0.4f, 0.015f);
    EXPECT_EQ(field->m_nIdShake, -1);

    field->BeginShakeCamera(4, 0.1f, 0.5f, CameraLogic::CameraShakeMode::vertical, 0.2f, 0, 1);
    field->BeginShakeCamera(4, 0.1f, 0.2f, CameraLogic::CameraShakeMode::vertical, 0.2f, 0, 2);
    EXPECT_EQ(field->m_nIdShake, 1) << "a weaker shake does not interrupt a stronger one";
    // A cancel counts only with the id of the running shake, so 2, which never took over, changes
    // nothing.
    field->CancleShakeCamera(2);
    EXPECT_TRUE(field->m_bIsShaking);
    field->CancleShakeCamera(1);
    EXPECT_FALSE(field->m_bIsShaking);
}

TEST_F(FieldCameraTest, TheSkillZoomNarrowsAndRestoresTheExactView) {
    field->BeginSkillAnim(1, 0);
    float narrowest = 60;
    // 80 frames cover the whole zoom. The narrowest view seen must lie from 40 up to 50 degrees,
    // and the end must equal 60 exactly, so that repeated skills cannot shift the view.
    for (int frame = 0; frame < 80; ++frame) {
        world.Step();
        narrowest = std::min(narrowest, mainCamera->fieldOfView);
    }
    EXPECT_LT(narrowest, 50);
    EXPECT_GE(narrowest, 40);
    EXPECT_EQ(mainCamera->fieldOfView, 60);
}

// Records the events that it is registered for, in one list, so that a test can check their order
// as well as their number.
class Events : public Component {
public:
    static void Describe(Type<Events>& type) { VANTOR_MEMBERS(type, Light, Finished); }
    void Light(bool isOn) { heard.push_back(isOn ? "light on" : "light off"); }
    void Finished() { heard.push_back("finished"); }
    std::vector<std::string> heard;
};

TEST_F(FieldCameraTest, ADialogueHidesTheBusyLayersAndSwingsInBesideItsBlurCamera) {
    const auto events = SceneObject::Create("Events")->Add<Events>();
    GfxLogicBrige::GfxEventManager().RegisterEvent(GfxEventType::Gfx_SwitchLightToSceneOrModel, events.Get(),
                                                   &Events::Light);
    // An end without a beginning sends the light event and must not restore a view, as none has
    // been saved.
    field->EndChat();
    EXPECT_THAT(events->heard, testing::ElementsAre("light off")) << "and nothing else without a dialogue";

    const auto model = SceneObject::Create("Npc");
    // Ten units ahead of the player and turned to face him, so the model's forward is -z and its
    // left is +x.
    model->GetTransform()->SetPosition({0, 0, 10});
    model->GetTransform()->SetEuler({0, 180, 0});
    const auto child = SceneObject::Create("Body", model->GetTransform());
    // Needed for the scene blur checked below, which the effect manager puts on the main camera.
    SceneObject::Create("Effects")->Add<CameraEffectManager>();
    // All layers on, so that the mask shows exactly which ones the dialogue takes away and gives
    // back.
    mainCamera->cullingMask = Layers::kAll;
    field->BeginChat(model->GetTransform());
    field->SetModelObj(model);
    field->SetChatInfo(3, 1.5f, 1.6f, 14);
    EXPECT_EQ(mainCamera->cullingMask & 0x10004c01, 0) << "layers 0, 10, 11, 14 and 28";
    EXPECT_EQ(mainCamera->fieldOfView, 50);
    const auto sceneBlur = mainCamera->Owner()->Get<ImageEffect_BlurOptimized>();
    ASSERT_TRUE(sceneBlur) << "the effect manager's box blur";
    EXPECT_TRUE(sceneBlur->Enabled());
    EXPECT_EQ(sceneBlur->downsample, 1);
    ASSERT_TRUE(field->m_BlurCamTran);
    const auto blur = field->m_BlurCamTran->Owner()->Get<Camera>();
    // The blur camera draws layer 28 alone, which the main camera has just dropped, and its
    // greater depth puts its picture on top.
    EXPECT_EQ(blur->cullingMask, 1 << 28);
    EXPECT_EQ(blur->depth, mainCamera->depth + 1);
    EXPECT_FALSE(field->m_BlurCamTran->Owner()->Get<NpcCamera>()->curve.keys.empty()) << "from the template";

    // Gives the swing time to end, as the positions below are those of its end point.
    world.StepFor(1);
    // The model faces -z: its forward brings the end point 3 nearer and its up 1.5 higher.
    EXPECT_THAT(mainCamera->GetTransform()->Position(), IsNear(Vector3{0, 1.5f, 7}, 1e-3f));
    EXPECT_THAT(field->m_BlurCamTran->Position(), IsNear(Vector3{0.45f, 1.5f, 7}, 1e-3f))
        << "on the model's left";

    field->BeginChat(model->GetTransform());  // Once more, within the dialogue: the view to return to stays.
    field->EndChat();
    EXPECT_EQ(mainCamera->cullingMask, Layers::kAll & ~(1 << 28)) << "the busy layers return, 28 does not";
    EXPECT_EQ(mainCamera->fieldOfView, 60);
    // The last argument of `SetChatInfo` is the layer that the model's children are on once the
    // dialogue has ended.
    EXPECT_EQ(child->Layer(), 14);
    EXPECT_FALSE(field->m_BlurCamTran->Owner()->IsActiveSelf());
    EXPECT_FALSE(sceneBlur->Enabled());
    // The first entry dates from the `EndChat` before the dialogue. The dialogue itself adds the
    // two "light on", and its end the last "light off".
    EXPECT_THAT(events->heard, testing::ElementsAre("light off", "light on", "light on", "light off"));
}

TEST_F(FieldCameraTest, ADialogueWhoseModelLeavesEndsQuietlyAndItsEndStillRestoresTheFieldView) {
    const auto events = SceneObject::Create("Events")->Add<Events>();
    GfxLogicBrige::GfxEventManager().RegisterEvent(GfxEventType::Gfx_OnCareraFinishChat, events.Get(),
                                                   &Events::Finished);
    // The effect manager reads its library when it wakes; with the blur's shader there, the blur stays on.
    const auto effects = SceneObject::Create("Effects");
    // Kept inactive while the component is added, so that it wakes with its shader list already
    // filled.
    effects->SetActive(false);
    effects->Add<CameraEffectManager>()->m_ShaderLibs.push_back(Shader::Find("Effects/FastBlur"));
    effects->SetActive(true);
    mainCamera->cullingMask = Layers::kAll;
    // One dialogue that loses its model halfway. Two steps after the model is destroyed the camera
    // must have left the dialogue by itself.
    const auto talk = [&] {
        const auto model = SceneObject::Create("Npc");
        model->GetTransform()->SetPosition({0, 0, 10});
        field->BeginChat(model->GetTransform());
        field->SetModelObj(model);
        field->SetChatInfo(3, 1.5f, 1.6f, 14);
        world.Step();
        Destroy(model);  // The NPC walks off within the dialogue.
        world.Step(2);
        EXPECT_FALSE(field->IsChating());
    };
    // Looked up at each use, because the blur is not there until the first dialogue has begun.
    const auto sceneBlur = [&] { return mainCamera->Owner()->Get<ImageEffect_BlurOptimized>(); };

    talk();
    EXPECT_TRUE(sceneBlur()->Enabled());
    EXPECT_EQ(mainCamera->fieldOfView, 50) << "a quiet end restores nothing";
    EXPECT_EQ(mainCamera->cullingMask & 0x4c01, 0);
    EXPECT_THAT(events->heard, testing::IsEmpty());
    // The script's own end call does what the quiet end left out: it restores the view, turns both
    // blurs off and sends the finish event.
    field->EndChat();
    EXPECT_EQ(mainCamera->fieldOfView, 60);
    EXPECT_EQ(mainCamera->cullingMask, Layers::kAll & ~(1 << 28));
    EXPECT_FALSE(sceneBlur()->Enabled());
    EXPECT_FALSE(field->m_BlurCamTran->Owner()->IsActiveSelf());
    EXPECT_THAT(events->heard, testing::ElementsAre("finished"));

    // The script begins the next dialogue without ending the quiet one: the view to return to is the field's.
    talk();
    const auto next = SceneObject::Create("Another Npc");
    field->BeginChat(next->GetTransform());
    field->EndChat();
    EXPECT_EQ(mainCamera->fieldOfView, 60);
    EXPECT_EQ(mainCamera->cullingMask, Layers::kAll & ~(1 << 28));
    // There is no saved view left, so this further end sends no event and the count stays at two.
    field->EndChat();
    EXPECT_THAT(events->heard, testing::ElementsAre("finished", "finished")) << "one end for each view saved";
}

TEST(FieldCamera, InitWithoutAMainPlayerIsAnErrorAndLeavesItUnprepared) {
    // Built without the fixture, whose `SetUp` names a main player and would make `Init` succeed.
    TestWorld world;
    world.Start();
    const auto field = SceneObject::Create("GameManagerObject")->Add<CameraLogic>();
    world.Step();
    EXPECT_THAT([&] { field->Init(); }, FailsWith("main player"));
    EXPECT_FALSE(field->Inited());
    field->DoLateUpdate();  // Quietly nothing to follow.
}

}  // namespace

// Stands outside the anonymous namespace, as the header declares this type globally. It has no
// members to offer, hence the empty description.
VANTOR_TYPE(LateStepper, [](Type<LateStepper>&) {});
VANTOR_TYPE(Events);

namespace {

TEST_F(FieldCameraTest, TheDialogueLightsTheSideOfTheModelThatItShows) {
    // The sun shines down on the player's back, so the front that a dialogue view shows has only the ambient
    // light; the light switch gives it the interface light, which rides on the main camera.
    const auto sun = SceneObject::Create("Sun")->Add<DirectionalLight>();
    // Pitched down by 50 degrees, the sun shines towards +z, the way the player faces. The
    // direction to the light then has a z of -cos 50, about -0.64, which is the negative value
    // expected first.
    sun->GetTransform()->SetEuler({50, 0, 0});
    const auto face = SceneObject::Create("FaceLight", mainCamera->GetTransform());
    // Off at the start, so that a lit front can come only from the dialogue's light switch.
    face->SetActive(false);
    const auto stage = SceneObject::Create("Stage")->Add<SceneOrUIModeCtrl>();
    stage->m_SceneLight = sun;
    stage->m_UILight = face->Add<DirectionalLight>();
    const auto lightOnHisFront = [] {
        // The shader global has to be published again before each reading, or it would still
        // describe the earlier light. The result is 1 for a light straight ahead of him and
        // negative for one behind.
        PublishLighting();
        return Dot(Shader::Globals().GetVector(PropertyId("u_towardsLight")).XYZ(), Vector3::Forward);
    };
    world.Step();
    EXPECT_LT(lightOnHisFront(), 0);

    field->SetModelObj(player);
    field->BeginChat(player->GetTransform());
    field->SetChatInfo(2.4f, 1.6f, 1.5f, player->Layer());
    // The interface light turns with the main camera, so the camera must first have swung round to
    // his front.
    world.StepFor(1);
    EXPECT_GT(lightOnHisFront(), 0.5f) << "the view looks at his front, and the light comes from behind it";

    field->EndChat();
    world.Step();
    EXPECT_LT(lightOnHisFront(), 0);
}

TEST_F(FieldCameraTest, WithItsTargetGoneTheCameraStandsStillAndTakesCommandsQuietly) {
    const Vector3 before = mainCamera->GetTransform()->Position();
    Destroy(player);
    // Lets the destruction take effect before the commands arrive, so that they meet a target that
    // is really gone.
    world.Step(2);
    field->SetCameraAutoRoate(20, 30, 6);
    field->StartAutoPathingCamera();
    field->SetingCameraOnPlayerBehide();
    field->BeginShakeCamera(3, 0, 0.3f, CameraLogic::CameraShakeMode::Random, 0.2f, 0, 1);
    field->NewSwipe({});
    world.Step(5);
    // Neither the swing, the search, the shake nor the swipe may move the camera, and none may log
    // an error.
    EXPECT_THAT(mainCamera->GetTransform()->Position(), IsNear(before));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(FieldCameraTest, AShakeOfNoIntervalEndsWithoutMovingTheCameraAway) {
    const Vector3 settled{0, 1.83f + 8 * kSin15, -8 * kCos15};
    // An interval of 0 makes the shake's whole duration 0, so it has to end at once with the
    // camera back at its settled place.
    field->BeginShakeCamera(3, 0, 0.3f, CameraLogic::CameraShakeMode::Horizontal, 0.2f, 0, 1);
    world.Step(3);
    EXPECT_FALSE(field->m_bIsShaking);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_THAT(mainCamera->GetTransform()->Position(), IsNear(settled, 2e-3f));

    // Begun within a frame, before the camera's late step: no game time passes in between, and an offset
    // of nothing divided by nothing would not be finite.
    world.StartRoutine([](Ref<CameraLogic> camera) -> Routine {
        co_await NextFrame();
        camera->BeginShakeCamera(3, 0, 0.3f, CameraLogic::CameraShakeMode::Horizontal, 0.2f, 0, 2);
    }(field));
    // This one step resumes the routine and then runs the camera's late step, so the shake must
    // begin and end within the same frame.
    world.Step();
    EXPECT_FALSE(field->m_bIsShaking);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_THAT(mainCamera->GetTransform()->Position(), IsNear(settled, 2e-3f));
}

}  // namespace
