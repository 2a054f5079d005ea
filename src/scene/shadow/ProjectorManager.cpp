/*
 * Runs a camera and projector pair that draws casters into a texture and projects it as a shadow.
 * A set-up hides the rig, chooses layers, makes a texture, sizes and places the rig, fills the
 * material and only then shows it again. Afterwards the rig either follows m_Target on late frames
 * or, while bShowFakeObjShadow is set, stays at a fixed placement with the receiver off. bInited
 * records that a set-up got past its checks, and ShowShadow does nothing without it. SetProjector
 * is the plain variant, which binds a texture once and moves nothing.
 */
#include "scene/shadow/ProjectorManager.h"

#include "engine/meta/Type.h"
#include "engine/scene/SceneObject.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxPlayerPrefsData.h"
#include "host/ShaderProp.h"

using namespace vantor;

namespace {

constexpr int kTextureSide = 512;
// The first is used in play and for role creation, the second for the showcase placement of
// ChangeCamPos.
constexpr float kPlayAlpha = 0.5f, kShowcaseAlpha = 0.7f;
constexpr Vector3 kFarAway{5000, 5000, 0};

Ref<RenderTexture> NewShadowTexture() {
    const auto texture = Make<RenderTexture>(kTextureSide, kTextureSide, TextureFormat::Rgba);
    // With a repeating wrap, coordinates outside 0 to 1 would show further copies of the shadow;
    // clamping continues the edge texels instead.
    texture->SetWrap(TextureWrap::Clamp);
    texture->SetFilter(TextureFilter::Smooth);
    return texture;
}

}  // namespace

void ProjectorManager::OnWake() {
    Instance = this;
    Owner()->KeepAcrossScenes();
    // The rig stays inactive until a set-up succeeds.
    HideShadow();
    bInited = false;
    m_RotateX = 60;
    m_Distance = 20;
    m_Level = GfxPlayerPrefsData::SettingShadow();
}

void ProjectorManager::OnDestroy() {
    DestroyNow(m_Texture);
}

void ProjectorManager::SetLevel(int level) {
    m_Level = level;
    ResetProjectorConfig();
}

bool ProjectorManager::IsMounted() const {
    return GfxLogicBrige::Instance().IsMount();
}

void ProjectorManager::SetCullingMask() {
    // Callers check m_Camera first. Level 0 or less does not get here from the set-ups, and a
    // level above 2 keeps the mask the camera already has.
    if (m_Level == 1) {
        m_Camera->cullingMask = Layers::MaskOf(Layers::NumberOf("MainPlayer"));
    } else if (m_Level == 2) {
        m_Camera->cullingMask = Layers::MaskOf(Layers::NumberOf("MainPlayer")) |
                                Layers::MaskOf(Layers::NumberOf("LogicObj")) |
                                Layers::MaskOf(Layers::NumberOf("Npc"));
    }
}

void ProjectorManager::MakeTexture() {
    if (m_Texture) {
        m_Texture->Release();
        DestroyNow(m_Texture);
    }
    // Texture and camera target are replaced together, and the material still refers to the old
    // texture until SetMaterialProperties runs, so a set-up has to call that afterwards.
    m_Texture = NewShadowTexture();
    m_Camera->target = m_Texture;
}

void ProjectorManager::SetSize(float size) {
    if (m_Camera) {
        m_Camera->isOrthographic = true;
        m_Camera->orthographicSize = size;
    }
    if (m_Projector) {
        m_Projector->isOrthographic = true;
        m_Projector->orthographicSize = size;
    }
}

void ProjectorManager::SetMaterialProperties() {
    // The material is taken from the projector once and then kept, so later calls write to the
    // same one. Needs m_Projector and m_Target to be set.
    if (!m_Material) m_Material = m_Projector->material;
    if (!m_Material) return;
    m_Material->SetTexture(ShaderProp::ShadowTex(), m_Texture);
    m_Material->SetColor(ShaderProp::Color(), m_ShadowColor);
    m_Material->SetFloat(ShaderProp::Alpha(), m_Alpha);
    // Computed from the current positions, so the rig must be placed before this runs. It points
    // from the target to the rig, against the direction of projection.
    const Vector3 towardsRig =
        (GetTransform()->Position() - m_Target->GetTransform()->Position()).Normalized();
    m_Material->SetVector(ShaderProp::Direction(), WithW(towardsRig));
}

void ProjectorManager::PlaceBehindTarget() {
    // With the target at (10, 0, 5), offset 1.5, distance 20 and direction (0, 0.87, -0.5), the
    // rig stands at (10, 18.9, -5).
    GetTransform()->SetPosition(m_Target->GetTransform()->Position() + Vector3{0, m_OffSetY, 0} +
                                m_Direction * m_Distance);
}

void ProjectorManager::SetReceiverActive(bool isActive) {
    if (m_Receiver && m_Receiver->Owner()->IsActiveSelf() != isActive)
        m_Receiver->Owner()->SetActive(isActive);
}

void ProjectorManager::ResetProjectorConfig() {
    // Hiding comes first, so every early return below leaves the shadow off: level 0, a missing
    // part of the rig, or no main player yet.
    HideShadow();
    if (m_Level <= 0) return;
    SetReceiverActive(true);
    bShowFakeObjShadow = false;
    const Ref<SceneObject> player = GfxLogicBrige::Instance().GoMainPlayer;
    if (!m_Camera || !m_Projector || !m_Projector->material || !player) return;

    bInited = true;
    SetCullingMask();
    m_ShadowColor = Color::Black;
    m_Alpha = kPlayAlpha;
    MakeTexture();
    SetSize(IsMounted() ? m_RideSize : m_NormalSize);
    m_Target = player;
    // The order matters: the rotation gives Forward, its opposite gives m_Direction, and
    // PlaceBehindTarget moves along that. The rig thus looks back at the anchor above the target.
    GetTransform()->SetEuler({m_RotateX, m_RotateY, 0});
    m_Direction = (-GetTransform()->Forward()).Normalized();
    PlaceBehindTarget();
    SetMaterialProperties();
    ShowShadow();
}

void ProjectorManager::ResetProjectorConfigFor(Ref<SceneObject> createRole) {
    const int scene = GfxLogicBrige::Instance().CurSceneId;
    // In any other scene, or without a role, nothing changes, not even the visibility of the
    // current shadow.
    if ((scene != 0 && scene != 2) || !createRole) return;
    SetReceiverActive(false);
    // Stops OnLateFrame from pulling the rig back behind the target; the target is still needed
    // for the light direction in the material.
    bShowFakeObjShadow = true;
    m_Target = createRole;
    HideShadow();
    if (m_Level <= 0 || !m_Camera || !m_Projector || !m_Projector->material) return;

    bInited = true;
    SetCullingMask();
    m_ShadowColor = Color::Black;
    m_Alpha = kPlayAlpha;
    MakeTexture();
    SetSize(3);
    // Remembered so that ResetShadowPos can bring the rig back here after HideShadowByMove.
    m_ShowPos = {3, 16, -23};
    GetTransform()->SetPosition(m_ShowPos);
    GetTransform()->SetEuler({30.97f, -7.28f, 1.4f});
    SetMaterialProperties();
    ShowShadow();
}

void ProjectorManager::ChangeSize() {
    float size = m_NormalSize;
    if (IsMounted()) size = m_RideSize;
    // Tested last so that it overrides the mount: with the default sizes, a mounted and awakened
    // player gets 6, not 10.
    if (GfxLogicBrige::Instance().IsBloodAwaken()) size = m_BloodSize;
    SetSize(size);
}

// Moves, turns and resizes the rig as it stands. Texture, target and culling mask are kept and a
// hidden rig stays hidden, so a set-up has to come before it.
void ProjectorManager::ChangeCamPos(float fCamSize, float fCamXOffset, float fCamZOffset, float fCamYRota) {
    SetReceiverActive(false);
    bShowFakeObjShadow = true;
    m_Alpha = kShowcaseAlpha;
    GetTransform()->SetPosition({fCamXOffset, 1014, fCamZOffset});
    GetTransform()->SetEuler({51, fCamYRota, -142});
    SetSize(fCamSize);
    if (!m_Material && m_Projector) m_Material = m_Projector->material;
    if (m_Material) m_Material->SetFloat(ShaderProp::Alpha(), m_Alpha);
}

void ProjectorManager::ResetCamera(float fRotateX, float fRotateY) {
    // Does nothing unless a fixed placement is in force, so a repeated call is harmless to a rig
    // that already follows its target.
    if (!bShowFakeObjShadow) return;
    bShowFakeObjShadow = false;
    SetReceiverActive(true);
    m_Alpha = kPlayAlpha;
    const float size = IsMounted() ? m_RideSize : m_NormalSize;
    // Stores the angles as well as applying them, so that a later ResetProjectorConfig keeps this
    // view.
    SetRotation(fRotateX, fRotateY);
    GetTransform()->SetEuler({fRotateX, fRotateY, 0});
    m_Direction = (-GetTransform()->Forward()).Normalized();
    if (m_Target) PlaceBehindTarget();
    SetSize(size);
    if (!m_Material && m_Projector) m_Material = m_Projector->material;
    if (m_Material) m_Material->SetFloat(ShaderProp::Alpha(), m_Alpha);
}

void ProjectorManager::ResetShadowPos() {
    // A zero m_ShowPos means that no role-creation set-up has stored a placement.
    if (bInited && m_ShowPos != Vector3{}) GetTransform()->SetPosition(m_ShowPos);
}

void ProjectorManager::HideShadowByMove() {
    // Lasts only while the rig is not following: an active rig with a target is put back by the
    // next late frame unless a fixed placement is in force.
    GetTransform()->SetPosition(kFarAway);
}

void ProjectorManager::HideShadow() {
    Owner()->SetActive(false);
}

void ProjectorManager::ShowShadow() {
    if (bInited) Owner()->SetActive(true);
}

void ProjectorManager::DeleteShadow() {
    HideShadow();
    // The camera lets go of the texture before it is released and destroyed. Clearing bInited then
    // keeps ShowShadow from showing the rig until another set-up succeeds.
    if (m_Camera) m_Camera->target = nullptr;
    if (m_Texture) m_Texture->Release();
    DestroyNow(m_Texture);
    m_Target = nullptr;
    bInited = false;
}

void ProjectorManager::SetRotation(float rotaX, float rotaY) {
    m_RotateX = rotaX;
    m_RotateY = rotaY;
}

void ProjectorManager::OnLateFrame() {
    if (!m_Target || bShowFakeObjShadow) return;
    PlaceBehindTarget();
    if (!m_Receiver) return;
    if (!GfxLogicBrige::Instance().IsInSky()) {
        SetReceiverActive(true);
        // The receiver takes the target's position and rotation, so the surface that catches the
        // shadow travels with it.
        m_Receiver->GetTransform()->SetPosition(m_Target->GetTransform()->Position());
        m_Receiver->GetTransform()->SetRotation(m_Target->GetTransform()->Rotation());
    } else {
        // Nothing falls on the ground far below.
        SetReceiverActive(false);
    }
}

void ProjectorManager::OnFixedStep() {
    // Binds the texture again at each fixed step, so another value written to that slot of the
    // material does not last.
    if (m_Target && m_Material) m_Material->SetTexture(ShaderProp::ShadowTex(), m_Texture);
}

void SetProjector::OnFirstFrame() {
    // References that were already assigned win; the projector on this object and the camera on
    // the first child are only fallbacks.
    if (!m_Projector) m_Projector = Owner()->Get<Projector>();
    if (!m_Camera && GetTransform()->ChildCount() > 0)
        m_Camera = GetTransform()->Child(0)->Owner()->Get<Camera>();
    ResetProjectorConfig();
}

void SetProjector::OnDestroy() {
    DestroyNow(m_Texture);
}

void SetProjector::ResetProjectorConfig() {
    if (!m_Camera || !m_Projector || !m_Projector->material) return;
    DestroyNow(m_Texture);
    m_Texture = NewShadowTexture();
    m_Camera->target = m_Texture;
    if (!m_Material) m_Material = m_Projector->material;
    m_Material->SetTexture(ShaderProp::ShadowTex(), m_Texture);
}

void ProjectorManager::Describe(Type<ProjectorManager>& type) {
    type.Member("Instance", &Instance);
    VANTOR_MEMBERS(type, m_Camera, m_Projector, m_Receiver, m_Distance, m_OffSetY, m_ShadowColor, m_Alpha,
                   m_RideSize, m_BloodSize, m_NormalSize, m_RotateX, m_RotateY);
    VANTOR_PROPERTIES(type, Level, Target);
    // Two methods share each script name here and differ by argument: without one the main player
    // is set up, with createRole the role-creation placement. ChangeSize likewise picks the size
    // itself or takes one.
    type.Member("ResetProjectorConfig", Overload<>(&ProjectorManager::ResetProjectorConfig));
    type.Member("ResetProjectorConfig", &ProjectorManager::ResetProjectorConfigFor, "createRole");
    type.Member("ChangeSize", Overload<>(&ProjectorManager::ChangeSize));
    type.Member("ChangeSize", &ProjectorManager::ChangeSizeTo, "size");
    VANTOR_MEMBERS(type, ChangeCamPos, ResetCamera, ResetShadowPos, HideShadowByMove, ShowFakeObjShadow,
                   HideShadow, ShowShadow, DeleteShadow, SetRotation);
}

void SetProjector::Describe(Type<SetProjector>& type) {
    VANTOR_MEMBERS(type, m_Projector, m_Camera, ResetProjectorConfig);
}

VANTOR_TYPE(ProjectorManager);
VANTOR_TYPE(SetProjector);
