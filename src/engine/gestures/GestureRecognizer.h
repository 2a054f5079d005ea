#pragma once

#include "engine/device/Input.h"
#include "engine/gestures/Gesture.h"
#include "engine/render/Camera.h"

namespace vantor {

/// The switch of a scene's gestures: recognisers follow the fingers only while one of these runs. When
/// the last one stops, every gesture under way is cancelled.
class GestureInput : public Component {
public:
    static void Describe(Type<GestureInput>& type);

    static bool IsOn();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Finds what lies under a screen point, through its cameras in their order, among the layers that both
/// the camera and `mask` hold.
class ScreenRaycaster : public Component {
public:
    static void Describe(Type<ScreenRaycaster>& type);

    std::vector<Ref<Camera>> cameras;
    int mask = Layers::kAll;

    Ref<SceneObject> Raycast(Vector2 screenPoint) const;
};

/// Turns the frame's touches into one kind of gesture, and sends `messageName` with it to `messageTarget`
/// (its own object when empty) as the gesture starts, changes and ends. Recognisers work after the
/// components' OnFrame and before OnLateFrame. Distances are centimetres on the screen.
class GestureRecognizer : public Component {
public:
    static void Describe(Type<GestureRecognizer>& type);

    std::string messageName;
    Ref<SceneObject> messageTarget;
    /// Picks the selections; the one on its own object when empty.
    Ref<ScreenRaycaster> raycaster;

    /// Runs every recogniser for this frame's touches.
    static void RunAll();

protected:
    /// Follows the touches that are down or ending in this frame.
    virtual void Follow(std::span<const Touch> touches) = 0;
    /// Ends a gesture under way with Cancelled.
    virtual void Cancel() = 0;

    /// Sends the message with `gesture`, whose phase has been set.
    void Send(const Any& gesture);
    void Select(Gesture& gesture, bool isStart) const;
    static const Touch* Find(std::span<const Touch> touches, int finger);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fingers that move together. With `requiredFingers` 0 it takes as many as are down when it starts.
class DragRecognizer : public GestureRecognizer {
public:
    static void Describe(Type<DragRecognizer>& type);

    int requiredFingers = 1;
    float moveTolerance = 0.25f;

private:
    void Follow(std::span<const Touch> touches) override;
    void Cancel() override;
    void End(GesturePhase phase);

    std::shared_ptr<DragGesture> m_gesture = std::make_shared<DragGesture>();
    std::vector<int> m_candidates;  ///< The fingers pressed but not yet moved enough.
};

/// Two fingers that part or close; on a device with a wheel, also each turn of it. A notch counts as
/// half a centimetre of parting, away from the player.
class PinchRecognizer : public GestureRecognizer {
public:
    static void Describe(Type<PinchRecognizer>& type);

    float minimumDelta = 0.2f;
    float wheelCentimeters = 0.5f;

private:
    void Follow(std::span<const Touch> touches) override;
    void Cancel() override;
    void FollowWheel();

    std::shared_ptr<PinchGesture> m_gesture = std::make_shared<PinchGesture>();
    float m_startGap = -1;  ///< While two fingers are down and it has not started.
    bool m_isWheeling = false;
};

/// Two fingers that turn about each other.
class TwistRecognizer : public GestureRecognizer {
public:
    static void Describe(Type<TwistRecognizer>& type);

    float minimumRotation = 5;  ///< Degrees.

private:
    void Follow(std::span<const Touch> touches) override;
    void Cancel() override;

    std::shared_ptr<TwistGesture> m_gesture = std::make_shared<TwistGesture>();
    float m_startAngle = 0;
    float m_lastAngle = 0;
    bool m_isWatching = false;
};

/// A gesture of one finger, followed from when it comes down until it lifts.
class OneFingerRecognizer : public GestureRecognizer {
protected:
    /// Takes the first finger that comes down, and gives its touch in the frames after; null while no
    /// finger is followed, in the frame that one is taken, and once its touch has gone.
    const Touch* Watch(std::span<const Touch> touches, Gesture& gesture);
    /// Sends `message`, which is `gesture`, as ended where the finger stands.
    void Finish(Gesture& gesture, const Any& message, const Touch& touch, float elapsed);
    void Cancel() override { m_finger = -1; }

    int m_finger = -1;
    float m_since = 0;
};

/// A finger put down and lifted soon, without moving far. Its one message has the phase Ended.
class TapRecognizer : public OneFingerRecognizer {
public:
    static void Describe(Type<TapRecognizer>& type);

    float maxDuration = 0.5f;  ///< Seconds.
    float moveTolerance = 0.5f;

private:
    void Follow(std::span<const Touch> touches) override;

    std::shared_ptr<TapGesture> m_gesture = std::make_shared<TapGesture>();
};

/// A finger held still for a while. Its one message has the phase Ended.
class LongPressRecognizer : public OneFingerRecognizer {
public:
    static void Describe(Type<LongPressRecognizer>& type);

    float duration = 1;  ///< Seconds.
    float moveTolerance = 0.5f;

private:
    void Follow(std::span<const Touch> touches) override;

    std::shared_ptr<LongPressGesture> m_gesture = std::make_shared<LongPressGesture>();
};

}  // namespace vantor
