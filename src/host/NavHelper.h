#pragma once

#include "engine/math/Vector.h"
#include "engine/meta/Ref.h"

namespace vantor {
class NavigationAgent;
}

/// Vector helpers for the script's movement code.
class NavHelper {
public:
    using Vector3 = vantor::Vector3;

    /// The height of the nearest point of the navigation mesh within 200 units, or the point's own.
    float GetNavSampleHeight(Vector3 point) const;
    /// 0 when the agent finds a whole way to `point` with at least one corner, else `fallback`. It turns the
    /// agent's obstacle avoidance off for good, and enables it only for the search.
    float CalcSearchDistanceOnLand(vantor::Ref<vantor::NavigationAgent> agent, Vector3 point,
                                   float fallback) const;

    Vector3 GetNewV3(float x, float y, float z) const { return {x, y, z}; }
    Vector3 GetVector3Zero() const { return Vector3::Zero; }
    Vector3 GetVector3Up() const { return Vector3::Up; }
    Vector3 GetVector3Back() const { return Vector3::Back; }
    Vector3 GetVector3One() const { return Vector3::One; }
    float GetVector3Distance(Vector3 a, Vector3 b) const { return Distance(a, b); }
    /// The direction from `b` to `a`.
    Vector3 GetVector3Normalized(Vector3 a, Vector3 b) const { return (a - b).Normalized(); }
    float GetVector3Dot(Vector3 a, Vector3 b) const { return Dot(a, b); }
    /// This frame's step of a damped approach.
    Vector3 GetVector3SmoothDamp(Vector3 current, Vector3 target, float smoothTime);

    Vector3 m_Speed{0.001f, 0.001f, 0.001f};  ///< The velocity of that approach.
};
