#pragma once

#include "engine/math/Vector.h"

namespace vantor {

/// A rotation. Angles are degrees.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quaternion Identity;

    /// Roll about z, then pitch about x (positive looks down), then yaw about y (positive turns from
    /// +z towards +x).
    static Quaternion FromEuler(float pitch, float yaw, float roll);
    static Quaternion FromEuler(Vector3 angles) { return FromEuler(angles.x, angles.y, angles.z); }
    static Quaternion AroundAxis(Vector3 axis, float degrees);
    /// Turns +z into `forward` and keeps +y as near to `up` as can be. No direction gives no rotation.
    static Quaternion LookAlong(Vector3 forward, Vector3 up = Vector3::Up);
    /// The shortest rotation that turns one direction into another.
    static Quaternion Between(Vector3 from, Vector3 to);

    /// Pitch, yaw and roll, each from 0 up to 360.
    Vector3 Euler() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    /// `other` first, then this.
    constexpr Quaternion operator*(Quaternion other) const {
        return {w * other.x + x * other.w + y * other.z - z * other.y,
                w * other.y + y * other.w + z * other.x - x * other.z,
                w * other.z + z * other.w + x * other.y - y * other.x,
                w * other.w - x * other.x - y * other.y - z * other.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    constexpr bool operator==(const Quaternion&) const = default;
};

inline constexpr Quaternion Quaternion::Identity{0, 0, 0, 1};

constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// The turn from one rotation to another, from 0 to 180.
float Angle(Quaternion a, Quaternion b);
/// Both take the short way and clamp `t`. Slerp turns at an even speed; Lerp is a normalised blend.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion Lerp(Quaternion a, Quaternion b, float t);

}  // namespace vantor
