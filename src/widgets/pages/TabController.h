#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

class TabController;

/// One tab of a strip: it shows its highlighted or its normal look, and its target object while highlighted.
/// Its click handler OnTabClick is wired to a click of the view. Scripts rely on the spellings.
class TabButton : public vantor::Component {
public:
    static void Describe(vantor::Type<TabButton>& type);

    vantor::Ref<vantor::SceneObject> objHighLight, objNormal, targetObject;
    vantor::Ref<vantor::SceneObject> objDisable;  ///< The child "SpriteDis" when there is one.

    /// Nothing while its collider is switched off.
    void HighLightTab(bool on);
    void SetLightTabEnabled(bool on);
    void OnTabClick();

private:
    void OnWake() override;

    vantor::Ref<vantor::BoxCollider> m_Collider;
    vantor::Ref<TabController> m_curController;
};

/// A strip of tabs, the children of its grid: one is highlighted, and the view hears of each change.
class TabController : public vantor::Component {
public:
    using TabChangedDelegate =
        vantor::Callback<void(vantor::Ref<TabButton>), "TabController.TabChangedDelegate">;

    static void Describe(vantor::Type<TabController>& type);

    int startSelectTab = 0;  ///< The child index of the tab highlighted at first.
    vantor::Ref<TabButton> curHighLightTab;
    std::vector<vantor::Ref<TabButton>> tabBtnList;  ///< In child order.
    TabChangedDelegate delTabChanged;

    void InitData();
    /// Changes to a tab that is not highlighted, while clicks are enabled.
    void OnTabClicked(vantor::Ref<TabButton> tab);
    /// Changes to the tab of that name, even the highlighted one; its target object, or null.
    vantor::Ref<vantor::SceneObject> ChangeTab(const std::string& name);
    void EnableClick(bool isEnabled) { m_bEnableClick = isEnabled; }
    vantor::Ref<TabButton> GetTabButton(const std::string& name);
    vantor::Ref<TabButton> GetHighlightTab() const { return curHighLightTab; }
    void SortTabGrid();

private:
    void OnWake() override { InitData(); }
    vantor::Ref<vantor::SceneObject> ChangeTo(vantor::Ref<TabButton> tab);
    /// Tabs are highlighted only while no scene logic is registered; in a scene every one stays plain.
    static bool MayHighlight();

    vantor::Ref<vantor::Transform> m_grid;
    bool m_bEnableClick = false;
};

/// Switches between the auto-combat panel and the settings panel.
class SetupTabBtnLogic : public vantor::Component {
public:
    static void Describe(vantor::Type<SetupTabBtnLogic>& type);

    vantor::Ref<vantor::SceneObject> m_AutoCombatPanel, m_SetupPanel, m_AutoCombatBtn, m_SetupBtn;

    void AutoCombatBtnOnClick();
    void SetupBtnOnClick();
};
