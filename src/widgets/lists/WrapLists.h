#pragma once

#include <utility>
#include <vector>

#include "engine/ui/scrolling/CenterOnChild.h"
#include "engine/ui/scrolling/WrapContent.h"

/// The app's endless list of a few rows that jump from one end of the scroll view to the other. Unlike the
/// toolkit's, a vertical list that leans to the top never counts its range as unlimited, and it stands
/// still while its view may not be dragged. Scripts rely on the spellings.
class UICustomWrapContent : public vantor::WrapContent {
public:
    static void Describe(vantor::Type<UICustomWrapContent>& type);

    bool cullContent = true;  ///< Kept for views that set it.

protected:
    void OnMove(vantor::Ref<vantor::Panel> panel) override;
    bool IsInRange(int realIndex) const override;
};

/// A vertical endless list that opens at row `CurLimit` of `MinLimit` to `MaxLimit`.
class CustomUIWrapContent : public vantor::WrapContent {
public:
    static void Describe(vantor::Type<CustomUIWrapContent>& type);

    vantor::Ref<vantor::CenterOnChild> centerChild;  ///< The one on its object when empty.
    int MinLimit = 1;
    int MaxLimit = 81;  ///< Stored only.
    int CurLimit = 1;

    void SetLimit(int min, int max, int current);
    /// Lays the rows out again and scrolls to `CurLimit`.
    void Reset();

protected:
    void OnFirstFrame() override { Reset(); }
    void ResetChildPositions() override;
};

/// What the script builds around a UICustomWrapContent: it renders rows by data index through its callback,
/// shows only the rows below the count, sets the view's drag and clamping flags from the count and springs
/// short lists back.
class UIWrapContentHelper : public std::enable_shared_from_this<UIWrapContentHelper> {
public:
    using UIWrapContentRenderDelegate = vantor::Callback<void(vantor::Ref<vantor::SceneObject>, int),
                                                         "UIWrapContentHelper.UIWrapContentRenderDelegate">;

    static void Describe(vantor::Type<UIWrapContentHelper>& type);
    /// Empty, which logs an error, without a wrap content or a scroll view on its panel.
    static std::shared_ptr<UIWrapContentHelper> Create(vantor::Ref<UICustomWrapContent> wrapContent);

    UIWrapContentRenderDelegate OnRenderEvent;

    /// Shows the rows whose index is below `count` and renders them. A negative count is refused.
    void Refresh(int count);
    /// Puts the view back where it was made and the rows at the start.
    void ResetScroll();
    void SetNoStopSpring(bool isOn) { m_isNoStopSpring = isOn; }
    void SetInvertOrder(bool isOn) { m_isInvertOrder = isOn; }
    bool GetInvertOrder() const { return m_isInvertOrder; }
    void SetRestrictWithinPanel(bool isOn);
    void CanDragScrollview(bool isOn);
    void ResetDrag();
    static std::vector<vantor::Ref<vantor::SceneObject>> GetActiveChilds(
        vantor::Ref<vantor::SceneObject> parent);

private:
    void SetCount(int count);
    void OnInitializeItem(vantor::Ref<vantor::SceneObject> row, int wrapIndex, int realIndex);
    void OnStoppedMoving();
    /// Shows a row exactly when its index is below the count.
    bool ShowsRow(const vantor::Ref<vantor::SceneObject>& row, int index) const;
    bool MayChangeFlags() const { return _scrollView && !_scrollView->isLeanTop; }
    /// Keeps the row's index, and forgets the rows that have been destroyed.
    void Remember(const vantor::Ref<vantor::SceneObject>& row, int index);

    int _count = 0;
    bool _hasRefresh = false;
    vantor::Ref<UICustomWrapContent> _wrapContent;
    vantor::Ref<vantor::Panel> _panel;
    vantor::Ref<vantor::ScrollView> _scrollView;
    vantor::Vector2 _initPanelClipOffset;
    vantor::Vector3 _initPanelLocalPos;
    vantor::Vector3 _scrollViewOrgPosit;
    bool m_isInvertOrder = false;
    bool m_isNoStopSpring = false;
    /// Each row with its data index, in the order in which the rows were first met.
    std::vector<std::pair<vantor::Ref<vantor::SceneObject>, int>> CacheObject2Index;
};

/// Scrolls its item's view so that the item comes fully into sight.
class ScrollviewItemFit : public vantor::Component {
public:
    static void Describe(vantor::Type<ScrollviewItemFit>& type);

    float m_delta = 0.5f;  ///< Added to the item's size.
    float m_fator = 1;     ///< How much of the move the clip offset takes.

    /// Brings the item in, and then `offset` further.
    void MoveToCenter(float offset);
    void MoveToCenter();
    void CancelMove() { m_offsetX = m_offsetY = 0; }

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDragStarted() { CancelMove(); }
    /// Sets the move along one axis; false when the item is already inside its edges there.
    bool Aim(float place, float low, float high, float& offset, vantor::Vector3 axis);

    vantor::Ref<vantor::ScrollView> m_scrollView;
    float m_leftX = 0, m_rightX = 0, m_topY = 0, m_bottomY = 0;
    float m_offsetX = 0, m_offsetY = 0;
    float m_itemW = 0, m_itemH = 0;
    vantor::Vector3 m_targetPos;
    vantor::Vector2 m_tartgetOffset;
    vantor::Vector3 m_lastPos;
    int m_occurCount = 0;
    float m_centerOffset = 0;
};

/// Remembers where a scrolled panel stood, and springs it back there.
class UIPanelResetHelper {
public:
    static void Describe(vantor::Type<UIPanelResetHelper>& type);

    explicit UIPanelResetHelper(vantor::Ref<vantor::Panel> panel);
    void ResetScroll();

private:
    vantor::Ref<vantor::Panel> _panel;
    vantor::Vector2 _initPanelClipOffset;
    vantor::Vector3 _initPanelLocalPos;
};
