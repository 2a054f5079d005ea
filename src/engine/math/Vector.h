/*
 * Provides vectors of two, three and four floats as plain values, zero unless initialised. Their
 * operators work component by component and return new vectors, and the compound assignments are
 * built on those operators. Products, interpolation and distances are free functions overloaded by
 * vector size, so calls look alike for each size. What rests on std::sqrt or std::abs is not
 * constexpr and cannot serve in constant expressions.
 */
#pragma once

#include "engine/math/Scalar.h"

// Axes are left-handed: x right, y up, z forward. Equality is exact.
namespace vantor {

/// A vector shorter than this has no direction.
inline constexpr float kTinyLength = 1e-5f;

struct Vector2 {
    float x = 0, y = 0;

    // The struct is still incomplete here, so its constants can only be declared; the definitions
    // after it make them constexpr.
    static const Vector2 Zero, One;

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Of length 1, or zero when there is no direction.
    Vector2 Normalized() const { return Length() > kTinyLength ? *this / Length() : Vector2{}; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // A zero divisor gives infinities or NaN, so Normalized tests the length before it divides.
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    // A NaN component makes a vector unequal even to itself, while 0 and -0 count as equal.
    constexpr bool operator==(const Vector2&) const = default;
};

inline constexpr Vector2 Vector2::Zero{0, 0}, Vector2::One{1, 1};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    static const Vector3 Zero, One, Up, Down, Left, Right, Forward, Back;

    constexpr Vector2 XY() const { return {x, y}; }
    // Spares the square root where lengths are only compared, but the limit must be squared too:
    // (3, 4, 0) gives 25 for a length of 5.
    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Of length 1, or zero when there is no direction.
    Vector3 Normalized() const { return Length() > kTinyLength ? *this / Length() : Vector3{}; }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vector3&) const = default;
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0}, Vector3::One{1, 1, 1}, Vector3::Up{0, 1, 0},
    Vector3::Down{0, -1, 0}, Vector3::Left{-1, 0, 0}, Vector3::Right{1, 0, 0}, Vector3::Forward{0, 0, 1},
    Vector3::Back{0, 0, -1};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    // Drops w without dividing by it.
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4 operator*(float factor) const {
        return {x * factor, y * factor, z * factor, w * factor};
    }
    constexpr bool operator==(const Vector4&) const = default;
};

// Lets the factor stand first, as SmoothDamp writes `omega * offset`.
constexpr Vector2 operator*(float factor, Vector2 v) {
    return v * factor;
}
constexpr Vector3 operator*(float factor, Vector3 v) {
    return v * factor;
}

constexpr Vector3 WithZ(Vector2 v, float z = 0) {
    return {v.x, v.y, z};
}
// In homogeneous coordinates w is 0 for a direction, which a translation leaves alone, and 1 for a
// point.
constexpr Vector4 WithW(Vector3 v, float w = 0) {
    return {v.x, v.y, v.z, w};
}

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive while the angle between the two is under 90 degrees and negative beyond it; SmoothDamp
// uses that sign to notice an overshoot.
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Cross(Right, Up) is (0, 0, 1), which is Forward. Swapping the arguments flips the sign, and
// parallel vectors give zero.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// Component by component.
constexpr Vector2 Scaled(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector3 Scaled(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// Bounds::MappedBy adds three of these, so that axes turned to the negative side still widen the
// box.
inline Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}
inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
// A `t` of 3 gives the same as 1. The end is computed as a + (b - a), so rounding may leave it
// slightly off `b`.
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// The angle between two directions, in degrees from 0 to 180; 0 when one of them is zero.
float Angle(Vector3 a, Vector3 b);
// From (0, 0, 0) towards (3, 4, 0) with a `mostStep` of 1 this gives (0.6, 0.8, 0). Within
// `mostStep` it returns the target itself, so repeated calls do arrive.
Vector3 MoveTowards(Vector3 current, Vector3 target, float mostStep);
// A `delta` of 0 or less returns `current` and leaves `velocity` as it was. A `smoothTime` under
// 1e-4 counts as 1e-4, which keeps the division finite.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float delta);

}  // namespace vantor
