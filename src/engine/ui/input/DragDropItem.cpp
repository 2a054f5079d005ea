/*
 * Moves an object with the touch that pressed it, and on release hands it to a DropTarget or puts
 * it back. OnPress keeps the touch and the grip, then a long enough hold in OnFrame or a fitting
 * drag in OnDragStart calls PickUp, which notes where the object came from. PutDown does nothing
 * unless a drag is under way, so each release of that touch may call it.
 */
#include "engine/ui/input/DragDropItem.h"

#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider.h"
#include "engine/ui/layout/Grid.h"
#include "engine/ui/scrolling/DragForwarder.h"

namespace vantor {
namespace {

void RearrangeGridOn(Ref<Transform> parent) {
    if (const auto grid = parent ? parent->Owner()->Get<Grid>() : nullptr) grid->RequestReposition();
}

}  // namespace

void DragDropItem::OnPress(bool isPressed) {
    const auto touch = InterfaceCamera::CurrentTouch();
    // A second touch is ignored while the first still holds the item.
    if (isPressed && !m_touch && Enabled()) {
        m_touch = touch;
        m_pressTime = Clock::UnscaledTime();
        m_canHold = touch && trigger == Trigger::PressAndHold;
        m_grip = InterfaceCamera::CurrentTouchIn(*GetTransform()).value_or(Vector3::Zero);
    } else if (!isPressed && touch && touch == m_touch) {
        m_touch = nullptr;
        m_canHold = false;
        PutDown(touch->current);
    }
}

void DragDropItem::OnFrame() {
    if (m_canHold && Clock::UnscaledTime() - m_pressTime >= holdTime) PickUp();
}

void DragDropItem::OnDragStart() {
    if (!m_touch || m_touch != InterfaceCamera::CurrentTouch()) return;
    // A drag that begins before the hold time has passed ends the wait, so PressAndHold does not
    // pick the item up any more.
    m_canHold = false;
    // The larger movement decides, and a tie counts as vertical: (12, -5) is a horizontal drag.
    const bool isAcross = std::abs(m_touch->totalDelta.x) > std::abs(m_touch->totalDelta.y);
    if (trigger == Trigger::AnyDrag ||
        trigger == (isAcross ? Trigger::HorizontalDrag : Trigger::VerticalDrag)) {
        PickUp();
    }
}

void DragDropItem::OnDrag() {
    if (!m_isDragging || m_touch != InterfaceCamera::CurrentTouch()) return;
    const Ref<Transform> transform = GetTransform();
    if (const auto point = InterfaceCamera::CurrentTouchIn(*transform)) {
        // Touch and grip are both in the object's own space, so their difference is where its
        // origin must go for the gripped point to lie under the touch.
        transform->SetPosition(transform->PointToWorld(*point - m_grip));
    }
}

void DragDropItem::OnDisable() {
    // With the touch forgotten, its later release no longer matches and cannot drop the item on a
    // target.
    m_touch = nullptr;
    m_canHold = false;
    // Not at once: the hierarchy may be in the middle of a change.
    if (m_isDragging) CallLater({this, [this] { PutDown(nullptr); }}, 0);
}

void DragDropItem::PickUp() {
    m_canHold = false;
    if (std::exchange(m_isDragging, true)) return;
    // m_touch is set here: OnDragStart checks it, and m_canHold is true only with a touch and is
    // cleared along with it.
    m_touch->clickRule = ClickRule::Never;
    if (const auto forwarder = Owner()->Get<DragForwarder>()) forwarder->LetGo();
    m_collider = Owner()->Get<Collider>();
    if (m_collider) m_collider->SetEnabled(false);

    const Ref<Transform> transform = GetTransform();
    // Noted before SetParent below, which would change all three.
    m_homeParent = transform->Parent();
    m_homePosition = transform->LocalPosition();
    m_homeIndex = transform->SiblingIndex();
    if (dragParent) transform->SetParent(dragParent);
    OnPickedUp();
}

void DragDropItem::PutDown(Ref<SceneObject> surface) {
    if (!std::exchange(m_isDragging, false)) return;
    if (m_collider) m_collider->SetEnabled(true);

    const Ref<Transform> transform = GetTransform();
    const auto target = surface ? surface->GetInParents<DropTarget>() : nullptr;
    // A target on the item itself or below it is refused, because an object cannot become its own
    // descendant.
    if (target && !target->GetTransform()->IsWithin(transform)) {
        transform->SetParent(target->newParent ? target->newParent : target->GetTransform());
        RearrangeGridOn(transform->Parent());
    } else if (m_homeParent) {
        transform->SetParent(m_homeParent);
        // Siblings may have gone meanwhile, so the index is capped. The count already includes the
        // item: a home index of 4 among 3 children becomes 2.
        transform->SetSiblingIndex(std::min(m_homeIndex, m_homeParent->ChildCount() - 1));
        transform->SetLocalPosition(m_homePosition);
    }
    // The grid that the item came from is rearranged in either case, to close the gap or to take
    // the item back in.
    RearrangeGridOn(m_homeParent);
    OnPutDown(surface);
}

void DropTarget::Describe(Type<DropTarget>& type) {
    VANTOR_MEMBERS(type, newParent);
}

void DragDropItem::Describe(Type<DragDropItem>& type) {
    VANTOR_MEMBERS(type, trigger, holdTime, dragParent, OnPress, OnDragStart, OnDrag);
    VANTOR_GETTERS(type, IsDragging);
}

VANTOR_TYPE(DropTarget);
VANTOR_TYPE(DragDropItem);
VANTOR_ENUM(DragDropItem::Trigger, AnyDrag, HorizontalDrag, VerticalDrag, PressAndHold);

}  // namespace vantor
