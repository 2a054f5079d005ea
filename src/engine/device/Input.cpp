/*
 * Turns queued input events into a state that stays the same for a whole frame. Inject only
 * appends to State::waiting; BeginFrame, run by kSettle, clears what belonged to the last frame
 * and applies events in order. The first event whose handler returns false stays queued with all
 * that follow it, so the order is kept and a quick press and release cannot merge. A finger that
 * goes down alone also drives the pointer and MouseLeft. The getters of Input read the settled
 * result.
 */
#include "engine/device/Input.h"

#include <bitset>

#include "engine/app/Device.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/Forever.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

using Kind = InputEvent::Kind;

// Keys outside the known range, None included, are never in the set: Has gives false and Set does
// nothing, so a cast number cannot index beyond the bits.
class KeySet {
public:
    bool Has(Key key) const { return IsKnown(key) && m_bits[static_cast<size_t>(key)]; }
    void Set(Key key, bool isIn) {
        if (IsKnown(key)) m_bits[static_cast<size_t>(key)] = isIn;
    }
    bool IsEmpty() const { return m_bits.none(); }

private:
    static bool IsKnown(Key key) { return key > Key::None && static_cast<int>(key) < kKeyCount; }

    std::bitset<kKeyCount> m_bits;
};

// Relies on the order of the Key enum, where these keys stand together. Space lies among them but
// types a character.
bool Edits(Key key) {
    return key >= Key::Left && key <= Key::Delete && key != Key::Space;
}

struct State {
    void BeginFrame();
    /// False when the event would hide something that already happened in this frame.
    bool Apply(const InputEvent& event);
    bool PutDown(int finger, Vector2 position);
    bool Continue(int finger, std::optional<Vector2> position, TouchPhase phase);
    bool Press(Key key);
    bool Release(Key key);
    bool AddText(std::string_view text);
    void MovePointer(Vector2 position) { pointerDelta += position - std::exchange(pointer, position); }
    Touch* FindTouch(int finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::finger);
        return found == touches.end() ? nullptr : &*found;
    }

    std::vector<InputEvent> waiting;
    std::vector<Touch> touches;
    std::optional<int> pointerFinger;
    Vector2 pointer;
    Vector2 pointerDelta;
    float wheel = 0;
    KeySet held, pressed, released, typed;
    std::string typedText;
    bool wasEditingKeyTyped = false;
};

void State::BeginFrame() {
    // An ended touch stays for the frame in which it ended and is dropped here, before its finger
    // can go down again.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) touch = {touch.finger, touch.position, {}, TouchPhase::Still};
    pointerDelta = {};
    wheel = 0;
    pressed = released = typed = {};
    typedText.clear();
    wasEditingKeyTyped = false;

    // With the marks just cleared, no handler refuses the first event, so a queue that is not
    // empty shrinks in every frame.
    auto next = waiting.begin();
    while (next != waiting.end() && Apply(*next)) ++next;
    waiting.erase(waiting.begin(), next);
}

bool State::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::TouchDown: return PutDown(event.finger, event.position);
        case Kind::TouchMove: return Continue(event.finger, event.position, TouchPhase::Moved);
        case Kind::TouchUp: return Continue(event.finger, event.position, TouchPhase::Ended);
        case Kind::TouchCancel: return Continue(event.finger, std::nullopt, TouchPhase::Cancelled);
        case Kind::KeyDown: return Press(event.key);
        case Kind::KeyUp: return Release(event.key);
        case Kind::Text: return AddText(event.text);
        case Kind::Wheel: wheel += event.notches; return true;
        case Kind::Hover:
            // The pointer must stay where the button came up for this frame, so later moves wait.
            if (released.Has(Key::MouseLeft)) return false;
            if (!pointerFinger) MovePointer(event.position);
            return true;
    }
    return true;
}

bool State::PutDown(int finger, Vector2 position) {
    // A second down of a finger that still touches counts as a move. If its touch ended in this
    // frame, the event waits until the old touch is gone.
    if (const Touch* touch = FindTouch(finger))
        return !touch->IsOver() && Continue(finger, position, TouchPhase::Moved);
    // With no other finger down, this one becomes the pointer. Its delta starts at zero, as the
    // jump from the last position is no movement.
    if (std::ranges::all_of(touches, &Touch::IsOver)) {
        if (!Press(Key::MouseLeft)) return false;
        pointerFinger = finger;
        pointer = position;
        pointerDelta = {};
    }
    touches.push_back({finger, position});
    return true;
}

bool State::Continue(int finger, std::optional<Vector2> position, TouchPhase phase) {
    Touch* touch = FindTouch(finger);
    if (!touch || touch->IsOver()) return true;
    // Keeps Began visible for a full frame; moves and ends wait for the next.
    if (touch->phase == TouchPhase::Began) return false;

    const Vector2 to = position.value_or(touch->position);
    if (phase == TouchPhase::Moved && to == touch->position) return true;
    // Moves within a frame add up: from 10 to 13 to 17 gives a delta of 7.
    touch->delta += to - std::exchange(touch->position, to);
    touch->phase = phase;
    if (pointerFinger != finger) return true;
    MovePointer(to);
    if (touch->IsOver()) {
        pointerFinger.reset();
        Release(Key::MouseLeft);
    }
    return true;
}

bool State::Press(Key key) {
    if (typed.Has(key) || released.Has(key)) return false;
    // Editing keys go one to a frame and never with text. The exchange marks the frame as taken,
    // and is not reached when text came first.
    if (Edits(key) && (!typedText.empty() || std::exchange(wasEditingKeyTyped, true))) return false;
    // Reads held before the next line sets it: a repeat of a held key is typed but not pressed.
    pressed.Set(key, !held.Has(key));
    held.Set(key, true);
    typed.Set(key, true);
    return true;
}

bool State::Release(Key key) {
    // A tap that arrives within one frame is spread over two, down in the first and up in the
    // second.
    if (typed.Has(key)) return false;
    if (held.Has(key)) released.Set(key, true);
    held.Set(key, false);
    return true;
}

bool State::AddText(std::string_view text) {
    if (wasEditingKeyTyped) return false;
    // The byte is taken as unsigned because those above 0x7F, as in UTF-8 text, would be negative
    // where char is signed and would be dropped.
    std::ranges::copy_if(text, std::back_inserter(typedText),
                         [](unsigned char byte) { return byte >= ' ' && byte != 0x7F; });
    return true;
}

const FrameLoop::System kSettle(
    Phase::Input, "input", [] { Forever<State>().BeginFrame(); }, -1000);

}  // namespace

// The span points into the list itself, so it is good only until the next frame is settled.
std::span<const Touch> Input::Touches() {
    return Forever<State>().touches;
}

Touch Input::TouchAt(int index) {
    if (index < 0 || index >= TouchCount()) throw Error("there is no touch {}", index);
    return Touches()[index];
}

Vector2 Input::PointerPosition() {
    return Forever<State>().pointer;
}

Vector2 Input::PointerDelta() {
    return Forever<State>().pointerDelta;
}

bool Input::CanHover() {
    const Platform platform = Device::CurrentPlatform();
    return platform != Platform::Android && platform != Platform::IPhone;
}

float Input::Wheel() {
    return Forever<State>().wheel;
}

bool Input::IsHeld(Key key) {
    return Forever<State>().held.Has(key);
}

bool Input::WasPressed(Key key) {
    return Forever<State>().pressed.Has(key);
}

bool Input::WasReleased(Key key) {
    return Forever<State>().released.Has(key);
}

bool Input::WasTyped(Key key) {
    return Forever<State>().typed.Has(key);
}

bool Input::IsAnyKeyHeld() {
    return !Forever<State>().held.IsEmpty();
}

const std::string& Input::TypedText() {
    return Forever<State>().typedText;
}

void Input::Inject(InputEvent event) {
    Forever<State>().waiting.push_back(std::move(event));
}

void Input::ReleaseAll() {
    auto& state = Forever<State>();
    // By index, because the list grows: what is still waiting to go down must come up too.
    for (size_t i = 0; i < state.waiting.size(); ++i) {
        if (state.waiting[i].kind == Kind::TouchDown) Inject(InputEvent::TouchCancel(state.waiting[i].finger));
    }
    for (const Touch& touch : state.touches) Inject(InputEvent::TouchCancel(touch.finger));
    // A KeyUp for a key that is not held by then changes nothing, so it can be sent for every key.
    for (int key = 1; key < kKeyCount; ++key) Inject(InputEvent::KeyUp(static_cast<Key>(key)));
}

VANTOR_ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0,
            Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, F1, F2, F3, F4, F5, F6, F7,
            F8, F9, F10, F11, F12, Left, Right, Up, Down, Home, End, PageUp, PageDown, Space, Return, Escape,
            Tab, Backspace, Delete, Shift, Control, Alt, MouseLeft, MouseRight, MouseMiddle);
VANTOR_ENUM(TouchPhase, Began, Moved, Still, Ended, Cancelled);

VANTOR_TYPE(Touch, [](Type<Touch>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, finger, position, delta, phase);
});

VANTOR_TYPE(Input, [](Type<Input>& type) {
    VANTOR_GETTERS(type, TouchCount, PointerPosition, PointerDelta, Wheel, IsAnyKeyHeld, TypedText);
    VANTOR_MEMBERS(type, TouchAt, IsHeld, WasPressed, WasReleased);
});

}  // namespace vantor
