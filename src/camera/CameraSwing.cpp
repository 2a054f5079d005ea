// The field camera's automatic swings: behind the player while a path is walked, one-shot swings to a
// given pose, and jumps to fixed poses in front of or behind the player, one of which ends in the last
// shot. The per-frame step runs the swing check; the sums hold what is still to turn, the incs what has.
#include <cmath>

#include "camera/CameraLogic.h"
#include "engine/base/Clock.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxUtils.h"

using vantor::Clock;
using vantor::Quaternion;
using vantor::Vector3;

namespace {

/// A turn above 180 or below -180 brought into the circle once.
float WrapOnce(float degrees) {
    // One wrap is enough for turns from -540 to 540: 270 becomes -90, the short way round.
    if (degrees > 180) return degrees - 360;
    if (degrees < -180) return degrees + 360;
    return degrees;
}

/// The counter-clockwise angle in degrees, seen in the ground plane, from one direction to another.
float GroundAngle(Vector3 from, Vector3 to) {
    return GfxUtils::GetRotateAngle(from.x, from.z, to.x, to.z) * 57.29578f;
}

bool HasTurned(Vector3 facing, Vector3 saved) {
    // For unit vectors 0.9999 is the cosine of about 0.8 degrees, so a smaller wobble of the
    // facing does not count as a turn.
    return Dot(facing, saved) < 0.9999f;
}

}  // namespace

// Measures the pitch and yaw still to turn and leaves the turning to CheckAutoPathingCamera. It
// gives way to a running one-shot swing, and calling it again restarts the measurement from the
// present pose.
void CameraLogic::StartAutoPathingCamera() {
    if (m_eCameraState == ECameraState::S_ON_ROTATE_Once || !mCamera || IsLockCamera || m_isFit || !mTarget)
        return;
    m_fCurXAngle = vantor::Clamp(m_fCurXAngle, OnLandMinXAngle, OnLandMaxXAngle);
    m_fCurYAngle = std::fmod(m_fCurYAngle, 360.0f);
    m_eCameraState = ECameraState::S_ON_ROTATE_AutoSearch;
    savedTargetForward = mTarget->Forward();
    m_fXAngleInc = m_fYAngleInc = m_fDisInc = m_fDisSum = 0;
    m_fXAngleSum = m_CustomXAngle() - m_fCurXAngle;
    // Yaw grows from +z towards +x, against GroundAngle's sense, hence the minus. With the camera
    // facing +z and the player +x, an angle of -90 or of 270 both give a turn of 90.
    m_fYAngleSum = WrapOnce(-GroundAngle(GetToward(), mTarget->Forward()));
    // A view less than 25 degrees of yaw and 15 of pitch off is left as it is; the state then just
    // waits for a stop or a new turn.
    if (std::abs(m_fYAngleSum) < 25 && std::abs(m_fXAngleSum) < 15)
        m_eCameraState = ECameraState::S_CHECK_ARRIVAL;
}

void CameraLogic::StopAutoPathingCamera() {
    if (m_eCameraState == ECameraState::S_ON_ROTATE_AutoSearch) m_eCameraState = ECameraState::S_IDLE;
}

void CameraLogic::SetCameraAutoRoate(float fXAngle, float fYAngel, float fDis) {
    if (!mCamera) return;
    // Without a target this is 0, so fYAngel counts from the present yaw.
    const float behind = mTarget ? std::fmod(GroundAngle(GetToward(), mTarget->Forward()), 360.0f) : 0;
    m_fYAngleSum = WrapOnce(fYAngel - behind);
    m_fXAngleSum = fXAngle - m_fCurXAngle;
    m_fDisSum = fDis - m_fDistance;
    m_fXAngleInc = m_fYAngleInc = m_fDisInc = 0;
    m_eCameraState = ECameraState::S_ON_ROTATE_Once;
}

void CameraLogic::RecoverCamera() {
    SetCameraAutoRoate(m_CustomXAngle(), 0, m_CustomDis());
}

// Unlike SetCameraAutoRoate, the yaw here is absolute, and the distance goes to m_fDesiredDistance
// instead of being swung.
void CameraLogic::SetCameraPos(float fXAngle, float fYAngel, float fDis) {
    m_fDesiredDistance = fDis;
    m_fXAngleInc = m_fYAngleInc = 0;
    m_fYAngleSum = fYAngel - m_fCurYAngle;
    m_fXAngleSum = fXAngle - m_fCurXAngle;
    m_eCameraState = ECameraState::S_ON_ROTATE_Once;
}

void CameraLogic::Set3DMode(bool b3D, bool bToFly) {
    m_b3DMode = b3D;
    IsTryToFly = bToFly;
    // The mode and the flag must be set before this call, which works out the new pose; the flag
    // is lowered again right after it.
    if (const vantor::Ref<CameraLogic> camera = Instance) camera->ResetCameraPos();
    IsTryToFly = false;
}

void CameraLogic::ResetCameraPos() {
    m_fDesiredDistance = m_CustomDis();
    StartAutoPathingCamera();
    // Overrides the state chosen by StartAutoPathingCamera, so that even a small turn is swung out
    // and a turning player does not restart it.
    m_eCameraState = ECameraState::S_ON_ROTATE_Once;
}

void CameraLogic::FastRecoverCamera(float fYAngle) {
    m_fCurXAngle = m_CustomXAngle();
    m_fCurYAngle = fYAngle;
    m_fDistance = m_CustomDis();
}

// Moves value by one step towards the signed sum and counts the way in inc, which must start at 0
// for each new sum. A step that passes the sum is taken back by the excess: with sum 10, inc 9 and
// step 3, inc becomes 12, value goes up 3 and back 2, and sum becomes 0, the mark of a finished
// swing.
void CameraLogic::Swing(float& value, float& sum, float& inc, float step) {
    if (sum < 0 && sum < inc) {
        inc -= step;
        value -= step;
        if (sum > inc) {
            value -= inc - sum;
            sum = 0;
        }
    }
    if (sum > 0 && sum > inc) {
        inc += step;
        value += step;
        if (sum < inc) {
            value -= inc - sum;
            sum = 0;
        }
    }
}

void CameraLogic::CheckAutoPathingCamera() {
    const float delta = Clock::Delta();
    switch (m_eCameraState) {
        case ECameraState::S_ON_ROTATE_AutoSearch:
        case ECameraState::S_ON_ROTATE_Once: {
            // At a ratio of 1 and a frame of 0.02 seconds this is 1.8 degrees.
            const float step = m_RotateSpeedRatio * AUTO_PATHING_ROTATE_ANGLE_FRAME_SPEED * delta;
            Swing(m_fDistance, m_fDisSum, m_fDisInc, AUTO_REFIX_CAMERA_MOVE_SPEED * delta);
            Swing(m_fCurXAngle, m_fXAngleSum, m_fXAngleInc, step);
            if (m_eCameraState == ECameraState::S_ON_ROTATE_AutoSearch && mTarget &&
                HasTurned(mTarget->Forward(), savedTargetForward)) {
                // The sums were measured against the old facing, so they are taken anew, and the
                // yaw waits for the next step.
                StartAutoPathingCamera();
                return;
            }
            Swing(m_fCurYAngle, m_fYAngleSum, m_fYAngleInc, step);
            if (m_fXAngleSum == 0 && m_fYAngleSum == 0 && m_fDisSum == 0 &&
                std::abs(m_fYAngleSum) - std::abs(m_fYAngleInc) < m_RotateOutValue) {
                // A changed speed lasts for one swing only.
                m_RotateSpeedRatio = 1;
                m_eCameraState = m_eCameraState == ECameraState::S_ON_ROTATE_AutoSearch
                                     ? ECameraState::S_CHECK_ARRIVAL
                                     : ECameraState::S_FINISH;
            }
            m_fCurYAngle = std::fmod(m_fCurYAngle, 360.0f);
            break;
        }
        case ECameraState::S_CHECK_ARRIVAL:
            if (GfxLogicBrige::Instance().IsMoving()) {
                if (mTarget && HasTurned(mTarget->Forward(), savedTargetForward)) StartAutoPathingCamera();
            } else {
                m_eCameraState = ECameraState::S_FINISH;
                // S_FINISH calls this again in the next step, but the flag is cleared by then, so
                // the event fires once.
                EndSwingWithLastShot();
            }
            break;
        case ECameraState::S_FINISH:
            m_eCameraState = ECameraState::S_IDLE;
            EndSwingWithLastShot();
            break;
        case ECameraState::S_CHAT: m_eCameraState = ECameraState::S_IDLE; break;
        case ECameraState::S_IDLE:
        case ECameraState::S_PAUSE: break;
    }
}

void CameraLogic::EndSwingWithLastShot() {
    if (!m_isOnLastSHotFinish) return;
    // Cleared before the event, so that a handler coming back here does not fire it again.
    m_isOnLastSHotFinish = false;
    camDistanceSpeed = 0.7f;
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_OnLastShotFinish);
}

// Jumps to the pose without a swing. During a one-shot swing the front view and the last shot give
// up, while the plain view from behind ends the swing and goes on.
void CameraLogic::PlaceOnPlayer(bool isForward, bool isLastShot) {
    if (!mCamera || IsLockCamera || m_isFit || !mTarget || !mLookTarget) return;
    if (m_eCameraState == ECameraState::S_ON_ROTATE_Once) {
        if (isForward || isLastShot) return;
        m_eCameraState = ECameraState::S_FINISH;
    }
    m_fCurXAngle = m_CustomXAngle();
    mCameraTr->SetRotation(Quaternion::FromEuler(m_fCurXAngle, mCameraTr->LocalEuler().y, 0));
    const Vector3 facing = isForward ? -mTarget->Forward() : mTarget->Forward();
    // GetToward reads the camera's own forward, so the turn is measured from where it really looks
    // and then added to the stored yaw: 350 plus 30 gives 20.
    const float turn = WrapOnce(-GroundAngle(GetToward(), facing));
    m_fCurYAngle = std::fmod(std::fmod(m_fCurYAngle, 360.0f) + turn, 360.0f);
    mCameraTr->SetRotation(Quaternion::FromEuler(m_fCurXAngle, m_fCurYAngle, 0));

    m_fDesiredDistance -= 2;
    m_fDistance = m_fLastDistance = m_fDesiredDistance;
    // Needs the final rotation set above, as the camera backs off from the look point along its
    // new forward.
    mCameraTr->SetPosition(mLookTarget->Position() - mCameraTr->Forward().Normalized() * m_fDistance);
    if (!isLastShot) return;
    // Lowers the wanted distance alone: from 10 the camera is placed at 8 while 6 is wanted.
    m_fDesiredDistance -= 2;
    m_isOnLastShot = true;
    camDistanceSpeed = 0.6f;
}

void CameraLogic::SetingCameraOnPlayerForward() {
    PlaceOnPlayer(true, false);
}

void CameraLogic::SetingCameraOnPlayerBehindNormal() {
    PlaceOnPlayer(false, false);
}

void CameraLogic::SetingCameraOnPlayerBehide() {
    PlaceOnPlayer(false, true);
}

void CameraLogic::SetCameraOnPlayerForward() {
    if (const vantor::Ref<CameraLogic> camera = Instance) camera->SetingCameraOnPlayerForward();
}

void CameraLogic::SetCameraOnPlayerBehindNormal() {
    if (const vantor::Ref<CameraLogic> camera = Instance) camera->SetingCameraOnPlayerBehindNormal();
}

void CameraLogic::SetCameraOnPlayerBehide() {
    if (const vantor::Ref<CameraLogic> camera = Instance) camera->SetingCameraOnPlayerBehide();
}

void CameraLogic::OnLastShotCameraFinish() {
    m_isOnLastShot = false;
    m_isOnLastSHotFinish = true;
    camDistanceSpeed = 0.3f;
    isOnDragCamera = false;
    // The angles must match the present pose before Set3DMode measures the swing back from them.
    // The finish flag stays up until that swing ends, when EndSwingWithLastShot fires the event
    // and restores camDistanceSpeed.
    ResetCameraPosition(GetTargetPos(), true, 8);
    Set3DMode(m_b3DMode);
}
