#pragma once

#include "engine/app/Device.h"
#include "host/BuildFlags.h"

/// The build configuration: one predicate per flag of BuildFlags.h, such as IsUseQuillo(). They are
/// fixed per edition whatever the device; only IsPlatform looks at that. Any thread.
class EnvUtils {
public:
#define ORVALEN_FLAG_PREDICATE(name, fallback) \
    static bool name() {                       \
        return LinkedBuildFlags().name;        \
    }
    ORVALEN_BUILD_FLAGS(ORVALEN_FLAG_PREDICATE)
#undef ORVALEN_FLAG_PREDICATE

    static bool IsPlatform(vantor::Platform platform) {
        return vantor::Device::CurrentPlatform() == platform;
    }
    static void ProcessApplicationQuit();

    /// Builds that use the test addresses and write the extra log lines.
    static bool IsDevelopmentOrEditor() {
        return IsDEVELOPMENT_BUILD() || IsVantor_Editor();
    }
    /// Whether start-up runs the package updater rather than the file-list updater.
    static bool TakesPackageRoad() {
        return IsUseQuillo() && (!IsVantor_Editor() || IsEDITOR_CDN_ABMOD());
    }
};
