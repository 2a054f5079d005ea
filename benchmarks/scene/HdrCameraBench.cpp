#include <GLES3/gl3.h>

#include "SceneWorld.h"
#include "engine/app/Screen.h"
#include "engine/io/Files.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/Lighting.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/BuiltIn.h"
#include "engine/scene/SceneObject.h"
#include "scene/filters/CameraFilters.h"
#include "scene/quality/PostProcessingManager.h"
#include "support/Bench.h"
#include "support/core/Paths.h"

using namespace vantor;

namespace {

/// Far from what the other benchmarks of the program see, which their cameras then cull.
constexpr Vector3 kAway{5000, 0, 0};

/// The meadow's main camera as the sample sets it up at its high quality, less its sky: post-processing
/// setting 4 and so HDR, the layer with the meadow's profile, which blooms and grades, and the height
/// fog, over a ground with trees. Its camera component stays off, so that only its benchmarks draw it,
/// on a screen of the client's size, where the pixels weigh as they do on a phone.
struct Meadow {
    static Meadow& Get() {
        static Meadow meadow;
        return meadow;
    }

    Meadow() {
        world.AddToPackage("Resources/Meadow.profile",
                           files::ReadText(SourcePath("sample/content/BundleData/Profiles/Meadow.profile")));
        const auto look = SceneObject::Create("Look");
        look->SetLayer(Layers::NumberOf("PostProcess"));
        const auto volume = look->Add<PostProcessVolume>();
        volume->profile = BuiltIn::Load<PostProcessProfile>("Meadow.profile");

        const auto eye = SceneObject::Create("Meadow camera");
        eye->SetActive(false);
        eye->GetTransform()->SetPosition(kAway + Vector3{0, 5, -17});
        eye->GetTransform()->SetEuler({14, 0, 0});
        camera = eye->Add<Camera>();
        camera->farPlane = 200;
        camera->SetEnabled(false);
        eye->Add<PostProcessLayer>()->volumeLayer = Layers::MaskOf(look->Layer());
        eye->Add<PostProcessingCollection>()->m_PostProcessVolume = volume;
        const auto fog = eye->Add<SceneHeightFog>();
        fog->shader = Shader::Find("Effects/SceneHeightFog");
        fog->_camera = camera;
        fog->key = fog->diskey = true;
        fog->fogDistance = 2.5f;
        fog->fogStrength = 0.45f;
        fog->fogColor = {0.953f, 0.894f, 0.918f};
        fog->fogStartDis = -1;
        fog->fogEndDis = 1.2f;
        eye->SetActive(true);
        PostProcessingManager::Instance().OnSettingChange();

        SceneObject::Create("Sun")->Add<DirectionalLight>()->GetTransform()->SetEuler({50, -30, 0});
        const auto ground = Primitives::Create(Primitive::Plane)->GetTransform();
        ground->SetPosition(kAway);
        ground->SetLocalScale({12, 1, 12});
        for (int i = 0; i < 22; ++i) {
            const Vector3 place = kAway + Vector3{i % 6 * 7.0f - 18, 0, i / 6 * 9.0f + 4};
            const auto trunk = Primitives::Create(Primitive::Cube)->GetTransform();
            trunk->SetPosition(place + Vector3{0, 1, 0});
            trunk->SetLocalScale({0.5f, 2, 0.5f});
            const auto crown = Primitives::Create(Primitive::Sphere)->GetTransform();
            crown->SetPosition(place + Vector3{0, 3, 0});
            crown->SetLocalScale({3, 3, 3});
        }
        for (int samples : {0, 4}) Draw(samples);  // Its materials, shaders and targets.
        Leave();
    }

    /// One frame of the camera, finished on the device.
    void Draw(int samples) {
        Screen::SetSize(1280, 720);
        QualitySettings::SetAntiAliasing(samples);
        camera->Render();
        glFinish();
    }

    /// Gives the other benchmarks back their screen.
    void Leave() {
        Screen::SetSize(world.options.width, world.options.height);
        QualitySettings::SetAntiAliasing(0);
    }

    TestWorld& world = SceneWorld();
    Ref<Camera> camera;
};

void HdrCameraFrame(benchmark::State& state) {
    Meadow& meadow = Meadow::Get();
    const int samples = static_cast<int>(state.range(0));
    meadow.Draw(samples);
    for (auto _ : state) meadow.Draw(samples);
    DrawStatistics::Current().Restart();
    meadow.Draw(samples);
    state.counters["target MiB"] = DrawStatistics::Current().targetBytes / 1048576.0;
    state.counters["resolves"] = DrawStatistics::Current().resolves;
    meadow.Leave();
}
// Its ratio wanders on a busy machine, and the best of more runs wanders less.
BENCHMARK(HdrCameraFrame)->Arg(0)->Arg(4)->Repetitions(9);

const bench::Target kTargets[] = {
    bench::Ratio("The sample's HDR camera with its effects, 4 samples a pixel / none", "HdrCameraFrame/4",
                 "HdrCameraFrame/0", 2),
    bench::Count("What its targets hold with 4 samples, MiB", "HdrCameraFrame/4", "target MiB", 96),
    bench::Count("Its pictures with samples resolved in a frame", "HdrCameraFrame/4", "resolves", 1),
};

}  // namespace
