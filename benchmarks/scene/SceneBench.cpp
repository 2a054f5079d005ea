/*
 * Keeps one scene with many camera effects, reflections and a projected shadow, and measures it in
 * two ways. One benchmark steps it unchanged, counting allocations and newly created graphics
 * objects. The other switches levels and effects many times and compares the live graphics objects
 * before and after. Both share the scene that Get builds on its first call, so the switching has
 * to leave it as it found it.
 */
#include "SceneWorld.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/Lighting.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneObject.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxPlayerPrefsData.h"
#include "scene/SceneLogic.h"
#include "scene/effects/CameraEffectManager.h"
#include "scene/filters/CameraFilters.h"
#include "scene/quality/EffectSetting.h"
#include "scene/shadow/ProjectorManager.h"
#include "scene/water/PlanarReflection.h"
#include "support/Bench.h"

using namespace vantor;

namespace {

/// A scene with every effect on: post-processing, filters, a timed blur, height fog, a mirror, water
/// and the player's shadow.
struct EffectScene {
    static EffectScene& Get() {
        static EffectScene scene;
        return scene;
    }

    EffectScene() {
        GfxPlayerPrefsData::SetSettingBloom(1);
        EffectSettingManager::Instance().SetCurrentSetting(2);
        const auto eye = SceneObject::Create("Main Camera");
        // The camera object is inactive while its components are added, so none of them starts
        // before the fog has its shader and camera and the volume its profile.
        eye->SetActive(false);
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0, 3, -6});
        eye->GetTransform()->LookAt({0, 0, 2});
        camera = eye->Add<Camera>();
        camera->allowsHdr = true;
        eye->Add<DirectionalLight>();
        eye->Add<PostProcessLayer>();
        const auto volume = eye->Add<PostProcessVolume>();
        volume->profile = Make<PostProcessProfile>();
        volume->profile->bloom = std::make_shared<BloomSettings>();
        volume->profile->bloom->intensity = {true, 1};
        volume->profile->colorGrading = std::make_shared<ColorGradingSettings>();
        volume->profile->colorGrading->saturation = {true, 20};
        eye->Add<ImageEffect_MoblieBloom>();
        eye->Add<ImageEffect_Gray>();
        eye->Add<ImageEffect_BlurOptimized>()->BlurBoxShader = Shader::Find("Effects/FastBlur");
        const auto fog = eye->Add<SceneHeightFog>();
        fog->shader = Shader::Find("Effects/SceneHeightFog");
        fog->_camera = camera;
        fog->key = true;
        eye->SetActive(true);
        SceneObject::Create("Scene")->Add<SceneLogic>();

        const auto holder = SceneObject::Create("Effects");
        // The manager gets its shaders while its object is inactive, and so has them when it first
        // becomes active.
        holder->SetActive(false);
        manager = holder->Add<CameraEffectManager>();
        manager->m_ShaderLibs = {Shader::Find("Effects/RadialBlur"), Shader::Find("Effects/FastBlur")};
        holder->SetActive(true);

        const auto mirror = Primitives::Create(Primitive::Plane);
        mirror->GetTransform()->SetLocalScale({10, 1, 10});
        mirror->Get<Renderer>()->OwnMaterial()->SetShader(Shader::Find("Scene/Mirror"));
        mirror->Add<MirrorReflect>();
        const auto water = Primitives::Create(Primitive::Plane);
        water->SetLayer(Layers::NumberOf("Water"));
        // Lifted by 0.01 above the mirror's plane, so that the two surfaces do not share one depth
        // where they overlap.
        water->GetTransform()->SetPosition({0, 0.01f, 8});
        water->GetTransform()->SetLocalScale({10, 1, 4});
        water->Get<Renderer>()->OwnMaterial()->SetShader(Shader::Find("Scene/Water"));
        water->Add<WaterReflect>()->runtimeReflective = true;

        player = Primitives::Create(Primitive::Cube);
        player->SetLayer(Layers::NumberOf("MainPlayer"));
        player->GetTransform()->SetPosition({0, 0.5f, 2});
        // The player is published before the shadow's rig is activated further down, so it is
        // already there when the rig's components start.
        GfxLogicBrige::Instance().GoMainPlayer = player;
        const auto rig = SceneObject::Create("Shadow");
        rig->SetActive(false);
        shadow = rig->Add<ProjectorManager>();
        shadow->m_Camera = rig->Add<Camera>();
        shadow->m_Camera->background = Color::Clear;
        shadow->m_Projector = rig->Add<Projector>();
        shadow->m_Projector->material = Make<Material>(Shader::Find("Scene/ShadowProjector"));
        // The inverted mask ignores every layer but 25, the one given to the receiver below. The
        // two numbers must change together, or the projector would leave the receiver out.
        shadow->m_Projector->ignoreLayers = ~Layers::MaskOf(25);
        const auto receiver = SceneObject::Create("Receiver");
        receiver->SetLayer(25);
        shadow->m_Receiver = receiver->Add<ShadowReceiver>();
        shadow->m_Receiver->receiveLayers = Layers::MaskOf(0);
        // Activated only once the manager has its camera, projector and receiver. The level is set
        // after that, on a running rig.
        rig->SetActive(true);
        shadow->SetLevel(1);

        manager->Show(2, {0, 0.17f, 2.8f, 10, -1});
        for (int i = 0; i < 70; ++i)
            world.Step();  // Past the fade-in, and long enough for the pool to settle.
    }

    TestWorld& world = SceneWorld();
    Ref<Camera> camera;
    Ref<CameraEffectManager> manager;
    Ref<ProjectorManager> shadow;
    Ref<SceneObject> player;
};

void SteadyFrameWithEveryEffect(benchmark::State& state) {
    EffectScene& scene = EffectScene::Get();
    // The counter runs on for the whole program, so its value at the start is taken off at the
    // end.
    const int created = DrawStatistics::Current().createdObjects;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = bench::Allocations();
        scene.world.Step();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    // A total over all measured frames, not an average: one object made in one frame already
    // misses the target of 0.
    state.counters["created"] = DrawStatistics::Current().createdObjects - created;
}
BENCHMARK(SteadyFrameWithEveryEffect)->Apply(bench::SteadyFrames);

void SwitchingEffectsAndShadows(benchmark::State& state) {
    EffectScene& scene = EffectScene::Get();
    // One step brings the scene up to date before its live objects are counted as the baseline.
    scene.world.Step();
    const int live = DrawStatistics::Current().liveObjects;
    for (auto _ : state) {
        // No frame is stepped between the switches, so this tests the calls themselves, with each
        // effect hidden right after it is shown. Level and setting run through 0, 1, 2 and end on
        // 999 % 3 = 0.
        for (int i = 0; i < 1000; ++i) {
            scene.shadow->SetLevel(i % 3);
            scene.manager->ShowBoxBlur(1);
            scene.manager->HideBoxBlur();
            scene.manager->ShowModblieBloomOn(scene.camera);
            scene.manager->HideModblieBloomOn(scene.camera);
            EffectSettingManager::Instance().SetCurrentSetting(i % 3);
        }
        // Level 1 and setting 2 are what the constructor chose. Left at 0, the scene could hold
        // other graphics objects than at the baseline, and the difference would say nothing about
        // leaks.
        scene.shadow->SetLevel(1);
        EffectSettingManager::Instance().SetCurrentSetting(2);
        // As it all was before.
        scene.manager->ShowBoxBlur(1);
        // The constructor gave the camera this bloom and the loop ended by hiding it, so it is
        // shown again.
        scene.manager->ShowModblieBloomOn(scene.camera);
        // As many frames as the constructor steps, so that the blur and the pool settle as they
        // did before the baseline.
        for (int i = 0; i < 70; ++i) scene.world.Step();
    }
    // Gains and losses both count: 40 objects becoming 38 reads as 2.
    state.counters["live change"] = std::abs(DrawStatistics::Current().liveObjects - live);
}
// A single iteration is enough, as it already holds the 1,000 switches.
BENCHMARK(SwitchingEffectsAndShadows)->Iterations(1)->Repetitions(1);

const bench::Target kTargets[] = {
    bench::Count("Allocations in a steady frame with every effect on", "SteadyFrameWithEveryEffect",
                 "allocations", 0),
    bench::Count("Graphics objects made in steady frames with every effect on", "SteadyFrameWithEveryEffect",
                 "created", 0),
    bench::Count("Live graphics objects gained or lost by 1,000 switches", "SwitchingEffectsAndShadows",
                 "live change", 0),
};

}  // namespace
