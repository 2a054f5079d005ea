/*
 * Keeps a board above its bound object, turned to the camera and scaled with its depth so that it
 * looks equally large near and far. Enabling puts it in place at once; after that the script's
 * per-frame call eases its height, turns it and rescales it. Scaling comes last because the depth
 * is measured from the new position. The seven-argument InitScale starts the clock of the damage
 * pulse, and the later scale steps only read it.
 */
#include "scene/objects/BillBoard.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/math/Scalar.h"
#include "engine/meta/Type.h"
#include "engine/render/Camera.h"

using vantor::Ref;
using vantor::Vector3;

namespace {

constexpr float kEasingTime = 0.2f;  ///< Seconds of the vertical easing.

Ref<vantor::Transform> MainCameraTransform() {
    const Ref<vantor::Camera> camera = vantor::Camera::Main();
    return camera ? camera->GetTransform() : nullptr;
}

}  // namespace

// Clearing the binding leaves the old transform in m_BindObjTrans. RunUpdate tests m_BindObj
// first, so that transform is no longer followed.
void BillBoard::SetBindObj(Ref<vantor::SceneObject> bound) {
    m_BindObj = bound;
    if (bound) m_BindObjTrans = bound->GetTransform();
}

void BillBoard::SetfDeltaHeight(float height) {
    // An equal height returns early, so an m_Position written directly outlives a repeated call
    // with the same height.
    if (height == m_fDeltaHeight) return;
    m_fDeltaHeight = height;
    m_Position = {0, height, 0};
}

void BillBoard::OnWake() {
    // Without a main camera this step is skipped even when MainCarmra is set; OnEnable resolves
    // the camera for itself.
    if (!vantor::Camera::Main()) return;
    InitCameraPos();
    FaceCamera();
}

void BillBoard::OnEnable() {
    if (!m_BillBoardTransform) m_BillBoardTransform = GetTransform();
    m_BillBoardTransform->SetRotation({});
    ResolveCamera();
    RefreshFieldOfViewScale();
    // The position has to be set before ApplyScale, which measures the depth from it.
    ResetBillBoardPosition();
    FaceCamera();
    ApplyScale(m_StartScale);
}

void BillBoard::InitScale(float startScale, float maxScale, float endScale, float startScaleTime,
                          float scalePluseTime, float scaleOverDelayTime, float scaleMunusTime) {
    m_StartTime = vantor::Clock::Time();
    m_StartScale = startScale;
    m_MaxScale = maxScale;
    m_EndScale = endScale;
    m_StartScaleTime = startScaleTime;
    m_ScalePluseTime = scalePluseTime;
    m_ScaleOverDelayTime = scaleOverDelayTime;
    m_ScaleMinusTime = scaleMunusTime;
    // Counted from m_StartTime: a start of 0.1, a pulse of 0.2 and a delay of 0.3 let the last
    // phase begin after 0.6 seconds.
    m_StartEndScaleTime = startScaleTime + scalePluseTime + scaleOverDelayTime;
    m_IsDamageBoard = true;
}

void BillBoard::InitScale() {
    ResolveCamera();
    RefreshFieldOfViewScale();
    ApplyScale(Pulse());
}

void BillBoard::InitCameraPos() {
    if (MainCarmra) {
        m_MainCameraTransform = MainCarmra->GetTransform();
    } else if (const Ref<vantor::Transform> main = MainCameraTransform()) {
        m_MainCameraTransform = main;
    }
}

void BillBoard::ResetBillBoardPosition() {
    if (!m_BindObj) return;
    m_BindObjTrans = m_BindObj->GetTransform();
    if (m_BillBoardTransform) m_BillBoardTransform->SetPosition(m_BindObjTrans->Position() + m_Position);
}

void BillBoard::RunUpdate() {
    if (!m_BindObj || !m_BillBoardTransform) {
        // A board with nothing to follow switches its own object off, and nothing in this class
        // switches it on again.
        Owner()->SetActive(false);
        return;
    }
    if (!m_BindObjTrans) m_BindObjTrans = m_BindObj->GetTransform();
    const Vector3 target = m_BindObjTrans->Position() + m_Position;
    const Vector3 at = m_BillBoardTransform->Position();
    if (at != target) {
        // Only the height is eased; x and z jump to the target, so the board never lags sideways.
        // m_Speed.y carries the easing from one call to the next.
        const float y = vantor::SmoothDamp(at.y, target.y, m_Speed.y, kEasingTime, vantor::Clock::Delta());
        m_BillBoardTransform->SetPosition({target.x, y, target.z});
    }
    FaceCamera();
    InitScale();
}

void BillBoard::ResolveCamera() {
    if (!m_MainCameraTransform) {
        // The main camera is looked up only while no transform is held. A held one gives way only
        // to a different MainCarmra.
        InitCameraPos();
    } else if (MainCarmra && m_MainCameraTransform != MainCarmra->GetTransform()) {
        m_MainCameraTransform = MainCarmra->GetTransform();
    }
}

void BillBoard::RefreshFieldOfViewScale() {
    if (const Ref<vantor::Camera> main = vantor::Camera::Main()) m_BigSkillTimeScale = main->fieldOfView / 60;
}

void BillBoard::FaceCamera() {
    if (!m_MainCameraTransform) return;
    // The board's forward is the camera's, so that its face is turned to the camera.
    GetTransform()->SetRotation(
        vantor::Quaternion::LookAlong(m_MainCameraTransform->Forward(), m_MainCameraTransform->Up()));
}

float BillBoard::Pulse() const {
    float s = m_StartScale;
    if (!m_IsDamageBoard) return s;
    const float elapsed = vantor::Clock::Time() - m_StartTime;
    // Each ratio measures the whole time since the start against its phase's end.
    if (m_StartScaleTime >= 0 && elapsed >= m_StartScaleTime) {
        const float end = m_StartScaleTime + m_ScalePluseTime;
        // With a start of 0.1 and a pulse of 0.3, 0.2 seconds give 0.2 / 0.4, halfway from the
        // start scale to the largest. An end of 0 gives the ratio 0 instead of a division by zero.
        s = vantor::Lerp(m_StartScale, m_MaxScale, std::min(1.0f, end > 0 ? elapsed / end : 0));
    }
    // This phase overwrites the result of the first. A negative delay leaves it out, as a negative
    // start time leaves out the first.
    if (m_ScaleOverDelayTime >= 0 && elapsed >= m_StartEndScaleTime) {
        const float end = m_StartEndScaleTime + m_ScaleMinusTime;
        s = vantor::Lerp(m_MaxScale, m_EndScale, std::min(1.0f, end > 0 ? elapsed / end : 0));
    }
    return s;
}

void BillBoard::ApplyScale(float s) {
    if (m_MainCameraTransform) {
        const Vector3 toBoard = GetTransform()->Position() - m_MainCameraTransform->Position();
        // The distance times the cosine to the view is the depth along the camera's forward.
        m_VertDis = Dot(toBoard, m_MainCameraTransform->Forward());
    }
    // At depth 8, with the default scale 1 and distance 4, a pulse of 1 and a field of view of 60,
    // the size is 8 * 0.25 = 2. Without a camera the last depth stands, which is 0 at first.
    const float size = m_VertDis * (m_DefaultScale / m_DefaultDistance) * s * m_BigSkillTimeScale;
    GetTransform()->SetLocalScale({size, size, size});
}

void BillBoard::Describe(vantor::Type<BillBoard>& type) {
    VANTOR_MEMBERS(type, m_BillBoardTransform, m_BindObjTrans, m_MainCameraTransform, m_Position, m_Speed,
                   m_DefaultScale, m_DefaultDistance, m_VertDis, m_StartScale, m_MaxScale, m_EndScale,
                   m_StartTime, m_StartScaleTime, m_ScalePluseTime, m_ScaleOverDelayTime, m_StartEndScaleTime,
                   m_ScaleMinusTime, m_IsDamageBoard, m_BigSkillTimeScale, IsJumpBridge, MainCarmra,
                   InitCameraPos, ResetBillBoardPosition, RunUpdate);
    VANTOR_STORED_PROPERTIES(type, BindObj, fDeltaHeight);
    // InitScale is overloaded, so its bare name is ambiguous and each form is registered by its
    // parameter types.
    type.Member("InitScale", vantor::Overload<>(&BillBoard::InitScale));
    type.Member(
        "InitScale", vantor::Overload<float, float, float, float, float, float, float>(&BillBoard::InitScale),
        "startScale, maxScale, endScale, startScaleTime, scalePluseTime, scaleOverDelayTime, scaleMunusTime");
}

VANTOR_TYPE(BillBoard);
