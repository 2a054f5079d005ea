/*
 * Holds two separate ways to keep one page current. UIPageControl has a single active control for
 * the whole app in a static reference; activating another one first runs the old one's disable
 * callback. UIAttributePage sorts pages into numbered groups in a static map, and each page
 * carries its own copy of the current and last page, which must be updated together. A page joins
 * its group when enabled or when given a group id, and leaves it on destruction. Callbacks may
 * destroy objects or change groups, so several methods work on copies and check references again.
 */
#include "widgets/pages/UIPageControl.h"

#include "engine/meta/Type.h"
#include "widgets/buttons/ProUIButton.h"

using namespace vantor;

namespace {

void Show(const Ref<SceneObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

}  // namespace

void UIPageControl::OnWake() {
    m_bIsInited = false;
    m_bIsOpen = true;
}

void UIPageControl::InitControl(Ref<SceneObject> content, EventCallback::Plain onInit,
                                EventCallback::Plain onEnable, EventCallback::Plain onDisable) {
    // The callbacks are stored first, because the call below may activate the page and run them at
    // once.
    m_eventOnInit = std::move(onInit);
    m_eventOnEnable = std::move(onEnable);
    m_eventOnDisable = std::move(onDisable);
    InitControl(content);
}

void UIPageControl::InitControl(Ref<SceneObject> content) {
    m_Panel = content;
    // A control can become active before it has content; SetActive then stops short of the
    // callbacks. Now that there is content, the activation is run again and reaches the init
    // callback.
    if (ActivePageControl == Ref<UIPageControl>(this)) SetActive();
}

void UIPageControl::SetActive() {
    if (!m_bIsOpen) return;
    const Ref<UIPageControl> self(this);
    if (ActivePageControl && ActivePageControl != self) ActivePageControl->SetInActive();
    // The other control's disable callback may have destroyed this one, which leaves the reference
    // empty.
    if (!self) return;
    ActivePageControl = self;
    Show(ActiveGo, true);
    Show(InActiveGo, false);
    if (!m_Panel) return;
    m_Panel->SetActive(true);
    // The flag is set before the callback runs, so an init callback that activates the page again
    // gets the enable callback and not a second init.
    if (!std::exchange(m_bIsInited, true)) {
        m_eventOnInit();
    } else {
        m_eventOnEnable();
    }
}

void UIPageControl::SetInActive() {
    Show(ActiveGo, false);
    Show(InActiveGo, true);
    if (!m_Panel) return;
    // Held in a local, since the callback may give this control other content or destroy it. The
    // content is still shown while the callback runs.
    const Ref<SceneObject> content = m_Panel;
    m_eventOnDisable();
    Show(content, false);
}

void UIPageControl::SetOpen(bool isOpen) {
    // Opening only lifts the block on SetActive; it does not activate the page.
    m_bIsOpen = isOpen;
    Owner()->SetActive(isOpen);
}

void UIPageControl::SetRedPointDel(CanShowRedPoint callback) {
    m_canShowRedPoint = std::move(callback);
    RefreshRedPoint();
}

void UIPageControl::RefreshRedPoint() {
    if (!RedPoint) throw MissingObjectError("The page control {} has no RedPoint", Owner()->Name());
    // Without a callback the point counts as not wanted and is hidden.
    const bool shows = m_canShowRedPoint && m_canShowRedPoint();
    // The point is checked once more because the callback may have destroyed it.
    if (RedPoint && shows != RedPoint->IsActiveSelf()) RedPoint->SetActive(shows);
}

void UIPageControl::Describe(Type<UIPageControl>& type) {
    VANTOR_MEMBERS(type, InActiveGo, ActiveGo, RedPoint, PageId, SetActive, SetInActive, RefreshRedPoint);
    type.Member("InitControl",
                Overload<Ref<SceneObject>, EventCallback::Plain, EventCallback::Plain, EventCallback::Plain>(
                    &UIPageControl::InitControl),
                "panel, onInit, onEnable, onDisable");
    type.Member("InitControl", Overload<Ref<SceneObject>>(&UIPageControl::InitControl), "panel");
    type.Member("SetOpen", &UIPageControl::SetOpen, "isOpen");
    type.Member("SetRedPointDel", &UIPageControl::SetRedPointDel, "callback");
}

VANTOR_TYPE(UIPageControl);

// A local static is built on first use, so it does not depend on the order in which other globals
// are set up. Groups are created only by adding a page and erased with their last one, so no group
// in the map is an empty list.
std::map<int, std::vector<Ref<UIAttributePage>>>& UIAttributePage::g_TabGroups() {
    static std::map<int, std::vector<Ref<UIAttributePage>>> groups;
    return groups;
}

// The pointer leads into the map and is valid until the group's last page leaves. Null means that
// no page is registered under that id.
const std::vector<Ref<UIAttributePage>>* UIAttributePage::Group(int group) {
    const auto found = g_TabGroups().find(group);
    return found == g_TabGroups().end() ? nullptr : &found->second;
}

void UIAttributePage::OnWake() {
    // Read only on waking: changing defaultCallback later neither adds nor removes the click
    // handler.
    if (!defaultCallback || !InactiveButton) return;
    if (const auto button = InactiveButton->Get<ProUIButton>()) {
        button->onClickObj += ProUIButton::VoidDelegate(this, &UIAttributePage::OnInactiveClick);
    }
}

void UIAttributePage::OnInactiveClick(Ref<ProUIButton>) {
    UpdateFace(this);
}

void UIAttributePage::Register() {
    if (_TabGrop == 0) return;
    auto& pages = g_TabGroups()[_TabGrop];
    // A page registers each time it is enabled; the search keeps it listed once and at its old
    // index.
    if (std::find(pages.begin(), pages.end(), Ref<UIAttributePage>(this)) == pages.end())
        pages.push_back(this);
}

void UIAttributePage::SetTabGrop(int group) {
    if (const auto old = g_TabGroups().find(_TabGrop); old != g_TabGroups().end()) {
        // Leaving shifts the pages behind: in a group A, B, C, once A is gone, B has index 0 and C
        // index 1.
        std::erase(old->second, Ref<UIAttributePage>(this));
        if (old->second.empty()) g_TabGroups().erase(old);
    }
    _TabGrop = group;
    Register();
}

void UIAttributePage::MakeCurrentEverywhere(Ref<UIAttributePage> page) {
    const auto* pages = Group(_TabGrop);
    if (!pages) return;
    // A copy: a page that is told may leave the group.
    for (const Ref<UIAttributePage> each : std::vector(*pages)) {
        if (!each) continue;
        // Telling the same page twice loses the history: from current A, a call with B gives last
        // A and current B, and another call with B gives last B.
        each->lastActivePage = each->curActivePage;
        each->curActivePage = page;
    }
}

void UIAttributePage::UpdateFace(Ref<UIAttributePage> page) {
    if (_TabGrop == 0 || !page) return;
    Show(page->ActiveButton, true);
    Show(page->InactiveButton, false);
    page->State = BtnState::Actived;
    // The buttons above are set even for the current page, but the rest must be skipped, or the
    // page would switch itself back to its inactive look.
    if (page == curActivePage) return;
    if (const Ref<UIAttributePage> shown = curActivePage) {
        Show(shown->InactiveButton, true);
        Show(shown->ActiveButton, false);
        if (shown->State == BtnState::Actived) shown->State = BtnState::InActivable;
    }
    MakeCurrentEverywhere(page);
}

void UIAttributePage::SetDefTab(int index) {
    const auto* pages = Group(_TabGrop);
    if (!pages || index < 0 || index >= static_cast<int>(pages->size())) return;
    const Ref<UIAttributePage> entry = (*pages)[index];
    // While the default is still -1, the index is only stored. On a new page SetDefTab(2) shows
    // nothing and keeps 2; a following SetDefTab(0) shows page 0, unless that page is hidden.
    if (entry && entry->State != BtnState::Hide && _DefTab != -1) UpdateFace(entry);
    _DefTab = index;
}

void UIAttributePage::OnEnable() {
    Register();
    if (_TabGrop == 0) return;
    const Ref<UIAttributePage> self(this);
    if (State == BtnState::Actived) {
        lastActivePage = curActivePage;
        // Being current already, this page gets only its own buttons set by UpdateFace; the group
        // is told in the loop below.
        curActivePage = self;
        UpdateFace(self);
    }
    // Register has just added this page, so the group exists. If several pages are active, the
    // last in the list wins: with A and C active, all end with current C and last A.
    const std::vector<Ref<UIAttributePage>> pages = *Group(_TabGrop);
    for (const Ref<UIAttributePage>& page : pages) {
        if (page && page->State == BtnState::Actived) MakeCurrentEverywhere(page);
    }
    const auto& now = *Group(_TabGrop);
    // The default becomes this page's own index. The first enabling only stores it, while a later
    // one shows the page unless it is hidden.
    SetDefTab(static_cast<int>(std::find(now.begin(), now.end(), self) - now.begin()));
}

void UIAttributePage::OnFirstFrame() {
    const auto* pages = Group(_TabGrop);
    // A default is still missing here when, for example, the group was set after the page was
    // enabled.
    if (!pages || _DefTab != -1) return;
    const auto chosen = std::find_if(pages->begin(), pages->end(), [](const Ref<UIAttributePage>& page) {
        return page && page->_DefTab != -1;
    });
    if (chosen == pages->end()) return;
    // It is the position of the page found that is handed on, not the default index stored in it.
    const int index = static_cast<int>(chosen - pages->begin());
    for (const Ref<UIAttributePage> page : std::vector(*pages)) {
        if (page) page->SetDefTab(index);
    }
}

void UIAttributePage::SetHide(bool hide) {
    State = BtnState::Hide;
    const auto* pages = Group(_TabGrop);
    if (!pages) return;
    if (hide) {
        Show(ActiveButton, false);
        Show(InactiveButton, false);
    }
    const auto shown = std::find_if(pages->begin(), pages->end(), [](const Ref<UIAttributePage>& page) {
        return page && page->State == BtnState::Actived;
    });
    // This page's state was changed before the search, so it cannot be chosen itself. When no
    // active page is left, the records stay as they were.
    if (shown != pages->end()) MakeCurrentEverywhere(*shown);
}

void UIAttributePage::OnDestroy() {
    // Group 0 is never registered, so this only takes the page off its list.
    SetTabGrop(0);
}

void UIAttributePage::Describe(Type<UIAttributePage>& type) {
    VANTOR_MEMBERS(type, ActiveButton, InactiveButton, Page, defaultCallback, State, curActivePage,
                   lastActivePage);
    VANTOR_PROPERTIES(type, TabGrop, DefTab);
    type.Member("SetHide", &UIAttributePage::SetHide, "hide");
    type.Member("UpdateFace", &UIAttributePage::UpdateFace, "page");
}

VANTOR_TYPE(UIAttributePage);
VANTOR_ENUM(UIAttributePage::BtnState, Hide, InActivable, Actived);
