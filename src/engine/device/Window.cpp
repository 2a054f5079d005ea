/*
 * Owns the SDL window and its OpenGL ES context, and offers the clipboard. The frame loop's
 * systems open the window at startup, hand its events on in the device phase, swap buffers when
 * presenting and destroy it at shutdown. A null g_window or g_context means that there is nothing
 * to draw on, and the other functions test for that. Headless runs do have a window and a context,
 * but swapping and the system clipboard are left out for them.
 */
#include "engine/device/Window.h"

#include <SDL.h>

#include <optional>

#include "engine/app/App.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/Screen.h"
#include "engine/app/Settings.h"
#include "engine/base/Forever.h"
#include "engine/device/WindowEvents.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

const Setting<std::string> kTitle("app.title", "Orvalen");

SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
std::optional<int> g_swapInterval;  ///< Once set.

// Stands in for the system clipboard while the window is not on a display.
struct OwnClipboard {
    std::string text;
};

/// Left to itself SDL tries every driver, some of them noisily, and ends on one that shows nothing.
const char* ChooseDriver() {
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    // Comes first, so a headless run ignores the driver and display named in the environment.
    if (App::Options().isHeadless) return "offscreen";
    if (isSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    if (isSet("DISPLAY")) return "x11";
    if (isSet("WAYLAND_DISPLAY")) return "wayland";
    throw UsageError("there is no display; --headless draws without one");
}

void Open() {
    const LaunchOptions& options = App::Options();
    if (!options.draws) return;

    // The override priority is needed because SDL otherwise lets an environment variable beat a
    // hint. The driver is chosen when the video subsystem starts, so this must come before it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, ChooseDriver(), SDL_HINT_OVERRIDE);
    // Keeps SDL from catching interrupt and terminate signals and turning them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // With this hint and the next, SDL does not copy touches to mouse events or the reverse. A
    // finger would otherwise reach Input twice, as a finger and as the left button.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw UsageError("there is no display ({}); --headless draws without one", SDL_GetError());

    // The attributes apply to windows and contexts made later, so they are set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The window only ever receives a finished picture.
    g_window = SDL_CreateWindow(kTitle->c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (g_window) g_context = SDL_GL_CreateContext(g_window);
    // Covers both failures, since without a window no context is tried.
    if (!g_context) throw UsageError("cannot draw with OpenGL ES 3.0: {}", SDL_GetError());
    // The driver stays loaded until the process ends: unloading it strands the memory that it keeps.
    SDL_GL_LoadLibrary(nullptr);
    // An interval set while there was no context was only remembered; it takes effect here.
    SDL_GL_SetSwapInterval(Window::SwapInterval());
}

// The context goes before its window. The exchanges leave both pointers null, so CanDraw is false
// from then on.
void Close() {
    if (!g_window) return;
    SDL_GL_DeleteContext(std::exchange(g_context, nullptr));
    SDL_DestroyWindow(std::exchange(g_window, nullptr));
}

void TakeEvents() {
    if (g_window) TakeWindowEvents(g_window);
}

void Show() {
    if (Window::IsOnDisplay()) SDL_GL_SwapWindow(g_window);
}

const FrameLoop::System kOpen(Phase::Startup, "window", Open, -1000);
const FrameLoop::System kEvents(Phase::Device, "window", TakeEvents);
const FrameLoop::System kShow(Phase::Present, "window", Show, 1000);
const FrameLoop::System kClose(Phase::Shutdown, "window", Close, 1000);

}  // namespace

bool Window::CanDraw() {
    return g_context != nullptr;
}

bool Window::IsOnDisplay() {
    return CanDraw() && !App::Options().isHeadless;
}

int Window::SwapInterval() {
    // Worked out afresh until an interval is set: a cap of 30 frames per second gives 0, no cap
    // gives 1.
    return g_swapInterval.value_or(App::Options().framesPerSecond ? 0 : 1);
}

bool Window::SetSwapInterval(int interval) {
    // Without a context the interval is just stored, and the answer is true.
    if (g_context && SDL_GL_SetSwapInterval(interval) != 0) return false;
    g_swapInterval = interval;
    return true;
}

void Window::Resize(int width, int height) {
    Screen::SetSize(width, height);
    // Uses the size that Screen now holds, not the arguments, so the two agree.
    if (g_window) SDL_SetWindowSize(g_window, Screen::Width(), Screen::Height());
}

Orientation Window::ScreenOrientation() {
    // A square screen counts as landscape. Width and height cannot tell the two landscapes apart,
    // so s_landscape remembers which was asked for.
    return Screen::Width() >= Screen::Height() ? s_landscape : Orientation::Portrait;
}

void Window::SetScreenOrientation(Orientation orientation) {
    // Must precede the comparison. On a 1280 by 720 screen, going from Landscape to LandscapeRight
    // then changes only s_landscape, while asking for Portrait resizes to 720 by 1280.
    if (orientation != Orientation::Portrait) s_landscape = orientation;
    if (orientation != ScreenOrientation()) Resize(Screen::Height(), Screen::Width());
}

std::string Clipboard::Text() {
    if (!Window::IsOnDisplay()) return Forever<OwnClipboard>().text;
    // SDL allocates the text, and the caller must free it with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (!Window::IsOnDisplay()) {
        Forever<OwnClipboard>().text = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        throw Error("cannot copy to the clipboard: {}", SDL_GetError());
    }
}

VANTOR_ENUM(Orientation, Landscape, Portrait, LandscapeRight);
VANTOR_TYPE(Window, [](Type<Window>& type) {
    VANTOR_PROPERTIES(type, ScreenOrientation);
    type.Member("Resize", &Window::Resize, "width, height");
});
VANTOR_TYPE(Clipboard, [](Type<Clipboard>& type) { VANTOR_PROPERTIES(type, Text); });

}  // namespace vantor
