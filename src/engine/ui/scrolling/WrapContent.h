#pragma once

#include "engine/ui/scrolling/ScrollView.h"

namespace vantor {

/// An endless list made of a few children, which jump from one end to the other as the horizontal or
/// vertical scroll view on or above it moves. A row's real index is its coordinate over `itemSize`, so it
/// falls below 0 down a vertical list.
class WrapContent : public Component {
public:
    static void Describe(Type<WrapContent>& type);

    int itemSize = 100;
    /// The real indices that rows may jump to; no limit while they are equal.
    int minIndex = 0;
    int maxIndex = 0;
    bool hideInactive = false;  ///< Leaves out the children that are inactive when the rows are sorted.
    /// Horizontal rows grow towards the middle of the view, and shrink by `scalingValue` per 1000 units.
    bool IsChangeScale = false;
    float scalingValue = 0.2f;
    /// Fills a row: its object, its place among the rows, and its real index.
    Callback<void(Ref<SceneObject>, int, int), "WrapContent.OnInitializeItem"> onInitializeItem;

    /// Both take the children as the rows, in that order, and put them back at the start.
    virtual void SortBasedOnScrollMovement();
    virtual void SortAlphabetically();
    /// Moves the rows that are too far from the view's middle.
    virtual void WrapRows();

protected:
    /// Finds the scroll view; false without one that moves along a single axis.
    bool FindScrollView();
    virtual void OnMove(Ref<Panel> /*panel*/) { WrapRows(); }
    virtual void ResetChildPositions();
    virtual void UpdateItem(Ref<Transform> row, int index);
    /// Whether a row may jump to that real index.
    virtual bool IsInRange(int realIndex) const;

    void OnFirstFrame() override;

    Ref<ScrollView> mScroll;
    std::vector<Ref<Transform>> mChildren;
    bool mHorizontal = false;
    bool mFirstTime = true;  ///< While it holds, WrapRows fills the rows that stay too.

private:
    bool CollectRows();
    float Along(Vector3 position) const { return mHorizontal ? position.x : position.y; }
    int RealIndexAt(float coordinate) const;
    /// False when the row would have had to leave the range.
    bool WrapRow(Ref<Transform> row, int index, float middle);
};

}  // namespace vantor
