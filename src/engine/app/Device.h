#pragma once

#include <string>

namespace vantor {

enum class Platform { WindowsEditor, WindowsPlayer, MacEditor, MacPlayer, Android, IPhone, Web };

enum class Reachability { None, Carrier, LocalNetwork };

/// What the app knows of the device it runs on, as the chosen device profile reports it.
class Device {
public:
    static Platform CurrentPlatform();
    /// 32 hexadecimal digits, made on the first start and kept in the persistent data folder.
    static std::string UniqueId();
    static int SystemMemoryMegabytes();
    /// The setting "device.network".
    static Reachability NetworkReachability();
    /// A name such as "French" or "ChineseTraditional": the setting "device.language", or else that of
    /// the user's locale.
    static std::string SystemLanguage();

    /// Hands an address to the program of the setting "device.browser", without a shell. What is no
    /// address, or a program that does not start, is an Error.
    static void OpenUrl(const std::string& url);
};

}  // namespace vantor
