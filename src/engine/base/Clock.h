#pragma once

#include "engine/base/DateTime.h"

namespace vantor {

/// The one source of time: game time, the date and every time-out. A test freezes it and then
/// advances it by hand.
class Clock {
public:
    static constexpr float kFixedDelta = 0.02f;  ///< Seconds of game time per fixed step.

    // The frame's time, in seconds. It stands still during a frame. Main thread only.

    /// Game time since the start; it runs at the speed of Scale().
    static float Time() { return static_cast<float>(s_time); }
    static double PreciseTime() { return s_time; }
    /// Whether game time has come to `time`, forgiving the error of a duration given as a float.
    static bool HasReached(double time) { return s_time >= time - 1e-6; }
    static float Delta() { return s_delta; }
    static float UnscaledTime() { return static_cast<float>(s_unscaledTime); }
    static float UnscaledDelta() { return s_unscaledDelta; }
    static float Scale() { return s_scale; }
    static void SetScale(float scale);
    /// The number of the running frame; 0 before the first.
    static int Frame() { return s_frame; }

    // The time at this very moment. Any thread.

    /// Seconds since the start. It never jumps, so time-outs are measured on it.
    static double RealTime();
    static DateTime UniversalNow();
    static DateTime LocalNow() { return UniversalNow().ToLocal(); }

    /// Stops the clock at a universal date. From then on only Advance moves it.
    static void Freeze(DateTime universalNow);
    static void Advance(double seconds);

    /// Makes each frame advance game time by exactly `seconds` (before the scale), however long it
    /// really took, so that a replayed input plays the same game on a busy machine; 0 ends it.
    /// Real time and the date run on as they do; a frozen clock ignores the pace.
    static void SetFramePace(double seconds);

    /// Takes the time for a new frame. The frame loop calls this.
    static void BeginFrame();

private:
    static inline double s_time = 0;
    static inline double s_unscaledTime = 0;
    static inline float s_delta = 0;
    static inline float s_unscaledDelta = 0;
    static inline float s_scale = 1;
    static inline int s_frame = 0;
    static inline double s_framePace = 0;
};

}  // namespace vantor
