/*
 * Turns the client's command line into LaunchOptions with CLI11. Most options are bound straight
 * to their fields, which keep their defaults when an option is not given. The device and the size
 * are first read as text and converted once the parse has succeeded.
 */
#include "engine/app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "engine/base/Text.h"

namespace vantor {
namespace {

void ReadSize(std::string_view size, LaunchOptions& options) {
    const auto sides = text::Split(size, 'x');
    const auto side = [&](size_t index) {
        // A wrong number of parts becomes 0 and so fails the same range test as a bad number:
        // "1280x720x2" has three parts and is refused.
        const int pixels = sides.size() == 2 ? text::TryParse<int>(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > 16384)
            throw UsageError("--size: \"{}\" is not a size such as 1280x720", size);
        return pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(int argumentCount, const char* const* arguments) {
    // Serves both the check of --device and the conversion after the parse. The default "desktop"
    // must be one of its keys, or at() would throw when the option is absent.
    const std::map<std::string, DeviceProfile> devices = {{"desktop", DeviceProfile::Desktop},
                                                          {"android", DeviceProfile::Android},
                                                          {"ios", DeviceProfile::Ios}};
    // The empty description keeps the range out of the help text.
    const CLI::Validator count = CLI::Range(0, std::numeric_limits<int>::max()).description("");

    LaunchOptions options;
    std::string device = "desktop";
    std::string size = "1280x720";
    CLI::App line("The Orvalen client");
    line.add_option("--app", options.appPackage, "The app package: a folder, or a ZIP on the Android device")
        ->required()
        ->type_name("PATH");
    line.add_option("--data", options.dataFolder,
                    "The persistent data folder is DIR/files, the cache DIR/cache")
        ->required()
        ->type_name("DIR");
    line.add_option("--device", device, "The platform that the engine reports; desktop by default")
        ->check(CLI::IsMember(devices))
        ->type_name("NAME");
    // Each --set takes one value and may be repeated. Without allow_extra_args(false), a vector
    // option would also swallow the plain words after its value.
    line.add_option("--set", options.settings, "Overrides a setting of the app package's settings.json")
        ->allow_extra_args(false)
        ->type_name("KEY=VALUE");
    line.add_option("--scene", options.scene, "The scene to start with")->type_name("NAME");
    line.add_option("--size", size, "The screen's size in pixels; 1280x720 by default")->type_name("WxH");
    line.add_option("--fps", options.framesPerSecond, "Frames per second; 0 is uncapped")
        ->check(count)
        ->type_name("N");
    line.add_option("--frames", options.frameLimit, "Quit after this many frames")
        ->check(count)
        ->type_name("N");
    line.add_flag("--headless", options.isHeadless, "Draw without a display");
    auto* noDraw = line.add_flag_callback(
        "--no-draw", [&] { options.draws = false; }, "Don't draw at all");
    line.add_option("--input", options.inputFile, "Replay recorded touches and keys")->type_name("FILE");
    // Together with --no-draw this is a parse error, as there would be no frame to save.
    line.add_option("--screenshot", options.screenshotFile, "Save the last frame as PNG")
        ->excludes(noDraw)
        ->type_name("FILE");

    try {
        line.parse(argumentCount, arguments);
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so it must be caught first; otherwise --help would end
        // as a UsageError. exit() prints the help.
        line.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    options.device = devices.at(device);
    ReadSize(size, options);
    return options;
}

}  // namespace vantor
