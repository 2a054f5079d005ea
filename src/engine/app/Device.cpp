/*
 * Answers questions about the device from the launch options, the settings and the host system,
 * and opens addresses in a browser. The platform follows the chosen device profile, while memory
 * and, without a setting, the language come from the machine itself. The unique id lies in the
 * persistent folder, so the launch options must be in place before it is first asked for.
 */
#include "engine/app/Device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <system_error>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

const Setting<Reachability> kNetwork("device.network", Reachability::LocalNetwork);
const Setting<std::string> kBrowser("device.browser", "xdg-open");
const Setting<std::string> kLanguage("device.language");

std::string_view LanguageOfLocale(std::string_view locale) {
    // The first match wins, so longer beginnings must stand before shorter ones: "zh_CN.UTF-8" is
    // ChineseSimplified, "zh_TW" falls to "zh_" and is ChineseTraditional, and a bare "zh" is
    // Chinese. The other languages need their underscore, so a bare "de" is Unknown.
    constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {{"zh_CN", "ChineseSimplified"},
                                                                            {"zh_SG", "ChineseSimplified"},
                                                                            {"zh_", "ChineseTraditional"},
                                                                            {"zh", "Chinese"},
                                                                            {"de_", "German"},
                                                                            {"en_", "English"},
                                                                            {"es_", "Spanish"},
                                                                            {"fr_", "French"},
                                                                            {"id_", "Indonesian"},
                                                                            {"it_", "Italian"},
                                                                            {"ja_", "Japanese"},
                                                                            {"ko_", "Korean"},
                                                                            {"pt_", "Portuguese"},
                                                                            {"ru_", "Russian"},
                                                                            {"th_", "Thai"},
                                                                            {"vi_", "Vietnamese"},
                                                                            {"C", "English"},
                                                                            {"POSIX", "English"}};
    for (const auto& [beginning, language] : kLanguages) {
        if (locale.starts_with(beginning)) return language;
    }
    return "Unknown";
}

std::string LoadOrMakeId() {
    const std::string path = App::PersistentFolder() + "/device.id";
    // The length is the only test of a kept id; a file of another size is replaced by a new one.
    if (files::SizeOf(path) == 32) return files::ReadText(path);

    std::random_device random;
    // Each of the four 32-bit numbers is padded to 8 digits. Without the padding a small number
    // would shorten the id, and the length test above would reject it at the next start.
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    // When the file cannot be written, the id still serves until the process ends, as UniqueId
    // holds it in a static.
    Guarded("cannot keep the device's id", [&] { files::Replace(path, id); });
    return id;
}

/// Beginning with a scheme, it can be taken neither for an option nor for a local path.
bool IsAddress(std::string_view url) {
    // Without a colon this is the whole text, which the comparison of the sizes below then
    // refuses.
    const std::string scheme = text::ToLower(url.substr(0, url.find(':')));
    // More than one letter is asked for, so that "c:/x" does not pass as an address. Digits, "+",
    // "-" and "." sort below 'a', so none of them can come first, which also refuses "--new:x".
    return scheme.size() > 1 && scheme.size() < url.size() && scheme != "file" && scheme[0] >= 'a' &&
           scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == scheme.npos;
}

}  // namespace

Platform Device::CurrentPlatform() {
    switch (App::Options().device) {
        case DeviceProfile::Android: return Platform::Android;
        case DeviceProfile::Ios: return Platform::IPhone;
        // The desktop profile reports Windows whatever the host is, and isEditor counts only here.
        default: return App::Options().isEditor ? Platform::WindowsEditor : Platform::WindowsPlayer;
    }
}

std::string Device::UniqueId() {
    static const std::string id = LoadOrMakeId();
    return id;
}

int Device::SystemMemoryMegabytes() {
    // The product is formed as a long and narrowed only after the shift, since the bytes would not
    // fit an int: 4194304 pages of 4096 bytes give 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

Reachability Device::NetworkReachability() {
    return *kNetwork;
}

std::string Device::SystemLanguage() {
    if (!kLanguage->empty()) return *kLanguage;
    // This is the order in which POSIX ranks them. A variable that is set but empty is passed
    // over, and the first with a text decides, even if its language is Unknown.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return std::string(LanguageOfLocale(locale));
    }
    return "English";
}

void Device::OpenUrl(const std::string& url) {
    if (!IsAddress(url)) throw Error("\"{}\" is not an address to open", url);
    const char* const arguments[] = {kBrowser->c_str(), url.c_str(), nullptr};
    pid_t child = 0;
    // posix_spawnp gives its error as the result, not in errno, and looks the program up in PATH.
    // Success means only that the program was started; how it ends is not reported.
    if (const int code =
            posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ)) {
        throw Error("cannot start {}: {}", *kBrowser, std::generic_category().message(code));
    }
    // A browser may stay for hours, so it is reaped neither here nor on the pool.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

VANTOR_ENUM(Platform, WindowsEditor, WindowsPlayer, MacEditor, MacPlayer, Android, IPhone, Web);
VANTOR_ENUM(Reachability, None, Carrier, LocalNetwork);
VANTOR_TYPE(Device, [](Type<Device>& type) {
    VANTOR_GETTERS(type, CurrentPlatform, UniqueId, SystemMemoryMegabytes, NetworkReachability,
                   SystemLanguage);
    VANTOR_MEMBERS(type, OpenUrl);
});

}  // namespace vantor
