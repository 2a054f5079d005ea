// The field camera's collision probe: five line casts from the look point towards the near clip plane
// at the camera's place, so that no corner of the picture dips into the scenery.
#include <array>
#include <tuple>

#include "camera/CameraLogic.h"
#include "camera/CameraMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using vantor::Vector3;

namespace {

/// The half extents of the probe rectangle along the camera's right and up, and the near plane's offset.
struct Rectangle {
    Vector3 right, up, ahead;

    CameraLogic::ClipPlaneVertexes At(Vector3 position) const {
        return {position - right + up + ahead, position + right + up + ahead, position - right - up + ahead,
                position + right - up + ahead};
    }
};

Rectangle RectangleOf(const vantor::Camera& camera, const vantor::Transform& pose) {
    const vantor::Quaternion rotation = camera_math::RotationOf(pose);
    return {rotation * Vector3::Right * CameraLogic::halfPlaneWidth,
            rotation * Vector3::Up * CameraLogic::halfPlaneHeight,
            rotation * Vector3::Forward * camera.nearPlane};
}

}  // namespace

CameraLogic::ClipPlaneVertexes CameraLogic::GetClipPlaneAt(Vector3 position) const {
    if (!mCamera || !mCameraTr) return {};
    return RectangleOf(*mCamera, *mCameraTr).At(position);
}

float CameraLogic::CheckCameraClipPlane(Vector3 from, Vector3 to) const {
    if (m_IsSpecialFit) return -1;
    // Without a camera there is no rectangle: the centre alone is probed.
    if (!mCamera || !mCameraTr) {
        const auto hit = vantor::Physics::CastLine(from, to, kSceneColliderMask);
        return hit ? hit->distance : -1;
    }

    const Rectangle rectangle = RectangleOf(*mCamera, *mCameraTr);
    const ClipPlaneVertexes ends = rectangle.At(to);
    const Vector3 right = rectangle.right, up = rectangle.up;
    // The centre first, then the corners; `back` takes a corner's hit to where the view line would stand.
    auto& lines = m_probeLines;
    const std::pair<Vector3, Vector3> ends5[] = {{from, to},
                                                 {from - right + up, ends.UpperLeft},
                                                 {from + right + up, ends.UpperRight},
                                                 {from - right - up, ends.LowerLeft},
                                                 {from + right - up, ends.LowerRight}};
    for (size_t i = 0; i < lines.size(); ++i) std::tie(lines[i].from, lines[i].to) = ends5[i];
    const Vector3 backs[] = {{}, right - up, -right - up, right + up, -right + up};
    vantor::Physics::CastLines(lines, kSceneColliderMask);

    float result = lines[0].hit ? lines[0].hit->distance : -1;
    for (size_t corner = 1; corner < lines.size(); ++corner) {
        const auto& hit = lines[corner].hit;
        if (!hit || (result != -1 && !(result > hit->distance))) continue;
        result = Distance(from, hit->point + backs[corner]);
    }
    return result;
}
