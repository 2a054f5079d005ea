#pragma once

#include "engine/ui/input/EventListener.h"
#include "engine/ui/layout/Grid.h"
#include "widgets/lists/UICustomScrollView.h"

/// A vertical list of any length that keeps only the rows that fit in its clipped panel, plus one. It places
/// them for the panel's scroll position and has a derived class fill a row when the row is to show another
/// data item; scrolling within the same window of items only moves them. Scripts rely on the spellings.
class DynamicScrollBase : public vantor::Component {
public:
    static void Describe(vantor::Type<DynamicScrollBase>& type);

    vantor::Ref<vantor::Panel> panel;  ///< Clips the rows and carries their UICustomScrollView.
    vantor::Ref<vantor::Grid> grid;    ///< The rows' parent; only its object and place are used.
    /// The row; it must carry a UICustomDragScrollView.
    vantor::Ref<vantor::SceneObject> prefab;
    int cellHeight = 60;  ///< The rows' pitch, in interface units.
    int cellWidth = 700;

    /// The row objects, in slot order.
    const std::vector<vantor::Ref<vantor::SceneObject>>& Rows() const { return m_cellList; }

protected:
    /// Fills a row with the data item of that index.
    virtual void ResetItemData(vantor::Ref<vantor::SceneObject> row, int index) = 0;

    void ClickDelegate(vantor::EventListener::VoidDelegate callback) { clickDelegate = std::move(callback); }
    int DataListCount() const { return m_dataListCount; }
    /// Every visible row is filled again, even for the same count. Negative counts are refused.
    void SetDataListCount(int count);
    /// Makes the pool for the panel's height; the derived class runs it as it is enabled.
    void Configure();
    /// Follows the panel's scroll position; the derived class runs it every frame.
    void FollowPanel();

private:
    void MakePool();
    void Validate();
    void StateBounds();
    vantor::Ref<UICustomScrollView> ScrollView();

    float m_height = 0;
    int m_maxLine = 0;
    std::vector<vantor::Ref<vantor::SceneObject>> m_cellList;
    std::vector<std::string> m_slotNames;  ///< "Item_" and the slot, made once.
    int m_dataListCount = 0;
    vantor::Ref<UICustomScrollView> mDrag;
    float lastY = -1;
    vantor::Vector3 defaultVec;
    vantor::EventListener::VoidDelegate clickDelegate;
    int m_CachedStartIndex = -1;
    int m_CachedEndIndex = -1;
    unsigned m_refreshes = 0;  ///< Tells a refresh that a row's callback started another.
};

/// The list that interface views use: it passes the filling of rows and the clicks on them to the script.
class UIList : public DynamicScrollBase {
public:
    using ItemChangeDelegate =
        vantor::Callback<void(vantor::Ref<vantor::SceneObject>, int), "UIList.ItemChangeDelegate">;
    using ListClickDelegate =
        vantor::Callback<void(vantor::Ref<vantor::SceneObject>, int), "UIList.ListClickDelegate">;

    static void Describe(vantor::Type<UIList>& type);

    /// Either may be empty.
    void Init(ItemChangeDelegate itemChangeDelegate, ListClickDelegate listClickDelegate);
    void RefreshDataLength(int len) { SetDataListCount(len); }
    void RefreshData(int count) { SetDataListCount(count); }
    /// Reports the row and the data index that it shows.
    void OnClick(vantor::Ref<vantor::SceneObject> row);
    void ResetItemData(vantor::Ref<vantor::SceneObject> row, int index) override;

private:
    void OnWake() override;
    void OnEnable() override { Configure(); }
    void OnFrame() override { FollowPanel(); }

    ItemChangeDelegate m_ItemChangeDelegate;
    ListClickDelegate m_ListClickDelegate;
};
