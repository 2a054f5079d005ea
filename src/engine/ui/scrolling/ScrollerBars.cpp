// How a Scroller and its bars follow each other.

#include "engine/base/ScopeExit.h"
#include "engine/ui/scrolling/Scroller.h"

namespace vantor {
namespace {

// Opacity per second.
constexpr float kFadeIn = 6;
constexpr float kFadeOut = 3;
/// With more momentum than this a view still counts as being dragged.
constexpr float kLivelyMomentum = 0.01f;

/// Half a view's length, cut to a whole number.
float HalfView(float length, float softness) {
    // A length of 301 gives 150, from which the softness is taken.
    return std::floor(std::round(length) / 2) - softness;
}

/// `before` and `after` are the lengths of content beyond the view's low and high edge.
void ShowOnBar(ProgressBar& bar, float before, float after, float content, float view, bool isInverted) {
    const bool fits = view >= content;
    // For content that fits, the lengths beyond the edges are negative gaps, so their sign is
    // turned before they become fractions of the content.
    const auto share = [&](float length) { return Clamp01((fits ? -length : length) / content); };
    before = share(before);
    after = share(after);
    // With 200 of 1000 beyond the low edge, 600 beyond the high one and a view of 200, the shares
    // are 0.2 and 0.6. That gives a value of 0.2 / 0.8 = 0.25, or 0.75 inverted, and a bar size of
    // 0.2.
    const float hidden = before + after;
    const float value = hidden > 0.001f ? before / hidden : 1;
    bar.SetValue(isInverted ? 1 - value : value);
    if (auto* scrollBar = dynamic_cast<ScrollBar*>(&bar)) {
        scrollBar->SetBarSize(1 - (fits ? Clamp01(before / content) + Clamp01(after / content) : hidden));
    }
}

}  // namespace

void Scroller::OnFirstFrame() {
    const auto connect = [&](ProgressBar& bar, bool isNeeded) {
        EventCallback::Add(bar.onChange, EventCallback::Plain(this, &Scroller::OnScrollBar));
        // Set at once instead of faded. Under WhenDragging a needed bar also starts out visible,
        // and FadeBars then takes it away.
        bar.SetAlpha(showScrollBars == ShowCondition::Always || isNeeded ? 1 : 0);
    };
    // The bars get their values before their changes are listened to.
    UpdateScrollbars(true);
    if (horizontalScrollBar) connect(*horizontalScrollBar, shouldMoveHorizontally());
    if (verticalScrollBar) connect(*verticalScrollBar, shouldMoveVertically());
}

void Scroller::FadeBars(float seconds) {
    if (showScrollBars == ShowCondition::Always) return;
    const bool mayShow = showScrollBars != ShowCondition::WhenDragging || isDragging() ||
                         m_momentum.Length() > kLivelyMomentum;
    const auto fade = [&](ProgressBar& bar, bool isNeeded) {
        // At 60 frames a second a shown bar gains 0.1 a frame, and a hidden one loses 0.05.
        bar.SetAlpha(bar.Alpha() + seconds * (mayShow && isNeeded ? kFadeIn : -kFadeOut));
    };
    if (horizontalScrollBar) fade(*horizontalScrollBar, shouldMoveHorizontally());
    if (verticalScrollBar) fade(*verticalScrollBar, shouldMoveVertically());
}

void Scroller::UpdateScrollbars(bool recalculates) {
    if (recalculates) InvalidateBounds();
    // Without bars m_mayMove also stays as it was.
    if (!horizontalScrollBar && !verticalScrollBar) return;
    if (recalculates) m_mayMove = shouldMove();

    const Vector4 region = panel()->FinalClipRegion();
    const Vector2 softness = panel()->clipping == ClipMode::SoftClip ? panel()->clipSoftness : Vector2::Zero;
    const Vector2 half{HalfView(region.z, softness.x), HalfView(region.w, softness.y)};
    const Bounds content = bounds();
    // Positive where content lies below the low edge: a centre of 0, a half of 100 and a content
    // minimum of -300 give 200.
    const Vector2 before = Vector2{region.x, region.y} - half - content.min.XY();
    const Vector2 after = content.max.XY() - Vector2{region.x, region.y} - half;
    const Vector3 size = content.Size();

    // Setting a bar's value may call OnScrollBar, which would scroll the content in turn; the flag
    // makes it return. Restoring the old flag instead of false keeps an outer update protected
    // from an inner one.
    const ScopeExit restore([this, was = std::exchange(m_isMovingBars, true)] { m_isMovingBars = was; });
    // ShowOnBar divides by the content's size, so an empty axis is left out.
    if (horizontalScrollBar && size.x > 0) {
        ShowOnBar(*horizontalScrollBar, before.x, after.x, size.x, 2 * half.x, false);
    }
    // Inverted, because the lengths start at the low edge while the bar's value counts from the
    // top, as in SetDragAmount.
    if (verticalScrollBar && size.y > 0)
        ShowOnBar(*verticalScrollBar, before.y, after.y, size.y, 2 * half.y, true);
}

void Scroller::UpdateScrollbars(Ref<ProgressBar> bar, float contentMin, float contentMax, float contentSize,
                                float viewSize, bool isInverted) {
    if (!bar) return;
    const ScopeExit restore([this, was = std::exchange(m_isMovingBars, true)] { m_isMovingBars = was; });
    ShowOnBar(*bar, contentMin, contentMax, contentSize, viewSize, isInverted);
}

void Scroller::FollowBars(Vector2 withoutBar) {
    SetDragAmount(horizontalScrollBar ? horizontalScrollBar->Value() : withoutBar.x,
                  verticalScrollBar ? verticalScrollBar->Value() : withoutBar.y, false);
}

void Scroller::UpdatePosition() {
    if (m_isMovingBars || (!horizontalScrollBar && !verticalScrollBar)) return;
    InvalidateBounds();
    // An axis without a bar goes to the pivot's place, with y turned to count from the top.
    FollowBars({PlaceOf(contentPivot).x, 1 - PlaceOf(contentPivot).y});
    UpdateScrollbars(true);
}

void Scroller::OnScrollBar() {
    if (m_isMovingBars) return;
    // Momentum left over would carry the content away from where the bar was put.
    m_momentum = {};
    FollowBars(Vector2::Zero);
}

}  // namespace vantor
