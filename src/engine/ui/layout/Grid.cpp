/*
 * Places child objects in equal cells, line by line, around a pivot. A pending request is served
 * once in OnLateFrame; calling Reposition directly places them at once and clears the request. The
 * scroller above, if there is one, is updated afterwards, even when placing is switched off.
 */
#include "engine/ui/layout/Grid.h"

#include "engine/meta/Type.h"
#include "engine/ui/scrolling/Scroller.h"

namespace vantor {

void Grid::OnLateFrame() {
    if (m_isRequested) Reposition();
}

void Grid::Reposition() {
    m_isRequested = false;
    if (IsNeedAutoResetPos) PlaceChildren();
    if (const auto scroller = Owner()->GetInParents<Scroller>()) scroller->UpdateScrollbars(true);
}

void Grid::PlaceChildren() {
    std::vector<Ref<Transform>> children = GetTransform()->Children();
    if (hideInactive)
        std::erase_if(children, [](Ref<Transform> child) { return !child->Owner()->IsActiveSelf(); });
    // Stable, so children of equal name keep their order.
    if (sortsByName)
        std::ranges::stable_sort(children, {}, [](Ref<Transform> child) { return child->Name(); });
    const int count = static_cast<int>(children.size());
    // With no children perLine would be 0, and the divisions below would fail.
    if (count == 0) return;

    const auto offsetOf = [&](int inLine, int line) {
        return Vector2{(isVertical ? line : inLine) * cellWidth, (isVertical ? inLine : line) * -cellHeight};
    };
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    const Vector2 extent = offsetOf(perLine - 1, (count - 1) / perLine);
    // Lines run towards negative y, hence the flipped pivot. Seven children, three per line, in
    // cells of 100 have an extent of (200, -200). A centred pivot makes the origin (100, -100), so
    // the first child lands at (-100, 100).
    const Vector2 origin = Scaled(extent, {PlaceOf(pivot).x, 1 - PlaceOf(pivot).y});
    for (int i = 0; i < count; ++i) {
        const Vector2 place = offsetOf(i % perLine, i / perLine) - origin;
        children[i]->SetLocalPosition(WithZ(place, children[i]->LocalPosition().z));
    }
}

void Grid::Describe(Type<Grid>& type) {
    VANTOR_MEMBERS(type, isVertical, maxPerLine, cellWidth, cellHeight, pivot, hideInactive, sortsByName,
                   IsNeedAutoResetPos, Reposition, RequestReposition);
}

VANTOR_TYPE(Grid);

}  // namespace vantor
