/*
 * Runs once per frame in Phase::Input and turns device touches into messages. Route carries each
 * finger from Press through Drag to Release, and Hover serves the pointer and the wheel while no
 * finger is tracked. Both call Follow first, which picks the object underneath and sets the
 * current touch, camera and hit point for handlers to read. All of them share a single tooltip
 * owner.
 */
#include "engine/ui/input/TouchRouter.h"

#include "engine/app/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/ui/layout/InterfaceRoot.h"

namespace vantor {
namespace {

/// In interface units: how far a touch moves before it drags, and how far a click may slip.
struct Slack {
    float drag, click;
};
constexpr Slack kMouseSlack{4, 10};
constexpr Slack kFingerSlack{12, 24};

constexpr float kDoubleClickSeconds = 0.35f;
constexpr float kTooltipSeconds = 1;

void Notify(Ref<SceneObject> object, std::string_view message, std::initializer_list<Any> arguments = {}) {
    // Null is allowed, so callers can pass on whatever was hit, even nothing.
    if (object) object->Send(message, arguments);
}

// The movement is in pixels and the limits are in interface units. At 2 pixels per unit a mouse
// drags beyond 8 pixels and a finger beyond 24.
bool HasMovedBeyond(const InterfaceTouch& touch, float Slack::*limit) {
    const Slack& slack = Input::CanHover() ? kMouseSlack : kFingerSlack;
    return touch.totalDelta.Length() > slack.*limit * InterfaceRoot::PixelsPerUnit(touch.pressed);
}

// After the device has settled the frame's input.
const FrameLoop::System kRouting(
    Phase::Input, "interface input", [] { TouchRouter::Instance().Run(); }, 100);

}  // namespace

TouchRouter& TouchRouter::Instance() {
    return Forever<TouchRouter>();
}

void TouchRouter::Run() {
    // Runs however the function is left, so no touch stays current between frames.
    const ScopeExit forget([&] {
        currentTouch = nullptr;
        currentCamera = nullptr;
    });
    scheme = Input::CanHover() ? ControlScheme::Mouse : ControlScheme::Touch;
    // Cleared directly rather than through Select, so the inactive object gets no OnSelect(false).
    if (selected && !selected->IsActive()) selected = nullptr;
    for (const Touch& touch : Input::Touches()) Route(touch);
    if (m_fingers.empty()) Hover();
}

void TouchRouter::Select(Ref<SceneObject> object) {
    if (object == selected) return;
    // The new selection is stored before the old object hears of it, so its handler may itself
    // call Select. The next line then skips the message to an object that is no longer selected.
    Notify(std::exchange(selected, object), "OnSelect", {false});
    if (selected == object) Notify(object, "OnSelect", {true});
}

InterfaceCamera::Hit TouchRouter::Follow(Finger& finger, Vector2 position) {
    InterfaceTouch& touch = *finger.touch;
    const InterfaceCamera::Hit hit = InterfaceCamera::Pick(position);
    // The exchange stores the new position and yields the old one: from (10, 10) to (13, 14) the
    // delta is (3, 4).
    touch.delta = position - std::exchange(touch.position, position);
    touch.current = hit.object;
    if (hit.object) lastHitPoint = hit.point;
    currentTouch = finger.touch;
    // A finger keeps the camera of its press, even when it slides over what another camera shows.
    currentCamera = finger.camera ? finger.camera : hit.camera;
    return hit;
}

void TouchRouter::Route(const Touch& touch) {
    auto finger = std::ranges::find(m_fingers, touch.finger, [](const Finger& f) { return f.touch->finger; });
    if (finger == m_fingers.end()) {
        // A finger that was never seen to begin is ignored until it begins anew.
        if (touch.phase != TouchPhase::Began) return;
        Finger& added = m_fingers.emplace_back();
        *added.touch = {touch.finger, touch.position};
        // The touch already holds this position, so its first delta is zero.
        added.camera = Follow(added, touch.position).camera;
        return Press(added);
    }

    Follow(*finger, touch.position);
    Drag(*finger);
    if (!touch.IsOver()) return;
    // Taken off the list before any handler hears of the release. If it was the last finger, Hover
    // runs in this same frame.
    Finger lifted = std::move(*finger);
    m_fingers.erase(finger);
    Release(lifted, touch.phase == TouchPhase::Cancelled);
}

void TouchRouter::Press(Finger& finger) {
    HideTooltip();
    finger.stillSince = Clock::UnscaledTime();
    // The drag starts out over the pressed object, so that object gets the first OnDragOut when
    // the finger leaves it.
    const Ref<SceneObject> pressed = finger.touch->pressed = finger.draggedOver = finger.touch->current;
    Select(pressed);
    Notify(pressed, "OnPress", {true});
}

void TouchRouter::Drag(Finger& finger) {
    InterfaceTouch& touch = *finger.touch;
    touch.totalDelta += touch.delta;
    if (!touch.pressed) return;

    if (!touch.isDragging) {
        if (!HasMovedBeyond(touch, &Slack::drag)) return OfferTooltip(finger, touch.pressed);
        touch.isDragging = true;
        // The first OnDrag makes up for the movement held back so far. At one pixel per unit, a
        // mouse moving 3 and then 3 pixels sends nothing, then 6.
        touch.delta = touch.totalDelta;
        HideTooltip();
        Notify(touch.pressed, "OnDragStart");
    }
    if (touch.current != finger.draggedOver) {
        Notify(std::exchange(finger.draggedOver, touch.current), "OnDragOut", {touch.pressed});
        Notify(touch.current, "OnDragOver", {touch.pressed});
    }
    if (touch.delta != Vector2::Zero) Notify(touch.pressed, "OnDrag", {touch.delta});
    if (touch.clickRule == ClickRule::UnlessMoved && HasMovedBeyond(touch, &Slack::click)) {
        // Stays so for the rest of the touch: sliding back to the start does not bring the click
        // back.
        touch.clickRule = ClickRule::Never;
    }
}

void TouchRouter::Release(Finger& finger, bool isCancelled) {
    InterfaceTouch& touch = *finger.touch;
    HideTooltip();
    // Hover has not run during the touch, so without this the old rest time could bring up a
    // tooltip at once.
    m_mouse.stillSince = Clock::UnscaledTime();
    // A cancelled touch still sends the closing OnDragOut, OnDragEnd and OnPress(false), but
    // neither click nor drop.
    if (isCancelled) touch.current = nullptr;
    if (touch.isDragging) {
        Notify(finger.draggedOver, "OnDragOut", {touch.pressed});
        Notify(touch.pressed, "OnDragEnd");
    }
    Notify(touch.pressed, "OnPress", {false});
    if (isCancelled || !touch.pressed) return;

    // An object that shrinks under the finger is still clicked.
    if (touch.current == touch.pressed || !touch.isDragging) {
        if (touch.clickRule != ClickRule::Never) Click(touch.pressed);
    } else {
        Notify(touch.current, "OnDrop", {touch.pressed});
    }
}

void TouchRouter::Click(Ref<SceneObject> object) {
    // A handler of the messages just sent may have switched the object off.
    if (!object->IsActive()) return;
    const float now = Clock::UnscaledTime();
    const bool isDouble = object == m_lastClicked && now - m_lastClickTime < kDoubleClickSeconds;
    // Forgotten after a double click, so a third quick click counts as a first one: clicks at 0,
    // 0.2 and 0.4 seconds make one double click, not two.
    m_lastClicked = isDouble ? nullptr : object;
    m_lastClickTime = now;

    Guarded("InterfaceCamera.onClickAfter", [&] { InterfaceCamera::onClickAfter(object); });
    Notify(object, "OnClick");
    if (isDouble) Notify(object, "OnDoubleClick");
}

void TouchRouter::Hover() {
    const bool canHover = Input::CanHover();
    // Without a hovering device there is still work when the wheel turns or when an object has yet
    // to be told that hovering ended.
    if (!canHover && !hovered && Input::Wheel() == 0) return;
    const Ref<SceneObject> under = Follow(m_mouse, Input::PointerPosition()).object;
    const Ref<SceneObject> over = canHover ? under : nullptr;

    // Moving the pointer or reaching another object restarts the wait for the tooltip.
    if (over != hovered || m_mouse.touch->delta != Vector2::Zero) m_mouse.stillSince = Clock::UnscaledTime();
    if (over != hovered) {
        HideTooltip();
        Notify(std::exchange(hovered, over), "OnHover", {false});
        Notify(over, "OnHover", {true});
    }
    OfferTooltip(m_mouse, hovered);
    if (Input::Wheel() != 0) Notify(under, "OnScroll", {Input::Wheel()});
}

void TouchRouter::OfferTooltip(const Finger& finger, Ref<SceneObject> object) {
    // Called every frame, yet it sends only once, because the owner stays set until HideTooltip.
    if (m_tooltipOwner || !object || Clock::UnscaledTime() - finger.stillSince < kTooltipSeconds) return;
    m_tooltipOwner = object;
    Notify(object, "OnTooltip", {true});
}

void TouchRouter::HideTooltip() {
    if (m_tooltipOwner) Notify(std::exchange(m_tooltipOwner, nullptr), "OnTooltip", {false});
}

}  // namespace vantor
