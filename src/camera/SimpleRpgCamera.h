#pragma once

#include "engine/imaging/BlurEffect.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

/// The 3D follow camera of the rig (mode 0): an eased orbit rotation and distance around a focal point
/// that follows the target. It pulls in against `collisionLayers`, fades what stands between it and the
/// focal point, turns behind a target that keeps moving, and below a trigger distance switches to a near
/// view with a camera object of its own and a blur. Degrees, world units, seconds. Main thread only.
class SimpleRpgCamera : public vantor::Component {
public:
    static void Describe(vantor::Type<SimpleRpgCamera>& type);

    void SetTarget(vantor::Ref<vantor::Transform> t);
    /// After a dialogue: from 4 units the camera eases out to 8.
    void SetCamFakeDistanceWithOutChat();
    void Automagics();
    void RotateObjects();
    float angleX() const { return _angle.x; }
    void SetangleX(float value) { _angle.x = value; }
    float angleY() const { return _angle.y; }
    void SetangleY(float value) { _angle.y = vantor::Clamp(value, minAngle, maxAngle); }
    static bool Controllable() { return s_controllable; }
    static void SetControllable(bool value) { s_controllable = value; }

    int collisionLayers = 0;
    float collisionBuffer = 0.2f;
    int collisionAlphaLayers = 0;
    float collisionAlpha = 0.15f;
    float collisionFadeSpeed = 10;
    vantor::Ref<vantor::Transform> target;
    std::string targetTag;
    vantor::Vector3 targetOffset;
    bool smoothOffset = true;
    float smoothOffsetSpeed = 5;
    bool relativeOffset = true;
    bool useTargetAxis = false;
    bool smoothFollow = true;
    float smoothFollowSpeed = 8;
    vantor::Vector2 originRotation;
    float rotationSmoothing = 10;
    float minAngle = -85, maxAngle = 85;
    bool rotateObjects = false;
    std::vector<vantor::Ref<vantor::Transform>> objectsToRotate;
    bool autoAddTargetToRotate = false;
    float distance = 7, minDistance = 1, maxDistance = 15;
    float zoomSmoothing = 5;
    bool fadeObjects = false;
    float fadeDistance = 1;
    std::vector<vantor::Ref<vantor::Renderer>> objectsToFade;
    bool autoAddTargetToFade = false;
    vantor::Ref<vantor::Camera> cam;
    bool autoRotation = true;
    float autoRotationSmoothTime = 1.5f, autoRotationDelayTime = 5;
    bool isNear = false;
    float NearEulerYOffset = 170, NearDistanceOffset = 1.5f, NearTriggerDistance = 4;
    float RideNearEulerYOffset = 125, RideNearDistanceOffset = 3, RideNearTriggerDistance = 5;
    vantor::Ref<vantor::SceneObject> NearCamera;
    vantor::Ref<vantor::BlurEffect> imageEffect_BlurBox;
    /// The near view's values of this frame: mounted or on foot.
    float nTriggerDistance = 0, nDistanceOffset = 0, nEulerYOffset = 0, nangleY = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void FindFocalPoint();
    void FollowStep();
    void CheckNearView();
    void FadeBack();
    void FadeBlockers(vantor::Vector3 cameraPosition);

    float _oldDistance = 0;
    vantor::Vector3 _currentOffset;
    vantor::Quaternion _oldRotation;
    vantor::Vector2 _angle;
    std::vector<vantor::Ref<vantor::Material>> _fadedMats, _activeFadedMats;
    vantor::Ref<vantor::Transform> _t, _focalPoint;
    vantor::Vector3 _focalPoint_position;
    float _autoRotation_Velocity = 1, _autoRotationDelayTime_Counter = 0;
    std::vector<vantor::RayHit> m_hits;
    static inline bool s_controllable = false;
};

/// Turns on the spherical layer culling of the rig's camera on its first frame and, given 32 distances,
/// makes them that camera's per-layer cull distances (0 is the far plane).
class CameraCullSpherical : public vantor::Component {
public:
    static void Describe(vantor::Type<CameraCullSpherical>& type);

    std::vector<float> layerCullSpherical;

private:
    void OnFirstFrame() override;
};
