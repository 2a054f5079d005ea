#pragma once

#include <utility>

#include "engine/base/Text.h"

// For reading the engine's line-based files. What is malformed is a FormatError.
namespace vantor {

/// Hands out the words of one line, which blanks and tabs separate.
class Words {
public:
    explicit Words(std::string_view line) : m_rest(line) {}

    std::string_view Next() {
        if (IsAtEnd()) throw FormatError("the line ends too early");
        m_rest.remove_prefix(m_rest.find_first_not_of(" \t"));
        const std::string_view word = m_rest.substr(0, m_rest.find_first_of(" \t"));
        m_rest.remove_prefix(std::min(word.size() + 1, m_rest.size()));
        return word;
    }
    template <class T>
    T NextAs() {
        return text::Parse<T>(Next());
    }
    /// All that follows the blank after the last word.
    std::string_view Rest() { return std::exchange(m_rest, {}); }

    bool IsAtEnd() const { return text::Trim(m_rest).empty(); }
    void ExpectEnd() const {
        if (!IsAtEnd()) throw FormatError("\"{}\" is too much on the line", text::Trim(m_rest));
    }

private:
    std::string_view m_rest;
};

inline bool IsBlankOrComment(std::string_view line) {
    return text::Trim(line).empty() || text::Trim(line).starts_with('#');
}

/// Calls `read` with each line and its number. A FormatError from it gains "file:number: ".
template <class Reader>
void ForEachLine(std::string_view content, std::string_view file, Reader read) {
    int number = 0;
    for (std::string_view line : text::Split(content, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        try {
            read(line, ++number);
        } catch (const FormatError& error) {
            throw FormatError("{}:{}: {}", file, number, error.what());
        }
    }
}

}  // namespace vantor
