#pragma once

#include <vector>

#include "engine/ui/scrolling/Scroller.h"

namespace vantor {

/// Passes the presses, drags and wheel turns on its object to a scroller.
class DragForwarder : public Component {
public:
    static void Describe(Type<DragForwarder>& type);

    /// When empty, the nearest on or above its object at the time.
    Ref<Scroller> scrollView;

    /// Each is asked first, when set; false keeps the notification from the scroller.
    Callback<bool(bool), "DragForwarder.PressFilter"> OnPressCall;
    Callback<bool(Vector2), "DragForwarder.DragFilter"> OnDragCall;
    Callback<bool(float), "DragForwarder.ScrollFilter"> OnScrollCall;

    bool IsPressed() const { return m_isPressed; }
    /// Ends the press for the scroller, while the fingers are still down.
    void LetGo();

protected:
    virtual Ref<Scroller> FindScroller() const { return Owner()->GetInParents<Scroller>(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Scroller> Target();
    void OnPress(bool isPressed);
    void OnDrag(Vector2 delta);
    void OnScroll(float notches);

    Ref<Scroller> m_found;  ///< What it last put into `scrollView` itself.
    /// The scrollers that heard of a press on it and are owed its release, one for each finger down.
    std::vector<Ref<Scroller>> m_pressed;
    bool m_isPressed = false;
};

}  // namespace vantor
