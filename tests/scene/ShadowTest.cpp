/*
 * Checks the player's shadow by drawing a white ground from above and reading its brightness
 * beside the player. ShadowTest builds the rig by hand, and its tests drive ProjectorManager
 * through SetLevel and through the state held in the GfxLogicBrige singleton: who the player is,
 * whether he flies or rides, and the current scene. The last test uses a plain DrawingTest instead
 * and takes the rig and the effect library from the app package, so that it covers the shipped
 * templates and not the fixture's own setup.
 */
#include "engine/scene/BuiltIn.h"
#include "host/GfxLogicBrige.h"
#include "scene/effects/CameraEffectManager.h"
#include "scene/shadow/ProjectorManager.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

// These are layer numbers; the camera, projector and receiver take masks, so they pass through
// Layers::MaskOf first.
constexpr int kMainPlayerLayer = 11, kReceiverLayer = 25;

/// White ground seen from above, a player on it, and the shadow rig.
class ShadowTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        view = SceneObject::Create("Main Camera")->Add<Camera>();
        // An orthographic camera looking straight down shows the ground undistorted, so equal
        // steps on the ground are equal steps in the picture wherever the player stands.
        view->isOrthographic = true;
        view->orthographicSize = 5;
        view->GetTransform()->SetPosition({0, 20, 0});
        view->GetTransform()->SetEuler({90, 0, 0});
        const auto ground = Primitives::Create(Primitive::Plane);
        ground->GetTransform()->SetLocalScale({30, 1, 30});
        // An unlit ground has no shading of its own: it reads 1 without a shadow, and anything
        // darker comes from the projector.
        ground->Get<Renderer>()->OwnMaterial()->SetShader(Shader::Find("Unlit/Color"));
        player = Primitives::Create(Primitive::Cube);
        player->SetLayer(kMainPlayerLayer);
        player->GetTransform()->SetPosition({0, 0.5f, 0});
        // Red has no green in it, and the tests measure green. A sample that hit the player by
        // mistake would read about 0, which matches neither the lit 1 nor the shadowed 0.5.
        player->Get<Renderer>()->OwnMaterial()->SetMainColor(Color::Red);
        GfxLogicBrige::Instance().GoMainPlayer = player;

        const auto rig = SceneObject::Create("Shadow");
        // The rig stays inactive until its camera, projector and receiver are assigned, so that
        // the manager does not start with empty fields. After SetUp the rig is inactive again
        // although the last line activates it: without a level the manager keeps it off.
        rig->SetActive(false);
        manager = rig->Add<ProjectorManager>();
        manager->m_Camera = rig->Add<Camera>();
        manager->m_Camera->background = Color::Clear;
        manager->m_Camera->farPlane = 50;
        manager->m_Projector = rig->Add<Projector>();
        manager->m_Projector->farClipPlane = 50;
        manager->m_Projector->material = Make<Material>(Shader::Find("Scene/ShadowProjector"));
        // The projector is limited to layer 25, which the ground does not have. The ground can
        // therefore darken only through the receiver, whose receiveLayers names layer 0.
        manager->m_Projector->ignoreLayers = ~Layers::MaskOf(kReceiverLayer);
        const auto receiver = SceneObject::Create("Receiver");
        receiver->SetLayer(kReceiverLayer);
        manager->m_Receiver = receiver->Add<ShadowReceiver>();
        manager->m_Receiver->receiveLayers = Layers::MaskOf(0);
        rig->SetActive(true);
    }

    /// The ground's brightness a little beyond the player, on the side away from the light.
    float GroundBeyondPlayer(const Image& image, float side = 1) {
        // Lowers the point from the cube's centre to the ground and moves it one unit along z,
        // half a unit clear of the cube's face. For a player at (3, 0.5, -2) that is (3, 0, -1). A
        // side of -1 picks the point towards the light.
        const Vector3 place = player->GetTransform()->Position() + Vector3{0, -0.5f, 1.0f * side};
        const Vector3 point = view->WorldToScreen(place);
        return image.At(static_cast<int>(point.x), static_cast<int>(point.y)).g;
    }

    Ref<Camera> view;
    Ref<SceneObject> player;
    Ref<ProjectorManager> manager;
};

TEST_F(ShadowTest, TheShadowDarkensTheGroundUnderThePlayerAndFollowsHim) {
    EXPECT_FALSE(manager->Owner()->IsActiveSelf()) << "nothing shows until the script sets a level";
    EXPECT_NEAR(GroundBeyondPlayer(Draw()), 1, 0.01f);

    manager->SetLevel(1);
    // This picture is thrown away; the measured one is drawn a frame after the level has changed.
    // The later changes of place and sky are handled the same way.
    Draw();
    Image image = Draw();
    EXPECT_NEAR(GroundBeyondPlayer(image), 0.5f, 0.05f) << "black at half strength";
    EXPECT_NEAR(GroundBeyondPlayer(image, -1), 1, 0.01f) << "none on the side of the light";
    EXPECT_EQ(manager->m_Camera->cullingMask, Layers::MaskOf(kMainPlayerLayer));

    player->GetTransform()->SetPosition({3, 0.5f, -2});
    Draw();
    image = Draw();
    EXPECT_NEAR(GroundBeyondPlayer(image), 0.5f, 0.05f);
    EXPECT_THAT(image.At(100, 60), IsColor(Color::White)) << "it left its old place";

    // One Draw is enough here, because the hiding lasts no longer than the next frame.
    manager->HideShadowByMove();
    EXPECT_NEAR(GroundBeyondPlayer(Draw()), 0.5f, 0.05f) << "the next late frame brings it back";

    GfxLogicBrige::Instance().SetIsInSky(true);
    Draw();
    EXPECT_NEAR(GroundBeyondPlayer(Draw()), 1, 0.01f) << "no shadow below a player in the sky";
    GfxLogicBrige::Instance().SetIsInSky(false);

    manager->SetLevel(0);
    EXPECT_FALSE(manager->Owner()->IsActiveSelf());
}

TEST_F(ShadowTest, SizesAndFixedPlacementsFollowThePlayersState) {
    manager->SetLevel(2);
    EXPECT_EQ(manager->m_Camera->orthographicSize, 3);
    // Level 2 lets the shadow camera see layers 10 and 14 besides the player's; at level 1 it sees
    // the player's alone.
    EXPECT_EQ(manager->m_Camera->cullingMask,
              Layers::MaskOf(kMainPlayerLayer) | Layers::MaskOf(10) | Layers::MaskOf(14));
    GfxLogicBrige::Instance().SetIsMount(true);
    manager->ChangeSize();
    EXPECT_EQ(manager->m_Projector->orthographicSize, 10);
    GfxLogicBrige::Instance().SetIsBloodAwaken(true);
    manager->ChangeSize();
    // The mount flag is still set, so this size shows which of the two states takes precedence.
    EXPECT_EQ(manager->m_Camera->orthographicSize, 6) << "the blood form wins over the mount";

    manager->ResetCamera(45, 0);
    EXPECT_FALSE(manager->ShowFakeObjShadow()) << "not in a fixed placement: nothing to leave";
    manager->ResetShadowPos();
    // Rules out that the rig stands at the fixed place by default, which would make the later
    // check of the same position meaningless.
    EXPECT_THAT(manager->GetTransform()->Position(), testing::Not(IsNear({3, 16, -23})));

    GfxLogicBrige::Instance().CurSceneId = 1;
    manager->ResetProjectorConfigFor(player);
    EXPECT_FALSE(manager->ShowFakeObjShadow()) << "only in the role-creation scenes";
    GfxLogicBrige::Instance().CurSceneId = 2;
    manager->ResetProjectorConfigFor(player);
    // The answer only reports the fixed placement and does not end it: the position and the hidden
    // receiver still hold on the next lines. ResetCamera is what ends it and brings the receiver
    // back.
    EXPECT_TRUE(manager->ShowFakeObjShadow());
    EXPECT_THAT(manager->GetTransform()->Position(), IsNear({3, 16, -23}));
    EXPECT_FALSE(manager->m_Receiver->Owner()->IsActiveSelf());

    manager->ResetCamera(60, 0);
    EXPECT_FALSE(manager->ShowFakeObjShadow());
    EXPECT_TRUE(manager->m_Receiver->Owner()->IsActiveSelf());
}

TEST_F(ShadowTest, SwitchingLevelsLeavesTheGraphicsObjectsAsTheyWere) {
    manager->SetLevel(1);
    Draw();
    const int live = DrawStatistics::Current().liveObjects;
    // The levels run 0, 1, 2 over and over and end on 0, since 999 % 3 is 0. Going back to level 1
    // and drawing restores the state in which the first count was taken, so the two counts are
    // comparable.
    for (int i = 0; i < 1000; ++i) manager->SetLevel(i % 3);
    manager->SetLevel(1);
    Draw();
    EXPECT_EQ(DrawStatistics::Current().liveObjects, live);
}

using PackagedEffectsTest = DrawingTest;

TEST_F(PackagedEffectsTest, TheAppPackageHoldsTheEffectLibraryAndTheShadowRig) {
    const auto library = BuiltIn::Load<SceneObject>("Effects/CameraEffectManager.template")->Clone();
    const auto manager = library->Get<CameraEffectManager>();
    // BoxBlur and BlurBox are two separate entries, not a repetition; the library must answer to
    // both names.
    for (const char* name :
         {"RadialBlur", "RippleEffect", "CenterBlur", "MotionBlur", "BoxBlur", "BlurBox", "FastBlur"})
        EXPECT_TRUE(manager->GetShader(name)) << name;

    const auto view = SceneObject::Create("Main Camera")->Add<Camera>();
    view->GetTransform()->SetPosition({0, 20, 0});
    view->GetTransform()->SetEuler({90, 0, 0});
    view->isOrthographic = true;
    const auto ground = Primitives::Create(Primitive::Plane);
    ground->GetTransform()->SetLocalScale({30, 1, 30});
    ground->Get<Renderer>()->OwnMaterial()->SetShader(Shader::Find("Unlit/Color"));
    const auto player = Primitives::Create(Primitive::Cube);
    player->SetLayer(kMainPlayerLayer);
    player->GetTransform()->SetPosition({0, 0.5f, 0});
    // The player has to be known to the bridge before the rig gets its level, as in the fixture.
    GfxLogicBrige::Instance().GoMainPlayer = player;
    const auto rig = BuiltIn::Load<SceneObject>("Effects/ShadowRig.template")->Clone();
    rig->Get<ProjectorManager>()->SetLevel(1);
    Draw();
    // The view keeps its default size here, so the pixel is worked out from the world point and
    // not written as a fixed position.
    const Vector3 beyond = view->WorldToScreen({0, 0, 1});
    EXPECT_NEAR(Draw().At(static_cast<int>(beyond.x), static_cast<int>(beyond.y)).g, 0.5f, 0.05f);
}

}  // namespace
