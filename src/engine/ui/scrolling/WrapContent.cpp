/*
 * Keeps the children of this object spread around the middle of a scroll view by moving them in
 * whole laps. The first frame collects and sorts the rows, lines them up from zero, fills them and
 * then hooks the panel's clip movement, which runs WrapRows from then on. CollectRows sets the
 * scroll view, the axis and the row list, and the later steps depend on all three.
 */
#include "engine/ui/scrolling/WrapContent.h"

#include "engine/meta/Type.h"

namespace vantor {

bool WrapContent::FindScrollView() {
    const auto panel = Owner()->GetInParents<Panel>();
    mScroll = panel ? panel->Owner()->Get<ScrollView>() : nullptr;
    if (!mScroll) return false;
    mHorizontal = mScroll->movement == Movement::Horizontal;
    return mHorizontal || mScroll->movement == Movement::Vertical;
}

// mFirstTime is cleared last, so that WrapRows here also fills the rows that need no move, after
// the sort has filled them once.
void WrapContent::OnFirstFrame() {
    SortBasedOnScrollMovement();
    WrapRows();
    if (mScroll) mScroll->panel()->onClipMove = {this, &WrapContent::OnMove};
    mFirstTime = false;
}

bool WrapContent::CollectRows() {
    if (!FindScrollView()) return false;
    mChildren = GetTransform()->Children();
    if (hideInactive)
        std::erase_if(mChildren, [](Ref<Transform> child) { return !child->Owner()->IsActive(); });
    return true;
}

void WrapContent::SortBasedOnScrollMovement() {
    if (!CollectRows()) return;
    std::ranges::stable_sort(mChildren, {}, [&](Ref<Transform> row) {
        // Negating y puts the topmost row first, to match the downward layout in
        // ResetChildPositions. Rows at equal coordinates keep their child order.
        return mHorizontal ? row->LocalPosition().x : -row->LocalPosition().y;
    });
    ResetChildPositions();
}

void WrapContent::SortAlphabetically() {
    if (!CollectRows()) return;
    std::ranges::stable_sort(mChildren, {}, [](Ref<Transform> row) { return row->Name(); });
    ResetChildPositions();
}

void WrapContent::ResetChildPositions() {
    // By index here and below, since filling a row may change the rows.
    for (int i = 0; i < std::ssize(mChildren); ++i) {
        const Ref<Transform> row = mChildren[i];
        if (!row) continue;
        row->SetLocalPosition((mHorizontal ? Vector3::Right : Vector3::Down) * static_cast<float>(i) *
                              itemSize);
        UpdateItem(row, i);
    }
}

void WrapContent::WrapRows() {
    // Rows that are gone would otherwise still count towards the length of a lap.
    std::erase(mChildren, nullptr);
    if (!mScroll || mChildren.empty() || itemSize <= 0) return;
    const Vector4 region = mScroll->panel()->FinalClipRegion();
    const float middle = Along(
        PoseWithin(*GetTransform(), *mScroll->GetTransform()).Inverse().MapPoint({region.x, region.y, 0}));

    bool areAllInRange = true;
    for (int i = 0; i < std::ssize(mChildren); ++i) {
        if (mChildren[i]) areAllInRange &= WrapRow(mChildren[i], i, middle);
    }
    if (!mScroll) return;
    // A row held back by the index range means an end of the list is near, so the view is confined
    // to its content; otherwise it may scroll on.
    if (!mScroll->isLeanTop) mScroll->restrictWithinPanel = !areAllInRange;
    mScroll->InvalidateBounds();
}

bool WrapContent::WrapRow(Ref<Transform> row, int index, float middle) {
    constexpr float kTolerance = 0.01f;
    // With 5 rows of 100 a lap is 500. For a row at 0 and a middle of 730, laps is ceil((730 - 250
    // - 0.01) / 500) = 1, and the row lands on 500, 230 from the middle.
    const float lap = static_cast<float>(itemSize) * mChildren.size();
    const float before = Along(row->LocalPosition());
    const float distance = before - middle;

    // After a jump of the view a row may be several laps away; it goes as far as the range lets it.
    int laps = static_cast<int>(std::ceil((std::abs(distance) - lap / 2 - kTolerance) / lap));
    const int wanted = laps;
    const auto after = [&] { return before - std::copysign(lap * laps, distance); };
    while (laps > 0 && !IsInRange(RealIndexAt(after()))) --laps;

    if (laps > 0) {
        Vector3 position = row->LocalPosition();
        (mHorizontal ? position.x : position.y) = after();
        row->SetLocalPosition(position);
    }
    if (IsChangeScale && mHorizontal) {
        const float away = std::abs(row->LocalPosition().x - middle);
        row->SetLocalScale(Vector3::One * (1.4f * (1 - scalingValue * away / 1000)));
    }
    if (laps > 0 || mFirstTime) UpdateItem(row, index);
    return laps == wanted;
}

int WrapContent::RealIndexAt(float coordinate) const {
    // ResetChildPositions gets here without checking itemSize, hence the guard against dividing by
    // zero. At size 100, -260 gives -3.
    return itemSize > 0 ? static_cast<int>(std::lround(coordinate / itemSize)) : 0;
}

bool WrapContent::IsInRange(int realIndex) const {
    return minIndex == maxIndex || (realIndex >= minIndex && realIndex <= maxIndex);
}

void WrapContent::UpdateItem(Ref<Transform> row, int index) {
    onInitializeItem(row->Owner(), index, RealIndexAt(Along(row->LocalPosition())));
}

void WrapContent::Describe(Type<WrapContent>& type) {
    VANTOR_MEMBERS(type, itemSize, minIndex, maxIndex, hideInactive, IsChangeScale, scalingValue,
                   onInitializeItem, SortBasedOnScrollMovement, SortAlphabetically, WrapRows);
}

VANTOR_TYPE(WrapContent);

}  // namespace vantor
