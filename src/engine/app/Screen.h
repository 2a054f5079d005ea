#pragma once

namespace vantor {

/// The surface that the app draws on, in pixels. Positions on it count from the bottom left corner.
class Screen {
public:
    static int Width() { return s_width; }
    static int Height() { return s_height; }

    /// The device tells this.
    static void SetSize(int width, int height);

private:
    static inline int s_width = 1;
    static inline int s_height = 1;
};

}  // namespace vantor
