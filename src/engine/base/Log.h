#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace vantor {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Lines go to standard error and to the listeners. Any thread may write.
class Log {
public:
    /// Hears every line for as long as it lives, on the thread that wrote the line.
    class Listener {
    public:
        explicit Listener(std::function<void(LogLevel, std::string_view)> onLine);
        ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;

    private:
        friend class Log;
        std::function<void(LogLevel, std::string_view)> m_onLine;
    };

    static void Write(LogLevel level, std::string_view line);

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first,
                     const Rest&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    /// Logs the exception being handled as "<where>: <what>". Only for use inside a catch block.
    static void Caught(std::string_view where);

    /// Lets `handler` hear the lines of Caught: the errors that nothing handled. Any thread may call it.
    static void SetCaughtHandler(void (*handler)(std::string_view line));

    /// Keeps lines below `level` off standard error. The listeners still hear them.
    static void SetConsoleLevel(LogLevel level);
};

/// Runs `work`. An exception ends it and is logged under `where`; the result is then false.
template <class Work>
bool Guarded(std::string_view where, Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        Log::Caught(where);
        return false;
    }
}

}  // namespace vantor
