/*
 * Turns UTF-8, with or without bracket codes, into UTF-16 text and a parallel list of styles.
 * FromMarkup alternates between codes, which change the running style in Codes, and stretches of
 * text, which Append adds in that style.
 */
#include "engine/ui/text/Markup.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace vantor {
namespace {

// Limits the search for a closing bracket, so a stray "[" does not scan the whole text.
constexpr size_t kLongestCode = std::string_view("[rrggbbaa]").size();

constexpr std::pair<std::string_view, bool TextStyle::*> kSwitches[] = {{"b", &TextStyle::isBold},
                                                                        {"i", &TextStyle::isItalic},
                                                                        {"u", &TextStyle::isUnderlined},
                                                                        {"s", &TextStyle::isStruck}};

void Append(StyledText& styled, std::string_view utf8, const TextStyle& style) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    for (int at = 0, size = static_cast<int>(utf8.size()); at < size;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, at, size, character);
        if (character == '\r') continue;
        if (U_IS_BMP(character)) {
            styled.text += character == '\t' ? u' ' : static_cast<char16_t>(character);
        } else {
            styled.text += {U16_LEAD(character), U16_TRAIL(character)};
        }
    }
    // Only the units just added take the style, which keeps one style per unit; both halves of a
    // surrogate pair get the same.
    styled.styles.resize(styled.text.size(), style);
}

/// The style that the codes so far add up to.
class Codes {
public:
    /// False when it is no code.
    bool Apply(std::string_view code) {
        // In "[ff0000]a[00ff00]b[-]c[-]d", c is red again and d has no colour of its own. A "[-]"
        // with nothing to undo is still consumed.
        if (code == "-") {
            if (!m_colors.empty()) m_colors.pop_back();
            style.color = m_colors.empty() ? std::nullopt : std::optional(m_colors.back());
            return true;
        }
        if (const auto color = Color::FromHex(code)) {
            style.color = m_colors.emplace_back(*color);
            return true;
        }
        const bool isEnd = code.starts_with('/');
        for (const auto& [name, flag] : kSwitches) {
            if (code.substr(isEnd) != name) continue;
            // Switches are flags and do not nest: after "[b][b]", a single "[/b]" ends the bold.
            style.*flag = !isEnd;
            return true;
        }
        return false;
    }

    TextStyle style;

private:
    std::vector<Color> m_colors;
};

}  // namespace

StyledText StyledText::Plain(std::string_view utf8) {
    StyledText styled;
    Append(styled, utf8, {});
    return styled;
}

StyledText StyledText::FromMarkup(std::string_view utf8) {
    StyledText styled;
    Codes codes;
    while (!utf8.empty()) {
        const size_t close = utf8[0] == '[' ? utf8.substr(0, kLongestCode).find(']') : utf8.npos;
        if (close != utf8.npos && codes.Apply(utf8.substr(1, close - 1))) {
            utf8.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1, so a "[" that began no code is taken as text and the loop always
        // advances. "[x]b" comes out whole.
        const std::string_view stretch = utf8.substr(0, utf8.find('[', 1));
        Append(styled, stretch, codes.style);
        utf8.remove_prefix(stretch.size());
    }
    return styled;
}

}  // namespace vantor
