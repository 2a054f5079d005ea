/*
 * Wraps the engine's touch, ray and navigation queries in forms that a script can call. Optional
 * results are flattened: a missing point becomes the zero vector and a missing hit an empty one,
 * with a bool where the caller needs to tell. Screen positions become rays through the interface
 * camera, except where a camera is passed in. Some list getters fill a member and return a
 * reference to it, so their result lasts only until the next call of the same getter.
 */
#include "camera/PhysicHelper.h"

#include "engine/meta/Type.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/physics/Collider.h"
#include "engine/ui/input/InterfaceCamera.h"
#include "host/GfxUtils.h"

using vantor::Physics;
using vantor::Ray;
using vantor::RayHit;

// Builds a new array, so unlike the two lists below the result stays valid after later calls.
vantor::Array<vantor::Touch> PhysicHelper::GetTouchs() const {
    const auto touches = vantor::Input::Touches();
    return {touches.begin(), touches.end()};
}

// Keeps the order of Input::Touches, as GetTouchPhases does, so within one frame the same index in
// both lists means the same finger.
std::vector<vantor::Vector3>& PhysicHelper::GetTouchPoss() {
    tempTouchPoslist.clear();
    for (const vantor::Touch& touch : vantor::Input::Touches())
        tempTouchPoslist.push_back(WithZ(touch.position));
    return tempTouchPoslist;
}

std::vector<vantor::TouchPhase>& PhysicHelper::GetTouchPhases() {
    temp_TouchPhases.clear();
    for (const vantor::Touch& touch : vantor::Input::Touches()) temp_TouchPhases.push_back(touch.phase);
    return temp_TouchPhases;
}

bool PhysicHelper::GetMouseButtonDown(int button) const {
    constexpr vantor::Key kButtons[] = {vantor::Key::MouseLeft, vantor::Key::MouseRight,
                                        vantor::Key::MouseMiddle};
    // Buttons are 0 for left, 1 for right and 2 for middle; any other number gives false instead
    // of reading past the table.
    if (button < 0 || button >= static_cast<int>(std::size(kButtons))) return false;
    return vantor::Input::WasPressed(kButtons[button]);
}

// Without an interface camera this returns a default ray, which is no usable direction; RaycastAll
// therefore tests for the camera before casting.
Ray PhysicHelper::GetScreenPoint2Ray(Vector3 screenPosition) const {
    const auto camera = vantor::InterfaceCamera::MainCamera();
    return camera ? camera->RayThrough(screenPosition.XY()) : Ray{};
}

vantor::Array<RayHit> PhysicHelper::RaycastAllOfRay(Ray through) const {
    std::vector<RayHit> hits;
    Physics::CastRayAll(through, Physics::kEndless, Physics::kUsualLayers, hits);
    return hits;
}

vantor::Array<RayHit> PhysicHelper::RaycastAll(Vector3 screenPosition) const {
    if (!vantor::InterfaceCamera::MainCamera()) return {};
    return RaycastAllOfRay(GetScreenPoint2Ray(screenPosition));
}

std::vector<RayHit> PhysicHelper::GetRayHitsByCameraAndPos(vantor::Ref<vantor::Camera> camera,
                                                           Vector3 screenPosition) const {
    // Uses the caller's camera, so scene objects can be picked through a view other than the
    // interface's.
    if (!camera) return {};
    return RaycastAllOfRay(camera->RayThrough(screenPosition.XY()));
}

std::vector<vantor::Ref<vantor::SceneObject>>& PhysicHelper::GetGameObjectsByRayCastPos(
    Vector3 screenPosition) {
    m_TempGetGameObjects.clear();
    // Adds one entry per hit, so an object with two colliders on the ray is listed twice.
    for (const RayHit& hit : RaycastAll(screenPosition))
        m_TempGetGameObjects.push_back(hit.collider->Owner());
    return m_TempGetGameObjects;
}

bool PhysicHelper::PhysicCast(Vector3 from, Vector3 to, RayHit& hit, int mask) const {
    const auto found = Physics::CastLine(from, to, mask);
    // Written on a miss too, so the caller does not go on with the data of an earlier hit.
    hit = found.value_or(RayHit{});
    return found.has_value();
}

bool PhysicHelper::PhysicsRayCast(Ray through, float maxDistance, int mask) const {
    return Physics::CastRay(through, maxDistance, mask).has_value();
}

// Returns the zero vector when nothing is hit, which is what GetOrgPosition tests for. The ray
// cast is left in the `ray` member.
vantor::Vector3 PhysicHelper::PhysicsRayCastPoint(Vector3 origin, Vector3 direction, float maxDistance,
                                                  int mask) {
    ray = {origin, direction};
    const auto hit = Physics::CastRay(ray, maxDistance, mask);
    return hit ? hit->point : Vector3::Zero;
}

vantor::Vector3 PhysicHelper::SamplePosition(Vector3 position, float maxDistance, int areaMask) const {
    // The zero vector stands for no navigable point within maxDistance.
    return vantor::NavigationMesh::SamplePosition(position, maxDistance, areaMask).value_or(Vector3::Zero);
}

// Finds the ground height below `origin`, then samples the navigation height at the x and z of
// orgPosition. With the ground hit at y 12 and orgPosition (3, 0, 4), the sample is taken at (3,
// 12, 4) and the result is (3, sampled height, 4); the y of orgPosition is not used. A missed
// ground ray gives the zero vector.
vantor::Vector3 PhysicHelper::GetOrgPosition(Vector3 origin, Vector3 orgPosition, float dis, int mask) {
    const Vector3 hit = PhysicsRayCastPoint(origin, Vector3::Down, dis, mask);
    if (hit == Vector3::Zero) return Vector3::Zero;
    return {orgPosition.x, GetNavSampleHeight({orgPosition.x, hit.y, orgPosition.z}), orgPosition.z};
}

float PhysicHelper::GetNavSampleHeight(Vector3 position) const {
    return GfxUtils::GetNavSampleHeight(position);
}

void PhysicHelper::Describe(vantor::Type<PhysicHelper>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, GetTouchCount, GetTouchs, GetTouchPoss, GetTouchPhases, GetInputMousePostion,
                   GetMouseButtonDown, GetScreenPoint2Ray, GetRayHitsByCameraAndPos,
                   GetGameObjectsByRayCastPos, SamplePosition, GetNavSampleHeight, tempTouchPoslist,
                   temp_TouchPhases, m_TempGetGameObjects);
    // Overloads share a script name and differ in their parameters: RaycastAll takes a screen
    // position or a ray, and PhysicsRayCast gives a bool for a ray but a point for an origin and
    // direction.
    type.Member("RaycastAll", &PhysicHelper::RaycastAll, "screenPosition");
    type.Member("RaycastAll", &PhysicHelper::RaycastAllOfRay, "ray");
    type.Member("PhysicCast", &PhysicHelper::PhysicCast, "from, to, hit, mask");
    type.Member("PhysicsRayCast", &PhysicHelper::PhysicsRayCast, "ray, maxDistance, mask");
    type.Member("PhysicsRayCast", &PhysicHelper::PhysicsRayCastPoint, "origin, direction, maxDistance, mask");
    type.Member("GetOrgPosition", &PhysicHelper::GetOrgPosition, "origin, orgPosition, dis, mask");
}

VANTOR_TYPE(PhysicHelper);
