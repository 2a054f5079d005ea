/*
 * Turns hover, press and click handlers into sprite changes, a scale effect and a run of the click
 * callbacks. Button picks its sprite from its own flags and from whether it is clickable, while
 * PressScale begins a scale tween on each press and release. A click must pass a time gate, and
 * its list then runs at once without a PressScale, or else at the end of the running tween or
 * after a timer of the effect's duration.
 */
#include "engine/ui/controls/Button.h"

#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Waits.h"
#include "engine/ui/motion/Tween.h"
#include "engine/ui/widgets/Sprite.h"

namespace vantor {
namespace {

/// Clicks that follow each other more closely keep restarting the tween, so they cannot wait for its end.
constexpr float kCalmSeconds = 1;

Routine CallAfter(float seconds, Action action) {
    co_await RealSeconds(seconds);
    action();
}

}  // namespace

void PressScale::OnPress(bool isPressed) {
    // The exchange stores the new state and returns the old one, so a repeated press or release
    // starts no second tween. While disabled, the state is left untouched.
    if (!Enabled() || std::exchange(m_isPressed, isPressed) == isPressed) return;
    const Ref<Transform> scaled = target ? target : GetTransform();
    // The rest scale is read only when no tween is still enabled. A press in the middle of a
    // release would otherwise take a half-shrunk size for the rest, and quick presses would shrink
    // the object further and further.
    if (isPressed && !(m_tween && m_tween->Enabled())) m_restScale = scaled->LocalScale();
    m_tween =
        ScaleTween::Begin(scaled->Owner(), duration, isPressed ? Scaled(m_restScale, pressed) : m_restScale);
    m_tween->easing = TweenEasing::EaseInOut;
}

void PressScale::OnDisable() {
    const bool wasPressed = std::exchange(m_isPressed, false);
    // There is nothing to undo once a release has run its tween to the end. Otherwise the tween is
    // cut short, a click that waits in its onFinished is dropped with it, and the scale jumps back
    // to rest.
    if (!m_tween || !(wasPressed || m_tween->Enabled())) return;
    m_tween->SetEnabled(false);
    m_tween->onFinished.clear();
    m_tween->GetTransform()->SetLocalScale(m_restScale);
}

void Button::OnWake() {
    if (!sprite) sprite = Owner()->Get<Sprite>();
    if (sprite && m_normalSprite.empty()) m_normalSprite = sprite->SpriteName();
    if (!mButtonScale) mButtonScale = Owner()->Get<PressScale>();
}

void Button::OnDisable() {
    m_isHovered = m_isPressed = false;
    ShowState();
}

void Button::SetNormalSprite(std::string name) {
    m_normalSprite = std::move(name);
    if (!IsRunning() || !sprite) return;
    // Set here as well, because ShowState leaves the sprite alone when no state has a name. Where
    // states do have names, ShowState may then replace it, for example with the pressed one.
    sprite->SetSpriteName(m_normalSprite);
    ShowState();
}

bool Button::IsClickable() const {
    const auto collider = Owner()->Get<Collider>();
    return Enabled() && (!collider || collider->Enabled());
}

void Button::SetIsClickable(bool isClickable) {
    const auto collider = Owner()->Get<Collider>();
    if (collider) collider->SetEnabled(isClickable);
    // Turning it on enables both, since IsClickable needs both. Turning it off with a collider
    // present leaves the button itself enabled.
    if (!collider || isClickable) SetEnabled(isClickable);
    ShowState();
}

void Button::OnHover(bool isOver) {
    m_isHovered = isOver;
    ShowState();
}

void Button::OnPress(bool isPressed) {
    m_isPressed = isPressed;
    ShowState();
}

void Button::ShowState() {
    // Without names for the states the sprite is left to whoever else sets it.
    const bool hasStates = !hoverSprite.empty() || !pressedSprite.empty() || !disabledSprite.empty();
    if (!sprite || !hasStates) return;
    const std::string& name = !IsClickable() ? disabledSprite
                              : m_isPressed  ? pressedSprite
                              : m_isHovered  ? hoverSprite
                                             : m_normalSprite;
    sprite->SetSpriteName(name.empty() ? m_normalSprite : name);
}

void Button::OnClick() {
    const float now = Clock::UnscaledTime();
    // The time is shared by all buttons, so a click on one also holds back the others: with a
    // ClickTime of 0.2, a click 0.1 seconds after the last is dropped.
    if (!IsClickable() || now - lastClickTime < ClickTime) return;
    lastClickTime = now;
    if (!mButtonScale) mButtonScale = Owner()->Get<PressScale>();
    if (!mButtonScale) return RunClicks();

    const Action runClicks(this, &Button::RunClicks);
    const Ref<ScaleTween> tween = mButtonScale->GetTween();
    // A click 0.4 seconds after the last one with an effect takes the timer below even if a tween
    // runs, and so does a click whose tween has already ended.
    if (tween && tween->IsRunning() && now - nowClickTime > kCalmSeconds) {
        // Once only, or the end of the next press's tween would be a click too.
        tween->onFinished.clear();
        EventCallback::Add(tween->onFinished, runClicks, true);
    } else {
        (routineHost ? routineHost : Ref<Component>(this))
            ->StartRoutine(CallAfter(mButtonScale->duration, runClicks));
    }
    nowClickTime = now;
}

void Button::RunClicks() {
    EventCallback::ExecuteAll(onClick);
}

void PressScale::Describe(Type<PressScale>& type) {
    VANTOR_MEMBERS(type, target, pressed, duration, OnPress);
}

void Button::Describe(Type<Button>& type) {
    VANTOR_MEMBERS(type, lastClickTime, nowClickTime, onClick, ClickTime, mButtonScale, sprite, hoverSprite,
                   pressedSprite, disabledSprite, OnHover, OnPress, OnClick);
    type.StoredProperty("normalSprite", &Button::NormalSprite, &Button::SetNormalSprite);
    VANTOR_PROPERTIES(type, IsClickable);
}

VANTOR_TYPE(PressScale);
VANTOR_TYPE(Button);

}  // namespace vantor
