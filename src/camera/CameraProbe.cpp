// The field camera's collision probe: five line casts from the look point towards the near clip plane
// at the camera's place, so that no corner of the picture dips into the scenery.
#include "camera/CameraLogic.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using vantor::Vector3;

CameraLogic::ClipPlaneVertexes CameraLogic::GetClipPlaneAt(Vector3 position) const {
    if (!mCamera || !mCameraTr) return {};
    const Vector3 right = mCameraTr->Right() * halfPlaneWidth;
    const Vector3 up = mCameraTr->Up() * halfPlaneHeight;
    const Vector3 ahead = mCameraTr->Forward() * mCamera->nearPlane;
    return {position - right + up + ahead, position + right + up + ahead, position - right - up + ahead,
            position + right - up + ahead};
}

float CameraLogic::CheckCameraClipPlane(Vector3 from, Vector3 to) const {
    if (m_IsSpecialFit) return -1;
    float result = -1;
    if (const auto hit = vantor::Physics::CastLine(from, to, kSceneColliderMask)) result = hit->distance;
    // Without a camera there is no rectangle: the centre alone is probed.
    if (!mCamera || !mCameraTr) return result;

    const ClipPlaneVertexes ends = GetClipPlaneAt(to);
    const Vector3 right = mCameraTr->Right() * halfPlaneWidth;
    const Vector3 up = mCameraTr->Up() * halfPlaneHeight;
    const struct {
        Vector3 start, end, back;  ///< `back` takes a corner's hit to where the view line would stand.
    } corners[] = {
        {from - right + up, ends.UpperLeft, right - up},
        {from + right + up, ends.UpperRight, -right - up},
        {from - right - up, ends.LowerLeft, right + up},
        {from + right - up, ends.LowerRight, -right + up},
    };
    for (const auto& [start, end, back] : corners) {
        const auto hit = vantor::Physics::CastLine(start, end, kSceneColliderMask);
        if (!hit || (result != -1 && !(result > hit->distance))) continue;
        result = Distance(from, hit->point + back);
    }
    return result;
}
