/*
 * Runs the app from its launch options to its exit code: 0 when parsing yields no options, 2 for a
 * usage error, 1 for another std::exception, otherwise whatever Run returns.
 */
#include <cstdio>

#include "engine/app/App.h"
#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"
#include "engine/io/Files.h"
#include "host/EnvUtils.h"

using vantor::App;

int main(int argumentCount, char** arguments) {
    try {
        auto options = vantor::LaunchOptions::Parse(argumentCount, arguments);
        if (!options) return 0;
        options->isEditor = EnvUtils::IsVantor_Editor();

        App::Start(*options);
        // Created after Start has returned, so Stop also runs when Run throws.
        const vantor::ScopeExit stopping(App::Stop);
        return App::Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", vantor::files::NameOf(arguments[0]), error.what());
        return dynamic_cast<const vantor::UsageError*>(&error) ? 2 : 1;
    }
}
