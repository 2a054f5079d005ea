/*
 * Counts the allocations of a frame in which a full swarm of particles is pulled towards a target.
 * The first call of Get builds the swarm, emits it in one go and steps a few frames, and the
 * benchmark then only steps the world.
 */
#include "SceneWorld.h"
#include "engine/render/Camera.h"
#include "scene/objects/ParticleBehaviours.h"
#include "support/Bench.h"

using namespace vantor;

namespace {

constexpr int kParticles = 10000;

/// 10,000 particles in view, drawn towards a target by the scene component every frame.
struct Pull {
    static Pull& Get() {
        static Pull pull;
        return pull;
    }

    Pull() {
        SceneObject::Create("Eye")->Add<Camera>();
        const auto target = SceneObject::Create("Target");
        target->GetTransform()->SetPosition({0, 5, 20});
        const auto object = SceneObject::Create("Swarm");
        object->GetTransform()->SetPosition({0, 0, 20});
        // The object stays inactive until its components are set up, so they first become active
        // with their final values.
        object->SetActive(false);
        system = object->Add<ParticleSystem>();
        system->SetMaxParticles(kParticles);
        // With no emission and a lifetime of a million seconds, the swarm neither grows nor dies
        // out while it is measured.
        system->startLifetime = 1e6f;
        system->emissionRate = 0;
        object->Add<ParticleSystemRenderer>();
        const auto pull = object->Add<ParticleTarget>();
        pull->targetTransform = target->GetTransform();
        pull->speed = 0.01f;
        object->SetActive(true);
        // The emission follows the raised maximum, which leaves room for all 10,000.
        system->Emit(kParticles);
        for (int i = 0; i < 3; ++i) world.Step();
    }

    TestWorld& world = SceneWorld();
    Ref<ParticleSystem> system;
};

void FrameOfATargetedSwarm(benchmark::State& state) {
    Pull& pull = Pull::Get();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = bench::Allocations();
        pull.world.Step();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    // Shows beside the result how many particles the frames really carried.
    state.counters["particles"] = pull.system->ParticleCount();
}
BENCHMARK(FrameOfATargetedSwarm)->Apply(bench::SteadyFrames);

const bench::Target kTargets[] = {
    bench::Count("Allocations in a frame of a particle target with 10,000 particles", "FrameOfATargetedSwarm",
                 "allocations", 0),
};

}  // namespace
