#pragma once

#include <functional>
#include <string>

namespace vantor {

/// The replay of --input, whose form docs/rendering.md gives. Besides touches and keys it can wait for
/// an object, save the screen and quit, which makes a recorded tour of the app. Main thread only.
class Replay {
public:
    /// Saves the picture of the frame at its end. Drawing fills it in; without it a screenshot fails.
    static inline std::function<void(const std::string& file)> saveScreen;

    /// Game seconds that a wait lasts when its line gives none.
    static constexpr float kWaitLimit = 60;
};

}  // namespace vantor
