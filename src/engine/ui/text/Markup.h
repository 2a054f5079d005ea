#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace vantor {

struct TextStyle {
    std::optional<Color> color;  ///< The label's own when missing.
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
    bool isStruck = false;
};

/// A text without its codes, and a style for each of its UTF-16 units.
struct StyledText {
    /// The text as it stands, less carriage returns. Bytes that are not UTF-8 become U+FFFD.
    static StyledText Plain(std::string_view utf8);
    /// "[rrggbb]" or "[rrggbbaa]" begins a colour and "[-]" returns to the one before. "[b]", "[i]", "[u]"
    /// and "[s]" last until "[/b]" and so on. Anything else in brackets is text.
    static StyledText FromMarkup(std::string_view utf8);

    std::u16string text;
    std::vector<TextStyle> styles;
};

}  // namespace vantor
