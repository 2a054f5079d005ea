/*
 * Turns presses, drags and wheel turns into shifts of the panel's content. Press picks the
 * dragging finger, Drag moves the content with it and builds up momentum, and OnLateFrame lets
 * that momentum run out once the press is over. The wheel does not move anything itself: it feeds
 * the same momentum in Coast. After a movement the content is brought back into the panel, at once
 * or by a spring. Callbacks may disable or destroy the object, so the code asks again for Owner or
 * IsRunning after calling them.
 */
#include "engine/ui/scrolling/Scroller.h"

#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/ui/input/InterfaceCamera.h"
#include "engine/ui/motion/Spring.h"

namespace vantor {
namespace {

constexpr float kLeastMomentum = 0.0001f;
constexpr float kFriction = 9;
constexpr float kWheelFriction = 20;
constexpr float kSpringBack = 13;
constexpr float kMomentumPerWheel = 0.05f;

Vector3 RoundedXY(Vector3 v) {
    return {std::round(v.x), std::round(v.y), v.z};
}

}  // namespace

Vector2 Scroller::Axes() const {
    switch (movement) {
        case Movement::Horizontal: return {1, 0};
        case Movement::Vertical: return {0, 1};
        case Movement::Unrestricted: return {1, 1};
        default: return customMovement;
    }
}

bool Scroller::shouldMoveHorizontally() {
    // Rounding lets an excess of less than half a unit count as fitting.
    return std::round(bounds().Size().x - panel()->InnerRect().width) > 0;
}

bool Scroller::shouldMoveVertically() {
    return std::round(bounds().Size().y - panel()->InnerRect().height) > 0;
}

bool Scroller::shouldMove() {
    if (!disableDragIfFits) return true;
    constexpr float kTolerance = 0.001f;
    const Rect view = panel()->LocalRect();
    const Bounds content = bounds();
    // Each is positive where the content reaches beyond that edge: with a view from 0 to 200 and
    // content from -30 to 150, before is 30 and after is -50, so the view may move.
    const Vector2 before = view.Min() - content.min.XY();
    const Vector2 after = content.max.XY() - view.Max();
    return (canMoveHorizontally() && std::max(before.x, after.x) > kTolerance) ||
           (canMoveVertically() && std::max(before.y, after.y) > kTolerance);
}

void Scroller::SetCurrentMomentum(Vector3 momentum) {
    m_momentum = momentum;
    // Without this OnLateFrame would let the momentum fade and move nothing.
    m_mayMove = true;
}

bool Scroller::HasMomentum() const {
    return m_momentum.Length() > kLeastMomentum;
}

void Scroller::Report(Moment moment) {
    if (moment == Moment::Released || moment == Moment::Stopped) onDragFinished();
}

void Scroller::OnWake() {
    // With ClipMode::None the final region would be the screen's size and IsHeldInPanel would be
    // false, so the content would not be held.
    if (panel()->clipping == ClipMode::None) panel()->clipping = ClipMode::ConstrainOnly;
}

void Scroller::OnDisable() {
    // Press ignores a release that comes while this is not running, so the press has to end here.
    m_isPressed = false;
    m_finger.reset();
    m_momentum = {};
    StopScroll();
}

void Scroller::MoveRelative(Vector3 shift) {
    // The content's box is in the panel's space and moves along with the object, so the bars are
    // updated without measuring it again.
    panel()->MoveContent(shift);
    // The panel's callback may have destroyed it.
    if (Owner()) UpdateScrollbars(false);
}

void Scroller::MoveAbsolute(Vector3 shift) {
    MoveRelative(GetTransform()->WorldToLocal().MapVector(shift));
}

bool Scroller::RestrictWithinBounds(bool isInstant, bool horizontally, bool vertically) {
    const Vector3 shift = Scaled(ConstrainOffset(), {horizontally ? 1.0f : 0, vertically ? 1.0f : 0, 0});
    // Up to one unit outside counts as inside. The spring's rounded target is at most about 0.71
    // off over two axes, so it stays within that.
    if (shift.SquaredLength() <= 1) return false;
    if (isInstant || dragEffect != DragEffect::MomentumAndSpring) {
        m_momentum = {};
        m_wheel = 0;
        MoveRelative(shift);
    } else {
        PanelSpring::Begin(Owner(), RoundedXY(panel()->PositionAfter(shift)), kSpringBack);
    }
    return true;
}

void Scroller::RestrictOnItsAxes(bool isInstant) {
    if (Owner() && IsHeldInPanel())
        RestrictWithinBounds(isInstant, canMoveHorizontally(), canMoveVertically());
}

void Scroller::DisableSpring() {
    PanelSpring::Stop(Owner());
}

void Scroller::SetDragAmount(float x, float y, bool updatesBars) {
    DisableSpring();
    const Bounds content = bounds();
    if (content.min.x == content.max.x || content.min.y == content.max.y) return;

    const Rect view = panel()->InnerRect();
    // The low corner that the view should have within the content. For content from 0 to 1000 and
    // a view 200 wide, x = 0.5 gives 400. The y axis points up while the fraction counts from the
    // top, so y = 0 gives the content's top less the view's height.
    const Vector2 corner{Lerp(content.min.x, content.max.x - view.width, x),
                         Lerp(content.max.y - view.height, content.min.y, y)};
    const Vector2 shift{canMoveHorizontally() ? view.x - corner.x : 0,
                        canMoveVertically() ? view.y - corner.y : 0};
    if (!updatesBars) return panel()->MoveContent(WithZ(shift));
    // The region moves against the shift, which shows the same part as moving the content by it.
    panel()->SetClipOffset(panel()->ClipOffset() - shift);
    UpdateScrollbars(!m_finger);
}

void Scroller::ResetPosition() {
    if (!Owner()->IsActive()) return;
    InvalidateBounds();
    m_momentum = {};
    StopScroll();
    const Vector2 place = PlaceOf(contentPivot);
    // The first call moves the content under the region; the second then finds the region in place
    // and in effect refreshes the bars.
    SetDragAmount(place.x, 1 - place.y, false);
    SetDragAmount(place.x, 1 - place.y, true);
}

void Scroller::Press(bool isPressed) {
    if (!IsRunning()) return;
    const auto touch = InterfaceCamera::CurrentTouch();
    // Any finger's press or release ends the press under way. A press hands the drag to its finger, from
    // its own point; a release lets go of the drag only when it is the dragging finger's.
    m_isPressed = false;
    if (isPressed || !touch || touch->finger == m_finger) m_finger.reset();
    if (isPressed) InvalidateBounds();
    m_mayMove = shouldMove();
    // Content that fits under disableDragIfFits is neither grabbed nor reported as released.
    if (!m_mayMove) return;
    if (isPressed) {
        if (touch) m_finger = touch->finger;
        return Grab();
    }
    if (dragEffect == DragEffect::None) m_momentum = {};
    // The spring back begins before the report, so a spring that a handler begins, as
    // CenterOnChild does, comes after it.
    if (dragEffect == DragEffect::MomentumAndSpring) RestrictOnItsAxes(false);
    Report(Moment::Released);
}

void Scroller::Grab() {
    m_isPressed = true;
    m_hasDragStarted = false;
    m_dragStartOffset = {};
    m_momentum = {};
    StopScroll();
    DisableSpring();
    m_grabPoint = InterfaceCamera::LastHitPoint();

    GetTransform()->SetLocalPosition(RoundedXY(GetTransform()->LocalPosition()));
    panel()->SetClipOffset(RoundedXY(WithZ(panel()->ClipOffset())).XY());
}

void Scroller::Drag() {
    const auto touch = InterfaceCamera::CurrentTouch();
    const Ref<Camera> camera = InterfaceCamera::CurrentCamera();
    if (!IsRunning() || !m_isPressed || !touch || !camera || touch->finger != m_finger) return;
    if (touch->clickRule == ClickRule::Always) touch->clickRule = ClickRule::UnlessMoved;

    if (!std::exchange(m_hasDragStarted, true)) {
        // Taking off the distance covered so far keeps the content from jumping: pressed at 100
        // and first dragged at 110, the ray goes through 100 again.
        if (smoothDragStart) m_dragStartOffset = touch->totalDelta;
        Report(Moment::DragStarted);
        if (!IsRunning()) return;
    }
    const Ref<Transform> transform = GetTransform();
    const auto point =
        MeetPlane(camera->RayThrough(touch->position - m_dragStartOffset), m_grabPoint, transform->Forward());
    if (!point) return;
    // The grab point moves on with each drag, so this is only the step since the last one. It is
    // weighted in local space, which keeps the axes right for a turned view.
    const Vector3 moved = transform->DirectionToLocal(*point - std::exchange(m_grabPoint, *point));
    FollowTouch(transform->DirectionToWorld(Scaled(moved, WithZ(Axes()))));
}

void Scroller::FollowTouch(Vector3 shift) {
    // With a momentumAmount of 35, a shift of 100 adds 100 * 0.35 * 0.67 = 23.45.
    m_momentum = Lerp(m_momentum, m_momentum + shift * (0.01f * momentumAmount), 0.67f);
    const bool springs = dragEffect == DragEffect::MomentumAndSpring;
    // Only its own axes count: rows that are wider than a vertical list are not beyond its edge.
    const Vector2 beyond =
        springs && iOSDragEmulation ? Scaled(ConstrainOffset().XY(), Axes()) : Vector2::Zero;
    if (beyond.Length() > 1) {
        shift *= 0.5f;
        m_momentum *= 0.5f;
    }
    MoveAbsolute(shift);
    if (!springs) RestrictOnItsAxes(true);
}

void Scroller::Scroll(float notches, Action onDone) {
    if (!IsRunning() || scrollWheelFactor == 0) return;
    DisableSpring();
    InvalidateBounds();
    m_mayMove = shouldMove();
    // A turn the other way drops what is left of the old one: from 0.5, a notch of -1 leads to
    // -0.25 and not to 0.25.
    if ((m_wheel < 0) != (notches < 0)) m_wheel = 0;
    m_wheel += notches * scrollWheelFactor;
    // An earlier turn's callback is replaced without being called.
    m_onWheelDone = std::move(onDone);
}

void Scroller::StopScroll() {
    m_wheel = 0;
    m_onWheelDone = nullptr;
}

void Scroller::OnLateFrame() {
    // Unscaled time keeps scrolling independent of the game's time scale.
    const float seconds = Clock::UnscaledDelta();
    FadeBars(seconds);
    if (m_mayMove && !m_isPressed) return Coast(seconds);
    StopScroll();
    // The returned shift is dropped here, so momentum fades without moving anything. A finger that
    // rests before its release therefore flicks less.
    SpringDampen(m_momentum, kFriction, seconds);
}

void Scroller::Coast(float seconds) {
    m_momentum -= GetTransform()->DirectionToWorld(WithZ(Axes() * (m_wheel * kMomentumPerWheel)));
    if (HasMomentum()) {
        m_wheel = SpringLerp(m_wheel, 0, kWheelFriction, seconds);
        MoveAbsolute(SpringDampen(m_momentum, kFriction, seconds));
        RestrictOnItsAxes(false);
        if (IsRunning()) Report(Moment::Coasted);
        if (HasMomentum() || !IsRunning()) return;
        Report(Moment::Stopped);
        // A callback may have set it going again.
        if (HasMomentum()) return;
    }
    m_wheel = 0;
    m_momentum = {};
    // Taken out of the member first, so it runs once, and a Scroll called from within it can store
    // a new callback.
    std::exchange(m_onWheelDone, nullptr)();
}

void Scroller::Describe(Type<Scroller>& type) {
    VANTOR_MEMBERS(type, movement, customMovement, dragEffect, restrictWithinPanel, disableDragIfFits,
                   smoothDragStart, iOSDragEmulation, scrollWheelFactor, momentumAmount, horizontalScrollBar,
                   verticalScrollBar, showScrollBars, contentPivot, onDragFinished);
    VANTOR_GETTERS(type, panel, bounds, isPressed, isDragging, canMoveHorizontally, canMoveVertically,
                   shouldMoveHorizontally, shouldMoveVertically, shouldMove);
    // Scripts set it through the setter, which also allows the movement.
    type.Property("currentMomentum", &Scroller::currentMomentum, &Scroller::SetCurrentMomentum);
    VANTOR_MEMBERS(type, MoveRelative, MoveAbsolute, DisableSpring, ResetPosition, UpdatePosition,
                   OnScrollBar, Press, Drag, StopScroll);
    type.Member("RestrictWithinBounds", &Scroller::RestrictWithinBounds,
                "instant, horizontal = true, vertical = true");
    type.Member("SetDragAmount", &Scroller::SetDragAmount, "x, y, updateScrollbars");
    type.Member("UpdateScrollbars", Overload<bool>(&Scroller::UpdateScrollbars), "recalculate = true");
    type.Member("UpdateScrollbars",
                Overload<Ref<ProgressBar>, float, float, float, float, bool>(&Scroller::UpdateScrollbars),
                "slider, contentMin, contentMax, contentSize, viewSize, inverted");
    type.Member("Scroll", &Scroller::Scroll, "delta, onDone = null");
}

VANTOR_TYPE(Scroller);
VANTOR_ENUM(Movement, Horizontal, Vertical, Unrestricted, Custom);
VANTOR_ENUM(DragEffect, None, Momentum, MomentumAndSpring);
VANTOR_ENUM(ShowCondition, Always, OnlyIfNeeded, WhenDragging);

}  // namespace vantor
