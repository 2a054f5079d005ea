/*
 * Opens the app, runs its frames and takes it down again. Start keeps the launch options in State,
 * then opens the package with its settings and the data folder, whose paths are built from those
 * options, and last runs the Startup phase. Run loads the first scene and steps FrameLoop until
 * g_isQuitting is set or the frame limit is reached. Stop first gives notice of the quit while the
 * objects still exist, then destroys them, drains the thread pool and saves the preferences.
 */
#include "engine/app/App.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/app/FrameLoop.h"
#include "engine/app/Preferences.h"
#include "engine/app/Screen.h"
#include "engine/app/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/ThreadPool.h"
#include "engine/io/Files.h"
#include "engine/meta/ObjectTable.h"
#include "engine/meta/Type.h"
#include "engine/scene/ComponentSteps.h"
#include "engine/scene/Scenes.h"

namespace vantor {
namespace {

const Setting<std::string> kVersion("app.version", "1.0.0.0");
const Setting<std::string> kIdentifier("app.identifier");

// FrameLoop.cpp has a State of its own. Both stand in unnamed namespaces, so Forever<State>()
// names a different type in each file.
struct State {
    LaunchOptions options;
    int framesPerSecond = 60;
    bool isPackageZip = false;
    std::atomic<bool> isPlaying = false;
    bool isPaused = false;
    bool hasFocus = true;
    bool runsInBackground = false;
};

// Outside State, so that the signal handler needs no more than one atomic store.
std::atomic<bool> g_isQuitting = false;
std::atomic<int> g_exitCode = 0;

std::string Absolute(const std::string& path) {
    // A trailing slash leaves a path without a file name: "/games/hero/" becomes "/games/hero", so
    // that callers can append "/files" or "!/" directly. An empty path becomes the working
    // directory.
    const auto absolute = std::filesystem::absolute(path.empty() ? "." : path).lexically_normal();
    return absolute.has_filename() ? absolute : absolute.parent_path();
}

void OpenPackage(State& state) {
    const std::string& package = state.options.appPackage;
    // Set before PackageFile is called below, which chooses its separator by it.
    state.isPackageZip = files::Exists(package);
    if (!state.isPackageZip && !files::IsFolder(package))
        throw UsageError("there is no app package at {}", package);
    if (state.isPackageZip && state.options.device != DeviceProfile::Android) {
        throw UsageError("{} is not a folder; only --device android takes a ZIP", package);
    }

    const std::string file = App::PackageFile("settings.json");
    Settings::Load(files::ReadText(file), file);
    for (const std::string_view setting : state.options.settings) {
        // Only the first equals sign divides, so "a=b=c" sets "a" to "b=c". Overrides come after
        // Load, since they replace what the file says.
        const size_t equals = setting.find('=');
        if (equals == setting.npos) throw UsageError("--set: \"{}\" is not KEY=VALUE", setting);
        Settings::Override(setting.substr(0, equals), setting.substr(equals + 1));
    }
}

void OpenDataFolder() {
    for (const std::string& folder : {App::PersistentFolder(), App::CacheFolder()}) {
        files::MakeFolders(folder);
        if (access(folder.c_str(), W_OK) != 0) throw FileError("write to", folder, errno);
    }
    Preferences::Open(App::PersistentFolder() + "/preferences.json");
}

void QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { g_isQuitting = true; };
    action.sa_flags = SA_RESETHAND;  // A second signal ends a process that does not get to quit.
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

/// Sleeps until `due`, and moves it on by one frame. A late frame is not made up for.
void Pace(std::chrono::steady_clock::time_point& due, int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    // At 60 frames per second the period is about 16.7 ms. A frame due at 100 ms is followed by
    // one due at 116.7 ms; if it is already 130 ms, `due` becomes 130 ms, the sleep ends at once
    // and the next frame counts from there. The same step brings `due` up to date after a time
    // without a cap.
    due = std::max(due + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due);
}

}  // namespace

void App::Start(LaunchOptions options) try {
    auto& state = Forever<State>();
    options.appPackage = Absolute(options.appPackage);
    options.dataFolder = Absolute(options.dataFolder);
    state.options = std::move(options);
    OpenPackage(state);
    OpenDataFolder();
    Screen::SetSize(state.options.width, state.options.height);
    std::signal(SIGPIPE, SIG_IGN);  // A closed peer is an error to the writer, not the end of the app.
    FrameLoop::RunPhase(Phase::Startup);
    // Comes last, so after a start that threw, IsPlaying stays false and Stop returns at once.
    state.isPlaying = true;
} catch (const Error& error) {
    throw UsageError(error.what());
}

int App::Run() {
    const auto& state = Forever<State>();
    QuitOnSignals();
    try {
        Scenes::LoadNow(state.options.scene.empty() ? Scenes::NameOfIndex(0) : state.options.scene);
    } catch (const Error& error) {
        throw UsageError(error.what());
    }

    auto due = std::chrono::steady_clock::now();
    while (!g_isQuitting) {
        if (state.isPaused) {
            FrameLoop::StepPaused();
            // Every 50 ms is enough to notice the event that ends the pause. These passes skip the
            // test of the frame limit below.
            Pace(due, 20);
            continue;
        }
        FrameLoop::Step();
        if (Clock::Frame() == state.options.frameLimit) break;
        Pace(due, FramesPerSecond());
    }
    return g_exitCode;
}

void App::Stop() {
    auto& state = Forever<State>();
    if (!state.isPlaying) return;
    // Set before anyone is told, so that components and systems that ask IsQuitting during the
    // teardown get true.
    g_isQuitting = true;
    ComponentSteps::NotifyQuit();
    FrameLoop::RunPhase(Phase::Quit);

    for (const Ref<SceneObject> root : Scenes::Roots()) DestroyNow(root);
    for (const Handle object : ObjectTable::All()) DestroyNow(object);
    ObjectTable::FreeDestroyed();
    FrameLoop::RunPhase(Phase::Shutdown);
    ThreadPool::Drain();
    // Saved after the objects are gone, so that preferences they set while being destroyed are
    // kept too. A failed save must not keep isPlaying from being cleared.
    Guarded("cannot save the preferences", Preferences::Save);
    state.isPlaying = false;
}

void App::Quit(int exitCode) {
    // A later Quit() with 0 does not hide an earlier failure: after Quit(3) and Quit(), Run gives
    // 3. The code is stored before the flag, so a loop that sees the flag also sees the code.
    if (exitCode != 0) g_exitCode = exitCode;
    g_isQuitting = true;
}

bool App::IsQuitting() {
    return g_isQuitting;
}

bool App::IsPlaying() {
    return Forever<State>().isPlaying;
}

void App::SetPaused(bool isPaused) {
    if (std::exchange(Forever<State>().isPaused, isPaused) != isPaused) ComponentSteps::NotifyPause(isPaused);
}

void App::SetFocused(bool hasFocus) {
    if (std::exchange(Forever<State>().hasFocus, hasFocus) == hasFocus) return;
    ComponentSteps::NotifyFocus(hasFocus);
    // Gaining the focus resumes in any case, because RunsInBackground may have been switched on
    // since the loss of focus paused the app.
    if (hasFocus || !RunsInBackground()) SetPaused(!hasFocus);
}

bool App::RunsInBackground() {
    return Forever<State>().runsInBackground;
}

void App::SetRunsInBackground(bool runs) {
    Forever<State>().runsInBackground = runs;
}

int App::FramesPerSecond() {
    // A launch option of 0 is still a given value, so it wins and leaves the app uncapped,
    // whatever SetFramesPerSecond has stored.
    return Options().framesPerSecond.value_or(Forever<State>().framesPerSecond);
}

void App::SetFramesPerSecond(int rate) {
    Forever<State>().framesPerSecond = rate;
}

const LaunchOptions& App::Options() {
    return Forever<State>().options;
}

const std::string& App::Version() {
    return *kVersion;
}

const std::string& App::Identifier() {
    return *kIdentifier;
}

const std::string& App::PackagePath() {
    return Options().appPackage;
}

std::string App::PackageFile(std::string_view name) {
    // For "settings.json" this gives "/games/hero/settings.json" in a folder and
    // "/games/hero.zip!/settings.json" in a ZIP.
    return fmt::format("{}{}{}", PackagePath(), Forever<State>().isPackageZip ? "!/" : "/", name);
}

std::string App::StreamingFolder() {
    if (Options().device == DeviceProfile::Android) return "jar:file://" + PackagePath() + "!/assets";
    return PackagePath() + "/StreamingAssets";
}

std::string App::PersistentFolder() {
    return Options().dataFolder + "/files";
}

std::string App::CacheFolder() {
    return Options().dataFolder + "/cache";
}

VANTOR_ENUM(LoadingPriority, Low, BelowNormal, Normal, High);
VANTOR_TYPE(App, [](Type<App>& type) {
    // A function pointer does not carry default arguments, so the default is written out again and
    // must match the header.
    type.Member("Quit", &App::Quit, "exitCode = 0");
    VANTOR_PROPERTIES(type, RunsInBackground, FramesPerSecond, BackgroundLoadingPriority);
    VANTOR_GETTERS(type, IsPlaying, Version, Identifier, PackagePath, StreamingFolder, PersistentFolder,
                   CacheFolder);
});

}  // namespace vantor
