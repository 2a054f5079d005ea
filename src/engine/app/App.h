#pragma once

#include "engine/app/FrameLoop.h"
#include "engine/app/LaunchOptions.h"

namespace vantor {

/// The running app: its package, its folders, and its beginning and end. The folders are absolute
/// and never change, so any thread may ask for them; the rest is for the main thread.
class App {
public:
    /// Opens the package and the data folder, and reads the settings. A fault in any is a UsageError.
    static void Start(LaunchOptions options);
    /// Loads the first scene and runs frames until the app quits, also on SIGINT or SIGTERM.
    /// Gives the exit code.
    static int Run();
    /// Tells the components of the quit, destroys every object and ends the engine's threads.
    static void Stop();

    /// Ends the app after this frame. Any thread.
    static void Quit(int exitCode = 0);
    static bool IsQuitting();
    /// Between Start and Stop. Any thread.
    static bool IsPlaying();

    /// The device tells these; the components hear of each change.
    static void SetPaused(bool isPaused);
    static void SetFocused(bool hasFocus);
    /// Without this, losing the focus pauses the app.
    static bool RunsInBackground();
    static void SetRunsInBackground(bool runs);
    /// The frame's time for finishing background work (FrameLoop::Post).
    static LoadingPriority BackgroundLoadingPriority() { return FrameLoop::BackgroundLoadingPriority(); }
    static void SetBackgroundLoadingPriority(LoadingPriority priority) {
        FrameLoop::SetBackgroundLoadingPriority(priority);
    }
    /// 0 or less is uncapped.
    static int FramesPerSecond();
    static void SetFramesPerSecond(int rate);

    static const LaunchOptions& Options();
    /// The settings "app.version" and "app.identifier".
    static const std::string& Version();
    static const std::string& Identifier();

    /// The app's data folder: the package itself, also when that is a ZIP.
    static const std::string& PackagePath();
    /// The location (see InputFile) of a file in the package.
    static std::string PackageFile(std::string_view name);
    /// The location of the files that ship as they are: a "jar:file://" address on Android.
    static std::string StreamingFolder();
    static std::string PersistentFolder();
    static std::string CacheFolder();
};

}  // namespace vantor
