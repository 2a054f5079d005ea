/*
 * Keeps the state of the on-screen keyboard and starts or stops SDL's text input to match. Open,
 * Close and the per-frame FollowKeys all change the state through Become, and State reports the
 * last change. The state is kept even where SDL shows no keyboard, so an editor can rely on Done
 * and Cancelled on a desktop too.
 */
#include "engine/device/ScreenKeyboard.h"

#include <SDL_keyboard.h>

#include "engine/app/FrameLoop.h"
#include "engine/device/Input.h"
#include "engine/device/Window.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

KeyboardState g_state = KeyboardState::Hidden;
bool g_isMultiline = false;

void Become(KeyboardState state) {
    g_state = state;
    // A real keyboard goes on typing, so text input ends only where it would keep one on the screen.
    if (!Window::IsOnDisplay() || !SDL_HasScreenKeyboardSupport()) return;
    state == KeyboardState::Visible ? SDL_StartTextInput() : SDL_StopTextInput();
}

void FollowKeys() {
    if (!ScreenKeyboard::IsVisible()) return;
    if (Input::WasPressed(Key::Escape)) Become(KeyboardState::Cancelled);
    // Tested last, so Return wins over Escape when both are pressed in one frame.
    if (Input::WasPressed(Key::Return) && !g_isMultiline) Become(KeyboardState::Done);
}

const FrameLoop::System kFollow(Phase::Input, "on-screen keyboard", FollowKeys, -999);

}  // namespace

bool ScreenKeyboard::IsSupported() {
    // Goes by whether the pointer can hover, not by SDL's own answer, which Become uses.
    return !Input::CanHover();
}

void ScreenKeyboard::Open(bool isMultiline) {
    g_isMultiline = isMultiline;
    Become(KeyboardState::Visible);
}

void ScreenKeyboard::Close() {
    Become(KeyboardState::Hidden);
}

KeyboardState ScreenKeyboard::State() {
    return g_state;
}

VANTOR_ENUM(KeyboardState, Hidden, Visible, Done, Cancelled);
VANTOR_TYPE(ScreenKeyboard, [](Type<ScreenKeyboard>& type) { VANTOR_GETTERS(type, IsSupported, State, IsVisible); });

}  // namespace vantor
