/*
 * Lays a small pool of row objects over a longer list of data items as a panel scrolls.
 * SetDataListCount forgets the cached window, so Validate fills the visible rows through
 * ResetItemData, and StateBounds then tells the scroll view how tall the whole list is. On later
 * frames FollowPanel runs Validate again when the panel's y has changed; rows are refilled only if
 * the first or last visible index differs. Configure must come first, as it sets m_maxLine and
 * makes the pool that Validate works on. UIList supplies the filling and the click handling from
 * two callbacks.
 */
#include "widgets/lists/DynamicScrollBase.h"

#include <fmt/format.h>

#include "engine/meta/Type.h"

using namespace vantor;

void DynamicScrollBase::Configure() {
    if (!panel || !grid || !prefab)
        throw MissingObjectError("The list {} needs its panel, grid and prefab", Owner()->Name());
    if (cellHeight <= 0) throw UsageError("The list {} has a row pitch of {}", Owner()->Name(), cellHeight);
    // Unused rows are parked here, one pitch above the place of item 0.
    defaultVec = {0, static_cast<float>(cellHeight), 0};
    m_height = panel->Height();
    // The extra row covers the gap when the top one is partly scrolled out: a height of 500 at a
    // pitch of 60 gives 9 + 1 = 10.
    m_maxLine = static_cast<int>(std::ceil(m_height / static_cast<float>(cellHeight))) + 1;
    MakePool();
}

void DynamicScrollBase::MakePool() {
    if (!prefab->Get<UICustomDragScrollView>()) {
        throw UsageError("The row {} of the list {} has no UICustomDragScrollView", prefab->Name(),
                         Owner()->Name());
    }
    // Rows of an earlier pool stay; a taller panel only adds the slots that are missing.
    std::erase_if(m_cellList, [](const Ref<SceneObject>& row) { return !row; });
    const Ref<Transform> parent = grid->GetTransform();
    while (static_cast<int>(m_cellList.size()) < m_maxLine) {
        const int slot = static_cast<int>(m_cellList.size());
        const Ref<SceneObject> row = prefab->Clone(parent);
        // A new row stays off until Validate has a data item for it.
        row->SetActive(false);
        row->Get<UICustomDragScrollView>()->scrollView = ScrollView();
        row->SetLayer(grid->Owner()->Layer());
        const Ref<Transform> place = row->GetTransform();
        place->SetLocalRotation(Quaternion::Identity);
        place->SetLocalScale(Vector3::One);
        place->SetLocalPosition({0, -static_cast<float>(slot * cellHeight), 0});
        m_cellList.push_back(row);
    }
    while (m_slotNames.size() < m_cellList.size())
        m_slotNames.push_back(fmt::format("Item_{}", m_slotNames.size()));
}

Ref<UICustomScrollView> DynamicScrollBase::ScrollView() {
    if (!mDrag && panel) mDrag = panel->Owner()->Get<UICustomScrollView>();
    return mDrag;
}

void DynamicScrollBase::Validate() {
    const unsigned refresh = ++m_refreshes;
    // The panel's y grows as the list scrolls on: at 130 and a pitch of 60 the first item is 2.
    // Pulling the list below its start gives a negative y, which counts as 0.
    const int first = static_cast<int>(std::floor(std::max(panel->GetTransform()->LocalPosition().y, 0.0f) /
                                                  static_cast<float>(cellHeight)));
    // With 5 items, first 2 and 10 lines, last is 4. An empty list gives -1, so every row is
    // parked.
    const int last = std::min(m_dataListCount, first + m_maxLine) - 1;
    const bool isNewWindow = first != m_CachedStartIndex || last != m_CachedEndIndex;
    m_CachedStartIndex = first;
    m_CachedEndIndex = last;

    const int slots = std::min(m_maxLine, static_cast<int>(m_cellList.size()));
    for (int i = 0; i < static_cast<int>(m_cellList.size()); ++i) {
        // A row's callback may have destroyed it, or started a refresh that has done the rest.
        const Ref<SceneObject> row = m_cellList[i];
        if (!row) continue;
        // Slot i shows item first + i, so a shift of the window by one item refills all the
        // visible rows.
        const int k = first + i;
        if (i >= slots || k > last) {
            row->GetTransform()->SetLocalPosition(defaultVec);
            continue;
        }
        row->SetActive(true);
        const Ref<EventListener> listener = EventListener::Of(row);
        if (!(listener->onClick == clickDelegate)) listener->onClick = clickDelegate;
        if (isNewWindow) {
            ResetItemData(row, k);
            // The callback may have called SetDataListCount; going on with this call's older
            // indices would overwrite what the nested one placed.
            if (refresh != m_refreshes) return;
            if (!row) continue;
        }
        // Stored after the fill, so a fill callback must go by its index argument; UIList::OnClick
        // reads this one.
        if (const auto forwarder = row->Get<UICustomDragScrollView>()) forwarder->Index = k;
        const Ref<Transform> place = row->GetTransform();
        place->SetLocalPosition({place->LocalPosition().x, -static_cast<float>(k * cellHeight), 0});
        if (row->Name() != m_slotNames[i]) row->SetName(m_slotNames[i]);
    }
}

void DynamicScrollBase::SetDataListCount(int count) {
    if (count < 0) throw UsageError("The list {} was given a count of {}", Owner()->Name(), count);
    if (m_maxLine == 0) Configure();
    m_dataListCount = count;
    // The first index is at least 0, so -1 makes the next Validate see a new window.
    m_CachedStartIndex = m_CachedEndIndex = -1;
    Validate();
    StateBounds();
}

void DynamicScrollBase::StateBounds() {
    const Ref<UICustomScrollView> view = ScrollView();
    if (!view) return;
    const Vector3 g = grid->GetTransform()->LocalPosition();
    // The list's lower end. A grid at y 100 with 20 items of 60 puts it at -1100, and including
    // the grid's own place stretches the box over all the items.
    const Vector3 center{-g.x, g.y - static_cast<float>(m_dataListCount * cellHeight), g.z};
    view->SetBounds(Bounds::Around(center, Vector3::One).Including(g));
    view->UpdateScrollbars(true);
    view->RestrictWithinBounds(true);
}

void DynamicScrollBase::FollowPanel() {
    if (!panel || m_maxLine == 0) return;
    const float y = panel->GetTransform()->LocalPosition().y;
    // A panel at rest costs only this comparison.
    if (y == lastY) return;
    lastY = y;
    Validate();
}

void DynamicScrollBase::Describe(Type<DynamicScrollBase>& type) {
    VANTOR_MEMBERS(type, panel, grid, prefab, cellHeight, cellWidth);
    VANTOR_GETTERS(type, Rows);
}

VANTOR_TYPE(DynamicScrollBase);

void UIList::OnWake() {
    ClickDelegate(EventListener::VoidDelegate(this, &UIList::OnClick));
}

void UIList::Init(ItemChangeDelegate itemChangeDelegate, ListClickDelegate listClickDelegate) {
    m_ItemChangeDelegate = std::move(itemChangeDelegate);
    m_ListClickDelegate = std::move(listClickDelegate);
}

void UIList::OnClick(Ref<SceneObject> row) {
    if (!m_ListClickDelegate || !row) return;
    const auto forwarder = row->Get<UICustomDragScrollView>();
    m_ListClickDelegate(row, forwarder ? forwarder->Index : -1);
}

void UIList::ResetItemData(Ref<SceneObject> row, int index) {
    if (m_ItemChangeDelegate) m_ItemChangeDelegate(row, index);
}

void UIList::Describe(Type<UIList>& type) {
    type.Base<DynamicScrollBase>();
    type.Member("Init", &UIList::Init, "itemChangeDelegate, listClickDelegate");
    type.Member("RefreshDataLength", &UIList::RefreshDataLength, "len");
    type.Member("RefreshData", &UIList::RefreshData, "count");
    type.Member("OnClick", &UIList::OnClick, "go");
    type.Member("ResetItemData", &UIList::ResetItemData, "go, index");
}

VANTOR_TYPE(UIList);
