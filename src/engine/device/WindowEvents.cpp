/*
 * Translates SDL's events into the engine's own. TakeWindowEvents empties the queue and Take sorts
 * each event by type: keys, text, mouse and fingers become events injected into Input, while size,
 * focus, pause and quit go to Screen and App. Points pass through OnScreen on the way, so mouse
 * and fingers share one coordinate system, with y counted upwards from the bottom. The finger
 * table in TakeFinger is the only state kept between events.
 */
#include "engine/device/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/app/App.h"
#include "engine/app/Screen.h"
#include "engine/device/Input.h"
#include "engine/device/Window.h"

namespace vantor {
namespace {

/// A run of the window system's key codes, and the key that the first of them is.
struct KeyRun {
    Key first;
    SDL_Keycode firstCode;
    // One for a single key. In a longer run, both SDL's codes and the Key enumerators must follow
    // one another without gaps.
    int length = 1;
};

constexpr KeyRun kKeyRuns[] = {
    {Key::A, SDLK_a, 26},         {Key::Digit0, SDLK_0, 10},      {Key::F1, SDLK_F1, 12},
    {Key::Left, SDLK_LEFT},       {Key::Right, SDLK_RIGHT},       {Key::Up, SDLK_UP},
    {Key::Down, SDLK_DOWN},       {Key::Home, SDLK_HOME},         {Key::End, SDLK_END},
    {Key::PageUp, SDLK_PAGEUP},   {Key::PageDown, SDLK_PAGEDOWN}, {Key::Space, SDLK_SPACE},
    {Key::Return, SDLK_RETURN},   {Key::Return, SDLK_KP_ENTER},   {Key::Escape, SDLK_ESCAPE},
    {Key::Escape, SDLK_AC_BACK},  {Key::Tab, SDLK_TAB},           {Key::Backspace, SDLK_BACKSPACE},
    {Key::Delete, SDLK_DELETE},   {Key::Shift, SDLK_LSHIFT},      {Key::Shift, SDLK_RSHIFT},
    {Key::Control, SDLK_LCTRL},   {Key::Control, SDLK_RCTRL},     {Key::Alt, SDLK_LALT},
    {Key::Alt, SDLK_RALT},
};

// Finds the run that holds the code and adds the offset to its first key: SDLK_c lies 2 after
// SDLK_a, so it gives Key::A + 2. A code outside the runs gives None, which TakeKey drops.
Key KeyOf(SDL_Keycode code) {
    for (const auto& [first, firstCode, length] : kKeyRuns) {
        if (code >= firstCode && code < firstCode + length)
            return static_cast<Key>(static_cast<int>(first) + code - firstCode);
    }
    return Key::None;
}

void TakeKey(Key key, bool isDown) {
    if (key != Key::None) Input::Inject(isDown ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
}

/// From fractions of the window, counted from its top left corner.
Vector2 OnScreen(float x, float y) {
    // A finger a quarter of the way down an 800 pixel high screen gets y = 0.75 * 800 = 600.
    return {x * Screen::Width(), (1 - y) * Screen::Height()};
}

// Mouse positions are in window units, which can differ from the Screen's pixels, so they are
// divided by the window's size first. The half aims at the middle of a unit: x = 0 in a window 400
// wide gives 0.5 / 400, which is 1 on a screen 800 wide.
Vector2 MousePoint(SDL_Window* window, int x, int y) {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return OnScreen((x + 0.5f) / width, (y + 0.5f) / height);
}

// The left button acts as a touch; the right and middle ones are reported as keys.
void TakeButton(SDL_Window* window, const SDL_MouseButtonEvent& event) {
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    const Vector2 point = MousePoint(window, event.x, event.y);
    if (event.button == SDL_BUTTON_LEFT)
        Input::Inject(isDown ? InputEvent::TouchDown(point) : InputEvent::TouchUp(point));
    if (event.button == SDL_BUTTON_RIGHT) TakeKey(Key::MouseRight, isDown);
    if (event.button == SDL_BUTTON_MIDDLE) TakeKey(Key::MouseMiddle, isDown);
}

/// The system's fingers have any numbers; ours take the lowest that is free.
void TakeFinger(const SDL_TouchFingerEvent& event) {
    // An index here is the finger number that Input sees. The table outlives the call, because a
    // finger must keep its number from down to up.
    static std::array<std::optional<SDL_FingerID>, 10> fingers;
    auto slot = std::ranges::find(fingers, std::optional(event.fingerId));
    // Only a new finger may claim a slot. If fingers 7 and 9 hold slots 0 and 1 and 7 lifts, the
    // next finger gets 0.
    if (slot == fingers.end() && event.type == SDL_FINGERDOWN)
        slot = std::ranges::find_if(fingers, [](const auto& finger) { return !finger; });
    // With ten fingers down an eleventh finds no slot, and its moves and lift are ignored too.
    if (slot == fingers.end()) return;

    using Kind = InputEvent::Kind;
    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::TouchDown
                      : event.type == SDL_FINGERUP ? Kind::TouchUp
                                                   : Kind::TouchMove;
    Input::Inject({kind, OnScreen(event.x, event.y), static_cast<int>(slot - fingers.begin())});
    *slot = kind == Kind::TouchUp ? std::nullopt : std::optional(event.fingerId);
}

void TakeWindowChange(SDL_Window* window, const SDL_WindowEvent& event) {
    // A headless window is not seen, so its changes leave the Screen's size and the focus alone.
    if (!Window::IsOnDisplay()) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int width = 1, height = 1;
            // The size in pixels, which is larger than the window's size on a high-density
            // display.
            SDL_GL_GetDrawableSize(window, &width, &height);
            return Screen::SetSize(width, height);
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED: return App::SetFocused(true);
        // Releases that happen while another window has the focus are not reported here, so
        // whatever is held would stay down.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::ReleaseAll(); return App::SetFocused(false);
    }
}

void Take(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return App::Quit();
        // Lets go of everything before the pause, as the lifts may not arrive while the app is in
        // the background.
        case SDL_APP_WILLENTERBACKGROUND: Input::ReleaseAll(); return App::SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return App::SetPaused(false);
        case SDL_WINDOWEVENT: return TakeWindowChange(window, event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TakeKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return Input::Inject(InputEvent::Text(event.text.text));
        case SDL_MOUSEWHEEL: return Input::Inject(InputEvent::Wheel(event.wheel.preciseY));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TakeButton(window, event.button);
        case SDL_MOUSEMOTION: {
            const Vector2 point = MousePoint(window, event.motion.x, event.motion.y);
            // Motion with the left button down drags the touch; with any other button, or none, it
            // hovers.
            const bool isHeld = event.motion.state & SDL_BUTTON_LMASK;
            return Input::Inject(isHeld ? InputEvent::TouchMove(point) : InputEvent::Hover(point));
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TakeFinger(event.tfinger);
    }
}

}  // namespace

void TakeWindowEvents(SDL_Window* window) {
    // Runs until the queue is empty, so a frame sees all the input that arrived before it.
    for (SDL_Event event; SDL_PollEvent(&event);) Take(window, event);
}

}  // namespace vantor
