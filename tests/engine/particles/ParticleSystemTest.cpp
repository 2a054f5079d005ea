/*
 * Steps a test world by hand, then reads live particles or drawn pixels to check how a particle
 * system emits, moves, ages, draws and restarts. AddSystem hands out a system with no emission
 * rate and no start speed, so a test turns on just the behaviour it measures. Particles come from
 * the rate or from Emit, the world is stepped or Draw is called, and results are mostly compared
 * with a tolerance because time passes in whole frames.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/BuiltIn.h"
#include "engine/scene/Transform.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

class ParticleSystemTest : public DrawingTest {
protected:
    /// A system that emits only when told, of still particles.
    Ref<ParticleSystem> AddSystem(Vector3 place = {}) {
        const auto object = SceneObject::Create("Sparks");
        object->GetTransform()->SetPosition(place);
        // Inactive while it is set up, so the system first becomes active with the rate and speed
        // already at zero.
        object->SetActive(false);
        const auto system = object->Add<ParticleSystem>();
        system->emissionRate = 0;
        system->startSpeed = 0;
        object->Add<ParticleSystemRenderer>();
        object->SetActive(true);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsMostAndTheyDieOfAge) {
    const auto system = AddSystem();
    system->emissionRate = 60;
    system->startLifetime = 0.5f;
    world.StepFor(0.25f);
    EXPECT_NEAR(system->ParticleCount(), 15, 1);
    world.StepFor(0.5f);
    // At 0.75 s 45 have been emitted, and those older than their 0.5 s life are gone, which leaves
    // 60 × 0.5 = 30.
    EXPECT_NEAR(system->ParticleCount(), 30, 1) << "those of the first half second have died";

    // The new limit is below the 30 alive, so one step must bring the count down as well as hold
    // back new ones.
    system->SetMaxParticles(10);
    world.Step();
    EXPECT_EQ(system->ParticleCount(), 10);
    system->Stop();
    // Longer than the 0.5 s lifetime, so once emission has stopped the last particle has died too.
    world.StepFor(0.6f);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, SimulationSpeedAndGravityMoveParticlesAsTimePasses) {
    const auto system = AddSystem();
    system->gravityModifier = 1;
    system->simulationSpeed = 2;
    system->Emit(1);
    world.StepFor(0.5f);
    // One second of simulation: v = -9.81, and a fall of about 4.9 in steps of a frame.
    const Particle particle = system->Particles()[0];
    EXPECT_NEAR(particle.velocity.y, -9.81f, 0.01f);
    EXPECT_NEAR(particle.position.y, -4.9f, 0.2f);
    // The lifetime also runs at double speed: the default of 5, less one simulated second.
    EXPECT_NEAR(particle.remainingLifetime, 4, 0.01f);
}

TEST_F(ParticleSystemTest, ParticlesCanBeReadChangedAndWrittenBack) {
    const auto system = AddSystem();
    system->SetStartRotationMultiplier(1.5f);
    system->Emit(3);
    std::vector<Particle> particles;
    ASSERT_EQ(system->GetParticles(particles), 3);
    EXPECT_EQ(particles[0].rotation, 1.5f);
    for (Particle& particle : particles) particle.position = {1, 2, 3};
    // The count limits what is written back: two of the three are taken and the third particle
    // disappears.
    system->SetParticles(particles, 2);
    ASSERT_EQ(system->ParticleCount(), 2);
    EXPECT_THAT(system->Particles()[1].position, IsNear({1, 2, 3}));
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnAsSquaresFacingTheCamera) {
    const auto camera = SceneObject::Create("Eye")->Add<Camera>();
    camera->GetTransform()->SetEuler({0, 30, 0});
    // The camera is turned by 30 degrees. A square lying along the world axes would look about 15
    // pixels wide for 17.3 high, which the tolerance below rejects.
    const auto system = AddSystem(camera->GetTransform()->Forward() * 5);
    system->startColor = Color::Red;
    system->Emit(1);
    const Image image = Draw();
    // One unit across at five ahead, where the 100 pixels see 2 × 5 × tan 30° units.
    const Rect drawn = BoundsOfPixels(image, Color::Red, 0.1f);
    EXPECT_NEAR(drawn.height, 100 / (10 * std::tan(30 * 0.0174533f)), 1.5f);
    EXPECT_NEAR(drawn.width, drawn.height, 2) << "square, so facing the camera";
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAMovingEmitter) {
    AddPixelCamera();
    for (const auto space : {ParticleSpace::Local, ParticleSpace::World}) {
        const auto system = AddSystem({50, 50, 0});
        system->simulationSpace = space;
        system->startSize = 20;
        system->startColor = Color::Green;
        system->Emit(1);
        // Moved after the emission, with one unit to a pixel: a local particle goes along to 150,
        // a world one stays at 50.
        system->GetTransform()->SetPosition({150, 50, 0});
        const Rect drawn = BoundsOfPixels(Draw(), Color::Green, 0.1f);
        EXPECT_NEAR(drawn.x + drawn.width / 2, space == ParticleSpace::World ? 50 : 150, 1);
        // Gone before the next pass, whose green bounds would otherwise take in this particle too.
        DestroyNow(system->Owner());
    }
}

TEST_F(ParticleSystemTest, ShowingItsObjectAgainReplaysTheEffectFromTheStart) {
    const auto system = AddSystem();
    system->emissionRate = 60;
    world.StepFor(0.5f);
    // About 30 particles are alive here; hiding and showing must drop them and set the time back
    // to zero.
    system->Owner()->SetActive(false);
    system->Owner()->SetActive(true);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_EQ(system->Time(), 0);
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, AnEffectTemplateEmitsAsItsFileSays) {
    world.AddToPackage("Resources/Effects/Sparks.template", R"({"components": [
        {"type": "ParticleSystem", "emissionRate": 100, "MaxParticles": 20, "simulationSpeed": 0.5},
        {"type": "ParticleSystemRenderer"}]})");
    const auto effect = BuiltIn::Load<SceneObject>("Effects/Sparks")->Clone();
    world.StepFor(0.1f);
    const auto system = effect->Get<ParticleSystem>();
    EXPECT_EQ(system->MaxParticles(), 20);
    EXPECT_NEAR(system->ParticleCount(), 5, 1) << "a tenth of a second at half speed";
    // By now 1.1 s × 0.5 × 100 = 55 would have been emitted, so the limit of 20 holds the count.
    world.StepFor(1);
    EXPECT_EQ(system->ParticleCount(), 20);
}

}  // namespace
