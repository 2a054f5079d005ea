#include "engine/ui/scrolling/DragForwarder.h"

#include "engine/meta/Type.h"

namespace vantor {

Ref<Scroller> DragForwarder::Target() {
    if (!scrollView || scrollView == m_found) scrollView = m_found = FindScroller();
    return scrollView;
}

void DragForwarder::OnEnable() {
    if (scrollView && scrollView == FindScroller()) m_found = scrollView;
    Target();
}

void DragForwarder::OnDisable() {
    m_isPressed = false;
    // A row that is hidden under its fingers hears no release. The scroller's callbacks may change the
    // hierarchy, so they wait until this change of it is over.
    for (const Ref<Scroller>& owed : std::exchange(m_pressed, {})) {
        if (owed && owed->IsRunning()) owed->CallLater({owed, [owed] { owed->Press(false); }}, 0);
    }
}

void DragForwarder::LetGo() {
    for (const Ref<Scroller>& owed : std::exchange(m_pressed, {})) {
        if (owed) owed->Press(false);
    }
}

void DragForwarder::OnPress(bool isPressed) {
    if (!IsRunning()) return;
    m_isPressed = isPressed;
    if ((OnPressCall && !OnPressCall(isPressed)) || !IsRunning()) return;
    if (!isPressed) {
        // Each finger on the row is owed its own release, however many are down.
        if (m_pressed.empty()) return;
        const Ref<Scroller> owed = m_pressed.back();
        m_pressed.pop_back();
        if (owed) owed->Press(false);
        return;
    }
    const Ref<Scroller> target = Target();
    if (!target) return;
    m_pressed.push_back(target);
    target->Press(true);
}

void DragForwarder::OnDrag(Vector2 delta) {
    if (!IsRunning() || (OnDragCall && !OnDragCall(delta))) return;
    if (!m_pressed.empty() && m_pressed.back()) m_pressed.back()->Drag();
}

void DragForwarder::OnScroll(float notches) {
    if (!IsRunning() || (OnScrollCall && !OnScrollCall(notches))) return;
    if (IsRunning() && Target()) scrollView->Scroll(notches);
}

void DragForwarder::Describe(Type<DragForwarder>& type) {
    VANTOR_MEMBERS(type, scrollView, OnPressCall, OnDragCall, OnScrollCall, OnPress, OnDrag, OnScroll);
    type.Property("mPressed", &DragForwarder::IsPressed);
}

VANTOR_TYPE(DragForwarder);

}  // namespace vantor
