#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

/// Keeps the lines that are logged while it lives, but for the script set-up's announcement.
class LogCapture {
public:
    std::vector<std::string> Lines() const { return Select(vantor::LogLevel::Info); }
    std::vector<std::string> Errors() const { return Select(vantor::LogLevel::Error); }
    /// How many lines of any level hold `text`.
    int Count(std::string_view text) const;
    void Clear();

private:
    std::vector<std::string> Select(vantor::LogLevel least) const;

    mutable std::mutex m_mutex;
    std::vector<std::pair<vantor::LogLevel, std::string>> m_lines;
    vantor::Log::Listener m_listener{[this](vantor::LogLevel level, std::string_view line) {
        std::lock_guard lock(m_mutex);
        m_lines.emplace_back(level, line);
    }};
};
