/*
 * Checks a camera rig whose main component hands control to one behaviour at a time, such as the
 * follow or the dialogue camera. SetUp builds the children first, then the main component, gives
 * it an actor as target and steps once. The tests switch modes through static calls or set fields
 * on the follow camera, step the world, and read the outcome from the camera, layers, materials
 * and behaviours. Several expected numbers come from easing by a share of the remaining way in
 * each frame, so they depend on the frame length.
 */
#include "camera/FieldOfViewAnim.h"
#include "camera/MainCamera.h"
#include "camera/SimpleRpgCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "host/GfxLogicBrige.h"
#include "host/LayerConst.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

/// A rig whose camera is a child, with the follow, orbit and dialogue behaviours, a "look" point beside
/// them, and an actor at the origin for the follow camera to follow.
class RigTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto root = SceneObject::Create("Rig");
        const auto eye = SceneObject::Create("Eye", root->GetTransform());
        camera = eye->Add<Camera>();
        camera->farPlane = 500;
        SceneObject::Create("look", root->GetTransform());
        follow = SceneObject::Create("Follow", root->GetTransform())->Add<SimpleRpgCamera>();
        follow->cam = camera;
        follow->autoRotation = false;
        SceneObject::Create("Orbit", root->GetTransform())->Add<RpgCamera>();
        SceneObject::Create("Chat", root->GetTransform())->Add<ChatCamera>();
        near = SceneObject::Create("Near");
        near->SetActive(false);
        follow->NearCamera = near;
        // Added after the children: no test assigns chatCam, so the rig has to find its behaviours
        // among objects that already exist.
        rig = root->Add<MainCamera>();
        actor = SceneObject::Create("Actor");
        rig->Settarget(actor);
        world.Step();
    }

    Ref<MainCamera> rig;
    Ref<Camera> camera;
    Ref<SimpleRpgCamera> follow;
    Ref<SceneObject> actor, near;
};

TEST_F(RigTest, ModesRunOneBehaviourAtATime) {
    // Modes 0, 1 and 3 are reported as asked, while 2 and 7 give -1.
    const struct { int asked, reported; } cases[] = {{1, 1}, {3, 3}, {0, 0}, {2, -1}, {7, -1}};
    for (const auto& [asked, reported] : cases) {
        MainCamera::switchCamera(asked);
        EXPECT_EQ(MainCamera::cameraType(), reported) << asked;
    }
    MainCamera::switchCamera(1);
    // The bool overload begins and ends a story instead of choosing a mode by number. Mode 1 was
    // running before it, yet ending the story gives mode 0.
    MainCamera::switchCamera(true);
    EXPECT_EQ(MainCamera::cameraType(), -1);
    MainCamera::switchCamera(false);
    EXPECT_EQ(MainCamera::cameraType(), 0) << "back to the follow camera, whatever ran before the story";
    EXPECT_EQ(MainCamera::camera(), camera);
}

TEST_F(RigTest, LayersAndTheFarClipChangeOnlyWithinTheirRanges) {
    camera->cullingMask = 0;
    rig->SetCullingMask(3, true);
    // Layers run from 0 to 31, so 32 and -1 are ignored and only bit 3, the value 8, ends up set.
    rig->SetCullingMask(32, true);
    rig->SetCullingMask(-1, true);
    EXPECT_EQ(camera->cullingMask, 1 << 3);
    // Passing false pulls the far plane in to 10 and drops the fog; passing true restores the 500
    // that SetUp gave the camera.
    rig->SetFarClip(false);
    EXPECT_EQ(camera->farPlane, 10);
    EXPECT_FALSE(Atmosphere::Current().hasFog);
    rig->SetFarClip(true);
    EXPECT_EQ(camera->farPlane, 500);
    EXPECT_TRUE(Atmosphere::Current().hasFog);
}

TEST_F(RigTest, AfterADialogueTheFollowCameraEasesOutFromFourToEight) {
    const auto other = SceneObject::Create("Other");
    other->GetTransform()->SetPosition({0, 0, 5});
    MainCamera::BeginChat(actor->GetTransform(), true, 0, 2, 1.5f, 1.6f, 0, 180);
    EXPECT_EQ(MainCamera::cameraType(), 3);
    EXPECT_EQ(camera->fieldOfView, 50);
    MainCamera::EndChat(other->GetTransform());
    EXPECT_EQ(MainCamera::cameraType(), 0);
    EXPECT_EQ(camera->fieldOfView, 60);
    // The other stands at (0, 0, 5), straight along +z from the actor, so facing it means a yaw of
    // 0.
    EXPECT_NEAR(actor->GetTransform()->Euler().y, 0, 1e-3f) << "it turns to face the other";
    // Its first step already eases by the frame's share, dt * 5, of the way.
    const float first = Distance(follow->GetTransform()->Position(), Vector3{0, 0.5f, 0});
    // The distance is measured from a point half a unit above the actor. At 60 frames a second it
    // is 4 + 4 * 5 / 60, about 4.33.
    EXPECT_NEAR(first, 4 + 4 * 5 * TestWorld::kFrame, 1e-3f);
    world.StepFor(3);
    // Each frame leaves 11/12 of the remaining way, so after 180 frames less than a millionth of a
    // unit is left of the first 4.
    EXPECT_NEAR(follow->distance, 8, 1e-4f);
    EXPECT_NEAR(Distance(follow->GetTransform()->Position() - Vector3::Up * 0.5f, Vector3::Zero), 8, 0.05f);
}

TEST_F(RigTest, ADialogueLiftsOnlyTheActorsSkinnedModelsOutOfTheHiddenLayers) {
    actor->SetLayer(LayerConst::Player);
    const auto part = [&](const char* name, int layer, bool isSkinned) {
        const auto object = SceneObject::Create(name, actor->GetTransform());
        object->SetLayer(layer);
        if (isSkinned) {
            object->Add<SkinnedMeshRenderer>();
        } else {
            object->Add<MeshRenderer>();
        }
        return object;
    };
    const auto body = part("Body", LayerConst::Player, true);
    const auto sword = part("Sword", LayerConst::Player, false);
    const auto shadowless = part("Cloak", LayerConst::PlayerNoShadow, true);
    camera->cullingMask = Layers::kAll;

    MainCamera::BeginChat(actor->GetTransform(), true, 0, 2, 1.5f, 1.6f, 0, 0);
    // A part moves only if it is both skinned and on the Player layer: the sword fails the first
    // condition and the cloak the second.
    EXPECT_EQ(body->Layer(), LayerConst::NoBlurLayer);
    EXPECT_EQ(sword->Layer(), LayerConst::Player);
    EXPECT_EQ(shadowless->Layer(), LayerConst::PlayerNoShadow);
    for (const int hidden : {0, 3, 9, 16, 17, 22})
        EXPECT_EQ(camera->cullingMask & (1 << hidden), 0) << hidden;
    // The layer that the body was moved to must stay in the mask, or the actor would vanish from
    // its own dialogue.
    EXPECT_NE(camera->cullingMask & (1 << LayerConst::NoBlurLayer), 0);

    MainCamera::EndChat(SceneObject::Create("Listener")->GetTransform());
    EXPECT_EQ(body->Layer(), LayerConst::Player);
    EXPECT_EQ(camera->cullingMask, Layers::kAll);
}

TEST_F(RigTest, TheFollowCameraFadesOnlyWhatStandsInItsWay) {
    constexpr int kTrees = 12;
    follow->collisionAlphaLayers = 1 << kTrees;
    const auto tree = [&](Vector3 place) {
        const auto object = Primitives::Create(Primitive::Cube);
        object->SetLayer(kTrees);
        object->GetTransform()->SetPosition(place);
        object->Add<BoxCollider>();
        return object->Get<Renderer>();
    };
    // The first cube stands on the line from the follow camera, on the -z side, to the actor at
    // the origin; the second is well off that line.
    const auto between = tree({0, 0.25f, -3.5f}), aside = tree({5, 0, 5});
    world.StepFor(1);
    // The cubes begin with one shared material, so the fade has to work on a copy for the renderer
    // in the way. Otherwise the other cube and the plain material would turn transparent too.
    EXPECT_NEAR(between->SharedMaterial()->MainColor().a, 0.15f, 0.01f);
    EXPECT_EQ(aside->SharedMaterial()->MainColor().a, 1) << "though both began with one material";
    EXPECT_EQ(Primitives::PlainMaterial()->MainColor().a, 1);
}

TEST_F(RigTest, AnEasedDialogueClosesInFromFiveAndTwoAndAHalfEachTime) {
    const auto chat = rig->chatCam->GetTransform();
    const auto listener = SceneObject::Create("Listener")->GetTransform();
    // The second pass shows that the starting point is set anew and does not carry on from where
    // the first dialogue left the camera.
    for (int dialogue = 0; dialogue < 2; ++dialogue) {
        MainCamera::BeginChat(actor->GetTransform(), false, 0, 2, 1, 1.6f, 0, 0);
        world.Step();
        // Eased twice by dt * 3 of the way: once as the dialogue begins, once in its first frame.
        const float share = 1 - (1 - 3 * TestWorld::kFrame) * (1 - 3 * TestWorld::kFrame);
        // At 60 frames a second the share is 1 - 0.95 * 0.95 = 0.0975, which puts z at 4.7075 and
        // y at about 2.354.
        EXPECT_NEAR(chat->Position().z, 5 + (2 - 5) * share, 1e-4f) << dialogue;
        EXPECT_NEAR(chat->Position().y, 2.5f + (1 - 2.5f) * share, 1e-4f) << dialogue;
        MainCamera::EndChat(listener);
    }
}

TEST_F(RigTest, BelowItsTriggerTheFollowCameraTurnsToTheNearView) {
    actor->GetTransform()->SetEuler({0, 30, 0});
    follow->distance = 3;
    world.Step();
    EXPECT_TRUE(follow->isNear);
    // Exact after a single step: the distance is set at once and not eased, and the minimum
    // distance comes down with it.
    EXPECT_EQ(follow->distance, 1.5f);
    EXPECT_EQ(follow->minDistance, 1.5f);
    // The expected 200 is 170 more than the actor's yaw of 30, so the view turns almost right
    // round against the actor's own facing.
    EXPECT_NEAR(follow->angleX(), 200, 1e-3f);
    EXPECT_EQ(follow->angleY(), -15);
    EXPECT_TRUE(near->IsActiveSelf());
    ASSERT_TRUE(follow->imageEffect_BlurBox);
    EXPECT_TRUE(follow->imageEffect_BlurBox->Enabled());

    // Leaves the near view. The following step takes back the flag, the near object and the blur
    // together.
    follow->SetCamFakeDistanceWithOutChat();
    world.Step();
    EXPECT_FALSE(follow->isNear);
    EXPECT_FALSE(near->IsActiveSelf());
    EXPECT_FALSE(follow->imageEffect_BlurBox->Enabled());
}

TEST_F(RigTest, FieldOfViewAnimationsPlayInTurnAndReturn) {
    const auto animation = camera->Owner()->Add<FieldOfViewAnim>();
    animation->initFov = 41;
    camera->fieldOfView = 41;
    // The arguments are the delay, the duration and the field of view to reach. The second call
    // queues behind the first instead of replacing it.
    animation->Play(0, 0.2f, 30);
    animation->Play(0.1f, 0.2f, 50);
    float lowest = 41, highest = 41;
    int lowestFrame = 0, highestFrame = 0;
    // 120 frames, two seconds, leave room for both moves, the delay and the return. The strict
    // comparisons keep the first frame at which each extreme was met.
    for (int frame = 0; frame < 120; ++frame) {
        world.Step();
        if (camera->fieldOfView < lowest)
            std::tie(lowest, lowestFrame) = std::pair(camera->fieldOfView, frame);
        if (camera->fieldOfView > highest)
            std::tie(highest, highestFrame) = std::pair(camera->fieldOfView, frame);
    }
    EXPECT_NEAR(lowest, 30, 0.1f);
    EXPECT_NEAR(highest, 50, 0.1f);
    // The second record waits a tenth of a second, six frames, after the first has arrived.
    EXPECT_GT(highestFrame, lowestFrame + 6);
    EXPECT_EQ(camera->fieldOfView, 41);
    EXPECT_FALSE(animation->isPlaying);
    EXPECT_FALSE(animation->Enabled());
}

TEST_F(RigTest, SphericalCullingTakesThirtyTwoDistances) {
    std::vector<float> distances(32, 0);
    distances[22] = 40;
    // One distance for each of the 32 layers. The component sits on an object outside the rig, so
    // it has to reach the rig's camera by itself.
    SceneObject::Create("Culling")->Add<CameraCullSpherical>()->layerCullSpherical = distances;
    world.Step();
    EXPECT_TRUE(camera->cullsSpherically);
    EXPECT_EQ(camera->CullDistanceOf(22), 40);
}

}  // namespace

namespace {

TEST_F(RigTest, TheRadialBlurTakesClampedStrengthsAndTweensThem) {
    const auto radial = camera->Owner()->Add<RadialBlurEffect1>();
    // Both strengths are out of range: the factor 2 is cut to 0.1 and the centre size -1 is raised
    // to 0.
    rig->SetBlur(true, 2, -1);
    EXPECT_TRUE(radial->Enabled());
    EXPECT_FLOAT_EQ(radial->blurFactor, 0.1f);
    EXPECT_FLOAT_EQ(radial->blurCenterSize, 0);

    rig->radialBlurEff = radial;
    rig->PlayBlurAnim(0, 0.5f, 0.5f);
    // The blur climbs evenly to 0.05, half of the 0.1 limit, in half a second, so a quarter of a
    // second gives 0.025. One frame is worth about 0.0017, which the tolerance of 0.002 covers.
    world.StepFor(0.25f);
    EXPECT_NEAR(radial->blurFactor, 0.025f, 0.002f);
    world.StepFor(0.3f);
    EXPECT_FLOAT_EQ(radial->blurFactor, 0.05f);
    rig->SetBlur(false, 0, 0);
    EXPECT_FALSE(radial->Enabled());
}

}  // namespace
