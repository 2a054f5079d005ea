/*
 * Times work that the engine does per frame and per object: stepping components, firing events,
 * and making and destroying scene objects. FrameOf runs with two component types that differ in
 * whether they override OnFrame, and VirtualCalls steps as many plain objects in a bare loop as a
 * yardstick. FrameOf destroys its objects before it returns, because the world is shared and they
 * would weigh on later frames.
 */
#include "engine/scene/SceneObject.h"
#include "host/GfxLogicBrige.h"
#include "support/Bench.h"

using namespace vantor;

namespace {

constexpr int kComponents = 10'000;

struct Stepping : Component {
    void OnFrame() override {}
};

// Does not override OnFrame, so its frames show what a component costs merely by existing; the
// target allows a tenth over an empty frame.
struct Resting : Component {};

struct Plain {
    virtual ~Plain() = default;
    virtual void Step() = 0;
};

struct EmptyStep : Plain {
    void Step() override {}
};

/// Keeps the compiler from knowing that there is only one Step.
struct OtherStep : Plain {
    void Step() override { benchmark::ClobberMemory(); }
};

template <class T>
void FrameOf(benchmark::State& state) {
    TestWorld& world = bench::World();
    const Ref<SceneObject> root = SceneObject::Create("Root");
    for (int i = 0; i < state.range(); ++i) SceneObject::Create("Child", root->GetTransform())->Add<T>();
    // The first frames after the objects are made are neither timed nor counted.
    world.Step(5);

    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::Allocations();
        world.Step();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocations"] = allocations;
    DestroyNow(root);
}

void VirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Plain>> all;
    // One OtherStep and 9,999 EmptySteps make up kComponents.
    all.push_back(std::make_unique<OtherStep>());
    while (all.size() < kComponents) all.push_back(std::make_unique<EmptyStep>());
    for (auto _ : state) {
        for (const auto& plain : all) plain->Step();
    }
}

void FireEvent(benchmark::State& state) {
    GfxEventManager bus;
    int calls = 0;
    // Longer than the usual small-string buffer, so a copy made on the way to the handler would
    // show up as an allocation.
    const std::string text(100, 'x');
    bus.RegisterEvent(GfxEventType::Gfx_ShowTips, GfxMyEventHandler<>([&] { ++calls; }));
    bus.RegisterEvent(GfxEventType::Gfx_ShowTips,
                      GfxMyEventHandler<std::string>([&](const std::string&) { ++calls; }));
    // Each form is fired once before counting starts, so that what a first call allocates is left
    // out.
    bus.FireEvent(GfxEventType::Gfx_ShowTips);
    bus.FireEvent(GfxEventType::Gfx_ShowTips, text);

    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::Allocations();
        bus.FireEvent(GfxEventType::Gfx_ShowTips);
        bus.FireEvent(GfxEventType::Gfx_ShowTips, text);
        allocations += bench::Allocations() - before;
    }
    state.counters["allocations"] = allocations;
}

void MakeAndDestroy(benchmark::State& state) {
    TestWorld& world = bench::World();
    for (auto _ : state) {
        for (int i = 0; i < state.range(); ++i) {
            const Ref<SceneObject> object = SceneObject::Create("Object");
            object->Add<Stepping>();
            Destroy(object);
        }
        // Inside the timed loop, so that work which Destroy leaves to the next frame counts as
        // well.
        world.Step();
    }
}

BENCHMARK(FrameOf<Stepping>)->Arg(kComponents)->Apply(bench::SteadyFrames);
// The argument 0 leaves the root without children, which is the empty frame of the target.
BENCHMARK(FrameOf<Resting>)->Arg(0)->Arg(kComponents);
BENCHMARK(VirtualCalls);
BENCHMARK(FireEvent)->Apply(bench::SteadyFrames);
BENCHMARK(MakeAndDestroy)->Arg(10'000)->Arg(100'000)->Arg(1'000'000);

const bench::Target kTargets[] = {
    bench::Ratio("A frame of 10,000 empty steps / a loop of virtual calls", "FrameOf<Stepping>/10000",
                 "VirtualCalls", 3),
    bench::Count("Allocations in those frames", "FrameOf<Stepping>/10000", "allocations", 0),
    bench::Ratio("A frame of 10,000 components without a step / an empty frame", "FrameOf<Resting>/10000",
                 "FrameOf<Resting>/0", 1.1),
    bench::Count("Allocations in firing events", "FireEvent", "allocations", 0),
    bench::Ratio("Making and destroying 100,000 objects / 10,000", "MakeAndDestroy/100000",
                 "MakeAndDestroy/10000", 12),
    // 10,000 objects fit in the processor's cache; neither of these two counts does.
    bench::Ratio("Making and destroying 1,000,000 objects / 100,000", "MakeAndDestroy/1000000",
                 "MakeAndDestroy/100000", 12),
};

}  // namespace
