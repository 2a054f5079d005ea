/*
 * Draws a value from 0 to 1 as a stretch of a track, and lets a scroll bar turn touches back into
 * that value. Show asks the virtual Span and ThumbPlace where to draw, so ScrollBar overrides only
 * those and the base handles direction. A drag goes the other way: the touch becomes a place on
 * the track, the grip is taken off, and SetValue stores, redraws and reports the result.
 */
#include "engine/ui/controls/ProgressBar.h"

#include "engine/meta/Type.h"
#include "engine/ui/input/EventListener.h"
#include "engine/ui/input/InterfaceCamera.h"

namespace vantor {
namespace {

/// Keeps the handle of a very long list in sight.
constexpr float kLeastHandle = 0.05f;

float Fraction(float value) {
    // NaN never equals itself, so a stored one would make each later SetValue look like a change.
    return std::isnan(value) ? 0 : Clamp01(value);
}

}  // namespace

void ProgressBar::SetValue(float value) {
    // Before the bar runs, a value is stored without being drawn or reported; OnEnable and
    // OnFirstFrame draw it later.
    if (std::exchange(m_value, Fraction(value)) == Fraction(value) || !IsRunning()) return;
    Show();
    EventCallback::ExecuteAll(onChange);
}

float ProgressBar::Alpha() const {
    return foreground ? foreground->Alpha() : background ? background->Alpha() : 1;
}

void ProgressBar::SetAlpha(float alpha) {
    for (const Ref<Widget> widget :
         {foreground, background, thumb ? thumb->Owner()->Get<Widget>() : nullptr}) {
        if (widget) widget->SetAlpha(alpha);
    }
}

bool ProgressBar::IsVertical() const {
    return direction == BarDirection::BottomToTop || direction == BarDirection::TopToBottom;
}

bool ProgressBar::IsReversed() const {
    return direction == BarDirection::RightToLeft || direction == BarDirection::TopToBottom;
}

void ProgressBar::Show() {
    if (!foreground) return;
    const auto [from, to] = Span();
    // Reversed directions mirror the stretch: 0 to 0.3 along the direction covers 0.7 to 1 of the
    // rectangle.
    const float start = IsReversed() ? 1 - to : from;
    foreground->SetDrawRegion(IsVertical() ? Rect{0, start, 1, to - from} : Rect{start, 0, to - from, 1});
    if (!thumb) return;

    const float along = IsReversed() ? 1 - ThumbPlace() : ThumbPlace();
    const Rect track = foreground->LocalRect();
    const Vector2 place = IsVertical() ? Vector2{0.5f, along} : Vector2{along, 0.5f};
    const Vector2 point = track.Min() + Scaled(place, {track.width, track.height});
    thumb->SetPosition(foreground->GetTransform()->PointToWorld(WithZ(point)));
}

float ProgressBar::PlaceOnTrack(Vector3 point) const {
    // The caller must have made sure that there is a foreground, as TouchedPlace does.
    const Rect track = foreground->LocalRect();
    const float along = IsVertical() ? InverseLerp(track.y, track.Max().y, point.y)
                                     : InverseLerp(track.x, track.Max().x, point.x);
    return IsReversed() ? 1 - along : along;
}

void ScrollBar::SetBarSize(float size) {
    if (std::exchange(m_barSize, Fraction(size)) != Fraction(size) && IsRunning()) Show();
}

Vector2 ScrollBar::Span() const {
    const float size = std::max(m_barSize, kLeastHandle);
    // The value is a share of the room that the handle leaves, so the handle stays on the track.
    // With a size of 0.25, value 0.5 gives 0.375 to 0.625, and value 1 gives 0.75 to 1.
    const float from = Value() * (1 - size);
    return {from, from + size};
}

void ScrollBar::OnFirstFrame() {
    ProgressBar::OnFirstFrame();
    for (const Ref<Widget> part : {foreground, background}) {
        // The bar's own object reaches OnPress and OnDrag without a listener, so adding one would
        // handle each touch twice.
        if (!part || part->Owner() == Owner()) continue;
        const Ref<EventListener> listener = EventListener::Of(part->Owner());
        listener->onPress += {this, [this](Ref<SceneObject>, bool isPressed) { OnPress(isPressed); }};
        listener->onDrag += {this, [this](Ref<SceneObject>, Vector2) { OnDrag(); }};
    }
}

std::optional<float> ScrollBar::TouchedPlace() const {
    if (!IsRunning() || !foreground) return std::nullopt;
    const auto point = InterfaceCamera::CurrentTouchIn(*foreground->GetTransform());
    return point ? std::optional(PlaceOnTrack(*point)) : std::nullopt;
}

void ScrollBar::OnPress(bool isPressed) {
    const auto place = isPressed ? TouchedPlace() : std::nullopt;
    if (!place) return;
    // Pressed beside the handle, the handle's middle comes there.
    const auto [from, to] = Span();
    const bool isOnHandle = *place >= from && *place <= to;
    // The grip is kept for the whole drag, so the handle does not jump under the touch. Touched at
    // 0.45 on a handle from 0.375 to 0.625, it is 0.075.
    m_grip = isOnHandle ? *place - from : (to - from) / 2;
    if (!isOnHandle) OnDrag();
}

void ScrollBar::OnDrag() {
    // This inverts Span: with that grip and a size of 0.25, a touch at 0.6 gives (0.6 - 0.075) /
    // 0.75 = 0.7. A handle that fills the track leaves no room, and the value then stays as it is.
    const float room = 1 - (Span().y - Span().x);
    if (const auto place = TouchedPlace(); place && room > 0) SetValue((*place - m_grip) / room);
}

void ProgressBar::Describe(Type<ProgressBar>& type) {
    VANTOR_MEMBERS(type, foreground, background, thumb, direction, onChange);
    VANTOR_STORED_PROPERTIES(type, Value);
    VANTOR_PROPERTIES(type, Alpha);
}

void ScrollBar::Describe(Type<ScrollBar>& type) {
    type.Base<ProgressBar>();
    VANTOR_STORED_PROPERTIES(type, BarSize);
    VANTOR_MEMBERS(type, OnPress, OnDrag);
}

VANTOR_TYPE(ProgressBar);
VANTOR_TYPE(ScrollBar);
VANTOR_ENUM(BarDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

}  // namespace vantor
