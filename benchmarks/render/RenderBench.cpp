/*
 * Times steady frames of a scene with 1,000 cubes, and ray casts among their colliders, through
 * the physics world and against each in turn. One Field, built at first use, serves all three
 * benchmarks and plays five frames before any is measured. Its camera also carries an image effect
 * and the on-screen log, so that their allocations and graphics objects count too.
 */
#include "diag/OutLog.h"
#include "engine/base/Random.h"
#include "engine/device/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/FullScreen.h"
#include "engine/render/Lighting.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneObject.h"
#include "support/Bench.h"

using namespace vantor;

namespace {

struct Blur : Component, ImageEffect {
    void OnImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override {
        // A quarter of each side: 80 by 45 for a source of 320 by 180. The texture is given back
        // in the same call, so that no frame holds on to one.
        const auto small = RenderTexture::Borrow(source->Width() / 4, source->Height() / 4);
        FullScreen::Copy(source, small);
        FullScreen::Copy(small, destination);
        RenderTexture::GiveBack(small);
    }
};

/// A thousand lit cubes with colliders, under a blur and the on-screen log.
struct Field {
    static Field& Get() {
        static Field field;
        return field;
    }

    Field() {
        const auto eye = SceneObject::Create("Camera");
        eye->GetTransform()->SetPosition({0, 0, -80});
        camera = eye->Add<Camera>();
        eye->Add<DirectionalLight>();
        eye->Add<Blur>();
        eye->Add<OutLog>();
        OutLog::Log(OutLog::kShownLevel, {"A line"});
        for (int i = 0; i < 1000; ++i) {
            cubes.push_back(Primitives::Create(Primitive::Cube)->Add<BoxCollider>());
            // 40 to a row and 2 apart: cube 85 is column 5 of row 2 and stands at (-30, -21). The
            // integer division i / 40 keeps a row level.
            cubes.back()->GetTransform()->SetPosition({i % 40 * 2.0f - 40, i / 40 * 2.0f - 25, 0});
        }
        for (int i = 0; i < 5; ++i) Play();
    }

    void Play() {
        cubes[Random::Below(1000)]->GetTransform()->Rotate({0, 5, 0});
        // Injected before the step, so that the frame can take it in; the pointer's position is
        // read for the ray after the step.
        Input::Inject(InputEvent::Hover({Random::Between(0.0f, 320.0f), 90}));
        world.Step();
        benchmark::DoNotOptimize(Physics::CastRay(camera->RayThrough(Input::PointerPosition())));
    }

    Ray AnyRay() const {
        // Keeps to the middle of the 320 by 180 view.
        return camera->RayThrough({Random::Between(80.0f, 240.0f), Random::Between(40.0f, 140.0f)});
    }

    TestWorld& world = bench::World([](TestWorld& world) {
        world.options.draws = true;
        world.options.width = 320;
        world.options.height = 180;
    });
    Ref<Camera> camera;
    std::vector<Ref<Collider>> cubes;
};

void SteadyFrame(benchmark::State& state) {
    Field& field = Field::Get();
    // A running count that includes what the first frames made, so the figure is the difference
    // from here.
    const int created = DrawStatistics::Current().createdObjects;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = bench::Allocations();
        field.Play();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocations"] = allocations;
    state.counters["created"] = DrawStatistics::Current().createdObjects - created;
}
BENCHMARK(SteadyFrame)->Apply(bench::SteadyFrames);

void CastThroughTree(benchmark::State& state) {
    const Field& field = Field::Get();
    for (auto _ : state) benchmark::DoNotOptimize(Physics::CastRay(field.AnyRay()));
}
BENCHMARK(CastThroughTree);

void CastAgainstEach(benchmark::State& state) {
    const Field& field = Field::Get();
    for (auto _ : state) {
        const Ray ray = field.AnyRay();
        // One iteration tries one ray on all 1,000 colliders, so the target of 0.05 gives the tree
        // the time of 50 such tries.
        for (const Ref<Collider> cube : field.cubes)
            benchmark::DoNotOptimize(cube->Cast(ray, Physics::kEndless));
    }
}
BENCHMARK(CastAgainstEach);

const bench::Target kTargets[] = {
    bench::Count("Allocations in steady frames of 1,000 objects", "SteadyFrame", "allocations", 0),
    bench::Count("Graphics objects made in steady frames", "SteadyFrame", "created", 0),
    bench::Ratio("A ray among 1,000 colliders against trying each", "CastThroughTree", "CastAgainstEach",
                 0.05),
};

}  // namespace
