/*
 * Works out the angle between two directions and approaches a target either by a step of bounded
 * length or as a damped spring whose velocity the caller carries along.
 */
#include "engine/math/Vector.h"

#include <algorithm>

namespace vantor {

float Angle(Vector3 a, Vector3 b) {
    // Both arguments of atan2 carry the same factor, the product of the two lengths, so neither
    // vector needs normalising. With a zero vector this is atan2(0, 0), which is 0.
    return std::atan2(Cross(a, b).Length(), Dot(a, b)) * kDegreesPerRadian;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float mostStep) {
    const float distance = Distance(current, target);
    // The test for 0 avoids a division by zero when `mostStep` is negative and the target is
    // already reached.
    if (distance == 0 || distance <= mostStep) return target;
    return current + (target - current) / distance * mostStep;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float delta) {
    if (delta <= 0) return current;

    // The exact solution of the damped spring, with a polynomial standing in for exp(-x).
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * delta;
    // With smoothTime 0.5 and delta 0.25, omega is 4 and x is 1, so decay is 1 / 2.715, close to
    // exp(-1).
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 offset = current - target;
    const Vector3 push = (velocity + omega * offset) * delta;
    const Vector3 next = target + (offset + push) * decay;
    velocity = (velocity - omega * push) * decay;

    // A new offset that points against the old one means an overshoot, so the step ends on the
    // target at rest.
    const bool hasPassedTarget = Dot(offset, next - target) < 0;
    if (!hasPassedTarget) return next;
    velocity = Vector3::Zero;
    return target;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
    if (delta <= 0) return current;

    // The vector form's arithmetic for one component, which the cameras call several times a frame.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * delta;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float offset = current - target;
    const float push = (velocity + omega * offset) * delta;
    const float next = target + (offset + push) * decay;
    velocity = (velocity - omega * push) * decay;

    const bool hasPassedTarget = offset * (next - target) < 0;
    if (!hasPassedTarget) return next;
    velocity = 0;
    return target;
}

}  // namespace vantor
