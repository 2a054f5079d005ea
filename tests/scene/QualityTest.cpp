/*
 * Checks how quality settings reach the scene: post-processing, graphics tier, effect parts, layer
 * culling, fog and edge smoothing. Settings go to shared managers, which pass them to the
 * collections attached to cameras and effects, while other values come through the logic bridge
 * and its events. Objects are usually built inactive and activated once their fields are set, so
 * that their components start with complete data. The tests at the end draw real pictures and
 * judge the result by pixel values.
 */
#include "engine/io/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Lighting.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/BuiltIn.h"
#include "host/GfxLogicBrige.h"
#include "host/ShaderProp.h"
#include "scene/SceneLogic.h"
#include "scene/filters/CameraFilters.h"
#include "scene/quality/EffectSetting.h"
#include "scene/quality/LayerCulling.h"
#include "scene/quality/PostProcessingManager.h"
#include "support/core/Paths.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

using QualityTest = EngineTest;

TEST_F(QualityTest, ThePostProcessingSettingSwitchesBloomAndHdrButNeverColourGradingOff) {
    const auto object = SceneObject::Create("Camera");
    object->SetActive(false);
    const auto camera = object->Add<Camera>();
    const auto layer = object->Add<PostProcessLayer>();
    // The layer and the colour grading both start switched off, so the loop below can show that
    // applying a setting turns them on.
    layer->SetEnabled(false);
    const auto volume = object->Add<PostProcessVolume>();
    volume->profile = Make<PostProcessProfile>();
    volume->profile->bloom = std::make_shared<BloomSettings>();
    volume->profile->colorGrading = std::make_shared<ColorGradingSettings>();
    volume->profile->colorGrading->active = false;
    const auto collection = object->Add<PostProcessingCollection>();
    collection->m_PostProcessVolume = volume;
    object->SetActive(true);

    auto& manager = PostProcessingManager::Instance();
    // Setting 3 gives bloom alone, 4 gives bloom and HDR, and the others give neither, including
    // 7, which lies outside the usual range. Neighbouring settings differ, as a repeated one would
    // not be applied.
    const struct {
        int setting;
        bool hdr, bloom;
    } cases[] = {{3, false, true}, {4, true, true}, {2, false, false}, {1, false, false}, {7, false, false}};
    for (const auto& [setting, hdr, bloom] : cases) {
        manager.SetCurrentSetting(setting);
        EXPECT_TRUE(layer->Enabled());
        EXPECT_EQ(camera->allowsHdr, hdr) << setting;
        EXPECT_EQ(volume->profile->bloom->active, bloom) << setting;
        EXPECT_TRUE(volume->profile->colorGrading->active) << setting;
    }
    EXPECT_EQ(volume->profile->bloom->clamp.value, 5);
    EXPECT_TRUE(volume->profile->bloom->clamp.overrideState);

    // HDR is changed behind the manager's back. Had the second 7 been applied again, it would have
    // been switched off.
    camera->allowsHdr = true;
    manager.SetCurrentSetting(7);
    EXPECT_TRUE(camera->allowsHdr) << "an equal setting re-applies nothing";

    // Only quality 4 selects tier 2; the values on both sides of the range, 0 and 5, give tier 1.
    for (const auto& [quality, tier] : {std::pair{4, 2}, {1, 1}, {3, 1}, {0, 1}, {5, 1}}) {
        manager.SetGraphicActiveTier(quality);
        EXPECT_EQ(QualitySettings::GraphicsTier(), tier) << quality;
    }
}

// The two components steer the same volume, one by events and one by list index. Starting the
// inheritance story selects the NPC profile and holds it against the ordinary switch event; ending
// it selects the scene profile.
TEST_F(QualityTest, ProfilesSwitchByTheScriptsEventsAndByIndex) {
    const auto object = SceneObject::Create("Volume");
    object->SetActive(false);
    const auto volume = object->Add<PostProcessVolume>();
    const auto config = object->Add<PostProcessCfg>();
    const auto byIndex = object->Add<PostProcessMono>();
    const auto npc = Make<PostProcessProfile>(), scene = Make<PostProcessProfile>();
    config->npcProfile = npc;
    config->sceneProfile = scene;
    byIndex->mList = {scene, npc};
    object->SetActive(true);

    auto& bus = GfxLogicBrige::GfxEventManager();
    bus.FireEvent(GfxEventType::Gfx_SwitchProcessProfile, true);
    EXPECT_EQ(volume->profile, npc);
    bus.FireEvent(GfxEventType::Gfx_PlayTheInheritStory, false);
    EXPECT_EQ(volume->profile, scene);
    bus.FireEvent(GfxEventType::Gfx_PlayTheInheritStory, true);
    bus.FireEvent(GfxEventType::Gfx_SwitchProcessProfile, false);
    EXPECT_EQ(volume->profile, npc) << "ignored while the inheritance story plays";

    byIndex->SetProcessFile(0);
    EXPECT_EQ(volume->profile, scene);
    // The list has two profiles, so 2 is one past its end. Neither this index nor -1 may change
    // the profile.
    byIndex->SetProcessFile(2);
    byIndex->SetProcessFile(-1);
    EXPECT_EQ(volume->profile, scene);
    EXPECT_EQ(log.Count("there is no post-processing profile -1"), 1);

    // With the volume and both components gone, the event must reach nothing that was destroyed. A
    // handler left behind that failed would add to the one error allowed for the whole test.
    DestroyNow(object);
    bus.FireEvent(GfxEventType::Gfx_SwitchProcessProfile, true);
    EXPECT_THAT(log.Errors(), testing::SizeIs(1));
}

TEST_F(QualityTest, EffectQualitySwitchesTaggedChildrenInTurn) {
    const auto root = SceneObject::Create("Effect");
    root->SetActive(false);
    std::map<EffectMode, Ref<SceneObject>> parts;
    for (const EffectMode mode : {EffectMode::Low, EffectMode::Medium, EffectMode::High}) {
        parts[mode] = SceneObject::Create("Part", root->GetTransform());
        parts[mode]->Add<EffectSetting>()->effectMode = mode;
    }
    const auto collection = root->Add<EffectSettingCollection>();
    root->SetActive(true);

    auto& manager = EffectSettingManager::Instance();
    // A part shows when the quality is at least its mode, so Low stays on throughout. The order
    // goes up two levels at once and then down one at a time, so parts are switched both ways.
    const struct {
        int quality;
        bool medium, high;
    } cases[] = {{0, false, false}, {2, true, true}, {1, true, false}, {0, false, false}};
    for (const auto& [quality, medium, high] : cases) {
        manager.SetCurrentSetting(quality);
        EXPECT_TRUE(parts[EffectMode::Low]->IsActiveSelf());
        EXPECT_EQ(parts[EffectMode::Medium]->IsActiveSelf(), medium) << quality;
        EXPECT_EQ(parts[EffectMode::High]->IsActiveSelf(), high) << quality;
    }

    // The manager moves to 2 while the collection is inactive and still at 0; the collection takes
    // the new value when it is enabled.
    root->SetActive(false);
    manager.SetCurrentSetting(2);
    EXPECT_EQ(collection->CurrentSetting(), 0) << "an inactive effect keeps its state";
    root->SetActive(true);
    EXPECT_TRUE(parts[EffectMode::High]->IsActiveSelf()) << "and catches up when enabled";

    // The speed reaches the particles of every part, the inactive ones too, and of no other object.
    const auto loose = SceneObject::Create("Loose", root->GetTransform())->Add<ParticleSystem>();
    for (auto& [mode, part] : parts) part->Add<ParticleSystem>();
    // Switched off by hand, since at quality 2 all three parts are active. `loose` hangs under the
    // same root but has no EffectSetting, so its speed stays 1.
    parts[EffectMode::High]->SetActive(false);
    collection->SetEffectSpeed(0.5f);
    for (auto& [mode, part] : parts) EXPECT_EQ(part->Get<ParticleSystem>()->simulationSpeed, 0.5f);
    EXPECT_EQ(loose->simulationSpeed, 1);
}

TEST_F(QualityTest, MainInterfaceEffectsFollowTheirAlphaAndAnEditorPinsTheQuality) {
    const auto root = SceneObject::Create("Effect");
    root->SetActive(false);
    const auto part = Primitives::Create(Primitive::Quad);
    part->GetTransform()->SetParent(root->GetTransform());
    part->Add<EffectSetting>()->effectMode = EffectMode::Low;
    // This flag makes the effect follow the main panel's alpha, which is written to the renderer's
    // own properties.
    root->Add<EffectSettingCollection>()->bChangeAlphaByMainPanel = true;
    root->SetActive(true);
    EffectSettingManager::Instance().SetMainUIEffectAlpha(0.3f);
    EXPECT_FLOAT_EQ(part->Get<Renderer>()->Properties().GetFloat(ShaderProp::Alpha()), 0.3f);

    const auto pin = SceneObject::Create("Editor")->Add<GameEffectEdit>();
    // The editor component sets the quality to 1 as soon as it is added and again at each step, so
    // the 2 set below lasts until the next frame.
    EXPECT_EQ(EffectSettingManager::Instance().CurrentSetting(), 1);
    EffectSettingManager::Instance().SetCurrentSetting(2);
    world.Step();
    EXPECT_EQ(EffectSettingManager::Instance().CurrentSetting(), 1);
    DestroyNow(pin);
    DestroyNow(root);
    EffectSettingManager::Instance().SetMainUIEffectAlpha(1);  // Nothing is left to set.
}

// Without scene parameters the component uses its own distances, such as 40 for layer 22 and 140
// for layer 25, and turns spherical culling off.
TEST_F(QualityTest, LayerCullingTakesTheScenesParametersOrItsOwnDistances) {
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->cullsSpherically = true;
    const auto culling = camera->Owner()->Add<LayerCulling>();
    world.Step();
    EXPECT_EQ(camera->CullDistanceOf(22), 40);
    EXPECT_EQ(camera->CullDistanceOf(25), 140);
    EXPECT_FALSE(camera->cullsSpherically);
    EXPECT_EQ(QualitySettings::LodBias(), 1) << "the bias stays without parameters";

    // The list is read by position: detail bias, fog start, fog end, then distances, the fifth for
    // layer 23 and the sixth for layer 25.
    GfxLogicBrige::Instance().SceneCullParams = {2, 10, 50, 30, 60, 90};
    culling->UpdateCullDistances();
    EXPECT_EQ(camera->CullDistanceOf(23), 60);
    EXPECT_EQ(camera->CullDistanceOf(25), 90);
    EXPECT_EQ(QualitySettings::LodBias(), 2);
    EXPECT_EQ(Atmosphere::Current().fogEnd, 50);

    // Two values are too few; the list is refused as a whole and logged, and the earlier distances
    // remain.
    GfxLogicBrige::Instance().SceneCullParams = {1, 5};
    culling->UpdateCullDistances();
    EXPECT_EQ(log.Count("UpdateCullDistances"), 1);
    EXPECT_EQ(camera->CullDistanceOf(23), 60) << "what was set stays";

    // A bias of 0 is refused by itself. Fog and distances after it in the list still apply, and
    // spherical culling, set again by hand, is turned off once more.
    GfxLogicBrige::Instance().SceneCullParams = {0, 20, 70, 30, 70, 90};
    camera->cullsSpherically = true;
    culling->UpdateCullDistances();
    EXPECT_EQ(log.Count("UpdateCullDistances a detail bias must be above 0, not 0"), 1);
    EXPECT_EQ(QualitySettings::LodBias(), 2) << "the bad bias is refused";
    EXPECT_EQ(Atmosphere::Current().fogStart, 20) << "and the fog is kept";
    EXPECT_EQ(Atmosphere::Current().fogEnd, 70);
    EXPECT_EQ(camera->CullDistanceOf(23), 70) << "so are the distances";
    EXPECT_FALSE(camera->cullsSpherically);
}

using QualityDrawingTest = DrawingTest;

TEST_F(QualityDrawingTest, TheHighestSettingSmoothsTheEdgesThatAnHdrCameraDrawsBeforeItsEffects) {
    // The scene's main camera as the sample sets it up: its volume's profile blooms, and so the scene is
    // drawn into a half-float picture before the layer's effects.
    world.AddToPackage("Resources/Meadow.profile",
                       files::ReadText(SourcePath("sample/content/BundleData/Profiles/Meadow.profile")));
    const auto object = SceneObject::Create("Main Camera");
    object->SetActive(false);
    object->Add<Camera>();
    object->Add<PostProcessLayer>();
    const auto volume = SceneObject::Create("Look")->Add<PostProcessVolume>();
    volume->profile = BuiltIn::Load<PostProcessProfile>("Meadow.profile");
    object->Add<PostProcessingCollection>()->m_PostProcessVolume = volume;
    object->SetActive(true);
    SceneObject::Create("Settings")->Add<SceneLogic>();
    PostProcessingManager::Instance().SetCurrentSetting(4);
    ASSERT_TRUE(object->Get<Camera>()->allowsHdr);

    // Grey, which does not bloom, on black.
    const auto patch = AddPatch({-4, -3, 8, 6}, Color::Grey, 10);
    // The tilt makes the edges cross pixels at an angle; edges along the pixel grid might leave
    // none partly covered.
    patch->GetTransform()->SetEuler({0, 0, 30});
    // Counts pixels whose green lies between black and the patch's grey. Black is below the range
    // and full grey above it, so what remains is pixels partly covered by the patch.
    const auto edges = [](const Image& image) {
        int count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                count += image.At(x, y).g > 0.05f && image.At(x, y).g < 0.4f;
        return count;
    };
    EXPECT_EQ(edges(Draw()), 0) << "without smoothing each pixel is in or out";
    // The scene stays the same between the two pictures, so the blended pixels come from smoothing
    // alone.
    QualitySettings::SetAntiAliasing(4);
    EXPECT_GT(edges(Draw()), 100) << "with it those on the slanted edges are partly in";
}

using FogTest = DrawingTest;

// Draws the same view with the fog key off and on. The patches are black, so the green read from
// them is the amount of fog itself.
TEST_F(FogTest, HeightFogThickensWithDepth) {
    const auto object = SceneObject::Create("Camera");
    object->SetActive(false);
    const auto camera = object->Add<Camera>();
    camera->GetTransform()->SetPosition({0, 1, 0});
    const auto fog = object->Add<SceneHeightFog>();
    fog->shader = Shader::Find("Effects/SceneHeightFog");
    fog->_camera = camera;
    fog->diskey = true;
    fog->fogDistance = 5;  // Full from 20 units ahead.
    fog->fogStrength = 1;
    object->SetActive(true);
    // The patches are sized for their distance, so that each fills the point sampled on it.
    for (const auto& [place, size] : {std::pair{Vector3{-2, 0, 5}, 3.0f}, {Vector3{20, 0, 40}, 20.0f}}) {
        const auto patch = AddPatch({0, 0, 1, 1}, Color::Black, 0);
        patch->GetTransform()->SetPosition(place);
        patch->GetTransform()->SetLocalScale({size, size, 1});
    }
    // One pixel on each patch, the first about 5 units from the camera and the second 40.
    const Vector2 near{66, 33}, far{143, 48};

    EXPECT_THAT(Draw().At(near.x, near.y), IsColor(Color::Black)) << "no fog while its key is off";
    fog->key = true;
    const Image image = Draw();
    // The fog is full 5 units below its top at 2. The near point lies at 0 and 5 units ahead, so it
    // takes 2/5 of a quarter; the far one, 40 ahead, lies 0.31 up and takes all of (2 - 0.31)/5.
    EXPECT_NEAR(image.At(near.x, near.y).g, 0.1f, 0.02f);
    EXPECT_NEAR(image.At(far.x, far.y).g, 0.338f, 0.02f);
}

}  // namespace
