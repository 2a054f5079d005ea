#pragma once

#include "engine/ui/scrolling/DragForwarder.h"
#include "engine/ui/scrolling/Scroller.h"

/// The scroll view of a list that keeps only a few rows: it never measures its content, whose box its owner
/// states instead. Everything else it shares with the toolkit's scroll view. Scripts rely on the spellings.
class UICustomScrollView : public vantor::Scroller {
public:
    static void Describe(vantor::Type<UICustomScrollView>& type);

    /// Settings of older views. As the view wakes, `scale` is dropped unless the movement is Custom, and
    /// `relativePositionOnReset` becomes the nearest `contentPivot`.
    vantor::Vector3 scale;
    vantor::Vector2 relativePositionOnReset;

    /// The content's box in the panel's space; empty at the origin until the owner sets it.
    vantor::Bounds bounds() override { return mBounds; }
    void SetBounds(vantor::Bounds box) { mBounds = box; }

protected:
    void OnWake() override;

private:
    vantor::Bounds mBounds;
};

/// Passes the touches on a row to the nearest list scroll view above it, and carries the data index that
/// the row shows.
class UICustomDragScrollView : public vantor::DragForwarder {
public:
    static void Describe(vantor::Type<UICustomDragScrollView>& type);

    /// An older setting; it moves into `scrollView` when that is empty.
    vantor::Ref<UICustomScrollView> draggablePanel;
    int Index = -1;

protected:
    vantor::Ref<vantor::Scroller> FindScroller() const override {
        return Owner()->GetInParents<UICustomScrollView>();
    }
    void OnEnable() override;
};
