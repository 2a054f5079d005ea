#pragma once

#include <string>

/// The development trace, which follows two bundles through the log in builds with IsCustomAccout.
struct BundleTrace {
    /// The setting "bundles.trace.every": the bundle whose every step is logged.
    static bool IsCDebugABName(const std::string& bundleName);
    /// The setting "bundles.trace.main": the bundle whose main steps are.
    static bool IsMainABName(const std::string& bundleName);

    static void Write(std::string_view line);
};
