#pragma once

#include <array>

#include "engine/math/Matrix4.h"
#include "engine/math/Shapes.h"

namespace vantor {

/// The space that a matrix from world to clip space maps into its cube.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip) {
        for (int axis = 0; axis < 3; ++axis) {
            m_sides[2 * axis] = worldToClip.Row(3) + worldToClip.Row(axis);
            m_sides[2 * axis + 1] = worldToClip.Row(3) - worldToClip.Row(axis);
        }
    }

    /// Whether some of the box may lie inside.
    bool Touches(const Bounds& bounds) const {
        const Vector3 center = bounds.Center(), half = bounds.Size() / 2;
        for (const Vector4 side : m_sides) {
            if (Dot(side, WithW(center, 1)) + Dot(Abs(side.XYZ()), half) < 0) return false;
        }
        return true;
    }

private:
    std::array<Vector4, 6> m_sides;  ///< Planes that face inwards.
};

}  // namespace vantor
