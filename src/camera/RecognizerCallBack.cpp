/*
 * Registers the gesture handlers and their delegates under their names for the script.
 */
#include "camera/RecognizerCallBack.h"

#include "engine/meta/Type.h"

void RecognizerCallBack::Describe(vantor::Type<RecognizerCallBack>& type) {
    VANTOR_MEMBERS(type, OnMyDrag, OnPinch, OnTwist, DragDel, PinchDel, TwistDel);
}

VANTOR_TYPE(RecognizerCallBack);
