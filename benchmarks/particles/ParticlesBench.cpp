/*
 * Measures the allocations of frames in which 10,000 particles are read, moved by the caller,
 * written back and drawn. One Swarm, built at first use, holds the system and a vector that is
 * reused from step to step, and its constructor runs the first steps outside the count.
 */
#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "support/Bench.h"

using namespace vantor;

namespace {

constexpr int kParticles = 10000;

/// 10,000 particles in view, each frame read, drawn a tenth of the way to a point, and written back.
struct Swarm {
    static Swarm& Get() {
        static Swarm swarm;
        return swarm;
    }

    Swarm() {
        SceneObject::Create("Eye")->Add<Camera>();
        const auto object = SceneObject::Create("Swarm");
        object->GetTransform()->SetPosition({0, 0, 20});
        // The object stays inactive while the system is configured and gets its renderer.
        object->SetActive(false);
        system = object->Add<ParticleSystem>();
        system->SetMaxParticles(kParticles);
        // The long lifetime and an emission rate of 0 are there to hold the number at the 10,000
        // emitted below; the "particles" counter reports it.
        system->startLifetime = 1e6f;
        system->emissionRate = 0;
        object->Add<ParticleSystemRenderer>();
        object->SetActive(true);
        system->Emit(kParticles);
        // Every buffer has reached its size.
        for (int i = 0; i < 3; ++i) Step();
    }

    void Step() {
        system->GetParticles(particles);
        // A coordinate of 10 becomes 9, then 8.1.
        for (Particle& particle : particles) particle.position = Lerp(particle.position, Vector3{}, 0.1f);
        // The count is the constant, not the vector's size, so GetParticles must have filled in at
        // least that many.
        system->SetParticles(particles, kParticles);
        world.Step();
    }

    TestWorld& world = bench::World([](TestWorld& world) {
        world.options.draws = true;
        world.options.width = 320;
        world.options.height = 180;
    });
    Ref<ParticleSystem> system;
    std::vector<Particle> particles;
};

void FrameOfAMovedSwarm(benchmark::State& state) {
    Swarm& swarm = Swarm::Get();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = bench::Allocations();
        swarm.Step();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["particles"] = swarm.system->ParticleCount();
}
BENCHMARK(FrameOfAMovedSwarm);

const bench::Target kTargets[] = {
    bench::Counter("Allocations in a frame of 10,000 particles read, moved and written back",
                   "FrameOfAMovedSwarm", "allocations", 0),
};

}  // namespace
