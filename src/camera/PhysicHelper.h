#pragma once

#include "engine/base/Array.h"
#include "engine/device/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

/// Touch, mouse, ray-cast and navigation-mesh queries for the script. The lists that it returns are its
/// own and are refilled by the next call of the same operation. "The interface camera" is the toolkit's
/// main camera; "all hits" are every hit of a ray, unlimited in length, on every layer but the one that
/// rays pass through. Main thread only.
class PhysicHelper {
public:
    using Vector3 = vantor::Vector3;

    static void Describe(vantor::Type<PhysicHelper>& type);

    int GetTouchCount() const { return vantor::Input::TouchCount(); }
    vantor::Array<vantor::Touch> GetTouchs() const;
    /// Screen pixels, z 0, in the touches' order.
    std::vector<Vector3>& GetTouchPoss();
    std::vector<vantor::TouchPhase>& GetTouchPhases();
    Vector3 GetInputMousePostion() const { return WithZ(vantor::Input::PointerPosition()); }
    /// Left 0, right 1, middle 2. On a phone the first finger on the screen is the left button.
    bool GetMouseButtonDown(int button) const;
    vantor::Ray GetScreenPoint2Ray(Vector3 screenPosition) const;
    vantor::Array<vantor::RayHit> RaycastAll(Vector3 screenPosition) const;
    vantor::Array<vantor::RayHit> RaycastAllOfRay(vantor::Ray ray) const;
    std::vector<vantor::RayHit> GetRayHitsByCameraAndPos(vantor::Ref<vantor::Camera> camera,
                                                         Vector3 screenPosition) const;
    std::vector<vantor::Ref<vantor::SceneObject>>& GetGameObjectsByRayCastPos(Vector3 screenPosition);
    bool PhysicCast(Vector3 from, Vector3 to, vantor::RayHit& hit, int mask) const;
    bool PhysicsRayCast(vantor::Ray ray, float maxDistance, int mask) const;
    /// The hit point, or zero when nothing is hit.
    Vector3 PhysicsRayCastPoint(Vector3 origin, Vector3 direction, float maxDistance, int mask);
    /// The nearest navigation-mesh point within the distance in those areas, or zero.
    Vector3 SamplePosition(Vector3 position, float maxDistance, int areaMask) const;
    Vector3 GetOrgPosition(Vector3 origin, Vector3 orgPosition, float dis, int mask);
    float GetNavSampleHeight(Vector3 position) const;

    std::vector<Vector3> tempTouchPoslist;
    std::vector<vantor::TouchPhase> temp_TouchPhases;
    std::vector<vantor::Ref<vantor::SceneObject>> m_TempGetGameObjects;
    vantor::Ray ray;
};
