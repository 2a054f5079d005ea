/*
 * Lays out and recycles the rows of wrapping scroll lists, and brings panels back to a recorded
 * place. UIWrapContentHelper hooks into a wrap content and its scroll view: SetCount turns a count
 * into the range of real indices, and each row that is initialised passes through OnInitializeItem
 * to the script's OnRenderEvent, though not before the first Refresh has finished.
 * CustomUIWrapContent opens a list at a chosen row, while ScrollviewItemFit glides a panel until
 * an item is inside its view. Wherever a panel is moved directly, its clip offset is set along
 * with its position, since the two together decide which part of the content shows.
 */
#include "widgets/lists/WrapLists.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider.h"
#include "engine/ui/motion/Spring.h"
#include "host/GfxUtils.h"

using namespace vantor;

namespace {

constexpr float kResetSpring = 10;
constexpr float kShortListSpring = 3;
constexpr float kPanelResetSpring = 8;
/// Of a list of two or more, how many rows beyond its start a view may rest before it springs back.
constexpr float kRowsBeforeSpring = 1.25f;

}  // namespace

void UICustomWrapContent::OnMove(Ref<Panel>) {
    // UIWrapContentHelper sets this flag for lists shorter than their active rows, whose rows then
    // stay where they are while the panel moves.
    if (mScroll && mScroll->disableDragIfFits) return;
    WrapRows();
}

bool UICustomWrapContent::IsInRange(int realIndex) const {
    // Equal limits mean an endless list, except in a vertical one whose view has isLeanTop. There
    // a list of one item, with limits 0 and 0, accepts index 0 alone.
    const bool isUnlimited = minIndex == maxIndex && (mHorizontal || !mScroll || !mScroll->isLeanTop);
    return isUnlimited || (realIndex >= minIndex && realIndex <= maxIndex);
}

void UICustomWrapContent::Describe(Type<UICustomWrapContent>& type) {
    type.Base<WrapContent>();
    VANTOR_MEMBERS(type, cullContent);
    type.Member("WrapContent", &UICustomWrapContent::WrapRows);
}

VANTOR_TYPE(UICustomWrapContent);

// Only stores the numbers; they take effect when the rows are next laid out, so call it before
// Reset.
void CustomUIWrapContent::SetLimit(int min, int max, int current) {
    MinLimit = min;
    MaxLimit = max;
    CurLimit = current;
}

void CustomUIWrapContent::ResetChildPositions() {
    for (int i = 0; i < std::ssize(mChildren); ++i) {
        const Ref<Transform> row = mChildren[i];
        // A destroyed row leaves its place empty; the rows after it don't close up.
        if (!row) continue;
        Vector3 place = (mHorizontal ? Vector3::Right : Vector3::Down) * static_cast<float>(i * itemSize);
        // Shifts the rows so that the first stands where item CurLimit belongs. With an item size
        // of 100, limits from 0 and a current row of 3, a vertical list has its rows at -300, -400
        // and so on.
        place.y += static_cast<float>(itemSize * (MinLimit - CurLimit));
        row->SetLocalPosition(place);
        UpdateItem(row, i);
    }
}

void CustomUIWrapContent::Reset() {
    if (!centerChild) centerChild = Owner()->Get<CenterOnChild>();
    for (const Ref<Transform>& child : GetTransform()->Children()) child->Owner()->SetActive(true);
    mFirstTime = true;
    SortBasedOnScrollMovement();
    if (!mScroll) return;
    mScroll->ResetPosition();
    const Ref<Panel> panel = mScroll->panel();
    panel->SetClipOffset({});
    const Vector3 at = panel->GetTransform()->LocalPosition();
    // Clears the position along the scrolling axis and keeps the one across it.
    panel->GetTransform()->SetLocalPosition(mHorizontal ? Vector3{0, at.y, 0} : Vector3{at.x, 0, 0});
    // Whatever the movement, the rows were shifted along y.
    GfxUtils::SetScrollViewOffset(mScroll, static_cast<float>(itemSize * (CurLimit - MinLimit)));
    WrapRows();
    // Assigned rather than added, so another Reset does not register the handler twice. It
    // replaces a handler that something else has set.
    panel->onClipMove = {this, &CustomUIWrapContent::OnMove};
    mFirstTime = false;
}

void CustomUIWrapContent::Describe(Type<CustomUIWrapContent>& type) {
    type.Base<WrapContent>();
    VANTOR_MEMBERS(type, centerChild, MinLimit, MaxLimit, CurLimit, Reset);
    type.Member("SetLimit", &CustomUIWrapContent::SetLimit, "min, max, cur");
}

VANTOR_TYPE(CustomUIWrapContent);

// Returns a helper in every case, so the script need not test for null. Without a wrap content or
// a scroll view it stays unbound, and calls such as SetCount and ResetScroll then leave at once.
std::shared_ptr<UIWrapContentHelper> UIWrapContentHelper::Create(Ref<UICustomWrapContent> wrapContent) {
    auto helper = std::make_shared<UIWrapContentHelper>();
    if (!wrapContent) return helper;
    Ref<Panel> panel = wrapContent->Owner()->Get<Panel>();
    // The panel may be on the wrap content's own object or on its direct parent, but no higher.
    if (!panel && wrapContent->GetTransform()->Parent())
        panel = wrapContent->GetTransform()->Parent()->Owner()->Get<Panel>();
    const Ref<ScrollView> view = panel ? panel->Owner()->Get<ScrollView>() : nullptr;
    if (!view) {
        Log::Error("The wrap content {} has no scroll view on its panel", wrapContent->Owner()->Name());
        return helper;
    }
    helper->_wrapContent = wrapContent;
    helper->_panel = panel;
    helper->_scrollView = view;
    // ResetScroll returns to these values, so Create has to run while the list stands at its
    // start. The view is on the panel's object, so both recorded positions are of the same
    // transform.
    helper->_initPanelClipOffset = panel->ClipOffset();
    helper->_initPanelLocalPos = panel->GetTransform()->LocalPosition();
    helper->_scrollViewOrgPosit = view->GetTransform()->LocalPosition();
    const std::weak_ptr<UIWrapContentHelper> weak = helper;
    // Both end with the wrap content and the view, and do nothing once the script has let the helper go.
    wrapContent->onInitializeItem = {wrapContent, [weak](Ref<SceneObject> row, int wrapIndex, int realIndex) {
                                         if (const auto alive = weak.lock())
                                             alive->OnInitializeItem(row, wrapIndex, realIndex);
                                     }};
    view->onStoppedMoving += ScrollView::DragNotification(view, [weak] {
        if (const auto alive = weak.lock()) alive->OnStoppedMoving();
    });
    return helper;
}

void UIWrapContentHelper::SetCount(int count) {
    if (count < 0) throw UsageError("A wrap list was given a count of {}", count);
    if (!_panel || !_wrapContent) return;
    _count = count;
    // Real indices run downwards unless the order is inverted: 10 items give -9 to 0, or 0 to 9
    // when inverted. A count of 0 gives 1 to 0, or 0 to -1, a range that holds no index.
    if (m_isInvertOrder) {
        _wrapContent->minIndex = 0;
        _wrapContent->maxIndex = count - 1;
    } else {
        _wrapContent->minIndex = 1 - count;
        _wrapContent->maxIndex = 0;
    }
    if (!MayChangeFlags()) return;
    // Only rows that are switched on now are counted. ResetScroll switches all of them on, so
    // after it this is the number of children.
    const int active = static_cast<int>(GetActiveChilds(_wrapContent->Owner()).size());
    // The two flags come out as opposites. With 5 active rows, 3 items give false and true, and 5
    // or more give true and false; a single item counts as short whatever the number of rows.
    _scrollView->restrictWithinPanel = count >= active && count != 1;
    _scrollView->disableDragIfFits = count == 1 || count < active;
}

bool UIWrapContentHelper::ShowsRow(const Ref<SceneObject>& row, int index) const {
    const bool shows = index <= _count - 1;
    row->SetActive(shows);
    return shows;
}

void UIWrapContentHelper::OnInitializeItem(Ref<SceneObject> row, int, int realIndex) {
    if (!row) return;
    // Real index -7 is data item 7, so the script sees the same numbers in either order.
    const int index = std::abs(realIndex);
    // Remembered even before the first Refresh, which renders from this record.
    Remember(row, index);
    // ShowsRow stands first because it also switches the row on or off, which must happen whether
    // or not anything is rendered.
    if (ShowsRow(row, index) && _hasRefresh && OnRenderEvent) OnRenderEvent(row, index);
}

void UIWrapContentHelper::Remember(const Ref<SceneObject>& row, int index) {
    // Rows destroyed since the last call drop out here, so the record does not grow as rows come
    // and go.
    std::erase_if(CacheObject2Index, [](const auto& remembered) { return !remembered.first; });
    const auto known = std::ranges::find_if(CacheObject2Index,
                                            [&](const auto& remembered) { return remembered.first == row; });
    // One entry for each row, so that Refresh renders it once, with its latest index.
    if (known != CacheObject2Index.end()) {
        known->second = index;
    } else {
        CacheObject2Index.emplace_back(row, index);
    }
}

void UIWrapContentHelper::Refresh(int count) {
    SetCount(count);
    std::erase_if(CacheObject2Index, [](const auto& remembered) { return !remembered.first; });
    // A copy: rendering may have rows initialised again.
    for (const auto& [row, index] : std::vector(CacheObject2Index)) {
        if (row && ShowsRow(row, index) && OnRenderEvent) OnRenderEvent(row, index);
    }
    // Set after the loop: during the first refresh, a row that is initialised from within
    // OnRenderEvent is remembered but not rendered.
    _hasRefresh = true;
}

void UIWrapContentHelper::ResetScroll() {
    if (!_panel || !_wrapContent || !_scrollView) return;
    _panel->SetClipOffset(_initPanelClipOffset);
    _panel->GetTransform()->SetLocalPosition(_initPanelLocalPos);
    _scrollView->GetTransform()->SetLocalPosition(_scrollViewOrgPosit);
    if (MayChangeFlags()) {
        _scrollView->restrictWithinPanel = false;
        // While this is set, UICustomWrapContent::OnMove leaves the rows alone, so later panel
        // moves don't rearrange them. The next SetCount works out both flags again.
        _scrollView->disableDragIfFits = true;
    }
    // The sign matches the index range of SetCount. An item size of 80 puts the rows at 0, -80 and
    // -160, or at 0, 80 and 160 when inverted.
    const float step = (m_isInvertOrder ? 1.0f : -1.0f) * static_cast<float>(_wrapContent->itemSize);
    const std::vector<Ref<Transform>> children = _wrapContent->GetTransform()->Children();
    for (int j = 0; j < std::ssize(children); ++j) {
        const Ref<Transform> child = children[j];
        child->Owner()->SetActive(true);
        Vector3 place = child->LocalPosition();
        if (_scrollView->movement == Movement::Vertical) place.y = static_cast<float>(j) * step;
        if (_scrollView->movement == Movement::Horizontal) place.x = static_cast<float>(j) * step;
        child->SetLocalPosition(place);
        // Child j now stands for item j, so a Refresh that follows can render it without waiting
        // for the wrap content to initialise it.
        Remember(child->Owner(), j);
    }
    if (_panel->clipping == ClipMode::SoftClip) _panel->MarkChanged();
    PanelSpring::Begin(_scrollView->Owner(), _scrollViewOrgPosit, kResetSpring);
}

void UIWrapContentHelper::OnStoppedMoving() {
    // Only a list with fewer items than child rows is pulled back here; an empty one is left
    // alone.
    if (m_isNoStopSpring || !_wrapContent || !_scrollView || _count == 0 ||
        _count >= _wrapContent->GetTransform()->ChildCount()) {
        return;
    }
    const Vector2 offset = _panel->ClipOffset();
    const float along = _scrollView->movement == Movement::Vertical ? offset.y : offset.x;
    // A single item springs back from any offset. With 3 items of size 100, the view may rest up
    // to 125 units from zero.
    const bool springs =
        _count == 1 ? along != 0
                    : std::abs(along) > kRowsBeforeSpring * static_cast<float>(_wrapContent->itemSize);
    if (springs) PanelSpring::Begin(_scrollView->Owner(), _scrollViewOrgPosit, kShortListSpring);
}

void UIWrapContentHelper::SetRestrictWithinPanel(bool isOn) {
    if (MayChangeFlags()) _scrollView->restrictWithinPanel = isOn;
}

void UIWrapContentHelper::CanDragScrollview(bool isOn) {
    if (!MayChangeFlags()) return;
    _scrollView->restrictWithinPanel = isOn;
    _scrollView->disableDragIfFits = !isOn;
}

// Sets both flags, where SetCount and CanDragScrollview leave them opposite. Rows of a
// UICustomWrapContent then stop wrapping as the panel moves, until one of those two clears
// disableDragIfFits.
void UIWrapContentHelper::ResetDrag() {
    if (!MayChangeFlags()) return;
    _scrollView->restrictWithinPanel = true;
    _scrollView->disableDragIfFits = true;
}

std::vector<Ref<SceneObject>> UIWrapContentHelper::GetActiveChilds(Ref<SceneObject> parent) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Transform>& child : parent->GetTransform()->Children()) {
        if (child->Owner()->IsActiveSelf()) found.push_back(child->Owner());
    }
    return found;
}

void UIWrapContentHelper::Describe(Type<UIWrapContentHelper>& type) {
    type.Member("Create", &UIWrapContentHelper::Create, "wrapContent");
    VANTOR_MEMBERS(type, OnRenderEvent, ResetScroll, ResetDrag, GetInvertOrder);
    type.Member("Refresh", &UIWrapContentHelper::Refresh, "count");
    type.Member("SetNoStopSpring", &UIWrapContentHelper::SetNoStopSpring, "isNoStopSpring");
    type.Member("SetInvertOrder", &UIWrapContentHelper::SetInvertOrder, "isInvertOrder");
    type.Member("SetRestrictWithinPanel", &UIWrapContentHelper::SetRestrictWithinPanel, "restrict");
    type.Member("CanDragScrollview", &UIWrapContentHelper::CanDragScrollview, "canDrag");
    type.Member("GetActiveChilds", &UIWrapContentHelper::GetActiveChilds, "parent");
}

VANTOR_TYPE(UIWrapContentHelper);

void ScrollviewItemFit::OnFirstFrame() {
    const Ref<Transform> parent = GetTransform()->Parent();
    // The search starts at the parent, so a scroll view on the item's own object is not taken.
    // Without one, MoveToCenter and OnLateFrame do nothing.
    m_scrollView = parent ? parent->Owner()->GetInParents<ScrollView>() : nullptr;
    if (!m_scrollView) return;
    m_scrollView->onDragStarted += ScrollView::DragNotification(this, &ScrollviewItemFit::OnDragStarted);
    const auto collider = Owner()->Get<BoxCollider>();
    // Without a box collider the item counts as a point, and only m_delta is left as its size.
    const Vector3 size = collider ? collider->Size() : Vector3::Zero;
    m_itemW = size.x + m_delta;
    m_itemH = size.y + m_delta;
    const Rect view = m_scrollView->panel()->LocalRect();
    // These limits are for the item's centre, half its size inside the view's edges. A view from
    // -300 to 300 and an item 100 wide, m_delta included, give -250 to 250. They are taken once,
    // in the first frame.
    m_leftX = view.Min().x + m_itemW / 2;
    m_bottomY = view.Min().y + m_itemH / 2;
    m_rightX = view.Max().x - m_itemW / 2;
    m_topY = view.Max().y - m_itemH / 2;
    m_occurCount = 0;
}

void ScrollviewItemFit::MoveToCenter(float offset) {
    // The offset is kept, and later calls without an argument use it too.
    m_centerOffset = offset;
    MoveToCenter();
}

// Sets up a move if the place lies outside low and high; otherwise it returns false and changes
// nothing. A place of -400 with a low limit of -250 and no centre offset gives an offset of 150.
bool ScrollviewItemFit::Aim(float place, float low, float high, float& offset, Vector3 axis) {
    float edge = 0;
    if (place < low) {
        edge = low;
    } else if (place > high) {
        edge = high;
    } else {
        return false;
    }
    offset = edge - place + m_centerOffset;
    const Ref<Panel> panel = m_scrollView->panel();
    m_lastPos = panel->GetTransform()->LocalPosition();
    m_targetPos = m_lastPos + axis * offset;
    m_occurCount = 0;
    // The clip offset goes the other way from the panel. With an m_fator of 1 the two cancel out,
    // so the clipped window stays still while the content slides through it.
    m_tartgetOffset = panel->ClipOffset() - axis.XY() * (m_fator * offset);
    return true;
}

void ScrollviewItemFit::MoveToCenter() {
    if (!m_scrollView) return;
    const Vector3 at = GetTransform()->LocalPosition();
    if (m_scrollView->canMoveHorizontally() && !Aim(at.x, m_leftX, m_rightX, m_offsetX, Vector3::Right))
        return;
    if (m_scrollView->canMoveVertically()) Aim(at.y, m_bottomY, m_topY, m_offsetY, Vector3::Up);
}

void ScrollviewItemFit::OnLateFrame() {
    // A nonzero offset marks a move in progress.
    if ((m_offsetX == 0 && m_offsetY == 0) || !m_scrollView) return;
    const Ref<Panel> panel = m_scrollView->panel();
    const Ref<Transform> place = panel->GetTransform();
    const Vector3 before = place->LocalPosition();
    // Each frame covers a share of the distance that is left, about a twelfth at 60 frames a
    // second, so the panel slows down as it nears the target.
    const float step = 5 * Clock::Delta();
    place->SetLocalPosition(Lerp(before, m_targetPos, step));
    panel->SetClipOffset(Lerp(panel->ClipOffset(), m_tartgetOffset, step));
    const Vector3 now = place->LocalPosition();
    // Such an approach never quite arrives, so frames that move the panel by one unit or less are
    // counted, and the third ends the move. Coming within 0.1 units of the target ends it too.
    if ((now - before).SquaredLength() <= 1) ++m_occurCount;
    if ((m_targetPos - now).SquaredLength() < 0.01f || m_occurCount >= 3) CancelMove();
}

void ScrollviewItemFit::Describe(Type<ScrollviewItemFit>& type) {
    VANTOR_MEMBERS(type, m_delta, m_fator, CancelMove);
    type.Member("MoveToCenter", Overload<float>(&ScrollviewItemFit::MoveToCenter), "offsetY");
    type.Member("MoveToCenter", Overload<>(&ScrollviewItemFit::MoveToCenter));
}

VANTOR_TYPE(ScrollviewItemFit);

UIPanelResetHelper::UIPanelResetHelper(Ref<Panel> panel) : _panel(panel) {
    if (!panel) throw MissingObjectError("UIPanelResetHelper needs a panel");
    // The place to return to is the one at construction, so make the helper before the panel has
    // been scrolled.
    _initPanelClipOffset = panel->ClipOffset();
    _initPanelLocalPos = panel->GetTransform()->LocalPosition();
}

void UIPanelResetHelper::ResetScroll() {
    // The constructor refuses an empty panel, but it may have been destroyed since.
    if (!_panel) return;
    _panel->SetClipOffset(_initPanelClipOffset);
    _panel->GetTransform()->SetLocalPosition(_initPanelLocalPos);
    PanelSpring::Begin(_panel->Owner(), _initPanelLocalPos, kPanelResetSpring);
}

void UIPanelResetHelper::Describe(Type<UIPanelResetHelper>& type) {
    type.Constructor<Ref<Panel>>("panel");
    VANTOR_MEMBERS(type, ResetScroll);
}

VANTOR_TYPE(UIPanelResetHelper);
