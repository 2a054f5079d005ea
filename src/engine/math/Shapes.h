#pragma once

#include <algorithm>

#include "engine/math/Matrix4.h"

namespace vantor {

/// A rectangle by its least corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 min, max;

    static constexpr Bounds Around(Vector3 center, Vector3 size) {
        return {center - size / 2, center + size / 2};
    }

    constexpr Vector3 Center() const { return (min + max) / 2; }
    constexpr Vector3 Size() const { return max - min; }
    /// The least box that holds this one and `point`.
    constexpr Bounds Including(Vector3 point) const {
        return {{std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)},
                {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)}};
    }
    /// The least box that holds this one after a move, turn and scaling.
    Bounds MappedBy(const Matrix4& matrix) const {
        const Vector3 size = Size();
        return Around(matrix.MapPoint(Center()),
                      Abs(matrix.c0.XYZ() * size.x) + Abs(matrix.c1.XYZ() * size.y) + Abs(matrix.c2.XYZ() * size.z));
    }
    constexpr bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward;  ///< Of length 1.

    constexpr Vector3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace vantor
