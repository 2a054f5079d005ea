// The platform SDK's messages into the shell (docs/sdk.md), posted as the Java side posts them and
// delivered in the next frame to the manager object's receivers. The first byte of the input chooses the
// receiver, and the rest is the message's text. The SDK's exit is left out, since it ends the app.

#include "engine/app/FrameLoop.h"
#include "engine/meta/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzWorld.h"
#include "startup/VantorInvoke.h"

using namespace vantor;

namespace {

constexpr std::string_view kManager = "GameManagerObject";

/// The receivers of the description: the methods that take the message's text.
std::vector<std::string> Receivers() {
    std::vector<std::string> names;
    for (const Method& method : TypeOf<VantorInvoke>().methods) {
        if (method.parameterNames == "text" && method.name != "OnSdkExitGameCallBack")
            names.emplace_back(method.name);
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static TestWorld* const world = [] {
        TestWorld* const started = &fuzz::StartedWorld();
        SceneObject::Create(std::string(kManager))->Add<VantorInvoke>();
        started->Step();
        return started;
    }();
    static const std::vector<std::string> receivers = Receivers();
    if (size == 0) return 0;
    const std::string& method = receivers[data[0] % receivers.size()];
    FrameLoop::PostMessage(std::string(kManager), method, std::string(fuzz::Text(data + 1, size - 1)));
    world->Step();
    return 0;
}
