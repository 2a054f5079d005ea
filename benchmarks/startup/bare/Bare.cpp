// The reference of the start's memory: a program that opens the client's window, in the same way and at
// the same size, draws into it, starts the same managed runtime in the same mode, and does nothing else.

#include <fmt/core.h>
#include <mono/jit/jit.h>
#include <mono/metadata/mono-config.h>

#include <cstdlib>

#include "engine/app/App.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/ScopeExit.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

using namespace vantor;

int main(int argumentCount, char** arguments) {
    // As in the client, a failure ends the program with one line. Were it to escape main, the process would
    // abort, and once the runtime has started, the runtime would leave a crash report where it ran.
    try {
        auto options = LaunchOptions::Parse(argumentCount, arguments);
        if (!options) return 0;
        App::Start(*options);
        const ScopeExit stopping(App::Stop);
        setenv("MONO_THREADS_SUSPEND", "preemptive", true);
        mono_config_parse(nullptr);
        mono_jit_set_aot_mode(MONO_AOT_MODE_LAST);
        mono_jit_init_version("bare", "v4.0.30319");
        // A camera that clears the screen, so that the window and its drawing are as real as the client's.
        SceneObject::Create("Camera")->Add<Camera>();
        for (int frame = 0; frame < 30; ++frame) FrameLoop::Step();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", files::NameOf(arguments[0]), error.what());
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}
