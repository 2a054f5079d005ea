#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/meta/Ref.h"

namespace vantor {

class Collider;

/// Where a ray enters a collider, in world space.
struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// One line of Physics::CastLines, with what it hit.
struct LineCast {
    Vector3 from, to;
    std::optional<RayHit> hit;
};

/// Finds the running colliders that lie on a ray, among those whose object's layer is in `mask`. A ray
/// that starts inside a collider does not hit it, and a mesh is hit only from the front. A cast sees
/// every change made before it, and allocates nothing. Main thread only.
class Physics {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();
    /// Every layer but 2, which is for things that rays pass through.
    static constexpr int kUsualLayers = ~(1 << 2);

    /// The nearest hit. The ray's direction may have any length; without one nothing is hit.
    static std::optional<RayHit> CastRay(Ray ray, float reach = kEndless, int mask = kUsualLayers);
    static std::optional<RayHit> CastLine(Vector3 from, Vector3 to, int mask = kUsualLayers);
    /// Casts each line as CastLine does, with one search for all of them: quicker for lines that lie close
    /// together, such as those from the corners of a view.
    static void CastLines(std::span<LineCast> lines, int mask = kUsualLayers);
    /// Fills `hits` with one hit for each collider, the nearest first.
    static void CastRayAll(Ray ray, float reach, int mask, std::vector<RayHit>& hits);
};

}  // namespace vantor
