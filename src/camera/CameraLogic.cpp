/*
 * Keeps the field camera on a sphere around a look point above its target. Script calls and swipes
 * set the wanted angles and distance, and DoLateUpdate eases the camera towards them. In each step
 * GetDesiredPosition chooses a distance that scenery allows, UpdateCameraPosition turns and places
 * the camera with it, and FollowCollisions then works the distance out again at the unsmoothed
 * angles. The steps hand m_fDistance and m_fLastDistance to one another, so their order matters.
 * Init has to run first for the starting angles and distances, and throws without a main player or
 * main camera.
 */
#include "camera/CameraLogic.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraMath.h"
#include "camera/GuestureHandler.h"
#include "camera/JoyStickLogic.h"
#include "engine/app/Screen.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "engine/meta/Type.h"
#include "engine/scene/Layers.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxPlayerPrefsData.h"
#include "host/KXGameConst.h"

using vantor::Clock;
using vantor::Quaternion;
using vantor::Ref;
using vantor::SmoothDamp;
using vantor::Transform;
using vantor::Vector3;

const int CameraLogic::kSceneColliderMask = [] {
    int mask = 0;
    for (const int layer : {KXGameConst::LAY_IDX_Terrain, KXGameConst::LAY_IDX_SceneDetailNear,
                            KXGameConst::LAY_IDX_SceneDetailMedium, KXGameConst::LAY_IDX_SceneDetailNearFar,
                            KXGameConst::LAY_IDX_Scene, KXGameConst::LAY_IDX_SceneLayer_Mask1,
                            KXGameConst::LAY_IDX_SceneLayer_Mask2, KXGameConst::LAY_IDX_SceneLayer_Mask3,
                            KXGameConst::LAY_IDX_SceneLayer_Shadow})
        mask |= vantor::Layers::MaskOf(layer);
    return mask;
}();

namespace {

/// Quaternion::FromEuler (pitch, yaw, 0) to the last bit, without normalising axes of length 1: the
/// step builds several.
Quaternion Rotation(float pitch, float yaw) {
    const float halfPitch = pitch * vantor::kRadiansPerDegree / 2,
                halfYaw = yaw * vantor::kRadiansPerDegree / 2;
    // Yaw stands on the left, so pitch turns about the already yawed x axis and no roll appears.
    // Pitch 0 with yaw 90 gives about (0, 0.707, 0, 0.707).
    return Quaternion{0, std::sin(halfYaw), 0, std::cos(halfYaw)} *
           Quaternion{std::sin(halfPitch), 0, 0, std::cos(halfPitch)};
}

}  // namespace

void CameraLogic::OnWake() {
    Instance = this;
    // Stays false until Init has finished, its first camera step included.
    m_bInited = false;
}

bool CameraLogic::IsInSky() const {
    // An attempt to fly already counts, so the sky offset and angle limits apply from then on.
    return GfxLogicBrige::Instance().IsInSky() || IsTryToFly;
}

bool CameraLogic::IsMounted() const {
    const GfxLogicBrige& shared = GfxLogicBrige::Instance();
    // During a fitting the fitted mount decides, whatever the player is really riding.
    return shared.IsFitting ? shared.IsFittingMount : shared.IsMount();
}

Vector3 CameraLogic::LookOffset() const {
    return IsInSky() ? lktSkyOffset : lktLandOffset;
}

float CameraLogic::MIN_DISTANCE() const {
    // A fitting with a mount falls through to the ordinary minimum of the mode, though
    // MAX_DISTANCE uses the fitting limit either way.
    if (m_isFit && !GfxLogicBrige::Instance().IsFittingMount) return MIN_3DFit_DISTANCE;
    return m_b3DMode ? MIN_3D_DISTANCE : MIN_2D_DISTANCE;
}

float CameraLogic::LeastDistance(float hit) const {
    // The minimum keeps a zoom from coming too close, but never puts the camera behind what it hit.
    return hit < 0 ? MIN_DISTANCE() : std::min(MIN_DISTANCE(), hit);
}

float CameraLogic::MAX_DISTANCE() const {
    if (m_isFit) return MAX_3DFit_DISTANCE;
    return m_b3DMode ? MAX_3D_DISTANCE : MAX_2D_DISTANCE;
}

float CameraLogic::m_CustomXAngle() const {
    // In 3D the fly angle needs both flight and a mount; in 2D the mount alone selects it.
    // m_CustomDis asks for both in either mode.
    if (m_b3DMode) return IsInSky() && IsMounted() ? m_3D_CustomXAngle_fly : m_3D_CustomXAngle;
    return IsMounted() ? m_2D_CustomXAngle_fly : m_2D_CustomXAngle;
}

float CameraLogic::m_CustomDis() const {
    const bool isFlyingMounted = IsInSky() && IsMounted();
    if (m_b3DMode) return isFlyingMounted ? m_3D_CustomDis_fly_mount : m_3D_CustomDis;
    return isFlyingMounted ? m_2D_CustomDis_fly_mount : m_2D_CustomDis;
}

void CameraLogic::ClampXAngle() {
    const float most = IsInSky() ? InSkyMaxXAngle : OnLandMaxXAngle;
    const float least = IsInSky() ? InSkyMinXAngle : OnLandMinXAngle;
    if (m_fCurXAngle > most) {
        m_fCurXAngle = most;
    } else if (m_fCurXAngle < least) {
        m_fCurXAngle = least;
    } else {
        return;
    }
    // Reached only when a limit was passed: what is left of a swing is dropped, so it cannot keep
    // pushing against the limit.
    m_fXAngleSum = m_fXAngleInc = 0;
}

Vector3 CameraLogic::GetCameraPosition(float xAxis, float yAxis, float distance) const {
    if (!mLookTarget) return Vector3::Zero;
    // Rotation (x, y) applied to (0, 0, -d), written out. A step asks for the same angles in pairs, so the
    // last angles' sines are kept.
    Turn& turn = m_lastTurn;
    // Exact comparison is enough, since repeated requests pass the very same floats. isKnown makes
    // the first request compute even if its angles equal the initial ones.
    if (turn.pitch != xAxis || turn.yaw != yAxis || !turn.isKnown) {
        const float pitch = xAxis * vantor::kRadiansPerDegree, yaw = yAxis * vantor::kRadiansPerDegree;
        turn = {xAxis, yAxis, std::sin(pitch), std::cos(pitch), std::sin(yaw), std::cos(yaw), true};
    }
    // Pitch 30, yaw 0 and distance 10 give an offset of about (0, 5, -8.66): above the look point
    // and behind it.
    const float level = turn.cosPitch * distance;
    return mLookTarget->Position() +
           Vector3{-level * turn.sinYaw, distance * turn.sinPitch, -level * turn.cosYaw};
}

void CameraLogic::UpdateLookTarget() {
    if (!mLookTarget || !mTarget) return;
    // Leaves out the fitting shift, which DoLateUpdate adds when it places the look point itself.
    mLookTarget->SetPosition(mTarget->Position() + LookOffset());
}

void CameraLogic::SetTarget(Ref<Transform> target) {
    // Null keeps the old target. Another target than the main player lasts only while m_isFit or
    // m_isSetOtherTarget holds; otherwise DoLateUpdate puts the player back.
    if (target) mTarget = target;
}

Ref<vantor::SceneObject> CameraLogic::GetTarget() const {
    return mTarget ? mTarget->Owner() : nullptr;
}

Vector3 CameraLogic::GetTargetPos() const {
    return mTarget ? mTarget->Position() : Vector3::Zero;
}

Vector3 CameraLogic::GetToward() const {
    if (!mCameraTr) return Vector3::Zero;
    const Vector3 forward = mCameraTr->Forward();
    // Flattened but not normalised: a camera pitched by 60 degrees gives a vector of length 0.5.
    return {forward.x, 0, forward.z};
}

float CameraLogic::FieldOfView() const {
    return mCamera ? mCamera->fieldOfView : 0;
}

void CameraLogic::SetFieldOfView(float degrees) {
    if (mCamera) mCamera->fieldOfView = degrees;
}

void CameraLogic::Init() {
    GfxLogicBrige& shared = GfxLogicBrige::Instance();
    // In the sky the 3D mode applies whatever the player's setting says.
    m_b3DMode = IsInSky() || GfxPlayerPrefsData::IsSet3DView();
    if (shared.MenPai == 40) {
        lktLandOffset.y = 1.5f;
        lktSkyOffset.y = 1.9f;
    }
    if (!shared.GoMainPlayer) throw vantor::Error("The field camera needs a main player to start");
    mTarget = shared.GoMainPlayer->GetTransform();
    mLookTarget = vantor::SceneObject::Create("LookTarget")->GetTransform();
    m_hasLookTargetBeenSet = true;

    mCamera = vantor::Camera::Main();
    if (!mCamera) throw vantor::Error("The field camera needs a main camera to steer");
    mCameraTr = mCamera->GetTransform();
    m_hasCameraBeenSet = true;
    isOnDragCamera = false;

    // The target's own yaw puts the camera behind it. In scene 55 it starts 25 degrees off, so a
    // target at 90 gives 65.
    m_fCurYAngle = mTarget->Euler().y - (shared.CurSceneId == 55 ? 25 : 0);
    m_fCurXAngle = m_CustomXAngle();
    m_fDesiredDistance = m_CustomDis();
    // Starts at the minimum while the wanted distance is the custom one, so the camera eases
    // outwards after the start.
    m_fDistance = m_fLastDistance = MIN_DISTANCE();

    halfFieldOfView = mCamera->fieldOfView * 0.5f * 0.017453292f;
    planeAspect = mCamera->Aspect();
    // Half the near plane's size with a margin of 0.15. A near plane at 0.3 and a field of 60
    // degrees give about 0.323 here, and 0.725 for the width at 16:9.
    halfPlaneHeight = mCamera->nearPlane * std::tan(halfFieldOfView) + 0.15f;
    halfPlaneWidth = halfPlaneHeight * planeAspect + 0.15f;

    UpdateLookTarget();
    // Set before the first step, which turns only part of the way from the present rotation and
    // would otherwise begin at the scene's own camera angle.
    mCameraTr->SetRotation(Rotation(m_fCurXAngle, m_fCurYAngle));
    DoLateUpdate();
    m_bInited = true;
}

void CameraLogic::DoLateUpdate() {
    if (!m_hasCameraBeenSet) {
        mCamera = vantor::Camera::Main();
        mCameraTr = mCamera ? mCamera->GetTransform() : nullptr;
        m_hasCameraBeenSet = mCamera != nullptr;
    }
    if (!m_hasLookTargetBeenSet) {
        mLookTarget = vantor::SceneObject::Create("LookTarget")->GetTransform();
        m_hasLookTargetBeenSet = true;
    }
    if (vantor::Input::WasPressed(vantor::Key::Digit1)) vantor::Log::Error("{}", m_fDistance);
    // The lock stops everything below, skill animation included, whereas a jump stops only what
    // follows UpdateSkillAnim.
    if (m_bIsLock) return;
    UpdateSkillAnim();
    if (m_IsJumping) return;
    if (m_IsChating) {
        SetDialogueCameraPos();
        return;
    }
    if (!mTarget) return;

    const GfxLogicBrige& shared = GfxLogicBrige::Instance();
    if (!m_isFit && shared.GoMainPlayer && mTarget != shared.GoMainPlayer->GetTransform() &&
        !m_isSetOtherTarget)
        mTarget = shared.GoMainPlayer->GetTransform();
    if (!mLookTarget) return;

    // Closes a share of the gap each frame: a tenth of it at 0.02 s.
    CurrentFitDownValue = vantor::Lerp(CurrentFitDownValue, FitDownValue, Clock::Delta() * 5);
    mLookTarget->SetPosition(mTarget->Position() + LookOffset() + Vector3{0, CurrentFitDownValue, 0});

    // UpdateCameraPosition places the camera at the distance found here. The smoothed angles move
    // on only afterwards, so this call works with those of the step before. The shake follows the
    // placement, which would overwrite an earlier change of position.
    GetDesiredPosition();
    UpdateCameraPosition();
    SmoothAngles();
    if (m_bIsShaking) UpdateShake();

    if (Clock::Time() < m_fUnlockTime) return;
    if (isOnDragCamera) {
        // While the camera is dragged, the distance stands as it is and the collision pass is left
        // out; NewSwipe can do its own probing.
        m_fLastDistance = m_fDistance;
        return;
    }
    FollowCollisions();
}

void CameraLogic::SmoothAngles() {
    const float delta = Clock::Delta();
    // The velocity members carry the motion from call to call. Angles are smoothed as plain
    // numbers, so 359 to 1 would run back through 180; NewSwipe avoids this by setting both angles
    // alike.
    m_fYAngleSmooth = SmoothDamp(m_fYAngleSmooth, m_fCurYAngle, m_fYAngleVel, cameraSmoothingFactor, delta);
    m_fXAngleSmooth = SmoothDamp(m_fXAngleSmooth, m_fCurXAngle, m_fXAngleVel, cameraSmoothingFactor, delta);
}

void CameraLogic::FollowCollisions() {
    desiredPosition = GetCameraPosition(m_fCurXAngle, m_fCurYAngle, m_fDistance);
    // -1 means a free view. The flag outlasts the frame: once set, the longer path below runs
    // until NewSwipe finds the view free and clears it.
    if (CheckCameraClipPlane(mLookTarget->Position(), desiredPosition) != -1) isCollided = true;
    if (!isCollided) {
        CheckAutoPathingCamera();
        m_fLastDistance = m_fDistance;
        return;
    }

    // The collided tail: from the wanted distance, taking a blocked view in at once.
    m_fDistance = m_fDesiredDistance;
    desiredPosition = GetCameraPosition(m_fCurXAngle, m_fCurYAngle, m_fDistance);
    constraint = false;
    float hit = CheckCameraClipPlane(mLookTarget->Position(), desiredPosition);
    if (hit != -1) {
        m_fDistance = hit;
        desiredPosition = GetCameraPosition(m_fCurXAngle, m_fCurYAngle, m_fDistance);
        constraint = true;
    }
    if (mCamera) {
        // Steps back by the near plane, so that the plane itself does not reach into the surface.
        // `hit` shrinks with it, because it limits the minimum below.
        m_fDistance -= mCamera->nearPlane;
        if (constraint) hit -= mCamera->nearPlane;
    }
    // Eases outwards, or either way in a free view, but jumps inwards when blocked. With a near
    // plane of 0.3, a hit at 4 gives 3.7: from 6 the camera is there at once, from 2 it eases.
    if (m_fLastDistance < m_fDistance || !constraint)
        m_fDistance = SmoothDamp(m_fLastDistance, m_fDistance, distanceVel, camDistanceSpeed, Clock::Delta());
    // Held at 0 because a hit nearer than the near plane has turned negative, which LeastDistance
    // would read as no hit and answer with the full minimum.
    m_fDistance = std::max(m_fDistance, LeastDistance(constraint ? std::max(hit, 0.0f) : -1));
    desiredPosition = GetCameraPosition(m_fCurXAngle, m_fCurYAngle, m_fDistance);
    CheckAutoPathingCamera();
    // Stored after CheckAutoPathingCamera, so it records the distance as that call leaves it.
    m_fLastDistance = m_fDistance;
}

void CameraLogic::GetDesiredPosition() {
    m_fDistance = m_fDesiredDistance;
    // Probes along the smoothed angles, whereas FollowCollisions uses the wanted ones.
    desiredPosition = GetCameraPosition(m_fXAngleSmooth, m_fYAngleSmooth, m_fDistance);
    constraint = false;
    const float hit = CheckCameraClipPlane(mLookTarget->Position(), desiredPosition);
    if (hit != -1) {
        m_fDistance = hit;
        desiredPosition = GetCameraPosition(m_fXAngleSmooth, m_fYAngleSmooth, m_fDistance);
        constraint = true;
    }
    // A nearer obstacle is obeyed at once, since easing in would leave the camera behind it for
    // some frames. From 8 with a hit at 5 the distance becomes 5 directly; from 3 it eases out.
    if (m_fLastDistance < m_fDistance || !constraint) {
        m_fDistance = SmoothDamp(m_fLastDistance, m_fDistance, distanceVel,
                                 camDistanceSpeed * m_DistanceSpeedRatio, Clock::Delta());
        // A ratio such as the 0.3 of SetMainPlayerCameraDistance lasts until a step changes the
        // distance by less than 0.01.
        if (std::abs(m_fDistance - m_fLastDistance) < 0.01f) m_DistanceSpeedRatio = 1;
    }
    m_fDistance = std::max(m_fDistance, LeastDistance(hit));
    m_fLastDistance = m_fDistance;
    desiredPosition = GetCameraPosition(m_fXAngleSmooth, m_fYAngleSmooth, m_fDistance);
}

void CameraLogic::UpdateCameraPosition() {
    if (!mCamera) return;
    ClampXAngle();
    // In 2D the pitch is fixed, which overrides both the clamp and a swipe.
    if (!m_b3DMode) m_fCurXAngle = m_CustomXAngle();

    const Quaternion wanted = Rotation(m_fCurXAngle, m_fCurYAngle);
    if (saveCameraPos != Vector3::Zero || saveCameraRoto != Quaternion::Identity) {
        // A dialogue has just ended: the view snaps back.
        mCameraTr->SetRotation(wanted);
        // Cleared so that the snap happens once; later calls ease again.
        saveCameraPos = Vector3::Zero;
        saveCameraRoto = Quaternion::Identity;
    } else {
        const Vector3 present = camera_math::RotationOf(*mCameraTr).Euler();
        // Rebuilding the present rotation from pitch and yaw drops any roll. At 0.05 s the turn
        // covers a fifth of the way.
        mCameraTr->SetRotation(vantor::Slerp(Rotation(present.x, present.y), wanted, Clock::Delta() * 4));
    }
    // Uses the rotation just reached, not the wanted one, so the look point stays in the middle of
    // the view during the turn.
    if (mLookTarget)
        mCameraTr->SetPosition(mLookTarget->Position() -
                               (camera_math::RotationOf(*mCameraTr) * Vector3::Forward).Normalized() *
                                   m_fDistance);

    // Rounding ends the shot before the easing has fully settled: with 6 wanted, 6.4 already
    // counts as arrived and 6.6 does not.
    if (m_isOnLastShot &&
        (std::nearbyint(m_fDistance) <= m_fDesiredDistance || m_fDistance <= MIN_DISTANCE()))
        OnLastShotCameraFinish();
}

float CameraLogic::ProbedDistance(float distance) const {
    if (!mLookTarget) return distance;
    const float hit = CheckCameraClipPlane(mLookTarget->Position(),
                                           GetCameraPosition(m_fCurXAngle, m_fCurYAngle, distance));
    return hit != -1 ? hit : distance;
}

void CameraLogic::ClampDesiredDistance() {
    // Runs after the probe, so a hit closer than the minimum still leaves the minimum as the
    // wanted distance. The per-frame step may then go below it through LeastDistance.
    if (m_fDesiredDistance <= MIN_DISTANCE()) {
        m_fDesiredDistance = MIN_DISTANCE();
    } else if (m_fDesiredDistance >= MAX_DISTANCE()) {
        m_fDesiredDistance = MAX_DISTANCE();
    }
}

void CameraLogic::SetCameraDistance(float fDestance) {
    if (IsLockCamera) return;
    // A negative distance asks for the custom one of the present mode.
    if (fDestance < 0) fDestance = m_CustomDis();
    m_fDesiredDistance = fDestance;
    desiredPosition = GetCameraPosition(m_fCurXAngle, m_fCurYAngle, fDestance);
    m_fDesiredDistance = ProbedDistance(fDestance);
    ClampDesiredDistance();
}

void CameraLogic::updateDistanceByPinch(float detaDist) {
    if (IsLockCamera || !mLookTarget) return;
    const Ref<JoyStickLogic> stick = JoyStickLogic::m_Instance;
    // A finger moving the joystick must not zoom the camera as part of a pinch.
    if (stick && stick->IsOnDragMove()) return;
    m_fDesiredDistance += detaDist;
    desiredPosition = GetCameraPosition(m_fCurXAngle, m_fCurYAngle, m_fDesiredDistance);
    m_fDesiredDistance = ProbedDistance(m_fDesiredDistance);
    ClampDesiredDistance();
}

void CameraLogic::SetMainPlayerCameraDistance(float fDestance, Ref<vantor::SceneObject> obj) {
    // Only a call for the present target counts, so requests for other objects leave the view
    // alone.
    if (!mTarget || obj != mTarget->Owner() || m_IsSpecialFit) return;
    m_DistanceSpeedRatio = 0.3f;
    SetCameraDistance(fDestance);
}

void CameraLogic::SetImmediateAngle(float fAngleX, float fAngleY) {
    if (mCameraTr) mCameraTr->SetRotation(Rotation(fAngleX, fAngleY));
    // The smoothed angles are left to catch up, so only the rotation is immediate; the position
    // follows with the next placement.
    m_fCurXAngle = fAngleX;
    m_fCurYAngle = fAngleY;
}

void CameraLogic::ResetCameraPosition(Vector3 pos, bool bDistance, float nDistance) {
    if (!mLookTarget || !mCameraTr) return;
    // The camera stays where it is and turns to the new look point; angles and distance are then
    // read back from that pose, so the next step continues from it without a swing. Unlike
    // LookOffset, a mount on land also takes the sky offset here.
    mLookTarget->SetPosition(pos + (IsInSky() || IsMounted() ? lktSkyOffset : lktLandOffset));
    const Vector3 toLook = (mLookTarget->Position() - mCameraTr->Position()).Normalized();
    // With the camera on the look point, any forward stands; the angles then stay as they are.
    if (toLook != Vector3::Zero) mCameraTr->SetRotation(Quaternion::LookAlong(toLook, Vector3::Up));
    if (!bDistance) nDistance = Distance(mCameraTr->Position(), mLookTarget->Position());
    m_fDesiredDistance = nDistance;
    const Vector3 angles = mCameraTr->Euler();
    // Wanted and smoothed angles are set together, which leaves nothing to ease.
    m_fCurYAngle = m_fYAngleSmooth = angles.y;
    m_fCurXAngle = m_fXAngleSmooth = angles.x;
    GetDesiredPosition();
}

void CameraLogic::NewSwipe(Vector2 dir) {
    if (IsLockCamera || Clock::Time() < m_fUnlockTime) return;
    if (const Ref<GuestureHandler> router = GuestureHandler::instance; router && router->Pinching()) return;

    // A swipe over the full height turns 180 degrees, one over the full width 380. On a 1920 by
    // 1080 screen, 108 up or down is 18 degrees and 192 sideways is 38.
    m_fCurXAngle += dir.y * -180 / static_cast<float>(vantor::Screen::Height());
    m_fCurYAngle += dir.x * 380 / static_cast<float>(vantor::Screen::Width());
    // Keeps the sign: 370 becomes 10 and -370 becomes -10.
    m_fCurYAngle = std::fmod(m_fCurYAngle, 360.0f);
    // The limits, without touching a swing's sums.
    const float most = IsInSky() ? InSkyMaxXAngle : OnLandMaxXAngle;
    const float least = IsInSky() ? InSkyMinXAngle : OnLandMinXAngle;
    m_fCurXAngle = vantor::Clamp(m_fCurXAngle, least, most);
    if (m_eCameraState != ECameraState::S_IDLE) StartAutoPathingCamera();

    if (isCanCheckAutoSkipCollission) {
        UpdateCameraPosition();
        desiredPosition = GetCameraPosition(m_fCurXAngle, m_fCurYAngle, m_fDistance);
        // Stays -1 unless a probe hits, so that LeastDistance below applies the full minimum.
        // Without a look target, the distance of 0 is raised to that minimum.
        float hit = -1;
        if (!mLookTarget || !mLookTarget->Owner()) {
            m_fDistance = 0;
        } else if (hit = CheckCameraClipPlane(mLookTarget->Position(), desiredPosition); hit != -1) {
            m_fDistance = hit;
        } else {
            // With a free view the distance returns to the wanted one at a steady rate. The longer
            // distance may reach an obstacle that the first probe did not, hence the second probe.
            m_fDistance =
                vantor::MoveTowards(m_fDistance, m_fDesiredDistance, m_fAutoRegulationSpeed * Clock::Delta());
            UpdateCameraPosition();
            desiredPosition = GetCameraPosition(m_fCurXAngle, m_fCurYAngle, m_fDistance);
            const float second =
                mLookTarget ? CheckCameraClipPlane(mLookTarget->Position(), desiredPosition) : -1;
            if (second != -1) {
                m_fDistance = hit = second;
            } else {
                // Both probes were free, so FollowCollisions can go back to its short path.
                isCollided = false;
            }
        }
        m_fDistance = vantor::Clamp(m_fDistance, LeastDistance(hit), MAX_DISTANCE());
    }

    // Matched before smoothing, so the camera follows the finger without lag and a wrap at 360 is
    // not smoothed the long way round.
    m_fYAngleSmooth = m_fCurYAngle;
    m_fXAngleSmooth = m_fCurXAngle;
    SmoothAngles();
    desiredPosition = GetCameraPosition(m_fXAngleSmooth, m_fYAngleSmooth, m_fDistance);
}

void CameraLogic::Describe(vantor::Type<CameraLogic>& type) {
    VANTOR_MEMBERS(type, Instance, m_RotateOutValue, m_bIsLock, MIN_3DFit_DISTANCE, MAX_3DFit_DISTANCE,
                   m_fDistance, m_fCurXAngle, m_fCurYAngle, m_RotateSpeedRatio, FitDownValue,
                   m_DistanceSpeedRatio, m_fDesiredDistance);
    VANTOR_MEMBERS(type, Init, DoLateUpdate, UpdateLookTarget, SetTarget, GetTarget, GetDistance,
                   SetLastDistance, SetUnlockTime, SetCameraDistance, SetMainPlayerCameraDistance,
                   updateDistanceByPinch, MarkDistance, ResetBloodDistance, SetImmediateAngle,
                   ResetCameraPosition, GetBIsLock);
    type.Member("GetCameraPosition", &CameraLogic::GetCameraPosition, "xAxis, yAxis, distance");
    VANTOR_PROPERTIES(type, IsChating, Is3DMode, IsSetOtherTarget, IsCameraMoving,
                      IsCanCheckAutoSkipCollission, FieldOfView);
    type.Property("isFit", &CameraLogic::isFit, &CameraLogic::SetisFit);
    type.Property("IsJumping", &CameraLogic::IsJumping, &CameraLogic::SetIsJumping);
    type.Property(
        "IsSpecialFit", +[](const CameraLogic& self) { return self.m_IsSpecialFit; },
        &CameraLogic::SetIsSpecialFit);
    type.Property("IsOnDragCamera", &CameraLogic::IsOnDragCamera, &CameraLogic::SetIsOnDragCamera);
    VANTOR_GETTERS(type, Inited, MIN_DISTANCE, MAX_DISTANCE, m_CustomXAngle, m_CustomDis);
    VANTOR_MEMBERS(type, GetTargetPos, GetToward, GetClipPlaneAt, NewSwipe);
    type.Member("Set3DMode", vantor::Overload<bool>(&CameraLogic::Set3DMode), "b3D");
    // Overloaded names need their signature spelled out, as the bare member name would be
    // ambiguous.
    type.Member("Set3DMode", vantor::Overload<bool, bool>(&CameraLogic::Set3DMode), "b3D, bToFly");
    VANTOR_MEMBERS(type, ResetCameraPos, StartAutoPathingCamera, StopAutoPathingCamera, IsOnAutoPathingCamera,
                   PauseAutoPathingCamera, IsPauseAutoPathingCamera, RecoverCamera, FastRecoverCamera,
                   SetCameraOnPlayerForward, SetCameraOnPlayerBehindNormal, SetCameraOnPlayerBehide,
                   SetingCameraOnPlayerForward, SetingCameraOnPlayerBehindNormal, SetingCameraOnPlayerBehide,
                   OnLastShotCameraFinish);
    type.Member("SetCameraAutoRoate", &CameraLogic::SetCameraAutoRoate, "fXAngle, fYAngel, fDis");
    type.Member("SetCameraPos", &CameraLogic::SetCameraPos, "fXAngle, fYAngel, fDis");
    type.Member("BeginShakeCamera", vantor::Overload<>(&CameraLogic::BeginShakeCamera));
    type.Member("BeginShakeCamera",
                vantor::Overload<int, float, float, CameraShakeMode, float, float, int>(
                    &CameraLogic::BeginShakeCamera),
                "nCount, fShakeInterval, fPower, eMode, fRate, fDelay, nIdShake");
    VANTOR_MEMBERS(type, EndShakeCamera, CancleShakeCamera, UpdateSkillAnim, BeginChat, EndChat, SetModelObj,
                   CreateBlurCam);
    type.Member("BeginSkillAnim", &CameraLogic::BeginSkillAnim, "fTotalTime, fDelayTime");
    type.Member("SetChatInfo", &CameraLogic::SetChatInfo, "fDisZ, fDisY, fRotaY, nLayer");
}

VANTOR_ENUM(CameraLogic::ECameraState, S_IDLE, S_ON_ROTATE_AutoSearch, S_ON_ROTATE_Once, S_CHECK_ARRIVAL,
            S_FINISH, S_PAUSE, S_CHAT);
VANTOR_ENUM(CameraLogic::CameraShakeMode, Horizontal, vertical, Random);
VANTOR_TYPE(CameraLogic::ClipPlaneVertexes, [](vantor::Type<CameraLogic::ClipPlaneVertexes>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, UpperLeft, UpperRight, LowerLeft, LowerRight);
});
VANTOR_TYPE(CameraLogic);
