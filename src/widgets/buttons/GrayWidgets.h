#pragma once

#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/TextureWidget.h"

/// A sprite that can be greyed: tinted opaque black, which its shader draws in shades of grey.
class GrayUISprite : public vantor::Sprite {
public:
    static void Describe(vantor::Type<GrayUISprite>& type);

    bool m_IsGray = false;
    vantor::Ref<vantor::Panel> m_UIPanel;  ///< Kept for views that name it; nothing fills it.

    void SetGray();
    void SetNormal();
    void ClearGray() { SetNormal(); }
    /// Switches the box collider too, and greys the sprite while it is off.
    void SetEnabled(bool isOn);
    bool IsGray() const { return m_IsGray; }
};

/// A texture that can be greyed by changing its shader.
class GrayUITexture : public vantor::TextureWidget {
public:
    static void Describe(vantor::Type<GrayUITexture>& type);

    bool m_IsGray = false;
    vantor::Ref<vantor::Shader> m_NormalShader;
    vantor::Ref<vantor::Shader> m_GrayShader;

    void SetGray();
    /// Scripts rely on the spelling.
    void ClearGary();

protected:
    void OnWake() override;
};
