/*
 * Checks a controller that switches a model stage between scene and UI looks: which of two lights
 * is on, which post-processing profile the volume uses, and the ambient light. Most switches
 * arrive as events, the way the host sends them, and the outcome is read from the lights, the
 * volume and the global atmosphere. SetUp assembles the stage while it is inactive and wakes it
 * only when complete.
 */
#include "camera/SceneOrUIModeCtrl.h"
#include "engine/meta/Type.h"
#include "engine/render/Shader.h"
#include "host/GfxLogicBrige.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

/// A model stage with its two lights as named children, three profiles and a volume, in a scene whose
/// ambient light is a dark blue.
class SceneOrUIModeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set before the controller wakes, since this is the colour that it must bring back when
        // scene mode returns.
        Atmosphere::Current().ambientLight = sceneAmbient;
        const auto stage = SceneObject::Create("Stage");
        // Kept inactive while it is built, so that the controller wakes with its lights, profiles
        // and volume already in place.
        stage->SetActive(false);
        for (const char* name : {"Player_light", "Player_light_ui"}) {
            const auto light = SceneObject::Create(name);
            light->GetTransform()->SetParent(stage->GetTransform());
            // The same colour is expected later in the global shader property, which shows that
            // the controller copied it from a light.
            light->Add<DirectionalLight>()->color = Color{1, 0.5f, 0, 1};
            light->GetTransform()->SetLocalEuler({30, 40, 0});
        }
        volume = stage->Add<PostProcessVolume>();
        modes = stage->Add<SceneOrUIModeCtrl>();
        for (auto* profile : {&modes->m_SceneProfile, &modes->m_UIProfile, &modes->m_MineProfile}) {
            *profile = Make<PostProcessProfile>();
        }
        modes->m_PostProcessVolume = volume;
        stage->SetActive(true);
        world.Step();
    }

    static void Fire(GfxEventType type, bool value) {
        GfxLogicBrige::GfxEventManager().FireEvent(type, value);
    }
    bool IsSceneLit() const {
        return modes->m_SceneLight->Owner()->IsActiveSelf() && !modes->m_UILight->Owner()->IsActiveSelf();
    }

    const Color sceneAmbient{0.1f, 0.1f, 0.4f, 1};
    Ref<PostProcessVolume> volume;
    Ref<SceneOrUIModeCtrl> modes;
};

TEST_F(SceneOrUIModeTest, TheDialogueEventSwitchesLightsProfileAndAmbientBothWays) {
    ASSERT_TRUE(modes->m_SceneLight) << "found by name";
    EXPECT_EQ(SceneOrUIModeCtrl::Instance, modes);
    EXPECT_EQ(Shader::Globals().GetColor(PropertyId("_CustomFakeLightColor")), (Color{1, 0.5f, 0, 1}));

    Fire(GfxEventType::Gfx_SwitchLightToSceneOrModel, true);
    EXPECT_FALSE(IsSceneLit());
    EXPECT_EQ(volume->profile, modes->m_UIProfile);
    EXPECT_EQ(Atmosphere::Current().ambientLight, modes->m_UIColor);

    // The flag decides which profile UI mode uses, so the switch to UI is fired again before the
    // profile is checked.
    modes->SetIsMineUIProfile(true);
    Fire(GfxEventType::Gfx_SwitchLightToSceneOrModel, true);
    EXPECT_EQ(volume->profile, modes->m_MineProfile);

    Fire(GfxEventType::Gfx_SwitchLightToSceneOrModel, false);
    EXPECT_TRUE(IsSceneLit());
    EXPECT_EQ(volume->profile, modes->m_SceneProfile);
    EXPECT_EQ(Atmosphere::Current().ambientLight, sceneAmbient);
}

TEST_F(SceneOrUIModeTest, SceneModeWaitsWhileTheInheritanceStoryPlays) {
    Fire(GfxEventType::Gfx_SwitchLightToSceneOrModel, true);
    Fire(GfxEventType::Gfx_PlayTheInheritStory, true);
    // This request for scene mode is held off by the story, so the lights, profile and ambient all
    // stay as UI mode left them.
    Fire(GfxEventType::Gfx_SwitchLightToSceneOrModel, false);
    EXPECT_FALSE(IsSceneLit());
    EXPECT_EQ(volume->profile, modes->m_UIProfile);
    EXPECT_EQ(Atmosphere::Current().ambientLight, modes->m_UIColor);
}

TEST_F(SceneOrUIModeTest, TheSceneLightTurnsAboutTheVerticalAndBack) {
    // The angle is absolute: the yaw becomes 100, not 40 + 100, and the pitch of 30 is kept. The
    // reset returns to the yaw of 40 that the light had at the start.
    modes->RotateSceneLight(100);
    EXPECT_THAT(modes->m_SceneLight->GetTransform()->LocalEuler(), IsNear(Vector3{30, 100, 0}, 1e-3f));
    modes->ResetSceneLightRotation();
    EXPECT_THAT(modes->m_SceneLight->GetTransform()->LocalEuler(), IsNear(Vector3{30, 40, 0}, 1e-3f));
}

TEST_F(SceneOrUIModeTest, WithoutLightsOrVolumeTheSwitchOnlyChangesTheAmbient) {
    // The controller from SetUp has to go first, and the step lets its destruction finish, so that
    // the shared Instance is empty before a bare controller is added.
    Destroy(modes->Owner());
    world.Step();
    EXPECT_FALSE(SceneOrUIModeCtrl::Instance);
    const auto bare = SceneObject::Create("Bare")->Add<SceneOrUIModeCtrl>();
    world.Step();
    bare->SetModel(true);
    bare->RotateSceneLight(10);
    bare->SetEnabledUILight(false);
    EXPECT_EQ(Atmosphere::Current().ambientLight, bare->m_UIColor);
}

}  // namespace
