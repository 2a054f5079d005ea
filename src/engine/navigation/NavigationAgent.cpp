/*
 * Moves an object along the corners of a navigation path, a little each frame. SetDestination
 * stores the path and the index of the next corner, OnFrame walks and turns towards it, and
 * ResetPath ends the walk. Having corners in `m_path` is what counts as having a path, so the
 * corners and `m_nextCorner` must change together.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/base/Clock.h"
#include "engine/math/Quaternion.h"
#include "engine/meta/Type.h"
#include "engine/scene/Transform.h"

namespace vantor {

bool NavigationAgent::CalculatePath(Vector3 target, NavigationPath& path) const {
    return NavigationMesh::CalculatePath(GetTransform()->Position(), target, areaMask, path);
}

bool NavigationAgent::SetDestination(Vector3 target) {
    // Remembered even when no way is found.
    m_destination = target;
    m_nextCorner = 0;
    if (!CalculatePath(target, m_path)) {
        m_path.ClearCorners();
        return false;
    }
    // The first corner is where it stands.
    if (!m_path.corners.empty()) m_nextCorner = 1;
    return true;
}

void NavigationAgent::ResetPath() {
    m_path.ClearCorners();
    m_nextCorner = 0;
    m_velocity = {};
}

bool NavigationAgent::Warp(Vector3 position) {
    const auto onMesh = NavigationMesh::SamplePosition(position, 2, areaMask);
    // Leaves the object and its current path untouched when no mesh point lies within 2 units.
    if (!onMesh) return false;
    ResetPath();
    GetTransform()->SetPosition(*onMesh);
    return true;
}

float NavigationAgent::RemainingDistance() const {
    if (!HasPath()) return 0;
    Vector3 from = GetTransform()->Position();
    float length = 0;
    // Sums the legs still ahead from the present position: with corners 3 and then 4 units further
    // on, the result is 7. The stopping distance is not taken off.
    for (size_t i = m_nextCorner; i < m_path.corners.size(); ++i) {
        length += Distance(from, m_path.corners[i]);
        from = m_path.corners[i];
    }
    return length;
}

void NavigationAgent::OnFrame() {
    m_velocity = {};
    if (!HasPath()) return;
    const Ref<Transform> transform = GetTransform();
    Vector3 position = transform->Position();
    float budget = speed * Clock::Delta();
    Vector3 heading;
    // One frame may pass several corners: with a budget of 1 and a corner 0.4 away, 0.6 is left
    // for the next leg.
    while (m_nextCorner < m_path.corners.size() && budget > 0) {
        const Vector3 corner = m_path.corners[m_nextCorner];
        const bool isLast = m_nextCorner + 1 == m_path.corners.size();
        // Negative when already within the stopping distance; the clamp to zero below then keeps
        // the agent from stepping backwards.
        const float reach = Distance(position, corner) - (isLast ? stoppingDistance : 0);
        heading = (corner - position).Normalized();
        if (reach > budget) {
            position = position + heading * budget;
            budget = 0;
            break;
        }
        position = position + heading * std::max(reach, 0.0f);
        budget -= std::max(reach, 0.0f);
        ++m_nextCorner;
    }
    // Must come before SetPosition, since it needs the old position. The test avoids dividing by
    // zero when no game time passes.
    if (Clock::Delta() > 0) m_velocity = (position - transform->Position()) / Clock::Delta();
    transform->SetPosition(position);

    // Dropping the height keeps the object upright on slopes.
    const Vector3 flat{heading.x, 0, heading.z};
    if (flat.SquaredLength() > kTinyLength * kTinyLength) {
        const Quaternion facing = Quaternion::LookAlong(flat);
        const float turn = Angle(transform->Rotation(), facing);
        // The share of the turn allowed this frame: 720 degrees per second over 0.02 seconds is
        // 14.4, or 0.16 of a 90 degree turn.
        const float step = turn > 0 ? Clamp01(angularSpeed * Clock::Delta() / turn) : 1;
        transform->SetRotation(Slerp(transform->Rotation(), facing, step));
    }
    // Arriving also clears the velocity set above, but keeps the destination.
    if (m_nextCorner >= m_path.corners.size()) ResetPath();
}

void NavigationAgent::Describe(Type<NavigationAgent>& type) {
    VANTOR_MEMBERS(type, speed, angularSpeed, stoppingDistance, areaMask, obstacleAvoidance, CalculatePath,
                   SetDestination, ResetPath, Warp);
    VANTOR_GETTERS(type, HasPath, Destination, RemainingDistance, Velocity);
}

VANTOR_TYPE(NavigationAgent);

}  // namespace vantor
