/*
 * Measures the widgets below the object when their box is first asked for, and keeps it until
 * InvalidateBounds drops it. The movement itself is the base class's; this adds the rule that
 * holds short content at the top, and splits the base's moments into separate callbacks.
 */
#include "engine/ui/scrolling/ScrollView.h"

#include "engine/meta/Type.h"

namespace vantor {

Bounds ScrollView::bounds() {
    if (!m_bounds) m_bounds = BoundsOfWidgets(*GetTransform(), *GetTransform()).value_or(Bounds{});
    return *m_bounds;
}

bool ScrollView::shouldMoveVertically() {
    if (!isLeanTop) return Scroller::shouldMoveVertically();
    const Rect view = panel()->InnerRect();
    return bounds().min.y < view.y - 0.001f || std::abs(bounds().max.y - view.Max().y) > 0.01f;
}

Vector3 ScrollView::ConstrainOffset() {
    Vector3 shift = Scroller::ConstrainOffset();
    const Rect view = panel()->InnerRect();
    // Only y is replaced, so the horizontal shift still comes from the base.
    if (isLeanTop && bounds().Size().y < view.height) shift.y = view.Max().y - bounds().max.y;
    return shift;
}

void ScrollView::Report(Moment moment) {
    switch (moment) {
        case Moment::DragStarted: return onDragStarted();
        case Moment::Coasted: return onMomentumMove();
        case Moment::Stopped: return onStoppedMoving();
        case Moment::Released:
            onDragFinished();
            // Looked at after the callback, which may have stopped the view or changed its
            // momentum.
            if (IsRunning() && !HasMomentum()) onStoppedMoving();
    }
}

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<Scroller>();
    VANTOR_MEMBERS(type, isLeanTop, onDragStarted, onMomentumMove, onStoppedMoving, InvalidateBounds);
}

VANTOR_TYPE(ScrollView);

}  // namespace vantor
