/*
 * Runs a strip of tabs of which one is current, and a pair of panels that swap places. A click
 * goes from the tab to its controller, which drops it or changes the tab, records the new one and
 * then calls the delegate. A change by name joins the same path behind the click check, so it
 * works even while clicks are disabled. The list of tabs is filled once, on waking or at the first
 * lookup by name, whichever comes first.
 */
#include "widgets/pages/TabController.h"

#include "engine/meta/Type.h"
#include "engine/ui/layout/Grid.h"
#include "host/GfxLogicBrige.h"

using namespace vantor;

namespace {

void Show(const Ref<SceneObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

}  // namespace

void TabButton::OnWake() {
    // An object assigned by the view stays in use when there is no such child.
    if (const Ref<Transform> child = GetTransform()->Find("SpriteDis")) objDisable = child->Owner();
    Show(objDisable, false);
    m_Collider = Owner()->Get<BoxCollider>();
}

void TabButton::HighLightTab(bool on) {
    // A switched-off collider marks a disabled tab, whose look must survive the controller's sweep
    // over all tabs.
    if (m_Collider && !m_Collider->Enabled()) return;
    Show(objHighLight, on);
    Show(objNormal, !on);
    Show(targetObject, on);
}

void TabButton::SetLightTabEnabled(bool on) {
    if (m_Collider) m_Collider->SetEnabled(on);
    // An enabled tab comes back in its normal look, even if it is the current one. The target
    // object is not touched here.
    Show(objHighLight, false);
    Show(objNormal, on);
    Show(objDisable, !on);
}

void TabButton::OnTabClick() {
    if (!m_curController) m_curController = Owner()->GetInParents<TabController>();
    if (m_curController) m_curController->OnTabClicked(this);
}

void TabButton::Describe(Type<TabButton>& type) {
    VANTOR_MEMBERS(type, objHighLight, objNormal, targetObject, objDisable, OnTabClick);
    type.Member("HighLightTab", &TabButton::HighLightTab, "on");
    type.Member("SetLightTabEnabled", &TabButton::SetLightTabEnabled, "on");
}

VANTOR_TYPE(TabButton);

bool TabController::MayHighlight() {
    return !GfxLogicBrige::Instance().SceneLogic;
}

void TabController::InitData() {
    // The grid doubles as the mark that this has run; without the check a second call would list
    // every tab twice.
    if (m_grid) return;
    if (Owner()->Get<Grid>()) {
        m_grid = GetTransform();
    } else {
        m_grid = GetTransform()->ChildCount() > 0 ? GetTransform()->Child(0) : GetTransform();
    }
    const std::vector<Ref<Transform>> children = m_grid->Children();
    // The index counts children without a TabButton too. With a plain child at 0 and tabs at 1 and
    // 2, a startSelectTab of 2 picks the tab that is tabBtnList[1].
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        const Ref<TabButton> tab = children[i]->Owner()->Get<TabButton>();
        if (!tab) continue;
        tabBtnList.push_back(tab);
        if (i == startSelectTab) {
            curHighLightTab = tab;
            tab->HighLightTab(MayHighlight());
        } else {
            tab->HighLightTab(false);
        }
    }
    m_bEnableClick = true;
}

void TabController::OnTabClicked(Ref<TabButton> tab) {
    if (m_bEnableClick && tab && tab != curHighLightTab) ChangeTo(tab);
}

Ref<SceneObject> TabController::ChangeTo(Ref<TabButton> tab) {
    // All tabs go off before one goes on, so a target object shared by two tabs ends up shown.
    for (const Ref<TabButton>& each : tabBtnList) {
        if (each) each->HighLightTab(false);
    }
    if (MayHighlight()) tab->HighLightTab(true);
    // Recorded before the callback, so that GetHighlightTab already gives the new tab there.
    curHighLightTab = tab;
    if (delTabChanged) delTabChanged(tab);
    // The callback may have changed the target, or destroyed the tab.
    return curHighLightTab ? curHighLightTab->targetObject : nullptr;
}

Ref<TabButton> TabController::GetTabButton(const std::string& name) {
    InitData();
    for (const Ref<Transform>& child : m_grid->Children()) {
        // The first child of that name decides: if it has no TabButton, the result is null and
        // later children are not tried.
        if (child->Owner()->Name() == name) return child->Owner()->Get<TabButton>();
    }
    return nullptr;
}

Ref<SceneObject> TabController::ChangeTab(const std::string& name) {
    const Ref<TabButton> tab = GetTabButton(name);
    return tab ? ChangeTo(tab) : nullptr;
}

void TabController::SortTabGrid() {
    if (!m_grid) return;
    if (const auto grid = m_grid->Owner()->Get<Grid>()) grid->Reposition();
}

void TabController::Describe(Type<TabController>& type) {
    VANTOR_MEMBERS(type, startSelectTab, curHighLightTab, tabBtnList, delTabChanged, InitData,
                   GetHighlightTab, SortTabGrid);
    type.Member("OnTabClicked", &TabController::OnTabClicked, "tab");
    type.Member("ChangeTab", &TabController::ChangeTab, "name");
    type.Member("EnableClick", &TabController::EnableClick, "enable");
    type.Member("GetTabButton", &TabController::GetTabButton, "name");
}

VANTOR_TYPE(TabController);

void SetupTabBtnLogic::AutoCombatBtnOnClick() {
    // Swaps only from the exact opposite state; with both panels shown or both hidden, a click
    // changes nothing.
    if (m_AutoCombatBtn && m_AutoCombatPanel && m_SetupPanel && !m_AutoCombatPanel->IsActiveSelf() &&
        m_SetupPanel->IsActiveSelf()) {
        m_AutoCombatPanel->SetActive(true);
        m_SetupPanel->SetActive(false);
    }
}

void SetupTabBtnLogic::SetupBtnOnClick() {
    if (m_SetupBtn && m_AutoCombatPanel && m_SetupPanel && !m_SetupPanel->IsActiveSelf() &&
        m_AutoCombatPanel->IsActiveSelf()) {
        m_SetupPanel->SetActive(true);
        m_AutoCombatPanel->SetActive(false);
    }
}

void SetupTabBtnLogic::Describe(Type<SetupTabBtnLogic>& type) {
    VANTOR_MEMBERS(type, m_AutoCombatPanel, m_SetupPanel, m_AutoCombatBtn, m_SetupBtn, AutoCombatBtnOnClick,
                   SetupBtnOnClick);
}

VANTOR_TYPE(SetupTabBtnLogic);
