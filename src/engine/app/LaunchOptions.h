#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantor {

enum class DeviceProfile { Desktop, Android, Ios };

/// How the app is to run; the client's command line fills it.
struct LaunchOptions {
    /// None after --help, which it prints. A bad command line is a UsageError.
    static std::optional<LaunchOptions> Parse(int argumentCount, const char* const* arguments);

    std::string appPackage;  ///< A folder, or a ZIP on the Android device.
    std::string dataFolder;
    DeviceProfile device = DeviceProfile::Desktop;
    bool isEditor = false;
    std::vector<std::string> settings;  ///< Each as KEY=VALUE.
    std::string scene;                  ///< Empty for the first of the setting "scenes".
    int width = 1280;
    int height = 720;
    std::optional<int> framesPerSecond;  ///< 0 is uncapped. When given, the app cannot change it.
    int frameLimit = 0;                  ///< 0 is none.
    bool isHeadless = false;
    bool draws = true;
    std::string inputFile;
    std::string screenshotFile;
};

}  // namespace vantor
