#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

/// Turns the particles of the system on its object with its parent's yaw, plus `startRotation` radians.
class ParticleRotation : public vantor::Component {
public:
    static void Describe(vantor::Type<ParticleRotation>& type);

    vantor::Ref<vantor::SceneObject> parent;
    bool needUpdate = false;  ///< Every frame rather than only when enabled.
    int startRotation = 0;    ///< Radians, a whole number of them.
    vantor::Ref<vantor::ParticleSystem> _particleSystem;

private:
    void OnWake() override;
    void OnEnable() override { Apply(); }
    void OnFrame() override;
    void Apply();
};

/// Draws the live particles of the system on its object a fraction `speed` of the way to a target every
/// frame. The buffer is sized once, when it wakes. Main thread.
class ParticleTarget : public vantor::Component {
public:
    static void Describe(vantor::Type<ParticleTarget>& type);

    vantor::Ref<vantor::Transform> targetTransform;
    float speed = 0;                 ///< Fraction per frame.
    vantor::Vector3 targetPosition;  ///< The target's origin in this object's space, from waking.
    vantor::Ref<vantor::ParticleSystem> particleSys;
    std::vector<vantor::Particle> particles;

private:
    void OnWake() override;
    void OnFrame() override;
};
