#pragma once

#include <functional>
#include <string>

namespace vantor {

/// The moments at which the engine's systems work, in their order.
enum class Phase {
    Startup,    ///< Once, at the end of App::Start. Here an exception is not caught: it stops the start.
    Device,     ///< The window's events. The only phase that also runs while the app is paused.
    Input,      ///< After scene changes and posted work, before the components' fixed steps and OnFrame.
    Animation,  ///< After OnFrame, timed calls and routines; before OnLateFrame.
    Layout,     ///< After OnLateFrame, and after the objects due were destroyed.
    Draw,       ///< Before the routines that wait for the end of the frame.
    Present,
    Quit,      ///< Once, when the app stops, while the objects still exist.
    Shutdown,  ///< Once, after they are gone.
};

/// How much of a frame the main thread gives to finishing what other threads have done, such as the
/// bundles and files that they read: 2, 4, 10 or 50 milliseconds, and always at least one piece of work.
enum class LoadingPriority { Low, BelowNormal, Normal, High };

/// Runs one frame after another. It catches around everything that it calls.
class FrameLoop {
public:
    /// Makes `work` part of a phase for good. Define one as a constant in a source file; within a phase
    /// the lower `order` runs first.
    struct System {
        System(Phase phase, const char* name, void (*work)(), int order = 0);
    };

    static void Step();
    static void StepPaused();
    static void RunPhase(Phase phase);
    /// The game time of the latest fixed step, in seconds.
    static float FixedTime();

    /// Runs `work` on the main thread at the start of a later frame, in the order posted: the next one,
    /// unless the frame's time for posted work is spent. Any thread.
    static void Post(std::function<void()> work);
    static LoadingPriority BackgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(LoadingPriority priority);
    /// Sends a message with one text to the active object of that name, in the same way. Any thread.
    static void PostMessage(std::string objectName, std::string method, std::string text);
    static bool IsMainThread();
};

}  // namespace vantor
