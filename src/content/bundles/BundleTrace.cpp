/*
 * Compares bundle names with the two named in the settings, which can match only with
 * IsCustomAccout, and writes trace lines at error level, marked with "###D".
 */
#include "content/bundles/BundleTrace.h"

#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "host/EnvUtils.h"

namespace {

const vantor::Setting<std::string> kEveryStep("bundles.trace.every");
const vantor::Setting<std::string> kMainSteps("bundles.trace.main");

}  // namespace

bool BundleTrace::IsCDebugABName(const std::string& bundleName) {
    return EnvUtils::IsCustomAccout() && bundleName == *kEveryStep;
}

bool BundleTrace::IsMainABName(const std::string& bundleName) {
    return EnvUtils::IsCustomAccout() && bundleName == *kMainSteps;
}

void BundleTrace::Write(std::string_view line) {
    vantor::Log::Error("###D {}", line);
}
