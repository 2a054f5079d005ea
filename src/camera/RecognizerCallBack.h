#pragma once

#include "engine/gestures/Gesture.h"
#include "engine/scene/SceneObject.h"

/// A message target for the recognisers of the script's own views: it hands drags, pinches and twists to
/// the delegates that the script sets. Unset ones are skipped.
class RecognizerCallBack : public vantor::Component {
public:
    using GestureDelegate =
        vantor::Callback<void(std::shared_ptr<vantor::Gesture>), "RecognizerCallBack.GestureDelegate">;

    static void Describe(vantor::Type<RecognizerCallBack>& type);

    void OnMyDrag(std::shared_ptr<vantor::DragGesture> gesture) { DragDel(gesture); }
    void OnPinch(std::shared_ptr<vantor::PinchGesture> gesture) { PinchDel(gesture); }
    void OnTwist(std::shared_ptr<vantor::TwistGesture> gesture) { TwistDel(gesture); }

    GestureDelegate DragDel;
    GestureDelegate PinchDel;
    GestureDelegate TwistDel;
};
