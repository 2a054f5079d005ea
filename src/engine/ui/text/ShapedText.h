#pragma once

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Markup.h"

namespace vantor {

class Font;

/// A stretch of a text that stands on one line, less the blanks where it was broken.
struct TextLine {
    int begin = 0, end = 0;  ///< UTF-16 units.
    float width = 0;
    bool isWrapped = false;   ///< It ends because it is full, not at a line feed or the text's end.
    bool splitsWord = false;  ///< It ends where no break is allowed, because a word is wider than the line.
};

/// A text turned into glyphs, with the places where its lines may break. Lengths are fractions of the
/// font size, so one shaping serves every size. Main thread only.
class ShapedText {
public:
    ShapedText() = default;
    ShapedText(StyledText styled, const Font& font);

    const std::u16string& Text() const { return m_styled.text; }
    const TextStyle& StyleAt(int unit) const { return m_styled.styles[unit]; }
    std::span<const ShapedGlyph> GlyphsOf(const TextLine& line) const;
    float WidthBetween(int begin, int end) const { return m_penAt[end] - m_penAt[begin]; }

    /// Breaks it into lines of at most `width`. There is always one, and each takes at least a character.
    std::vector<TextLine> Wrap(float width) const;

private:
    enum class Break : std::uint8_t { Never, IfForced, Allowed };

    void ShapeRuns(const Font& font);
    void Measure();
    void FindBreaks();
    TextLine LineFrom(int begin, int paragraphEnd, float width, int& next) const;

    StyledText m_styled;
    std::vector<ShapedGlyph> m_glyphs;
    std::vector<std::shared_ptr<FontFace>> m_faces;  ///< Keeps those of the glyphs, should the font go.
    std::vector<float> m_penAt{0};                   ///< Before each unit, and after the last.
    std::vector<Break> m_breakAt;
};

}  // namespace vantor
