/*
 * Keeps a camera orbiting a focal object named "look" that trails the target. Each frame OnFrame
 * clamps the distance, moves the focal object, runs the fades and ends with FollowStep, which
 * settles the near view first, then rotation, distance, collision and position. The fields _angle
 * and distance hold what is wanted, while _oldRotation and _oldDistance hold the eased values that
 * place the camera. Blocker fading spans two frames: FadeBlockers notes the current blockers in
 * _activeFadedMats, and the next FadeBack restores whatever else is in _fadedMats.
 * CameraCullSpherical stands apart and sets up culling once.
 */
#include "camera/SimpleRpgCamera.h"

#include <cmath>

#include "camera/MainCamera.h"
#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "host/GfxLogicBrige.h"

using vantor::Clock;
using vantor::Quaternion;
using vantor::Ref;
using vantor::Vector3;

namespace {

float AlphaOf(const vantor::Material& material) {
    return material.MainColor().a;
}

// Reads the colour back first so that only the alpha changes and the tint stays.
void SetAlpha(vantor::Material& material, float alpha) {
    vantor::Color color = material.MainColor();
    color.a = alpha;
    material.SetMainColor(color);
}

}  // namespace

void SimpleRpgCamera::OnFirstFrame() {
    _t = GetTransform();
    if (!cam) cam = Owner()->GetInChildren<vantor::Camera>(true);
    // Replaces any value set beforehand; CheckNearView lowers it to 2.5 on entering the near view.
    rotationSmoothing = 10;
    _oldDistance = distance;
    _angle = originRotation;
    _currentOffset = targetOffset;
    FindFocalPoint();
    Automagics();
    // Identity lasts only while there is no target. With one, SetTarget below replaces it with the
    // rotation for _angle, so the camera does not swing in from identity.
    _oldRotation = Quaternion::Identity;
    s_controllable = true;
    SetTarget(target);
}

// Looks for the focal object among the siblings, then among the scene roots, and creates one
// beside the camera if neither has it. OnFrame calls this again whenever the focal object is gone.
void SimpleRpgCamera::FindFocalPoint() {
    const Ref<vantor::Transform> parent = GetTransform()->Parent();
    if (parent) {
        for (const Ref<vantor::Transform> child : parent->Children()) {
            if (child->Owner()->Name() == "look") {
                _focalPoint = child;
                break;
            }
        }
    }
    if (!_focalPoint) {
        for (const Ref<vantor::SceneObject> root : vantor::Scenes::Roots()) {
            if (root->Name() == "look") {
                _focalPoint = root->GetTransform();
                break;
            }
        }
    }
    if (!_focalPoint) _focalPoint = vantor::SceneObject::Create("look", parent)->GetTransform();
    if (target) _focalPoint->SetPosition(target->Position() + target->Rotation() * targetOffset);
}

// Adds the target and its renderers to the two lists. The searches keep out duplicates, so calling
// it again for the same target changes nothing.
void SimpleRpgCamera::Automagics() {
    if (!target) return;
    if (autoAddTargetToRotate && std::ranges::find(objectsToRotate, target) == objectsToRotate.end())
        objectsToRotate.push_back(target);
    if (!autoAddTargetToFade) return;
    for (const Ref<vantor::Renderer> renderer : target->Owner()->GetAllInChildren<vantor::Renderer>(true)) {
        if (std::ranges::find(objectsToFade, renderer) == objectsToFade.end())
            objectsToFade.push_back(renderer);
    }
}

// Jumps the eased rotation and distance to the wanted ones, so a new target is framed at once. A
// null target leaves both as they are, and FollowStep then does nothing.
void SimpleRpgCamera::SetTarget(Ref<vantor::Transform> t) {
    target = t;
    if (!t) return;
    // _angle.x is the yaw and _angle.y the pitch, hence the swapped order in the Euler call.
    const Quaternion angles = Quaternion::FromEuler(_angle.y, _angle.x, 0);
    _oldRotation = useTargetAxis ? t->Rotation() * angles : angles;
    _oldDistance = distance;
}

void SimpleRpgCamera::OnFrame() {
    const float delta = Clock::Delta();
    // Comes before every use of distance in the frame. The near view raises minDistance, so on
    // foot, with the default offset, a requested 1 becomes 1.5 here.
    distance = vantor::Clamp(distance, minDistance, maxDistance);
    if (_focalPoint && target) {
        const Vector3 offset = relativeOffset ? target->Rotation() * targetOffset : targetOffset;
        _currentOffset = smoothOffset ? Lerp(_currentOffset, offset, smoothOffsetSpeed * delta) : offset;
        const Vector3 wanted = target->Position() + _currentOffset;
        _focalPoint->SetPosition(
            smoothFollow ? Lerp(_focalPoint->Position(), wanted, delta * smoothFollowSpeed) : wanted);
    } else if (!_focalPoint) {
        FindFocalPoint();
    }
    // A target found by tag is assigned without SetTarget, so the camera eases over to it from its
    // present rotation and distance.
    if (!target && !targetTag.empty()) {
        if (const Ref<vantor::SceneObject> tagged = vantor::SceneObject::FindWithTag(targetTag)) {
            target = tagged->GetTransform();
            Automagics();
        }
    }
    if (fadeObjects) {
        // Uses the eased distance of the last follow step, not the wanted one. With a fadeDistance
        // of 1, a camera at 1.6 gives alpha 0.6, one at 1 or nearer gives 0, and one at 2 or
        // beyond gives 1.
        const float alpha = vantor::Clamp01(_oldDistance - fadeDistance);
        for (const Ref<vantor::Renderer> renderer : objectsToFade) {
            if (!renderer) continue;
            for (const Ref<vantor::Material> material : renderer->OwnMaterials()) {
                if (material) SetAlpha(*material, alpha);
            }
        }
    }
    FadeBack();
    FollowStep();
}

void SimpleRpgCamera::FadeBack() {
    const float step = Clock::Delta() * collisionFadeSpeed;
    // A faded copy goes with its renderer, and there is nothing left to bring back.
    std::erase_if(_fadedMats, [](const Ref<vantor::Material>& material) { return !material; });
    for (auto each = _fadedMats.begin(); each != _fadedMats.end(); ++each) {
        // Still in the way at the last follow step, so FadeBlockers keeps control of its alpha.
        if (std::ranges::find(_activeFadedMats, *each) != _activeFadedMats.end()) continue;
        if (AlphaOf(**each) == 1) {
            // Erasing invalidates the iterator, so the pass stops here and the remaining materials
            // carry on next frame.
            _fadedMats.erase(each);
            return;
        }
        SetAlpha(**each, vantor::Lerp(AlphaOf(**each), 1, step));
    }
}

// Picks the mounted or on-foot values, then switches the near view on or off. The isNear flag
// makes each switch run once per crossing, not every frame. It needs a target, which FollowStep
// has checked.
void SimpleRpgCamera::CheckNearView() {
    const bool isMounted = GfxLogicBrige::Instance().IsMount();
    nTriggerDistance = isMounted ? RideNearTriggerDistance : NearTriggerDistance;
    nDistanceOffset = isMounted ? RideNearDistanceOffset : NearDistanceOffset;
    nEulerYOffset = isMounted ? RideNearEulerYOffset : NearEulerYOffset;
    nangleY = isMounted ? 20.0f : -15.0f;
    const float trigger = nTriggerDistance;
    if (distance < trigger && !isNear) {
        // The distance drops straight to the offset. On foot with the defaults, 3.9 is below 4 and
        // becomes 1.5, and the view ends only once distance is back at 4 or more.
        distance = nDistanceOffset;
        // With the default 170 on foot, a target facing 200 gives 370, which wraps to 10.
        _angle.x = std::fmod(target->Euler().y + nEulerYOffset, 360.0f);
        _angle.y = vantor::Clamp(nangleY, minAngle, maxAngle);
        isNear = true;
        if (NearCamera) NearCamera->SetActive(true);
        minDistance = nDistanceOffset;
        if (cam) {
            if (!imageEffect_BlurBox) imageEffect_BlurBox = cam->Owner()->GetOrAdd<vantor::BlurEffect>();
            imageEffect_BlurBox->SetEnabled(true);
        }
        rotationSmoothing = 2.5f;
    } else if (distance >= trigger && isNear) {
        if (NearCamera) NearCamera->SetActive(false);
        isNear = false;
        if (imageEffect_BlurBox) imageEffect_BlurBox->SetEnabled(false);
    }
}

void SimpleRpgCamera::FollowStep() {
    if (!target || !_focalPoint || !_t) return;
    const float delta = Clock::Delta();
    CheckNearView();
    const Quaternion angles = Quaternion::FromEuler(_angle.y, _angle.x, 0);
    const Quaternion wanted = useTargetAxis ? target->Rotation() * angles : angles;
    _oldRotation = vantor::Lerp(_oldRotation, wanted, delta * rotationSmoothing);
    float eased = vantor::Lerp(_oldDistance, distance, delta * zoomSmoothing);

    const Vector3 focal = _focalPoint->Position();
    const Vector3 back = _oldRotation * Vector3::Forward;
    // The line reaches collisionBuffer beyond the wanted distance, so a wall just behind the
    // camera counts too. A hit 3 units away with a buffer of 0.2 limits the distance to 2.8.
    if (const auto hit =
            vantor::Physics::CastLine(focal, focal - back * (distance + collisionBuffer), collisionLayers))
        eased = std::min(eased, Distance(focal, hit->point) - collisionBuffer);
    // Keeping the shortened value means that once the obstacle is gone the camera eases back out
    // instead of jumping.
    _oldDistance = eased;
    _t->SetPosition(focal - back * eased + Vector3::Up * 0.5f);

    if (autoRotation) {
        _autoRotationDelayTime_Counter += delta;
        if (_autoRotationDelayTime_Counter > autoRotationDelayTime) {
            // Squared length, so the focal point must have moved more than about 0.22 units since
            // the last frame. If it has not when the delay is over, the count restarts and the
            // whole delay must pass again.
            if ((focal - _focalPoint_position).SquaredLength() > 0.05f) {
                _angle.x = vantor::SmoothDampAngle(_angle.x, target->Euler().y, _autoRotation_Velocity,
                                                   autoRotationSmoothTime, delta);
            } else {
                _autoRotationDelayTime_Counter = 0;
            }
        }
        _focalPoint_position = focal;
    } else {
        _autoRotationDelayTime_Counter = 0;
    }
    // The camera sits half a unit above the orbit line, so it is aimed at the focal point
    // explicitly.
    if (cam) cam->GetTransform()->LookAt(focal, useTargetAxis ? target->Up() : Vector3::Up);
    FadeBlockers(_t->Position());
}

void SimpleRpgCamera::FadeBlockers(Vector3 cameraPosition) {
    const Vector3 focal = _focalPoint->Position();
    vantor::Physics::CastRayAll({focal, cameraPosition - focal}, distance, collisionAlphaLayers, m_hits);
    // Rebuilt from this frame's hits, so a material that no longer blocks drops out and FadeBack
    // picks it up.
    _activeFadedMats.clear();
    const float step = Clock::Delta() * collisionFadeSpeed;
    for (const vantor::RayHit& hit : m_hits) {
        const Ref<vantor::Renderer> renderer = hit.collider->Owner()->Get<vantor::Renderer>();
        if (!renderer) continue;
        // Its own copies: what shares the material elsewhere stays as it is.
        for (const Ref<vantor::Material> material : renderer->OwnMaterials()) {
            if (!material) continue;
            SetAlpha(*material, vantor::Lerp(AlphaOf(*material), collisionAlpha, step));
            _activeFadedMats.push_back(material);
            // Listed once however many frames it blocks, since FadeBack would otherwise lighten it
            // several times per frame.
            if (std::ranges::find(_fadedMats, material) == _fadedMats.end()) _fadedMats.push_back(material);
        }
    }
}

// Sets the eased distance apart from the wanted one and follows at once, so the camera is already
// near 4 in this frame.
void SimpleRpgCamera::SetCamFakeDistanceWithOutChat() {
    _oldDistance = 4;
    distance = 8;
    FollowStep();
}

// Turns the listed objects to the camera's wanted yaw at once, without easing, and clears their
// pitch and roll.
void SimpleRpgCamera::RotateObjects() {
    for (const Ref<vantor::Transform> object : objectsToRotate) {
        if (object) object->SetRotation(Quaternion::FromEuler(0, _angle.x, 0));
    }
}

void CameraCullSpherical::OnFirstFrame() {
    const Ref<vantor::Camera> camera = MainCamera::camera();
    if (!camera) return;
    camera->cullsSpherically = true;
    // A list of any other length leaves the layer distances alone, while spherical culling stays
    // on.
    if (layerCullSpherical.size() == 32) camera->SetLayerCullDistances(layerCullSpherical);
}

void SimpleRpgCamera::Describe(vantor::Type<SimpleRpgCamera>& type) {
    VANTOR_MEMBERS(
        type, collisionLayers, collisionBuffer, collisionAlphaLayers, collisionAlpha, collisionFadeSpeed,
        target, targetTag, targetOffset, smoothOffset, smoothOffsetSpeed, relativeOffset, useTargetAxis,
        smoothFollow, smoothFollowSpeed, originRotation, rotationSmoothing, minAngle, maxAngle, rotateObjects,
        objectsToRotate, autoAddTargetToRotate, distance, minDistance, maxDistance, zoomSmoothing,
        fadeObjects, fadeDistance, objectsToFade, autoAddTargetToFade, cam, autoRotation,
        autoRotationSmoothTime, autoRotationDelayTime, isNear, NearEulerYOffset, NearDistanceOffset,
        NearTriggerDistance, RideNearEulerYOffset, RideNearDistanceOffset, RideNearTriggerDistance,
        NearCamera, imageEffect_BlurBox, SetTarget, SetCamFakeDistanceWithOutChat, Automagics, RotateObjects);
    VANTOR_PROPERTIES(type, angleX, angleY, Controllable);
}

void CameraCullSpherical::Describe(vantor::Type<CameraCullSpherical>& type) {
    VANTOR_MEMBERS(type, layerCullSpherical);
}

VANTOR_TYPE(SimpleRpgCamera);
VANTOR_TYPE(CameraCullSpherical);
