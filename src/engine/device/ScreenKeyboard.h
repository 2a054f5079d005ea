#pragma once

namespace vantor {

enum class KeyboardState {
    Hidden,
    Visible,
    Done,       ///< The player closed it with Return.
    Cancelled,  ///< The player closed it with Escape or the back button.
};

/// The keyboard that a phone shows while a text is edited. What is typed on it arrives through Input
/// like any other typing. Main thread only.
class ScreenKeyboard {
public:
    /// True on the Android and iOS devices.
    static bool IsSupported();
    /// With `isMultiline`, Return does not close it.
    static void Open(bool isMultiline = false);
    static void Close();
    /// Done and Cancelled last until the next Open or Close.
    static KeyboardState State();
    static bool IsVisible() { return State() == KeyboardState::Visible; }
};

}  // namespace vantor
