#pragma once

#include "engine/ui/input/EventCallback.h"

/// A page button of which one in the whole app is active at a time. It shows its content object while
/// active, runs its init callback on the first activation and its enable callback on each later one, and
/// shows a red point when the script's callback says so. Scripts rely on the spellings.
class UIPageControl : public vantor::Component {
public:
    using CanShowRedPoint = vantor::Callback<bool(), "UIPageControl.CanShowRedPoint">;

    static void Describe(vantor::Type<UIPageControl>& type);

    vantor::Ref<vantor::SceneObject> InActiveGo, ActiveGo, RedPoint;
    int PageId = -1;  ///< Kept for views that set it.

    void InitControl(vantor::Ref<vantor::SceneObject> content, vantor::EventCallback::Plain onInit,
                     vantor::EventCallback::Plain onEnable, vantor::EventCallback::Plain onDisable);
    void InitControl(vantor::Ref<vantor::SceneObject> content);
    /// Nothing while it is closed. Another control that is active is set inactive first.
    void SetActive();
    void SetInActive();
    /// A closed control is hidden and ignores SetActive.
    void SetOpen(bool isOpen);
    void SetRedPointDel(CanShowRedPoint callback);
    void RefreshRedPoint();

private:
    void OnWake() override;

    static inline vantor::Ref<UIPageControl> ActivePageControl;

    bool m_bIsInited = false;
    bool m_bIsOpen = true;
    vantor::Ref<vantor::SceneObject> m_Panel;
    vantor::EventCallback::Plain m_eventOnInit, m_eventOnEnable, m_eventOnDisable;
    CanShowRedPoint m_canShowRedPoint;
};

/// One page of a numbered tab group that views share: an active-look and an inactive-look button, of which
/// a click on the inactive one shows this page, and every page of the group learns which page is current.
class UIAttributePage : public vantor::Component {
public:
    enum class BtnState { Hide, InActivable, Actived };

    static void Describe(vantor::Type<UIAttributePage>& type);

    vantor::Ref<vantor::SceneObject> ActiveButton, InactiveButton;
    vantor::Ref<vantor::SceneObject> Page;  ///< For the script.
    bool defaultCallback = true;            ///< A click on the inactive button shows the page.
    BtnState State = BtnState::Hide;
    vantor::Ref<UIAttributePage> curActivePage, lastActivePage;

    /// The group's id; 0 is none.
    int TabGrop() const { return _TabGrop; }
    void SetTabGrop(int group);
    /// The default page's index in the group; -1 is none.
    int DefTab() const { return _DefTab; }
    void SetDefTab(int index);
    void SetHide(bool hide);
    /// Shows `page`, which is of this page's group.
    void UpdateFace(vantor::Ref<UIAttributePage> page);
    /// The pages of a group, as they registered.
    static const std::vector<vantor::Ref<UIAttributePage>>* Group(int group);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void Register();
    void OnInactiveClick(vantor::Ref<class ProUIButton> button);
    /// Every page of the group records its current page as last and takes `page` as current.
    void MakeCurrentEverywhere(vantor::Ref<UIAttributePage> page);

    static std::map<int, std::vector<vantor::Ref<UIAttributePage>>>& g_TabGroups();

    int _TabGrop = 0;
    int _DefTab = -1;
};
