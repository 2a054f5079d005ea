/*
 * Sets up, steps and stops an app whose time moves only with its frames. The constructor prepares
 * the options, a test may change them, and Start then uses them.
 */
#include "support/core/TestWorld.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"

using namespace vantor;

BuildFlags& TestBuildFlags() {
    static BuildFlags flags;
    return flags;
}

const BuildFlags& LinkedBuildFlags() {
    return TestBuildFlags();
}

TestWorld::TestWorld() {
    options.appPackage = folder / "app";
    options.dataFolder = folder / "data";
    options.isHeadless = true;
    options.draws = false;
    std::filesystem::copy(SourcePath("src/app/package"), options.appPackage,
                          std::filesystem::copy_options::recursive);
    // A fixed time and seed make runs repeatable.
    Clock::Freeze(DateTime(2024, 3, 15, 12, 0, 0));
    Random::Seed(1);
}

TestWorld::~TestWorld() {
    // Stops the app while the folder, a member, still exists.
    App::Stop();
}

void TestWorld::Start() {
    // Read only now, so that a fixture's constructor can still change the flag.
    options.isEditor = TestBuildFlags().IsVantor_Editor;
    App::Start(options);
}

std::string TestWorld::AddToPackage(std::string_view name, std::string_view content) const {
    return folder.Write("app/" + std::string(name), content);
}

void TestWorld::Step(int frames, float delta) {
    for (int i = 0; i < frames; ++i) {
        Clock::Advance(delta);
        FrameLoop::Step();
    }
}

void TestWorld::StepFor(float seconds, float delta) {
    // Rounds up but forgives a thousandth of a frame: 0.5 seconds stays 30 frames despite float
    // error, and 0.51 gives 31.
    Step(static_cast<int>(std::ceil(seconds / delta - 1e-3f)), delta);
}

bool TestWorld::StepUntil(const std::function<bool()>& isDone, float delta) {
    // Real time sets the limit, because the app's clock may stand still.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int frames = 0; !isDone(); ++frames) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step(1, delta);
        // A long wait is for another thread, which needs the core more than this loop does.
        if (frames > 1000) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

RoutineHandle TestWorld::StartRoutine(Routine routine) {
    const Ref<SceneObject> host = SceneObject::Create("Routine host");
    // Otherwise loading another scene would end the routine with its host.
    host->KeepAcrossScenes();
    return host->GetTransform()->StartRoutine(std::move(routine));
}
