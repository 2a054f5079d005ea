/*
 * Runs a stage of floors that turn about their vertical axis, a camera that slides up and down
 * beside them, and the points on each floor. CameraMoveTo and FloorRotateTo store a target and a
 * direction, and OnFrame steps towards them until they arrive; SetCameraPosY and SetFloorRotateY
 * shift things directly by an input amount. All four open a move through BeginMove, and an
 * arriving step closes it through EndMove, with IsStart shared between camera and floors. The
 * point methods find their renderer through Point and change its own material or its effect
 * children.
 */
#include "camera/SoulPowerMoveControl.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/meta/Type.h"

using vantor::Color;
using vantor::Ref;
using vantor::Vector3;

namespace {

constexpr float kArrived = 0.01f;  ///< Units or degrees from a target that count as there.

// The id is looked up on first use and kept for later calls.
int GrayRange() {
    static const int id = vantor::PropertyId("_GrayRange");
    return id;
}

/// The highlight of a selected point, by point index.
struct Fresnel {
    float size, power;
    Color color;
};

const Fresnel* FresnelOf(int nPoint) {
    // Colours out of 0 to 1 as the stage's shaders expect them.
    static const Fresnel table[] = {
        {4, 10, {255, 167, 109, 1}}, {4, 10, {255, 167, 109, 1}}, {4, 10, {255, 167, 109, 1}},
        {3, 3, {255, 209, 131, 1}},  {3, 3, {255, 209, 131, 1}},  {3, 3, {255, 223, 172, 1}},
        {3, 10, {255, 209, 134, 1}},
    };
    // An index outside the table gives null, and SetSelectEffect then leaves the material's look
    // unchanged.
    return nPoint >= 0 && nPoint < static_cast<int>(std::size(table)) ? &table[nPoint] : nullptr;
}

/// Degrees in [0, 360).
float Wrapped(float yaw) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330,
    // while 725 gives 5 directly.
    const float wrapped = std::fmod(yaw, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

// Being past the target in the direction of travel counts as well, because one frame's step can
// jump over the tolerance. Going up to 10, both 9.995 and 10.4 have arrived, but 9.9 has not.
bool HasArrived(float value, float target, int direction) {
    return std::abs(value - target) <= kArrived || (direction > 0 ? value > target : value < target);
}

/// Visible rank children for a rank.
int RankChildren(int nJie) {
    // Three ranks share a count and the last band is open: rank 4 shows two children, rank 9 shows
    // three.
    if (nJie < 0) return 0;
    if (nJie <= 2) return 1;
    if (nJie <= 5) return 2;
    return 3;
}

}  // namespace

// Finds a point's renderer in the flat list, or null when there is none. The negative check has to
// come before the index becomes unsigned.
Ref<vantor::Renderer> SoulPowerMoveControl::Point(int nFloor, int nPoint) const {
    if (nFloor < 0 || nPoint < 0) return nullptr;
    // Points 0 to 4 of the floors come first, five per floor, and points 5 and 6 follow in pairs
    // from index 25. Floor 2 point 3 is 13, and floor 2 point 6 is 6 + 4 + 20 = 30. The layout
    // presumes floors 0 to 4 and points 0 to 6, since larger numbers run into another floor's
    // entries.
    const std::size_t index = nPoint < 5 ? nFloor * 5 + nPoint : nPoint + nFloor * 2 + 20;
    return index < m_Renders.size() ? m_Renders[index] : nullptr;
}

Ref<vantor::SceneObject> SoulPowerMoveControl::Floor(int nFloor) const {
    return nFloor >= 0 && nFloor < static_cast<int>(m_HunHuans.size()) ? m_HunHuans[nFloor] : nullptr;
}

// Replaces both callbacks together; an empty one is skipped when its moment comes.
void SoulPowerMoveControl::SetDelegate(SoulPowerDelegate start, SoulPowerDelegate end) {
    OnDelMoveStart = std::move(start);
    OnDelMoveEnd = std::move(end);
}

void SoulPowerMoveControl::BeginMove() {
    // A move begun while another is open joins it, so the start callback is not repeated.
    if (IsStart) return;
    if (OnDelMoveStart) OnDelMoveStart();
    IsStart = true;
}

void SoulPowerMoveControl::EndMove() {
    // Cleared before the callback, so that a move begun inside it counts as new and calls the
    // start callback again.
    IsStart = false;
    if (OnDelMoveEnd) OnDelMoveEnd();
}

// Puts floor and camera in place at once, without either callback. Here x is the floor's yaw and y
// the camera's local height. Storing them as targets too keeps the targets in step with what is
// shown.
void SoulPowerMoveControl::SetStartPosition(int nCurFloor, float x, float y) {
    m_CurFloor = nCurFloor;
    m_RotateTargetY = x;
    m_MoveTargetY = y;
    if (const Ref<vantor::SceneObject> floor = Floor(nCurFloor))
        floor->GetTransform()->SetLocalEuler({0, x, 0});
    if (m_Camera) {
        const Ref<vantor::Transform> camera = m_Camera->GetTransform();
        Vector3 position = camera->LocalPosition();
        position.y = y;
        camera->SetLocalPosition(position);
    }
}

void SoulPowerMoveControl::CameraMoveTo(float y) {
    if (!m_Camera) return;
    BeginMove();
    m_MoveTargetY = y;
    // The direction is fixed here from the present height: from 5 to a target of 2 it is -1. At
    // equal heights it is 1, and the next step counts as arrived.
    m_MoveDir = m_Camera->GetTransform()->LocalPosition().y > y ? -1 : 1;
    m_IsCameraMoving = true;
}

void SoulPowerMoveControl::SetCameraPosY(float y) {
    if (!m_Camera) return;
    // Opens a move that this method does not close; IsStart stays set until a move to a target
    // arrives.
    BeginMove();
    const Ref<vantor::Transform> camera = m_Camera->GetTransform();
    Vector3 position = camera->LocalPosition();
    // A positive input lowers the camera: with a rate of 0.01, an input of 10 takes 0.1 off the
    // height.
    position.y = vantor::Clamp(position.y - m_SpeedRate * y, m_MinY,
                               m_MaxY);  // Limits the script set either way round.
    camera->SetLocalPosition(position);
}

void SoulPowerMoveControl::FloorRotateTo(int nCurFloor, float y) {
    const Ref<vantor::SceneObject> floor = Floor(nCurFloor);
    if (!floor) return;
    BeginMove();
    // Only one floor turns towards a target at a time. Naming another floor during a turn leaves
    // the earlier one where it stands.
    m_CurFloor = nCurFloor;
    m_RotateTargetY = y;
    // The yaw is compared on the 0 to 360 scale that StepFloor uses, and the target is taken as
    // given, so it should be on that scale too. The turn does not seek the shorter way: from 350
    // to 10 it runs down through 340 degrees.
    m_RotateDir = Wrapped(floor->GetTransform()->LocalEuler().y) > y ? -1 : 1;
    m_IsFloorRotating = true;
}

void SoulPowerMoveControl::SetFloorRotateY(int nCurFloor, float x) {
    const Ref<vantor::SceneObject> floor = Floor(nCurFloor);
    if (!floor) return;
    BeginMove();
    m_CurFloor = nCurFloor;
    const Ref<vantor::Transform> transform = floor->GetTransform();
    // Unlike the camera's height, the yaw has no limits, so a floor can be turned round and round.
    transform->SetLocalEuler({0, transform->LocalEuler().y - m_SpeedRate2 * x, 0});
}

void SoulPowerMoveControl::OnFrame() {
    if (m_IsCameraMoving) StepCamera();
    if (m_IsFloorRotating) StepFloor();
}

void SoulPowerMoveControl::StepCamera() {
    if (!m_Camera) return;
    const Ref<vantor::Transform> camera = m_Camera->GetTransform();
    Vector3 position = camera->LocalPosition();
    position.y += m_MoveSpeed * static_cast<float>(m_MoveDir) * vantor::Clock::Delta();
    // The overshoot is not kept: rising at 3 units a second with a frame of 0.1 seconds, 9.8
    // becomes 10.1 and, for a target of 10, ends at exactly 10.
    if (HasArrived(position.y, m_MoveTargetY, m_MoveDir)) {
        m_IsCameraMoving = false;
        EndMove();
        position.y = m_MoveTargetY;
    }
    // The end callback may have moved or removed the camera.
    if (m_Camera) camera->SetLocalPosition(position);
}

void SoulPowerMoveControl::StepFloor() {
    const Ref<vantor::SceneObject> floor = Floor(m_CurFloor);
    if (!floor) return;
    const Ref<vantor::Transform> transform = floor->GetTransform();
    float yaw = Wrapped(transform->LocalEuler().y) +
                m_RotateSpeed * static_cast<float>(m_RotateDir) * vantor::Clock::Delta();
    if (HasArrived(yaw, m_RotateTargetY, m_RotateDir)) {
        // Target and flag are settled before EndMove, so a callback that starts the next turn with
        // FloorRotateTo keeps its own target and flag.
        yaw = m_RotateTargetY;
        m_IsFloorRotating = false;
        EndMove();
    }
    // The end callback may have removed the floor, so the transform is checked again.
    if (transform) transform->SetLocalEuler({0, yaw, 0});
}

// States 0 to 3 show the point lit, 4 and 5 show it grey, and others are ignored. The rank is a
// pointer because it is optional: with null, the rank children stay as they were.
void SoulPowerMoveControl::SetPointState(int nFloor, int nPoint, int nState, const int* nJie) {
    const Ref<vantor::Renderer> point = Point(nFloor, nPoint);
    if (!point || nState < 0 || nState > 5) return;
    const Ref<vantor::Transform> normal = point->GetTransform()->Find("Effect/Normal");
    const bool isLit = nState <= 3;
    // Set before the child is checked, so a point without Effect/Normal still turns grey or lit.
    point->OwnMaterial()->SetFloat(GrayRange(), isLit ? 0 : 1);
    if (!normal) return;
    normal->Owner()->SetActive(isLit);
    if (!isLit || !nJie) return;
    const int shown = RankChildren(*nJie);
    // Shows the first children and hides the rest: rank 4 leaves children 0 and 1 on.
    for (int i = 0; i < normal->ChildCount(); ++i) normal->Child(i)->Owner()->SetActive(i < shown);
}

void SoulPowerMoveControl::SetSoulPointState(int nFloor, int nPoint, int nState, int nJie) {
    SetPointState(nFloor, nPoint, nState, &nJie);
}

void SoulPowerMoveControl::SetSoulPointState(int nFloor, int nPoint, int nState) {
    SetPointState(nFloor, nPoint, nState, nullptr);
}

void SoulPowerMoveControl::ShowEffect(int nFloor, int nPoint, int nState) {
    static constexpr const char* effects[] = {"Effect/JiHuo", "Effect/LevelUp", "Effect/JieUp"};
    const Ref<vantor::Renderer> point = Point(nFloor, nPoint);
    if (!point || nState < 0 || nState >= static_cast<int>(std::size(effects))) return;
    const Ref<vantor::Transform> effect = point->GetTransform()->Find(effects[nState]);
    if (!effect) return;
    // Switched off first so that an effect that is already active gets a fresh activation.
    effect->Owner()->SetActive(false);
    effect->Owner()->SetActive(true);
}

void SoulPowerMoveControl::SetSelectEffect(int nFloor, int nPoint) {
    static const int size = vantor::PropertyId("_FresnelSize");
    static const int power = vantor::PropertyId("_FresnelPower");
    static const int color = vantor::PropertyId("_FresnelColor");
    // The previous point gets its saved look back before anything new is read. If the same point
    // is selected again, saving first would store the highlight as the point's own look.
    if (m_Select) {
        const Ref<vantor::Material> material = m_Select->OwnMaterial();
        material->SetFloat(size, m_FresnelSize);
        material->SetFloat(power, m_FresnelPower);
        material->SetColor(color, m_FresnelColor);
    }
    const Ref<vantor::Renderer> point = Point(nFloor, nPoint);
    // A missing point just removes the highlight. m_Select keeps the old point, and the next call
    // writes the same saved values to it again.
    if (!point) return;
    m_Select = point;
    const Ref<vantor::Material> material = point->OwnMaterial();
    m_FresnelSize = material->GetFloat(size);
    m_FresnelPower = material->GetFloat(power);
    m_FresnelColor = material->GetColor(color);
    if (const Fresnel* highlight = FresnelOf(nPoint)) {
        material->SetFloat(size, highlight->size);
        material->SetFloat(power, highlight->power);
        material->SetColor(color, highlight->color);
    }
}

void SoulPowerMoveControl::Describe(vantor::Type<SoulPowerMoveControl>& type) {
    VANTOR_MEMBERS(type, m_Camera, m_Renders, m_HunHuans, m_IsCameraMoving, m_MoveSpeed, m_MoveDir,
                   m_MoveTargetY, m_SpeedRate, m_MaxY, m_MinY, m_CurFloor, m_IsFloorRotating, m_RotateSpeed,
                   m_RotateTargetY, m_RotateDir, m_SpeedRate2, IsStart, OnDelMoveStart, OnDelMoveEnd,
                   m_Select, m_FresnelSize, m_FresnelPower, m_FresnelColor);
    type.Member("SetDelegate", &SoulPowerMoveControl::SetDelegate, "start, end");
    type.Member("SetStartPosition", &SoulPowerMoveControl::SetStartPosition, "nCurFloor, x, y");
    // The name of an overloaded method has no single address, so Overload picks each version by
    // its parameter types, and both are registered under one name.
    type.Member("CameraMoveTo", vantor::Overload<>(&SoulPowerMoveControl::CameraMoveTo));
    type.Member("CameraMoveTo", vantor::Overload<float>(&SoulPowerMoveControl::CameraMoveTo), "y");
    type.Member("SetCameraPosY", &SoulPowerMoveControl::SetCameraPosY, "y");
    type.Member("FloorRotateTo", &SoulPowerMoveControl::FloorRotateTo, "nCurFloor, y");
    type.Member("SetFloorRotateY", &SoulPowerMoveControl::SetFloorRotateY, "nCurFloor, x");
    type.Member("SetSoulPointState",
                vantor::Overload<int, int, int, int>(&SoulPowerMoveControl::SetSoulPointState),
                "nFloor, nPoint, nState, nJie");
    type.Member("SetSoulPointState",
                vantor::Overload<int, int, int>(&SoulPowerMoveControl::SetSoulPointState),
                "nFloor, nPoint, nState");
    type.Member("ShowEffect", &SoulPowerMoveControl::ShowEffect, "nFloor, nPoint, nState");
    type.Member("SetSelectEffect", &SoulPowerMoveControl::SetSelectEffect, "nFloor, nPoint");
}

VANTOR_TYPE(SoulPowerMoveControl);
