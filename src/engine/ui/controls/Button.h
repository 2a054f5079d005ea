#pragma once

#include "engine/ui/input/EventCallback.h"

namespace vantor {

class ScaleTween;
class Sprite;

/// Scales an object while its own is pressed.
class PressScale : public Component {
public:
    static void Describe(Type<PressScale>& type);

    Ref<Transform> target;             ///< Its own object when empty.
    Vector3 pressed{0.95f, 0.95f, 1};  ///< Times the scale at rest.
    float duration = 0.1f;

    /// Empty before the first press.
    Ref<ScaleTween> GetTween() const { return m_tween; }

private:
    void OnDisable() override;
    void OnPress(bool isPressed);

    Ref<ScaleTween> m_tween;
    Vector3 m_restScale;
    bool m_isPressed = false;
};

/// Runs a list of callbacks when its object is clicked, and shows its state through a sprite.
class Button : public Component {
public:
    static void Describe(Type<Button>& type);

    /// In unscaled seconds: when any button last took a click, and last took one with a press effect.
    static inline float lastClickTime = -1000;
    static inline float nowClickTime = -1000;
    /// Runs the clicks that wait for a press effect. Without one each button runs its own.
    static inline Ref<Component> routineHost;

    CallbackList onClick;
    /// A click that comes sooner than this after lastClickTime is ignored.
    float ClickTime = 0.2f;
    /// The list runs when this effect has ended. The one on its object, unless another is set.
    Ref<PressScale> mButtonScale;

    Ref<Sprite> sprite;  ///< The one on its object when empty.
    /// An empty name stands for the normal one, and that for the name that the sprite first had.
    std::string hoverSprite, pressedSprite, disabledSprite;
    const std::string& NormalSprite() const { return m_normalSprite; }
    void SetNormalSprite(std::string name);

    /// Whether it takes clicks: it and its collider are enabled. Setting it switches the collider, if any.
    bool IsClickable() const;
    void SetIsClickable(bool isClickable);

private:
    void OnWake() override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnClick();
    void RunClicks();
    void ShowState();

    std::string m_normalSprite;
    bool m_isHovered = false;
    bool m_isPressed = false;
};

}  // namespace vantor
