/*
 * Drives an artifact's z between 0 and PosZ with two lerp factors, and switches its grey look and
 * effects. The setters mostly just arm a move by setting a direction and a flag; Update then
 * advances it frame by frame until the factor leaves [0, 1]. SetArtifactObj has to come before
 * SetObj, which searches that artifact for the renderer and effects that the grey and effect
 * switches work on.
 */
#include "camera/ArtifactMoveControl.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "scene/quality/EffectSetting.h"

using vantor::Ref;

namespace {

constexpr const char* kIdleClip = "chujidaiji";

/// Moves `lerp` along `direction`; false once it has left [0, 1], where it is then held.
bool Advance(float& lerp, float speed, int direction) {
    lerp += speed * static_cast<float>(direction) * vantor::Clock::Delta();
    // Tested before the clamp, after which the value would always be inside and no move would end.
    // From 0.95, a speed of 5 over 0.02 s gives 1.05: the result is false and the factor is held
    // at 1.
    const bool isInside = lerp >= 0 && lerp <= 1;
    lerp = std::clamp(lerp, 0.0f, 1.0f);
    return isInside;
}

}  // namespace

void ArtifactMoveControl::SetArtifactObj(Ref<vantor::SceneObject> artifact) {
    m_ArtifactObj = artifact;
    // Cached for SetZ. With a null artifact both references are null, and SetZ does nothing.
    m_ArtifactTransform = artifact ? artifact->GetTransform() : nullptr;
}

void ArtifactMoveControl::Init(int nId) {
    Speed = 5;
    ActiveNormalSpeed = 1.3f;
    PosZ = -2;
    m_Renderer = nullptr;
    Effectlist.clear();
    Anima = nullptr;
    IsActiveMove = false;
    // Factor 1 and direction 1 describe a show move already at its end, so the Update below puts
    // the artifact at z = 0 at once instead of sliding it. Without an artifact the move stays
    // armed until one is set.
    PosLerp = 1;
    Direct = 1;
    IsShowModel = true;
    IsMoving = true;
    Update();
    CurId = nId;
}

void ArtifactMoveControl::SetObj(Ref<vantor::SceneObject> go) {
    if (!m_ArtifactObj) return;
    // The renderer and effects come from the artifact, but the animation from `go`. Init drops all
    // three, so this has to follow it.
    m_Renderer = m_ArtifactObj->GetInChildren<vantor::SkinnedMeshRenderer>(true);
    Effectlist = m_ArtifactObj->GetAllInChildren<EffectSettingCollection>(true);
    ModelObj = go;
    Anima = go ? go->Get<vantor::Animation>() : nullptr;
    if (Anima && Anima->GetClip(kIdleClip)) Anima->Play(kIdleClip);
    SetGray(false, 0);
}

void ArtifactMoveControl::SetModelState(bool bShow) {
    IsShowModel = bShow;
    Direct = bShow ? 1 : -1;
    IsMoving = true;
}

void ArtifactMoveControl::SetPosition(bool bShow) {
    IsMoving = false;
    IsActiveMove = false;
    IsShowModel = bShow;
    SetZ(bShow ? PosZ : 0);
}

void ArtifactMoveControl::StartChange(bool bGray) {
    // Arms the same slide as SetModelState, towards z = 0 when true, but leaves IsShowModel alone.
    // No grey value changes here.
    Direct = bGray ? 1 : -1;
    IsMoving = true;
}

void ArtifactMoveControl::SetUnLockMove() {
    // Rewinds the factor, so a call during a running unlock move starts it again from z = 0.
    ActiveLerp = 0;
    ActiveDirect = 1;
    IsActiveMove = true;
}

void ArtifactMoveControl::StartActive() {
    SetGray(false, 0);
}

void ArtifactMoveControl::SetGray(bool bGray, float value) {
    static const int objPosScale = vantor::PropertyId("_ObjPosScale");
    static const int grayParam = vantor::PropertyId("_GrayParam");
    static const int grayRange = vantor::PropertyId("_GrayRange");
    static const int grayValue = vantor::PropertyId("_GrayValue");
    if (!m_Renderer) return;
    const Ref<vantor::Transform> parent = m_Renderer->GetTransform()->Parent();
    for (const Ref<vantor::Material>& material : m_Renderer->OwnMaterials()) {
        if (!bGray) {
            // Zeroing the range is all that ungreying does; the other grey properties keep their
            // last values.
            material->SetFloat(grayRange, 0);
            continue;
        }
        if (parent) {
            const vantor::Vector4 g = material->GetVector(grayParam);
            const vantor::Vector3 s = parent->LocalScale();
            // The parent's scale projected on the axis in _GrayParam: axis (0, 1, 0) with scale
            // (2, 3, 2) gives 3. The absolute value keeps a mirrored parent from turning it
            // negative.
            material->SetFloat(objPosScale, std::abs(g.x * s.x + g.y * s.y + g.z * s.z));
        }
        material->SetFloat(grayRange, 1);
        material->SetFloat(grayValue, value);
    }
}

void ArtifactMoveControl::SwitchEffects(bool isActive) const {
    for (const Ref<EffectSettingCollection>& effect : Effectlist) {
        if (!effect) continue;
        const Ref<vantor::SceneObject> object = effect->Owner();
        if (const Ref<ArtifactChuChangEffectFlag> marker = object->Get<ArtifactChuChangEffectFlag>()) {
            for (const Ref<ArtifactChuChangEffectFlag>& other :
                 object->GetAllInChildren<ArtifactChuChangEffectFlag>()) {
                // Nested markers go off whichever way the effect is switched; the object's own
                // marker is spared because its object is set just below.
                if (other != marker) other->Owner()->SetActive(false);
            }
        }
        object->SetActive(isActive);
    }
}

void ArtifactMoveControl::SetActiveMove(bool bDisappear) {
    if (m_Renderer) m_Renderer->Owner()->SetActive(!bDisappear);
    // The renderer follows bDisappear alone, while effects also need IsArtifactActivated: an
    // artifact not yet activated appears without them.
    SwitchEffects(!bDisappear && IsArtifactActivated);
}

void ArtifactMoveControl::SetEffectDisappear(bool bDisappear) {
    SwitchEffects(!bDisappear);
}

void ArtifactMoveControl::ChangeAnima() {
    if (Anima) Anima->Play(kIdleClip);
}

void ArtifactMoveControl::SetZ(float z) const {
    if (!m_ArtifactTransform) return;
    vantor::Vector3 position = m_ArtifactTransform->Position();
    position.z = z;
    m_ArtifactTransform->SetPosition(position);
}

void ArtifactMoveControl::Update() {
    if (IsMoving && m_ArtifactObj) {
        IsMoving = Advance(PosLerp, Speed, Direct);
        // Runs on the ending frame too, when the clamped factor lands z exactly on its end. With
        // PosZ -2, a factor of 0.25 gives -1.5.
        SetZ(vantor::Lerp(PosZ, 0.0f, PosLerp));
    }
    if (IsActiveMove) {
        IsActiveMove = Advance(ActiveLerp, ActiveNormalSpeed, ActiveDirect);
        // It ends where a show move that was slid out has it.
        if (!IsActiveMove) PosLerp = 0;
        // Written after the show move's z, so the unlock move wins in a frame where both run.
        SetZ(vantor::Lerp(0.0f, PosZ, ActiveLerp));
    }
}

void ArtifactChuChangEffectFlag::Describe(vantor::Type<ArtifactChuChangEffectFlag>&) {}

void ArtifactMoveControl::Describe(vantor::Type<ArtifactMoveControl>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, ModelObj, m_Renderer, Effectlist, Anima, PosZ, PosLerp, Direct, Speed, IsMoving,
                   IsShowModel, IsActiveMove, ActiveLerp, ActiveDirect, ActiveNormalSpeed, m_DataId, CurId,
                   IsArtifactActivated, IsInited, SetUnLockMove, StartActive, ChangeAnima, Update);
    // A property rather than a plain member, because setting it must also refresh the cached
    // transform.
    VANTOR_PROPERTIES(type, ArtifactObj);
    type.Member("Init", &ArtifactMoveControl::Init, "nId");
    type.Member("SetObj", &ArtifactMoveControl::SetObj, "go");
    type.Member("SetModelState", &ArtifactMoveControl::SetModelState, "bShow");
    type.Member("SetPosition", &ArtifactMoveControl::SetPosition, "bShow");
    type.Member("StartChange", &ArtifactMoveControl::StartChange, "bGray");
    type.Member("SetGray", &ArtifactMoveControl::SetGray, "bGray, value");
    type.Member("SetActiveMove", &ArtifactMoveControl::SetActiveMove, "bDisappear");
    type.Member("SetEffectDisappear", &ArtifactMoveControl::SetEffectDisappear, "bDisappear");
}

VANTOR_TYPE(ArtifactChuChangEffectFlag);
VANTOR_TYPE(ArtifactMoveControl);
