/*
 * Writes each line to a coloured spdlog console and then passes it to the listeners in the order
 * they registered. The shared state is one Sinks that is never destroyed, so static objects may
 * log at any point of their lives. Caught turns the current exception into an error line, and
 * Guarded builds on it.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/base/Forever.h"

namespace vantor {
namespace {

struct Sinks {
    Sinks() { console.set_pattern("%T.%e %^%-7l%$ %v"); }

    spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    // Recursive, because a listener that logs enters Write again on the thread that already holds
    // the lock.
    std::recursive_mutex mutex;
    std::vector<Log::Listener*> listeners;
    bool isNotifying = false;
    std::atomic<void (*)(std::string_view)> caughtHandler = nullptr;
};

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

}  // namespace

Log::Listener::Listener(std::function<void(LogLevel, std::string_view)> onLine)
    : m_onLine(std::move(onLine)) {
    auto& sinks = Forever<Sinks>();
    std::lock_guard lock(sinks.mutex);
    sinks.listeners.push_back(this);
}

Log::Listener::~Listener() {
    auto& sinks = Forever<Sinks>();
    std::lock_guard lock(sinks.mutex);
    std::erase(sinks.listeners, this);
}

void Log::Write(LogLevel level, std::string_view line) {
    auto& sinks = Forever<Sinks>();
    sinks.console.log(ConsoleLevel(level), spdlog::string_view_t(line.data(), line.size()));

    std::lock_guard lock(sinks.mutex);
    // A listener that logs would otherwise hear itself without end.
    if (std::exchange(sinks.isNotifying, true)) return;
    // Goes by index, since a listener may register another one here and so move the vector's
    // storage.
    for (size_t i = 0; i < sinks.listeners.size(); ++i) {
        // If a listener throws, the others still hear the line. The error itself reaches only the
        // console and the caught handler, because isNotifying is still set.
        Guarded("log listener", [&] { sinks.listeners[i]->m_onLine(level, line); });
    }
    sinks.isNotifying = false;
}

void Log::Caught(std::string_view where) {
    std::string line;
    try {
        // Rethrows the current exception to learn its type; with none, this would end the process.
        throw;
    } catch (const std::exception& error) {
        line = fmt::format("{}: {}", where, error.what());
    } catch (...) {
        line = fmt::format("{}: unknown error", where);
    }
    Error(line);
    if (const auto handler = Forever<Sinks>().caughtHandler.load()) handler(line);
}

void Log::SetCaughtHandler(void (*handler)(std::string_view)) {
    Forever<Sinks>().caughtHandler = handler;
}

void Log::SetConsoleLevel(LogLevel level) {
    Forever<Sinks>().console.set_level(ConsoleLevel(level));
}

}  // namespace vantor
