#pragma once

#include "engine/ui/input/InterfaceCamera.h"

namespace vantor {

class Collider;

/// Marks an object, with what lies below it, as a place where a DragDropItem may be left.
class DropTarget : public Component {
public:
    static void Describe(Type<DropTarget>& type);

    Ref<Transform> newParent;  ///< Of the items left here; its own object when empty.
};

/// Lets its object be dragged about. Released over a DropTarget it stays there, and elsewhere it returns.
/// Meanwhile its collider is off, so that what lies under it hears OnDragOver and OnDrop.
class DragDropItem : public Component {
public:
    /// Which gesture picks it up. Any other is left to the scroll view that it may lie in.
    enum class Trigger { AnyDrag, HorizontalDrag, VerticalDrag, PressAndHold };

    static void Describe(Type<DragDropItem>& type);

    Trigger trigger = Trigger::AnyDrag;
    float holdTime = 1;  ///< Seconds, for PressAndHold.
    /// Its parent while it is dragged, so that it is drawn on top and unclipped. May be empty.
    Ref<Transform> dragParent;

    bool IsDragging() const { return m_isDragging; }

protected:
    virtual void OnPickedUp() {}
    /// After it has been put in its place. `surface` is what it was released over, if anything.
    virtual void OnPutDown(Ref<SceneObject> /*surface*/) {}

    void OnFrame() override;
    void OnDisable() override;

private:
    void OnPress(bool isPressed);
    void OnDragStart();
    void OnDrag();
    void PickUp();
    void PutDown(Ref<SceneObject> surface);

    float m_pressTime = 0;
    bool m_canHold = false;
    bool m_isDragging = false;
    Vector3 m_grip;  ///< Where it is held, in its own space.
    Ref<Transform> m_homeParent;
    Vector3 m_homePosition;
    int m_homeIndex = 0;
    Ref<Collider> m_collider;
    std::shared_ptr<InterfaceTouch> m_touch;  ///< The one that presses it.
};

}  // namespace vantor
