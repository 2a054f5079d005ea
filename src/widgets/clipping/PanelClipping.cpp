#include "widgets/clipping/PanelClipping.h"

#include "engine/app/Screen.h"
#include "engine/base/Clock.h"
#include "engine/base/PropertyId.h"
#include "engine/meta/Type.h"
#include "engine/ui/layout/InterfaceRoot.h"
#include "engine/ui/panels/DrawBatch.h"

using namespace vantor;

namespace {

const int kClip = PropertyId("_Clip");
const int kSelfClip = PropertyId("_SelfClip");
const int kAlpha = PropertyId("_Alpha");
constexpr float kWidestAspect = 16.0f / 9;
const Vector3 kParkingPlace{10000, 10000, -10000};

/// The first interface root's world position, and its world units per interface unit.
std::pair<Vector3, float> RootFrame() {
    const auto& roots = InterfaceRoot::All();
    if (roots.empty() || !roots.front()) return {Vector3::Zero, 1};
    const Ref<InterfaceRoot> root = roots.front();
    return {root->GetTransform()->Position(), 2.0f / static_cast<float>(root->ActiveHeight())};
}

bool HasProperty(const Material& material, int id) {
    return material.Has(id) || (material.GetShader() && material.GetShader()->Defaults().Has(id));
}

/// The panel's final clip region.
Vector4 ClipRectangle(const Panel& panel) {
    const auto [origin, scale] = RootFrame();
    const Vector4 region = panel.FinalClipRegion();
    const Vector3 p = panel.GetTransform()->Position() - origin;
    return {p.x + (region.x - region.z / 2) * scale, p.y + (region.y - region.w / 2) * scale,
            p.x + (region.x + region.z / 2) * scale, p.y + (region.y + region.w / 2) * scale};
}

}  // namespace

void UIModelClip::OnFirstFrame() {
    m_Width = static_cast<float>(Screen::Width());
    m_Height = static_cast<float>(Screen::Height());
    m_WaitTime = 0.15f;
    m_StartPos = GetTransform()->LocalPosition();
    GetTransform()->SetLocalPosition(kParkingPlace);
    if (!m_Panel) m_Panel = Owner()->GetInParents<Panel>();
    ApplyClip();
}

void UIModelClip::OnFrame() {
    if (m_IsOnce) {
        m_WaitTime -= Clock::Delta();
        if (m_WaitTime < 0) {
            m_IsOnce = false;
            GetTransform()->SetLocalPosition(m_StartPos);
        }
    }
    if (m_Panel) ApplyClip();
}

void UIModelClip::ApplyClip() {
    if (!m_Panel || !m_Panel->HasClipping()) return;
    const Vector4 clip = ClipRectangle(*m_Panel);
    const Vector3 origin = RootFrame().first;
    const float s = std::min(m_Height > 0 ? m_Width / m_Height : 1, kWidestAspect);
    for (const Ref<Renderer>& renderer : Owner()->GetAllInChildren<Renderer>()) {
        const Vector3 q = renderer->GetTransform()->Position() - origin;
        PropertyBlock& block = renderer->Properties();
        block.SetVector(kClip, clip);
        // The top is a height of its own, not offset by the renderer's place.
        block.SetVector(kSelfClip,
                        {q.x + m_Limit.x * s, q.y + m_Limit.y * s, q.x + m_Limit.z * s, m_Limit.w * s});
    }
}

void UIModelClip::Describe(Type<UIModelClip>& type) {
    VANTOR_MEMBERS(type, m_Panel, m_Limit, m_WaitTime, m_IsOnce);
}

VANTOR_TYPE(UIModelClip);

void UIParticleClip::OnFirstFrame() {
    m_hasStarted = true;
    if (!m_Panel) {
        m_Panel = Owner()->GetInParents<Panel>();
        if (m_Panel) m_fCachedAlpha = m_Panel->Alpha();
    }
    const Ref<Transform> parent = GetTransform()->Parent();
    m_ParentWidget = parent ? parent->Owner()->Get<Widget>() : nullptr;
    if (m_ParentWidget) {
        m_ParentWidget->onResized = {this, &UIParticleClip::Resize};
        if (m_nLocalWidth == 0) m_nLocalWidth = m_ParentWidget->Width();
        if (m_nLocalHeight == 0) m_nLocalHeight = m_ParentWidget->Height();
    }
    Resize();
    Clip();
}

void UIParticleClip::OnEnable() {
    if (m_hasStarted) Clip();
}

void UIParticleClip::Resize() {
    if (m_nLocalWidth == 0 || m_nLocalHeight == 0 || !m_ParentWidget) return;
    const Ref<Transform> place = GetTransform();
    Vector3 scale = place->LocalScale();
    scale.x *= static_cast<float>(m_ParentWidget->Width()) / static_cast<float>(m_nLocalWidth);
    scale.y *= static_cast<float>(m_ParentWidget->Height()) / static_cast<float>(m_nLocalHeight);
    place->SetLocalScale(scale);
    m_nLocalWidth = m_ParentWidget->Width();
    m_nLocalHeight = m_ParentWidget->Height();
}

void UIParticleClip::Clip() {
    if (!m_Panel || !m_Panel->HasClipping()) return;
    const Vector4 clip = ClipRectangle(*m_Panel);
    for (const Ref<Renderer>& renderer : Owner()->GetAllInChildren<Renderer>(true)) {
        for (const Ref<Material>& material : renderer->OwnMaterials()) {
            if (material && HasProperty(*material, kClip)) material->SetVector(kClip, clip);
        }
    }
}

void UIParticleClip::OnFixedStep() {
    if (!m_Panel) return;
    if (m_IsUpdateCalc) Clip();
    const float alpha = m_Panel->FinalAlpha();
    if (alpha == m_fCachedAlpha) return;
    if (m_fCachedAlpha > m_FaceOutAlpha && alpha <= m_FaceOutAlpha) {
        FadeOut();
    } else if (m_fCachedAlpha < m_FaceInAlpha && alpha >= m_FaceInAlpha) {
        FadeIn();
    }
    m_fCachedAlpha = alpha;
}

void UIParticleClip::FadeOut() {
    for (const Ref<Transform> child : std::vector(GetTransform()->Children())) {
        const Ref<SceneObject> object = child->Owner();
        const auto listed = std::find(m_ChildList.begin(), m_ChildList.end(), object);
        if (object->IsActiveSelf() && listed == m_ChildList.end()) m_ChildList.push_back(object);
        if (!object->IsActiveSelf() && listed != m_ChildList.end()) m_ChildList.erase(listed);
        object->SetActive(false);
    }
}

void UIParticleClip::FadeIn() {
    for (const Ref<SceneObject>& object : std::exchange(m_ChildList, {})) {
        if (object) object->SetActive(true);
    }
}

void UIParticleClip::Describe(Type<UIParticleClip>& type) {
    VANTOR_MEMBERS(type, m_Panel, m_IsUpdateCalc, m_FaceInAlpha, m_FaceOutAlpha, Clip);
    type.Member("SetLocalHeight", &UIParticleClip::SetLocalHeight, "height");
}

VANTOR_TYPE(UIParticleClip);

void UIParticleAlpha::OnFirstFrame() {
    m_Panel = Owner()->GetInParents<Panel>();
    if (m_Panel) m_fCachedAlpha = m_Panel->Alpha();
}

void UIParticleAlpha::OnFixedStep() {
    if (UpdateByWidget && !std::exchange(m_hasLookedForWidget, true))
        m_Widget = Owner()->GetInParents<Widget>();
    const Area* source = UpdateByWidget ? static_cast<const Area*>(m_Widget.Get()) : m_Panel.Get();
    if (!source || source->Alpha() == m_fCachedAlpha) return;
    m_fCachedAlpha = source->Alpha();
    Apply();
}

void UIParticleAlpha::OnDisable() {
    if (!m_Panel || m_Panel->Alpha() != 0) return;
    m_fCachedAlpha = 0;
    Apply();
}

void UIParticleAlpha::Apply() {
    if (!m_Panel) return;
    // The first call only collects the renderers, as views expect.
    if (!std::exchange(m_hasCollected, true)) {
        vRenders = Owner()->GetAllInChildren<Renderer>(true);
        return;
    }
    for (const Ref<Renderer>& renderer : vRenders) {
        if (renderer) renderer->Properties().SetFloat(kAlpha, m_fCachedAlpha);
    }
}

void UIParticleAlpha::Describe(Type<UIParticleAlpha>& type) {
    VANTOR_MEMBERS(type, m_Panel, UpdateByWidget);
}

VANTOR_TYPE(UIParticleAlpha);

void RenderQueueModifier::OnFirstFrame() {
    _renderers = Owner()->GetAllInChildren<Renderer>();
}

void RenderQueueModifier::OnFixedStep() {
    if (!m_target || !m_target->Batch()) return;
    const int queue = m_target->Batch()->RenderQueue() + (m_type == RenderType::FRONT ? 1 : -1);
    if (queue == _lastQueue) return;
    _lastQueue = queue;
    for (const Ref<Renderer>& renderer : _renderers) {
        if (!renderer) continue;
        for (const Ref<Material>& material : renderer->OwnMaterials()) {
            if (material) material->SetRenderQueue(queue);
        }
    }
}

void RenderQueueModifier::Describe(Type<RenderQueueModifier>& type) {
    VANTOR_MEMBERS(type, m_target, m_type);
}

VANTOR_TYPE(RenderQueueModifier);
VANTOR_ENUM(RenderQueueModifier::RenderType, FRONT, BACK);

void UIMaterialRenderQueueSetting::Apply() {
    const auto widget = Owner()->Get<Widget>();
    if (const Ref<Material> material = widget ? widget->GetMaterial() : nullptr)
        material->SetRenderQueue(renderQueue);
}

void UIMaterialRenderQueueSetting::Describe(Type<UIMaterialRenderQueueSetting>& type) {
    VANTOR_MEMBERS(type, renderQueue);
}

VANTOR_TYPE(UIMaterialRenderQueueSetting);

void ClipSlider::OnFirstFrame() {
    if (m_LoadingSliderPanel) m_vecClipRange = m_LoadingSliderPanel->FinalClipRegion();
    if (m_LoadingEffect) m_vecEffectPos = m_LoadingEffect->GetTransform()->LocalPosition();
    SetProgress(0);
}

void ClipSlider::SetProgress(float value) {
    m_curProgressValue = value;
    const float shift = (m_clipEndPos - m_clipStartPos) * value;
    if (m_LoadingSliderPanel) {
        m_LoadingSliderPanel->SetBaseClipRegion(
            {m_clipStartPos + shift, m_vecClipRange.y, m_vecClipRange.z, m_vecClipRange.w});
    }
    if (m_LoadingEffect) {
        m_LoadingEffect->GetTransform()->SetLocalPosition(
            {m_effectStartPos + shift, m_vecEffectPos.y, m_vecEffectPos.z});
    }
}

void ClipSlider::OnFrame() {
    if (m_nextProgressValue <= m_curProgressValue) return;
    SetProgress(m_curProgressValue + std::min(m_nextProgressValue - m_curProgressValue, m_curSpeed));
}

void ClipSlider::Describe(Type<ClipSlider>& type) {
    VANTOR_MEMBERS(type, m_LoadingSliderPanel, m_LoadingEffect, m_clipStartPos, m_clipEndPos,
                   m_effectStartPos, m_curSpeed, Progress);
    type.Member("SetNextProgress", &ClipSlider::SetNextProgress, "value");
}

VANTOR_TYPE(ClipSlider);

void UIEffectRender::Describe(Type<UIEffectRender>& type) {
    VANTOR_MEMBERS(type, m_Widget, m_Renderers, m_IsFirst);
}

VANTOR_TYPE(UIEffectRender);

void UIEffectWidget::Describe(Type<UIEffectWidget>& type) {
    type.Base<Widget>();
}

VANTOR_TYPE(UIEffectWidget);
