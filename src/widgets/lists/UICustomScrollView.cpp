/*
 * Carries settings of older views over to the current ones as a list's scroll view wakes and as
 * its rows' drag forwarders are enabled.
 */
#include "widgets/lists/UICustomScrollView.h"

#include "engine/meta/Type.h"

using namespace vantor;

void UICustomScrollView::OnWake() {
    Scroller::OnWake();
    if (movement != Movement::Custom && scale.Length() > 0.001f) scale = {};
    // A pivot other than TopLeft wins over the older setting.
    if (contentPivot == Pivot::TopLeft && relativePositionOnReset != Vector2::Zero) {
        // The old setting counted from the top; the pivot counts from the bottom.
        const Vector2 wanted{relativePositionOnReset.x, 1 - relativePositionOnReset.y};
        // An old (0, 1) becomes (0, 0), the bottom left.
        contentPivot = NearestPivot(wanted);
        relativePositionOnReset = {};
    }
}

void UICustomScrollView::Describe(Type<UICustomScrollView>& type) {
    type.Base<Scroller>();
    VANTOR_MEMBERS(type, scale, relativePositionOnReset);
    type.Property("bounds", &UICustomScrollView::bounds, &UICustomScrollView::SetBounds);
}

VANTOR_TYPE(UICustomScrollView);

void UICustomDragScrollView::OnEnable() {
    // Done before the base class runs, so that it finds scrollView already set; the exchange
    // empties the old field.
    if (!scrollView && draggablePanel) scrollView = std::exchange(draggablePanel, nullptr);
    DragForwarder::OnEnable();
}

void UICustomDragScrollView::Describe(Type<UICustomDragScrollView>& type) {
    type.Base<DragForwarder>();
    VANTOR_MEMBERS(type, draggablePanel, Index);
}

VANTOR_TYPE(UICustomDragScrollView);
