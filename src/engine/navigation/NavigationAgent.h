#pragma once

#include "engine/navigation/NavigationMesh.h"

namespace vantor {

/// Walks its object over the navigation mesh to a destination, along the corners of a path, turning to
/// face the way it goes. Speeds are world units and degrees per second of game time.
class NavigationAgent : public Component {
public:
    static void Describe(Type<NavigationAgent>& type);

    float speed = 3.5f;
    float angularSpeed = 720;
    float stoppingDistance = 0;
    int areaMask = NavigationMesh::kAllAreas;
    /// Whether it steers round others; agents here do not meet, so it only records the wish.
    bool obstacleAvoidance = true;

    /// A path from where it stands; false when there is none. It need not be running.
    bool CalculatePath(Vector3 target, NavigationPath& path) const;
    /// Sets off for `target`. False, standing still, when there is no way there.
    bool SetDestination(Vector3 target);
    void ResetPath();
    /// Puts it at the nearest point of the mesh within a few units; false when there is none.
    bool Warp(Vector3 position);

    bool HasPath() const { return !m_path.corners.empty(); }
    const NavigationPath& Path() const { return m_path; }
    Vector3 Destination() const { return m_destination; }
    float RemainingDistance() const;
    Vector3 Velocity() const { return m_velocity; }

private:
    void OnFrame() override;
    void OnDisable() override { m_velocity = {}; }

    NavigationPath m_path;
    size_t m_nextCorner = 0;
    Vector3 m_destination;
    Vector3 m_velocity;
};

}  // namespace vantor
