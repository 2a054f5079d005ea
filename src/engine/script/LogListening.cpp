// Lets the script hear the log, as for a console of its own.

#include <optional>

#include "engine/app/FrameLoop.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

/// The line's first row, the rest of it (a stack trace, where there is one), and its level.
using LineHandler = Callback<void(std::string, std::string, LogLevel), "LogLines.Handler">;

struct Listening {
    LineHandler handler;
    std::optional<Log::Listener> listener;
    bool isDelivering = false;
};

/// Lines come from any thread, and are delivered on the main one in the next frame.
void Deliver(LogLevel level, std::string_view line) {
    // What the handler itself logs would otherwise come back to it for ever.
    if (FrameLoop::IsMainThread() && Forever<Listening>().isDelivering) return;
    FrameLoop::Post([level, line = std::string(line)] {
        auto& listening = Forever<Listening>();
        const size_t end = std::min(line.find('\n'), line.size());
        listening.isDelivering = true;
        Guarded("the script's log handler", [&] {
            listening.handler(line.substr(0, end), line.substr(std::min(end + 1, line.size())), level);
        });
        listening.isDelivering = false;
    });
}

void SetHandler(LineHandler handler) {
    auto& listening = Forever<Listening>();
    listening.listener.reset();
    if (handler) listening.listener.emplace(Deliver);
    listening.handler = std::move(handler);
}

struct LogLines {};

}  // namespace

// A class of its own, since Log is open to every thread and this is not.
VANTOR_TYPE(LogLines, [](Type<LogLines>& type) {
    type.Property(
        "Written", +[] { return Forever<Listening>().handler; }, &SetHandler);
});

}  // namespace vantor
