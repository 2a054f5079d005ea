#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/panels/Panel.h"
#include "engine/ui/widgets/Widget.h"

// The toolkit clips only its own widgets; these components hand a panel's clip rectangle and alpha to the
// models and particles inside it, as the shader properties "_Clip", "_SelfClip" and "_Alpha", and keep their
// render queues in step with the widgets around them. A rectangle is (x min, y min, x max, y max) in world
// units from the first interface root, which stands at the world's origin. Scripts rely on the spellings.

/// Clips the models below it to its panel, and keeps each within a rectangle of its own. A model that is
/// placed is parked far away for a moment, until its animation has settled.
class UIModelClip : public vantor::Component {
public:
    static void Describe(vantor::Type<UIModelClip>& type);

    vantor::Ref<vantor::Panel> m_Panel;  ///< The one above it when empty.
    /// Around each renderer: left, bottom, right and top, times the screen's aspect up to 16:9.
    vantor::Vector4 m_Limit{-0.17f, 0, 0.17f, 0.2f};
    float m_WaitTime = 0.15f;  ///< Seconds for which it is parked.
    bool m_IsOnce = true;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ApplyClip();

    vantor::Vector3 m_StartPos;
    float m_Width = 0, m_Height = 0;
};

/// Clips the particles below it to its panel, scales them with the widget of its parent, and switches them
/// off while the panel fades out.
class UIParticleClip : public vantor::Component {
public:
    static void Describe(vantor::Type<UIParticleClip>& type);

    vantor::Ref<vantor::Panel> m_Panel;
    bool m_IsUpdateCalc = false;  ///< Clips again in every physics step.
    float m_FaceInAlpha = 0.8f;
    float m_FaceOutAlpha = 0.8f;

    void Clip();
    void SetLocalHeight(int height) { m_nLocalHeight = height; }

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnFixedStep() override;
    void Resize();
    void FadeOut();
    void FadeIn();

    float m_fCachedAlpha = 1;
    vantor::Ref<vantor::Widget> m_ParentWidget;
    int m_nLocalWidth = 0, m_nLocalHeight = 0;
    std::vector<vantor::Ref<vantor::SceneObject>> m_ChildList;  ///< Switched off by a fade-out.
    bool m_hasStarted = false;
};

/// Hands its panel's alpha, or that of the widget above it, to the renderers below it as "_Alpha".
class UIParticleAlpha : public vantor::Component {
public:
    static void Describe(vantor::Type<UIParticleAlpha>& type);

    vantor::Ref<vantor::Panel> m_Panel;
    bool UpdateByWidget = false;

private:
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnDisable() override;
    void Apply();

    float m_fCachedAlpha = 1;
    std::vector<vantor::Ref<vantor::Renderer>> vRenders;
    bool m_hasCollected = false;
    vantor::Ref<vantor::Widget> m_Widget;
    bool m_hasLookedForWidget = false;
};

/// Draws the renderers below it just in front of or just behind a widget's draw call.
class RenderQueueModifier : public vantor::Component {
public:
    enum class RenderType { FRONT, BACK };

    static void Describe(vantor::Type<RenderQueueModifier>& type);

    vantor::Ref<vantor::Widget> m_target;
    RenderType m_type = RenderType::FRONT;

private:
    void OnFirstFrame() override;
    void OnFixedStep() override;

    std::vector<vantor::Ref<vantor::Renderer>> _renderers;
    int _lastQueue = -1;
};

/// Gives the material of the widget on its object a render queue.
class UIMaterialRenderQueueSetting : public vantor::Component {
public:
    static void Describe(vantor::Type<UIMaterialRenderQueueSetting>& type);

    int renderQueue = 3000;

private:
    void OnFirstFrame() override { Apply(); }
    void OnFrame() override { Apply(); }
    void Apply();
};

/// A loading bar drawn by moving a panel's clip region, with an effect at its end. It moves by at most
/// `m_curSpeed` of the way in a frame, and never back.
class ClipSlider : public vantor::Component {
public:
    static void Describe(vantor::Type<ClipSlider>& type);

    vantor::Ref<vantor::Panel> m_LoadingSliderPanel;
    vantor::Ref<vantor::SceneObject> m_LoadingEffect;
    float m_clipStartPos = 0, m_clipEndPos = 0;  ///< The clip region's centre x at 0 and at 1.
    float m_effectStartPos = 0;
    float m_curSpeed = 0.03f;

    void SetNextProgress(float value) { m_nextProgressValue = value; }
    float Progress() const { return m_curProgressValue; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void SetProgress(float value);

    vantor::Vector4 m_vecClipRange;
    vantor::Vector3 m_vecEffectPos;
    float m_nextProgressValue = 0;
    float m_curProgressValue = 0;
};

/// Placeholders that views carry; they do nothing.
class UIEffectRender : public vantor::Component {
public:
    static void Describe(vantor::Type<UIEffectRender>& type);

    vantor::Ref<vantor::Widget> m_Widget;
    std::vector<vantor::Ref<vantor::Renderer>> m_Renderers;
    bool m_IsFirst = true;
};

class UIEffectWidget : public vantor::Widget {
public:
    static void Describe(vantor::Type<UIEffectWidget>& type);
};
