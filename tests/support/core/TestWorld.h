#pragma once

#include <functional>

#include "engine/app/LaunchOptions.h"
#include "engine/scene/Routine.h"
#include "host/BuildFlags.h"
#include "support/core/Paths.h"

/// The build flags of a test program. A test may change them before anything has asked.
BuildFlags& TestBuildFlags();

/// A running app with a frozen clock, an empty data folder and its own copy of the shell's app package.
/// There is one per process.
class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60;

    TestWorld();
    ~TestWorld();

    /// Starts the app with `options`. Files for the package may be written before or after.
    void Start();
    /// Writes a file into the app package, such as "Resources/Door.template".
    std::string AddToPackage(std::string_view name, std::string_view content) const;

    /// Runs frames that each take `delta` seconds.
    void Step(int frames = 1, float delta = kFrame);
    /// Runs frames until `seconds` have passed.
    void StepFor(float seconds, float delta = kFrame);
    /// Runs frames until `isDone`; false when it never is. For work on other threads, so by default the
    /// clock stands still meanwhile and no time-out of the app can strike.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& isDone, float delta = 0);
    /// Starts a routine on an object of its own.
    vantor::RoutineHandle StartRoutine(vantor::Routine routine);

    TempFolder folder;              ///< Holds "app" and "data"; the rest is the test's.
    vantor::LaunchOptions options;  ///< It does not draw unless a test says so.
};
