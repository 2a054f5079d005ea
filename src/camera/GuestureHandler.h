#pragma once

#include "engine/gestures/Gesture.h"
#include "engine/scene/SceneObject.h"

/// The gesture router of the world view. Its recognisers send it drags and pinches by name, which it
/// hands to a showcase camera when one is initialised and else to the field camera as orbit and zoom.
/// Each frame it also watches the raw touches, and a tap that neither began on the interface nor ended a
/// camera drag or pinch becomes the world click `Gfx_GestureMouseUp`, with the screen position. Scripts
/// rely on the spellings. Main thread only.
class GuestureHandler : public vantor::Component {
public:
    static void Describe(vantor::Type<GuestureHandler>& type);

    static inline vantor::Ref<GuestureHandler> instance;

    void OnMyDrag(std::shared_ptr<vantor::DragGesture> gesture);
    void OnPinch(std::shared_ptr<vantor::PinchGesture> gesture);
    void OnSwipe(std::shared_ptr<vantor::Gesture>) {}
    void OnTap(std::shared_ptr<vantor::Gesture>) {}
    void OnDoubleTap(std::shared_ptr<vantor::Gesture>) {}
    void OnLongPress(std::shared_ptr<vantor::Gesture>) {}
    /// Restarts the click effect at a world position.
    void SetEffect(vantor::Vector3 position);

    bool Rotating() const { return m_isRotating; }
    void SetRotating(bool value) { m_isRotating = value; }
    /// True during a pinch and for half a second after it.
    bool Pinching() const { return pinching; }
    void SetPinching(bool value) { pinching = value; }
    bool Dragging() const { return dragging; }
    void SetDragging(bool value) { dragging = value; }

    float pinchScaleFactor = 2;
    vantor::Ref<vantor::SceneObject> clickEffect_last;
    bool pinching = false;
    bool dragging = false;
    bool m_isClickOnUILayer = false;
    int fingerId = -1;
    int dragFingerIndex = -1;

private:
    void OnWake() override { instance = this; }
    void OnFrame() override;

    void TestTouchDown();
    void TestTouchUp();
    vantor::Routine delayPinchOver();

    bool m_isRotating = false;
    vantor::RoutineHandle m_pinchOver;
};
