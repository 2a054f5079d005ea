/*
 * Turns each frame's touches, and the mouse wheel, into drag, pinch, twist, tap and long-press
 * messages. Enabled recognisers sit in one registry; RunAll passes each the touches through
 * Follow, or cancels it while no GestureInput is enabled. Drag, pinch and twist first watch their
 * fingers until a threshold is passed, then send Started, Updated and finally Ended or Cancelled.
 * Tap and long press follow one finger and send a single message. Each recogniser reuses its
 * gesture object, setting the phase before Send and going back to None after an end where a
 * gesture has a course.
 */
#include "engine/gestures/GestureRecognizer.h"

#include <algorithm>

#include "engine/app/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider.h"

namespace vantor {
namespace {

struct Registry {
    std::vector<Ref<GestureRecognizer>> recognizers;
    // Number of enabled GestureInput components. Gestures stay on until the last one is disabled.
    int inputsOn = 0;
};

Registry& TheRegistry() {
    return Forever<Registry>();
}

// After OnFrame, so that a component that watches the raw touches in its OnFrame sees a finger lift
// before it hears that the gesture of that finger has ended; and before OnLateFrame, where cameras move.
const FrameLoop::System kRecognise(Phase::Animation, "gestures", GestureRecognizer::RunAll, -100);

bool IsDown(const Touch& touch) {
    return !touch.IsOver();
}

Vector2 Middle(const std::vector<GestureFinger>& fingers) {
    Vector2 sum;
    for (const GestureFinger& finger : fingers) sum += finger.position;
    // No fingers gives the plain sum, which avoids dividing by zero.
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

/// The phase in which a gesture of these fingers ends in this frame, or None while all are down.
GesturePhase EndOf(const std::vector<GestureFinger>& fingers, std::span<const Touch> touches,
                   const Touch* (*find)(std::span<const Touch>, int)) {
    // A cancelled or vanished finger decides at once, while a lift is only noted until all have
    // been looked at. So if one finger lifts and another is cancelled in the same frame, the
    // gesture is cancelled.
    GesturePhase end = GesturePhase::None;
    for (const GestureFinger& finger : fingers) {
        const Touch* touch = find(touches, finger.index);
        if (!touch || touch->phase == TouchPhase::Cancelled) return GesturePhase::Cancelled;
        if (touch->phase == TouchPhase::Ended) end = GesturePhase::Ended;
    }
    return end;
}

bool IsUnderWay(const Gesture& gesture) {
    return gesture.phase == GesturePhase::Started || gesture.phase == GesturePhase::Updated;
}

/// Takes the fingers' places from this frame's touches.
void TakePlaces(std::vector<GestureFinger>& fingers, std::span<const Touch> touches,
                const Touch* (*find)(std::span<const Touch>, int)) {
    for (GestureFinger& finger : fingers) {
        // A finger whose touch is gone keeps its last place.
        if (const Touch* touch = find(touches, finger.index)) finger.position = touch->position;
    }
}

/// The first two fingers that are down, when exactly two are.
std::optional<std::pair<Touch, Touch>> TwoDown(std::span<const Touch> touches) {
    std::vector<Touch> down;
    std::ranges::copy_if(touches, std::back_inserter(down), IsDown);
    // A third finger makes this empty, so no pinch or twist starts with three down.
    if (down.size() != 2) return std::nullopt;
    return std::pair(down[0], down[1]);
}

// In degrees from -180 to 180. Swapping the two points turns the result by half a circle, so
// callers must keep the fingers in the same order.
float AngleOf(Vector2 from, Vector2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian;
}

}  // namespace

bool GestureInput::IsOn() {
    return TheRegistry().inputsOn > 0;
}

void GestureInput::OnEnable() {
    ++TheRegistry().inputsOn;
}

void GestureInput::OnDisable() {
    --TheRegistry().inputsOn;
}

// Tries the cameras in list order and returns the first hit, even if a later camera would find
// something nearer. Each ray ends at the camera's far plane and meets only layers that both `mask`
// and the camera let through.
Ref<SceneObject> ScreenRaycaster::Raycast(Vector2 screenPoint) const {
    for (const Ref<Camera> camera : cameras) {
        if (!camera) continue;
        const auto hit =
            Physics::CastRay(camera->RayThrough(screenPoint), camera->farPlane, mask & camera->cullingMask);
        if (hit) return hit->collider->Owner();
    }
    return nullptr;
}

void GestureRecognizer::RunAll() {
    Registry& registry = TheRegistry();
    // A copy, because a message can enable or disable recognisers and so change the list during
    // the loop.
    const auto recognizers = registry.recognizers;
    for (const Ref<GestureRecognizer> recognizer : recognizers) {
        if (!recognizer) continue;
        // Caught for each recogniser, so a receiver that throws does not stop the others.
        try {
            if (GestureInput::IsOn()) {
                recognizer->Follow(Input::Touches());
            } else {
                // Runs on every frame while gestures are off. Drag, pinch and twist send a message
                // only if a gesture was under way.
                recognizer->Cancel();
            }
        } catch (const std::exception& error) {
            Log::Error("A gesture recogniser of {} failed: {}", recognizer->Name(), error.what());
        }
    }
}

void GestureRecognizer::Send(const Any& gesture) {
    // Without a message name the gesture is still tracked, but nobody is told.
    if (messageName.empty()) return;
    // The recogniser's own object receives the message when no target is set.
    const Ref<SceneObject> target = messageTarget ? messageTarget : Owner();
    target->Send(messageName, {gesture});
}

// Casts from gesture.position, so callers set that first. With no raycaster set and none on the
// owner, the selection is null.
void GestureRecognizer::Select(Gesture& gesture, bool isStart) const {
    const Ref<ScreenRaycaster> caster = raycaster ? raycaster : Owner()->Get<ScreenRaycaster>();
    gesture.selection = caster ? caster->Raycast(gesture.position) : nullptr;
    if (isStart) gesture.startSelection = gesture.selection;
}

// Null when the finger has no touch in this frame. The pointer leads into `touches` and must not
// be kept past it.
const Touch* GestureRecognizer::Find(std::span<const Touch> touches, int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

void GestureRecognizer::OnEnable() {
    TheRegistry().recognizers.push_back(this);
}

void GestureRecognizer::OnDisable() {
    // Cancelling first lets the target hear the end of a gesture that is under way.
    Cancel();
    std::erase(TheRegistry().recognizers, Ref<GestureRecognizer>(this));
}

// Has three stages: a drag under way is updated or ended; a new set of fingers is recorded with
// its places; and the same set, on later frames, starts the drag once its middle has moved far
// enough.
void DragRecognizer::Follow(std::span<const Touch> touches) {
    DragGesture& drag = *m_gesture;
    if (IsUnderWay(drag)) {
        if (const GesturePhase end = EndOf(drag.fingers, touches, Find); end != GesturePhase::None) {
            TakePlaces(drag.fingers, touches, Find);
            End(end);
            return;
        }
        TakePlaces(drag.fingers, touches, Find);
        const Vector2 now = Middle(drag.fingers);
        // Taken before position is overwritten, since it is the step from the last message.
        drag.deltaMove = now - drag.position;
        drag.position = now;
        drag.totalMove = now - drag.startPosition;
        drag.elapsedTime += Clock::Delta();
        drag.phase = GesturePhase::Updated;
        Select(drag, false);
        Send(m_gesture);
        return;
    }

    std::vector<int> down;
    for (const Touch& touch : touches) {
        if (IsDown(touch)) down.push_back(touch.finger);
    }
    // Zero or less accepts any number of fingers, but at least one.
    const bool isRightCount =
        requiredFingers <= 0 ? !down.empty() : static_cast<int>(down.size()) == requiredFingers;
    if (!isRightCount) {
        m_candidates.clear();
        return;
    }
    // Also true on the first frame with the right count, as m_candidates is then empty. A finger
    // added or lifted before the start therefore begins the measurement again.
    if (down != m_candidates) {
        // Other fingers: the gesture would start from where they are now.
        m_candidates = down;
        drag.fingers.clear();
        for (const int finger : down) {
            const Vector2 at = Find(touches, finger)->position;
            drag.fingers.push_back({finger, at, at});
        }
        return;
    }
    TakePlaces(drag.fingers, touches, Find);
    const Vector2 start = [&] {
        Vector2 sum;
        for (const GestureFinger& finger : drag.fingers) sum += finger.startPosition;
        return sum / static_cast<float>(drag.fingers.size());
    }();
    const Vector2 now = Middle(drag.fingers);
    // The tolerance is in centimetres: 0.5 at 160 dots per inch is about 31 pixels. It is the
    // middle that must move, so two fingers parting evenly start no drag.
    if (Distance(start, now) < GestureUnits::ToPixels(moveTolerance)) return;

    m_candidates.clear();
    drag.startPosition = start;
    drag.position = now;
    // The first step includes the distance used up by the tolerance, so the deltas add up to
    // totalMove. From x = 100, a start at 140 sends 40; moving on to 150 sends 10, with a total of
    // 50.
    drag.deltaMove = now - start;
    drag.totalMove = drag.deltaMove;
    drag.elapsedTime = 0;
    drag.phase = GesturePhase::Started;
    Select(drag, true);
    Send(m_gesture);
}

// Sends the last message with no movement, so a receiver that adds up deltas stays put. The phase
// goes back to None only after the message, and the cleared candidates make any finger still down
// start over.
void DragRecognizer::End(GesturePhase phase) {
    DragGesture& drag = *m_gesture;
    drag.deltaMove = {};
    drag.phase = phase;
    Send(m_gesture);
    drag.phase = GesturePhase::None;
    m_candidates.clear();
}

void DragRecognizer::Cancel() {
    m_candidates.clear();
    if (IsUnderWay(*m_gesture)) End(GesturePhase::Cancelled);
}

void PinchRecognizer::Follow(std::span<const Touch> touches) {
    PinchGesture& pinch = *m_gesture;
    // A wheel gesture is under way too but has no fingers, so it must not reach the code below,
    // which reads fingers[0] and fingers[1].
    if (IsUnderWay(pinch) && !m_isWheeling) {
        const GesturePhase end = EndOf(pinch.fingers, touches, Find);
        TakePlaces(pinch.fingers, touches, Find);
        const float gap = Distance(pinch.fingers[0].position, pinch.fingers[1].position);
        // Compares with the gap of the last message, so it comes before pinch.gap is replaced. An
        // ending pinch reports no change.
        pinch.delta = end == GesturePhase::None ? gap - pinch.gap : 0;
        pinch.gap = gap;
        pinch.position = Middle(pinch.fingers);
        pinch.elapsedTime += Clock::Delta();
        pinch.phase = end == GesturePhase::None ? GesturePhase::Updated : end;
        Send(m_gesture);
        if (end != GesturePhase::None) pinch.phase = GesturePhase::None;
        return;
    }

    // While the wheel is turning, fingers are ignored; a pair is taken up only once the wheel
    // gesture has ended.
    const auto two = m_isWheeling ? std::nullopt : TwoDown(touches);
    if (!two) {
        // A gap is never negative, so -1 marks that no pair is being watched.
        m_startGap = -1;
        FollowWheel();
        return;
    }
    const auto [first, second] = *two;
    const float gap = Distance(first.position, second.position);
    const bool isSamePair = m_startGap >= 0 && pinch.fingers.size() == 2 &&
                            pinch.fingers[0].index == first.finger && pinch.fingers[1].index == second.finger;
    // A new pair only sets the starting gap; the earliest start is on the next frame.
    if (!isSamePair) {
        m_startGap = gap;
        pinch.fingers = {{first.finger, first.position, first.position},
                         {second.finger, second.position, second.position}};
        return;
    }
    // Parting and closing count alike. The threshold is in centimetres.
    if (std::abs(gap - m_startGap) < GestureUnits::ToPixels(minimumDelta)) return;

    TakePlaces(pinch.fingers, touches, Find);
    pinch.startPosition = pinch.position = Middle(pinch.fingers);
    // All of the change since the pair was first seen, so nothing is lost to the threshold.
    pinch.delta = gap - m_startGap;
    pinch.gap = gap;
    pinch.elapsedTime = 0;
    pinch.phase = GesturePhase::Started;
    m_startGap = -1;
    // The only selection made for a finger pinch: later messages keep the object found here.
    Select(pinch, true);
    Send(m_gesture);
}

// Makes a pinch out of wheel turns. It starts with the first frame that has notches, goes on while
// they come and ends on the first frame without any.
void PinchRecognizer::FollowWheel() {
    PinchGesture& pinch = *m_gesture;
    const float notches = Input::Wheel();
    if (notches == 0) {
        if (!m_isWheeling) return;
        m_isWheeling = false;
        pinch.delta = 0;
        pinch.phase = GesturePhase::Ended;
        Send(m_gesture);
        pinch.phase = GesturePhase::None;
        return;
    }
    if (!m_isWheeling) {
        m_isWheeling = true;
        pinch.fingers.clear();
        // The pointer stands in for the fingers' middle.
        pinch.startPosition = pinch.position = Input::PointerPosition();
        // With no fingers to measure, the gap starts at 0 and adds up the turns, so it goes below
        // zero when the wheel turns the negative way.
        pinch.delta = pinch.gap = 0;
        pinch.elapsedTime = 0;
        pinch.phase = GesturePhase::Started;
        Select(pinch, true);
        Send(m_gesture);
    }
    // Runs on the starting frame as well, so Started is followed at once by an Updated that
    // carries the first notches. With wheelCentimeters at 1 and 160 dots per inch, 2 notches give
    // about 126 pixels.
    pinch.delta = GestureUnits::ToPixels(wheelCentimeters * notches);
    pinch.gap += pinch.delta;
    pinch.phase = GesturePhase::Updated;
    Send(m_gesture);
}

void PinchRecognizer::Cancel() {
    // Both marks are reset even when no gesture is under way, so a half-watched pair is forgotten.
    m_startGap = -1;
    m_isWheeling = false;
    if (!IsUnderWay(*m_gesture)) return;
    m_gesture->delta = 0;
    m_gesture->phase = GesturePhase::Cancelled;
    Send(m_gesture);
    m_gesture->phase = GesturePhase::None;
}

// Works like the pinch, with the angle of the line between two fingers in place of their gap.
void TwistRecognizer::Follow(std::span<const Touch> touches) {
    TwistGesture& twist = *m_gesture;
    if (IsUnderWay(twist)) {
        const GesturePhase end = EndOf(twist.fingers, touches, Find);
        TakePlaces(twist.fingers, touches, Find);
        const float angle = AngleOf(twist.fingers[0].position, twist.fingers[1].position);
        twist.deltaRotation = end == GesturePhase::None ? AngleBetween(m_lastAngle, angle) : 0;
        // Adds up the small turns between frames instead of measuring from the start, so the total
        // can go beyond the half circle that one angle can express.
        twist.totalRotation += twist.deltaRotation;
        m_lastAngle = angle;
        twist.position = Middle(twist.fingers);
        twist.elapsedTime += Clock::Delta();
        twist.phase = end == GesturePhase::None ? GesturePhase::Updated : end;
        Send(m_gesture);
        if (end != GesturePhase::None) twist.phase = GesturePhase::None;
        return;
    }

    const auto two = TwoDown(touches);
    if (!two) {
        m_isWatching = false;
        return;
    }
    const auto [first, second] = *two;
    const float angle = AngleOf(first.position, second.position);
    // Compares the fingers by place as well as number, because the angle depends on which comes
    // first.
    const bool isSamePair = m_isWatching && twist.fingers.size() == 2 &&
                            twist.fingers[0].index == first.finger && twist.fingers[1].index == second.finger;
    if (!isSamePair) {
        m_isWatching = true;
        m_startAngle = angle;
        twist.fingers = {{first.finger, first.position, first.position},
                         {second.finger, second.position, second.position}};
        return;
    }
    const float turned = AngleBetween(m_startAngle, angle);
    // In degrees, either way round.
    if (std::abs(turned) < minimumRotation) return;

    TakePlaces(twist.fingers, touches, Find);
    // Once the twist ends, a pair still down is recorded afresh and not measured from the old
    // angle.
    m_isWatching = false;
    m_lastAngle = angle;
    twist.startPosition = twist.position = Middle(twist.fingers);
    // The first message carries the whole turn so far, as the drag does with its distance.
    twist.deltaRotation = twist.totalRotation = turned;
    twist.elapsedTime = 0;
    twist.phase = GesturePhase::Started;
    Select(twist, true);
    Send(m_gesture);
}

void TwistRecognizer::Cancel() {
    m_isWatching = false;
    if (!IsUnderWay(*m_gesture)) return;
    m_gesture->deltaRotation = 0;
    m_gesture->phase = GesturePhase::Cancelled;
    Send(m_gesture);
    m_gesture->phase = GesturePhase::None;
}

// Picks a finger and returns its touch on later frames. The frame that picks it returns null, so
// callers begin timing on the next one. Only a touch that has just begun is picked, and others are
// ignored until m_finger is back at -1.
const Touch* OneFingerRecognizer::Watch(std::span<const Touch> touches, Gesture& gesture) {
    if (m_finger < 0) {
        const auto began = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
        if (began == touches.end()) return nullptr;
        m_finger = began->finger;
        m_since = 0;
        gesture.fingers = {{began->finger, began->position, began->position}};
        gesture.startPosition = began->position;
        return nullptr;
    }
    const Touch* touch = Find(touches, m_finger);
    // The touch vanished without a lift being seen, so the next one may be picked.
    if (!touch) m_finger = -1;
    return touch;
}

// Fills in and sends the only message of a tap or long press. `message` is the same gesture under
// its own type, which the base reference would hide from the receiver.
void OneFingerRecognizer::Finish(Gesture& gesture, const Any& message, const Touch& touch, float elapsed) {
    gesture.fingers[0].position = gesture.position = touch.position;
    gesture.elapsedTime = elapsed;
    gesture.phase = GesturePhase::Ended;
    Select(gesture, true);
    Send(message);
}

void TapRecognizer::Follow(std::span<const Touch> touches) {
    const Touch* touch = Watch(touches, *m_gesture);
    if (!touch) return;
    m_since += Clock::Delta();
    // A tap of exactly maxDuration still counts. After a failure m_since is set above the limit,
    // so this test keeps failing even if the finger comes back to its start.
    if (touch->phase == TouchPhase::Cancelled || m_since > maxDuration ||
        Distance(touch->position, m_gesture->startPosition) > GestureUnits::ToPixels(moveTolerance)) {
        // Once failed, the finger is done with until it lifts.
        if (touch->IsOver())
            m_finger = -1;
        else
            m_since = maxDuration + 1;
        return;
    }
    // Still down and within the limits: nothing is decided yet.
    if (touch->phase != TouchPhase::Ended) return;
    m_finger = -1;
    Finish(*m_gesture, m_gesture, *touch, m_since);
}

// Fires while the finger is still down, once it has stayed near its start for `duration`.
void LongPressRecognizer::Follow(std::span<const Touch> touches) {
    const Touch* touch = Watch(touches, *m_gesture);
    if (!touch) return;
    // Tested before m_since, so a lift frees the finger whether or not the press has fired.
    if (touch->IsOver()) {
        m_finger = -1;
        return;
    }
    if (m_since < 0) return;  // Fired or failed: waits for the lift.
    m_since += Clock::Delta();
    if (Distance(touch->position, m_gesture->startPosition) > GestureUnits::ToPixels(moveTolerance)) {
        m_since = -1;
        return;
    }
    if (m_since < duration) return;
    // The exchange passes on the time held and leaves -1 behind, so one press fires only once.
    Finish(*m_gesture, m_gesture, *touch, std::exchange(m_since, -1));
}

void GestureInput::Describe(Type<GestureInput>& type) {
    VANTOR_MEMBERS(type, IsOn);
}

void ScreenRaycaster::Describe(Type<ScreenRaycaster>& type) {
    VANTOR_MEMBERS(type, cameras, mask, Raycast);
}

void GestureRecognizer::Describe(Type<GestureRecognizer>& type) {
    VANTOR_MEMBERS(type, messageName, messageTarget, raycaster);
}

void DragRecognizer::Describe(Type<DragRecognizer>& type) {
    type.Base<GestureRecognizer>();
    // moveTolerance is in centimetres, here and in the tap and long press.
    VANTOR_MEMBERS(type, requiredFingers, moveTolerance);
}

void PinchRecognizer::Describe(Type<PinchRecognizer>& type) {
    type.Base<GestureRecognizer>();
    // Both are in centimetres; wheelCentimeters is the change of gap for one notch.
    VANTOR_MEMBERS(type, minimumDelta, wheelCentimeters);
}

void TwistRecognizer::Describe(Type<TwistRecognizer>& type) {
    type.Base<GestureRecognizer>();
    // In degrees.
    VANTOR_MEMBERS(type, minimumRotation);
}

void TapRecognizer::Describe(Type<TapRecognizer>& type) {
    type.Base<GestureRecognizer>();
    // maxDuration is in seconds of game time, as is the long press's duration.
    VANTOR_MEMBERS(type, maxDuration, moveTolerance);
}

void LongPressRecognizer::Describe(Type<LongPressRecognizer>& type) {
    type.Base<GestureRecognizer>();
    VANTOR_MEMBERS(type, duration, moveTolerance);
}

VANTOR_TYPE(GestureInput);
VANTOR_TYPE(ScreenRaycaster);
VANTOR_TYPE(GestureRecognizer);
VANTOR_TYPE(DragRecognizer);
VANTOR_TYPE(PinchRecognizer);
VANTOR_TYPE(TwistRecognizer);
VANTOR_TYPE(TapRecognizer);
VANTOR_TYPE(LongPressRecognizer);

}  // namespace vantor
