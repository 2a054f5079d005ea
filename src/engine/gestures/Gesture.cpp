/*
 * Converts between pixels and centimetres and registers the gesture types with the type system.
 * Each gesture's Describe names Gesture as its base, so the shared members are listed once, and
 * adds its own.
 */
#include "engine/gestures/Gesture.h"

#include "engine/app/Settings.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

const Setting<float> kDotsPerInch("screen.dpi", 160);

}  // namespace

float GestureUnits::PixelsPerCentimeter() {
    // The default of 160 dots per inch gives 160 / 2.54, about 63 pixels. A setting of zero or
    // less falls back to that, which also keeps ToCentimeters from dividing by zero.
    return *kDotsPerInch > 0 ? *kDotsPerInch / 2.54f : 160 / 2.54f;
}

float PinchGesture::DeltaCentimeters() const {
    return GestureUnits::ToCentimeters(delta);
}

void Gesture::Describe(Type<Gesture>& type) {
    VANTOR_MEMBERS(type, phase, fingers, startPosition, position, startSelection, selection, elapsedTime);
}

void DragGesture::Describe(Type<DragGesture>& type) {
    type.Base<Gesture>();
    VANTOR_MEMBERS(type, deltaMove, totalMove);
}

void PinchGesture::Describe(Type<PinchGesture>& type) {
    type.Base<Gesture>();
    // DeltaCentimeters is a method, computed from delta when asked for.
    VANTOR_MEMBERS(type, gap, delta, DeltaCentimeters);
}

void TwistGesture::Describe(Type<TwistGesture>& type) {
    type.Base<Gesture>();
    VANTOR_MEMBERS(type, deltaRotation, totalRotation);
}

void TapGesture::Describe(Type<TapGesture>& type) {
    type.Base<Gesture>();
    VANTOR_MEMBERS(type, taps);
}

void LongPressGesture::Describe(Type<LongPressGesture>& type) {
    // Adds no members: a long press needs only the shared ones.
    type.Base<Gesture>();
}

VANTOR_ENUM(GesturePhase, None, Started, Updated, Ended, Cancelled);
VANTOR_TYPE(GestureFinger, [](Type<GestureFinger>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, index, startPosition, position);
});
VANTOR_TYPE(Gesture);
VANTOR_TYPE(DragGesture);
VANTOR_TYPE(PinchGesture);
VANTOR_TYPE(TwistGesture);
VANTOR_TYPE(TapGesture);
VANTOR_TYPE(LongPressGesture);
VANTOR_TYPE(GestureUnits, [](Type<GestureUnits>& type) {
    VANTOR_MEMBERS(type, PixelsPerCentimeter, ToCentimeters, ToPixels);
});

}  // namespace vantor
