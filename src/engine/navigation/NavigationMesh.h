#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vantor {

enum class NavigationPathStatus { Complete, Partial, Invalid };

/// A way over the navigation mesh: its corners from the start to the end. Partial when the end could not
/// be reached, and then it leads to the nearest point that can.
struct NavigationPath {
    static void Describe(Type<NavigationPath>& type);

    NavigationPathStatus status = NavigationPathStatus::Invalid;
    std::vector<Vector3> corners;

    void ClearCorners() {
        corners.clear();
        status = NavigationPathStatus::Invalid;
    }
};

/// How a navigation mesh is baked. Distances are world units, the slope degrees.
struct NavigationBakeSettings {
    int layers = Layers::kAll;  ///< The layers whose colliders are walked on.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentClimb = 0.5f;
    float maxSlope = 45;
};

/// The one navigation mesh: the walkable surface of the box and mesh colliders of a scene, baked with
/// Recast and searched with Detour. Polygons all belong to area 0, so an area mask selects them when its
/// lowest bit is set. Main thread only.
class NavigationMesh {
public:
    static constexpr int kAllAreas = -1;

    /// Replaces the mesh with one baked from the colliders that stand now. An Error when they give no
    /// walkable surface; the former mesh then stays.
    static void Bake(const NavigationBakeSettings& settings = {});
    static void Clear();
    static bool IsBaked();

    /// The nearest point of the mesh within `maxDistance` of `position`; none when there is none.
    static std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance,
                                                 int areaMask = kAllAreas);
    /// Finds a way from one point to another, each first taken to the nearest point of the mesh. False,
    /// with an invalid path, when either lies off the mesh.
    static bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavigationPath& path);
    /// The length of a path's corners from `from` on.
    static float PathLength(Vector3 from, const NavigationPath& path);
};

/// Bakes the navigation mesh when its scene has built, from the colliders on its layers.
class NavigationBake : public Component {
public:
    static void Describe(Type<NavigationBake>& type);

    int layers = Layers::kAll;
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentClimb = 0.5f;
    float maxSlope = 45;
    float cellSize = 0.2f;

    void Bake();

private:
    void OnFirstFrame() override { Bake(); }
};

}  // namespace vantor
