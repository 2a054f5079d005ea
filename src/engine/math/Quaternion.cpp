#include "engine/math/Quaternion.h"

namespace vantor {
namespace {

Quaternion Blend(Quaternion a, float shareOfA, Quaternion b, float shareOfB) {
    if (Dot(a, b) < 0) shareOfB = -shareOfB;
    return Quaternion{a.x * shareOfA + b.x * shareOfB, a.y * shareOfA + b.y * shareOfB,
                      a.z * shareOfA + b.z * shareOfB, a.w * shareOfA + b.w * shareOfB}
        .Normalized();
}

/// The rotation whose three axes are given.
Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    // Starting from the largest component keeps the normalisation well conditioned.
    if (const float trace = right.x + up.y + forward.z; trace > 0) {
        return Quaternion{up.z - forward.y, forward.x - right.z, right.y - up.x, 1 + trace}.Normalized();
    }
    if (right.x >= up.y && right.x >= forward.z) {
        return Quaternion{1 + right.x - up.y - forward.z, right.y + up.x, right.z + forward.x,
                          up.z - forward.y}
            .Normalized();
    }
    if (up.y > forward.z) {
        return Quaternion{right.y + up.x, 1 + up.y - right.x - forward.z, up.z + forward.y,
                          forward.x - right.z}
            .Normalized();
    }
    return Quaternion{right.z + forward.x, up.z + forward.y, 1 + forward.z - right.x - up.y, right.y - up.x}
        .Normalized();
}

float ToTurnDegrees(float radians) {
    const float degrees = radians * kDegreesPerRadian;
    // Rounding noise just below zero would otherwise read as almost a full turn.
    if (degrees > -1e-4f) return degrees > 0 ? degrees : 0;
    return degrees + 360;
}

}  // namespace

Quaternion Quaternion::FromEuler(float pitch, float yaw, float roll) {
    return AroundAxis(Vector3::Up, yaw) * AroundAxis(Vector3::Right, pitch) *
           AroundAxis(Vector3::Forward, roll);
}

Quaternion Quaternion::AroundAxis(Vector3 axis, float degrees) {
    axis = axis.Normalized();
    if (axis == Vector3::Zero) return Identity;
    const float half = degrees * kRadiansPerDegree / 2;
    axis *= std::sin(half);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quaternion Quaternion::LookAlong(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    const Vector3 right = Cross(up.Normalized(), forward).Normalized();
    if (right == Vector3::Zero) return Between(Vector3::Forward, forward);
    return FromAxes(right, Cross(forward, right), forward);
}

Quaternion Quaternion::Between(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = Dot(from, to);
    if (cosine < -0.999999f) {
        return AroundAxis(Cross(from, std::abs(from.x) < 0.9f ? Vector3::Right : Vector3::Up), 180);
    }
    const Vector3 axis = Cross(from, to);
    return Quaternion{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Vector3 Quaternion::Euler() const {
    const Quaternion unit = Normalized();
    const Vector3 right = unit * Vector3::Right;
    const Vector3 forward = unit * Vector3::Forward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = ToTurnDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about one axis; yaw takes it all.
    if (level < 1e-4f) return {pitch, ToTurnDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToTurnDegrees(std::atan2(forward.x, forward.z)),
            ToTurnDegrees(std::atan2(right.y, (unit * Vector3::Up).y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (!(length > 1e-12f)) return Identity;
    return {x / length, y / length, z / length, w / length};
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * kDegreesPerRadian;
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    const float cosine = std::abs(Dot(a, b));
    if (cosine > 0.9999f) return Lerp(a, b, t);
    t = Clamp01(t);
    const float arc = std::acos(cosine);
    return Blend(a, std::sin(arc * (1 - t)), b, std::sin(arc * t));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    return Blend(a, 1 - t, b, t);
}

}  // namespace vantor
