/*
 * Checks two behaviours that steer a particle system on the same object: one pulls the live
 * particles towards a target, the other derives their start rotation from a parent's yaw. Both
 * tests take an inactive object from the fixture, set the behaviour's fields and then activate it,
 * since both behaviours compute their first values on being enabled.
 */
#include "scene/objects/ParticleBehaviours.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

/// A particle system of ten long-lived particles at its origin.
class ParticleBehavioursTest : public EngineTest {
protected:
    Ref<SceneObject> AddSwarm() {
        const auto object = SceneObject::Create("Swarm");
        object->SetActive(false);
        system = object->Add<ParticleSystem>();
        system->SetMaxParticles(10);
        // With a huge lifetime, no speed and no emission, particles come only from Emit, do not
        // expire and move only when a behaviour moves them.
        system->startLifetime = 1e6f;
        system->startSpeed = 0;
        system->emissionRate = 0;
        return object;
    }

    Ref<ParticleSystem> system;
};

TEST_F(ParticleBehavioursTest, ParticlesAreDrawnAFractionOfTheWayToTheTargetEachFrame) {
    const auto target = SceneObject::Create("Target");
    target->GetTransform()->SetPosition({0, 0, 10});
    const auto object = AddSwarm();
    object->GetTransform()->SetPosition({0, 0, 2});
    const auto pull = object->Add<ParticleTarget>();
    pull->targetTransform = target->GetTransform();
    pull->speed = 0.5f;
    object->SetActive(true);
    // The target is held relative to the system: world z 10 less the object's z 2 gives 8.
    EXPECT_THAT(pull->targetPosition, IsNear(Vector3{0, 0, 8}));
    EXPECT_EQ(pull->particles.size(), 10u);
    system->Emit(10);
    world.Step(2);
    // At speed 0.5 a frame covers half of what is left: 0 to 4, then 4 to 6 of the 8 units.
    for (const Particle& particle : system->Particles()) EXPECT_NEAR(particle.position.z, 6, 0.1f);
}

TEST_F(ParticleBehavioursTest, StartRotationFollowsTheParentsYawInRadians) {
    const auto parent = SceneObject::Create("Parent");
    parent->GetTransform()->SetEuler({0, 90, 0});
    const auto object = AddSwarm();
    const auto rotation = object->Add<ParticleRotation>();
    rotation->parent = parent;
    rotation->startRotation = 1;
    object->SetActive(true);
    // A yaw of 90 degrees is pi/2, about 1.571, which is added to the start rotation of 1.
    EXPECT_NEAR(system->StartRotationMultiplier(), 1 + 3.14159265f / 2, 1e-4f);
    parent->GetTransform()->SetEuler({0, 0, 0});
    world.Step();
    EXPECT_NEAR(system->StartRotationMultiplier(), 1 + 3.14159265f / 2, 1e-4f) << "only when enabled";
    rotation->needUpdate = true;
    world.Step();
    EXPECT_NEAR(system->StartRotationMultiplier(), 1, 1e-4f);
}

}  // namespace
