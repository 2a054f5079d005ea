/*
 * Reads and clears the captured lines under the mutex that the listener takes too, so other
 * threads may log meanwhile.
 */
#include "support/core/LogCapture.h"

#include <algorithm>

// A line counts once however often it holds the text, and an empty text matches every line.
int LogCapture::Count(std::string_view text) const {
    return std::ranges::count_if(Lines(),
                                 [&](const std::string& line) { return line.find(text) != line.npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

std::vector<std::string> LogCapture::Select(vantor::LogLevel least) const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> lines;
    for (const auto& [level, line] : m_lines) {
        // Every start of the script announces this at error level, with nothing wrong.
        if (line == "setting up the interpreter's protocol-buffers support") continue;
        if (level >= least) lines.push_back(line);
    }
    return lines;
}
