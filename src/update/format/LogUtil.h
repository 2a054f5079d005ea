#pragma once

#include "engine/meta/Callback.h"

namespace Quillo {

enum class LogType { Error, Warning, Log, Exception };

/// Relays the lines of the package updater and its tool to one handler; without one they are dropped.
/// The handler is called on the thread that logs, which for the updater is always the main thread.
class LogUtil {
public:
    using Handler = vantor::Callback<void(std::string, LogType)>;

    static void RegisterLogHandler(Handler handler);
    /// Stores its argument just the same: pass none to clear the handler.
    static void UnRegisterLogHandler(Handler handler) { RegisterLogHandler(std::move(handler)); }

    static void Log(std::string_view message) { Relay(message, LogType::Log); }
    static void Warning(std::string_view message) { Relay(message, LogType::Warning); }
    static void Error(std::string_view message) { Relay(message, LogType::Error); }
    static void Exception(const std::exception& error) { Relay(error.what(), LogType::Exception); }

private:
    static void Relay(std::string_view message, LogType type);
};

}  // namespace Quillo
