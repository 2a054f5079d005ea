#pragma once

#include "engine/math/Quaternion.h"

#include "engine/scene/Transform.h"

namespace camera_math {

/// The transform's rotation in the world. Of an object without a parent that is its own, which needs no
/// matrix worked out after each move, as the cameras' steps move theirs several times.
inline vantor::Quaternion RotationOf(const vantor::Transform& pose) {
    return pose.Parent() ? pose.Rotation() : pose.LocalRotation();
}

/// Between two vectors by direction and length together, so that a point swings round the origin.
inline vantor::Vector3 SlerpVector(vantor::Vector3 a, vantor::Vector3 b, float t) {
    using vantor::Vector3;
    t = vantor::Clamp01(t);
    const float lengthA = a.Length(), lengthB = b.Length();
    if (lengthA <= vantor::kTinyLength || lengthB <= vantor::kTinyLength) return Lerp(a, b, t);
    const Vector3 from = a / lengthA, to = b / lengthB;
    const float angle = Angle(from, to);
    if (angle < 1e-3f) return Lerp(a, b, t);
    Vector3 axis = Cross(from, to);
    if (axis.Length() <= vantor::kTinyLength) {
        // Opposite directions: any axis across them will do.
        axis = Cross(from, std::abs(from.y) < 0.9f ? Vector3::Up : Vector3::Right);
    }
    const Vector3 direction = vantor::Quaternion::AroundAxis(axis.Normalized(), angle * t) * from;
    return direction * vantor::Lerp(lengthA, lengthB, t);
}

}  // namespace camera_math
