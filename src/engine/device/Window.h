#pragma once

#include <string>

namespace vantor {

/// In Landscape the device's top is on the left, and in LandscapeRight on the right.
enum class Orientation { Landscape, Portrait, LandscapeRight };

/// The window and its OpenGL ES 3.0 context, from the app's start to its end. With --headless it is on
/// no display, and with --no-draw there is none. Main thread only.
class Window {
public:
    /// Whether there is a context to draw with.
    static bool CanDraw();
    /// Whether anyone can see what is drawn.
    static bool IsOnDisplay();

    /// How many vertical blanks each picture shown waits for; 0 shows it at once. Until it is set, 1
    /// when the frame rate is uncapped and 0 otherwise.
    static int SwapInterval();
    /// False when the device cannot wait so; the interval stays as it was then.
    static bool SetSwapInterval(int interval);

    /// Changes the size of the window, and so of the Screen.
    static void Resize(int width, int height);
    static Orientation ScreenOrientation();
    /// Turns the screen, which swaps its width and height.
    static void SetScreenOrientation(Orientation orientation);

private:
    static inline Orientation s_landscape = Orientation::Landscape;
};

/// The system's clipboard; without a display, one of the app's own. Main thread only.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

}  // namespace vantor
