#pragma once

#include "engine/math/Quaternion.h"

namespace vantor {

/// A 4x4 matrix for column vectors, stored by columns as OpenGL takes it. The default is the identity.
struct Matrix4 {
    Vector4 c0{1, 0, 0, 0}, c1{0, 1, 0, 0}, c2{0, 0, 1, 0}, c3{0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Matrix4 FromPose(Vector3 position, Quaternion rotation, Vector3 scale);

    float& At(int row, int column);
    float At(int row, int column) const { return const_cast<Matrix4*>(this)->At(row, column); }
    Vector4 Row(int row) const { return {At(row, 0), At(row, 1), At(row, 2), At(row, 3)}; }
    const float* Data() const { return &c0.x; }

    /// All zero when there is no inverse.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const { return {Row(0), Row(1), Row(2), Row(3)}; }
    /// Whether it turns shapes into their mirror images.
    constexpr bool Mirrors() const { return Dot(Cross(c0.XYZ(), c1.XYZ()), c2.XYZ()) < 0; }

    constexpr Vector3 MapPoint(Vector3 point) const { return (*this * WithW(point, 1)).XYZ(); }
    constexpr Vector3 MapVector(Vector3 vector) const { return (*this * WithW(vector, 0)).XYZ(); }
    /// MapPoint with the perspective division.
    constexpr Vector3 Project(Vector3 point) const {
        const Vector4 mapped = *this * WithW(point, 1);
        return mapped.w == 0 ? Vector3::Zero : mapped.XYZ() / mapped.w;
    }

    constexpr Vector4 operator*(Vector4 v) const { return c0 * v.x + c1 * v.y + c2 * v.z + c3 * v.w; }
    /// `other` first, then this.
    constexpr Matrix4 operator*(const Matrix4& other) const {
        return {*this * other.c0, *this * other.c1, *this * other.c2, *this * other.c3};
    }
    constexpr bool operator==(const Matrix4&) const = default;
};

}  // namespace vantor
