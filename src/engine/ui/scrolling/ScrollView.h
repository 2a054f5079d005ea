#pragma once

#include "engine/ui/scrolling/Scroller.h"

namespace vantor {

/// A scroller whose content is the widgets below it. They are measured at each press, turn of the wheel and
/// reset; after any other change, call InvalidateBounds.
class ScrollView : public Scroller {
public:
    static void Describe(Type<ScrollView>& type);

    /// Content that is shorter than the view is held at the view's top.
    bool isLeanTop = false;
    /// `onDragFinished` comes at the release. `onMomentumMove` follows in each frame of coasting, and
    /// `onStoppedMoving` when that ends or there was none.
    DragNotification onDragStarted, onMomentumMove, onStoppedMoving;

    Bounds bounds() override;
    void InvalidateBounds() override { m_bounds.reset(); }
    bool shouldMoveVertically() override;

protected:
    void Report(Moment moment) override;
    Vector3 ConstrainOffset() override;

private:
    std::optional<Bounds> m_bounds;
};

}  // namespace vantor
