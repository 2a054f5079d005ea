#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace vantor {

/// Where a gesture is in its life. One that is neither Started nor Updated has ended.
enum class GesturePhase { None, Started, Updated, Ended, Cancelled };

/// A finger of a gesture. Positions are screen pixels.
struct GestureFinger {
    int index = 0;  ///< The touch's finger number.
    Vector2 startPosition;
    Vector2 position;
};

/// What a recogniser tells its target about, by message. A recogniser keeps one and updates it, so a
/// receiver that keeps values copies them. Positions are screen pixels: of the fingers' middle.
class Gesture {
public:
    static void Describe(Type<Gesture>& type);
    virtual ~Gesture() = default;

    GesturePhase phase = GesturePhase::None;
    std::vector<GestureFinger> fingers;
    Vector2 startPosition;
    Vector2 position;
    /// What its ray-caster found under the start, and under the fingers now.
    Ref<SceneObject> startSelection;
    Ref<SceneObject> selection;
    /// Seconds of game time since it began.
    float elapsedTime = 0;
};

class DragGesture : public Gesture {
public:
    static void Describe(Type<DragGesture>& type);

    Vector2 deltaMove;  ///< Since the last message.
    Vector2 totalMove;  ///< Since the start.
};

class PinchGesture : public Gesture {
public:
    static void Describe(Type<PinchGesture>& type);

    float gap = 0;    ///< Between the two fingers, in pixels.
    float delta = 0;  ///< The change of the gap since the last message; positive as the fingers part.
    float DeltaCentimeters() const;
};

class TwistGesture : public Gesture {
public:
    static void Describe(Type<TwistGesture>& type);

    float deltaRotation = 0;  ///< Degrees since the last message, counter-clockwise positive.
    float totalRotation = 0;
};

class TapGesture : public Gesture {
public:
    static void Describe(Type<TapGesture>& type);

    int taps = 1;
};

class LongPressGesture : public Gesture {
public:
    static void Describe(Type<LongPressGesture>& type);
};

/// The size of the screen's pixels, from the setting "screen.dpi" (dots per inch; 160 by default).
struct GestureUnits {
    static float PixelsPerCentimeter();
    static float ToCentimeters(float pixels) { return pixels / PixelsPerCentimeter(); }
    static float ToPixels(float centimeters) { return centimeters * PixelsPerCentimeter(); }
};

}  // namespace vantor
