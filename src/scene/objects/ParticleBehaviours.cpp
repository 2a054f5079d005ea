/*
 * Two behaviours adjust the particle system found on their own object at waking, and do nothing
 * without one. One derives the start rotation from another object's yaw; the other reads the live
 * particles into a buffer, moves them and writes them back each frame.
 */
#include "scene/objects/ParticleBehaviours.h"

#include "engine/meta/Type.h"

using vantor::Ref;

void ParticleRotation::OnWake() {
    _particleSystem = Owner()->Get<vantor::ParticleSystem>();
}

void ParticleRotation::OnFrame() {
    if (needUpdate) Apply();
}

void ParticleRotation::Apply() {
    if (!_particleSystem || !parent) return;
    constexpr float kRadiansPerDegree = 0.017453292f;
    const float yaw = parent->GetTransform()->Euler().y;
    // The yaw is converted from degrees first: a yaw of 90 with `startRotation` 1 gives about
    // 1.571 + 1 = 2.571.
    _particleSystem->SetStartRotationMultiplier(yaw * kRadiansPerDegree + static_cast<float>(startRotation));
}

void ParticleRotation::Describe(vantor::Type<ParticleRotation>& type) {
    VANTOR_MEMBERS(type, parent, needUpdate, startRotation, _particleSystem);
}

void ParticleTarget::OnWake() {
    particleSys = Owner()->Get<vantor::ParticleSystem>();
    if (!particleSys) return;
    particles.resize(particleSys->MaxParticles());
    // Converted once, so later movement of the target does not change where the particles go.
    if (targetTransform) targetPosition = GetTransform()->PointToLocal(targetTransform->Position());
}

void ParticleTarget::OnFrame() {
    if (!targetTransform || !particleSys) return;
    const int count = particleSys->GetParticles(particles);
    for (int i = 0; i < count; ++i) {
        // With `speed` 0.25, a particle 8 units away is 6 away after one frame and 4.5 after two.
        particles[i].position = vantor::Lerp(particles[i].position, targetPosition, speed);
    }
    particleSys->SetParticles(particles, count);
}

void ParticleTarget::Describe(vantor::Type<ParticleTarget>& type) {
    VANTOR_MEMBERS(type, targetTransform, speed, targetPosition, particleSys, particles);
}

VANTOR_TYPE(ParticleRotation);
VANTOR_TYPE(ParticleTarget);
