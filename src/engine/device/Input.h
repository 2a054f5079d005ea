#pragma once

#include <span>
#include <string>

#include "engine/device/Key.h"
#include "engine/math/Vector.h"

namespace vantor {

enum class TouchPhase { Began, Moved, Still, Ended, Cancelled };

/// One finger in one frame. Positions are pixels from the bottom left corner of the screen.
struct Touch {
    int finger = 0;  ///< The same from Began to Ended. The mouse is finger 0 while its left button is held.
    Vector2 position;
    Vector2 delta;  ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Something that the player did. The window, a replay and a test all report it this way.
struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, Hover, Wheel, KeyDown, KeyUp, Text };

    static InputEvent TouchDown(Vector2 at, int finger = 0) { return {Kind::TouchDown, at, finger}; }
    static InputEvent TouchMove(Vector2 to, int finger = 0) { return {Kind::TouchMove, to, finger}; }
    static InputEvent TouchUp(Vector2 at, int finger = 0) { return {Kind::TouchUp, at, finger}; }
    static InputEvent TouchCancel(int finger = 0) { return {Kind::TouchCancel, {}, finger}; }
    /// The mouse moves with its left button up.
    static InputEvent Hover(Vector2 to) { return {Kind::Hover, to}; }
    static InputEvent Wheel(float notches) { return {.kind = Kind::Wheel, .notches = notches}; }
    static InputEvent KeyDown(Key key) { return {.kind = Kind::KeyDown, .key = key}; }
    static InputEvent KeyUp(Key key) { return {.kind = Kind::KeyUp, .key = key}; }
    static InputEvent Text(std::string text) { return {.kind = Kind::Text, .text = std::move(text)}; }

    Kind kind = Kind::Hover;
    Vector2 position;
    int finger = 0;
    float notches = 0;
    Key key = Key::None;
    std::string text;
};

/// What the player does in this frame. It is settled at the start of Phase::Input and stands still
/// until the next frame's. Main thread only.
class Input {
public:
    /// In the order they began, including those that end in this frame.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static Touch TouchAt(int index);

    /// Where the mouse or the first finger is, or last was.
    static Vector2 PointerPosition();
    static Vector2 PointerDelta();
    /// Whether the pointer is a mouse, which is over something even when nothing is pressed.
    static bool CanHover();
    /// Notches in this frame; positive is away from the player.
    static float Wheel();

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    /// WasPressed, and again as a held key repeats.
    static bool WasTyped(Key key);
    static bool IsAnyKeyHeld();
    /// The characters typed in this frame, without control characters. A frame has text or typed
    /// editing keys but never both, so their order cannot be mistaken.
    static const std::string& TypedText();

    /// Queues an event for the next frame. None is lost: a press and its release take a frame each.
    static void Inject(InputEvent event);
    /// Cancels every touch and releases every key, as when the window loses the focus.
    static void ReleaseAll();
};

}  // namespace vantor
