/*
 * Shapes a styled text once and then breaks it into lines for a given width. The constructor
 * splits the text into runs by face and script, sums the advances into pen positions, and marks
 * where lines may break; the last two steps read the glyphs of the first. Wrap works from those
 * tables alone, without shaping again, and GlyphsOf finds the glyphs of a line it returned.
 */
#include "engine/ui/text/ShapedText.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <numeric>

#include "engine/base/Error.h"
#include "engine/ui/text/Font.h"

namespace vantor {
namespace {

/// Forgives the rounding of a width that was measured from the same text.
constexpr float kSlack = 1e-3f;

UBreakIterator* LineBreaker() {
    static UBreakIterator* const breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* opened = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
        if (U_FAILURE(status)) throw Error("cannot load the rules for line breaks: {}", u_errorName(status));
        return opened;
    }();
    return breaker;
}

/// A mark or a joiner is shaped together with the character before it.
bool ClingsToPrevious(UChar32 character) {
    return (U_GET_GC_MASK(character) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
}

/// USCRIPT_COMMON for what belongs to any script.
UScriptCode ScriptOf(UChar32 character) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(character, &status);
    // Inherited characters take the script of their surroundings, so they must not start a new
    // run.
    return script == USCRIPT_INHERITED ? USCRIPT_COMMON : script;
}

}  // namespace

ShapedText::ShapedText(StyledText styled, const Font& font) : m_styled(std::move(styled)) {
    ShapeRuns(font);
    Measure();
    FindBreaks();
}

void ShapedText::ShapeRuns(const Font& font) {
    const std::u16string& text = Text();
    const int size = static_cast<int>(text.size());
    std::shared_ptr<FontFace> runFace;
    UScriptCode runScript = USCRIPT_COMMON;
    int runBegin = 0;
    const auto endRun = [&](int end) {
        if (runFace) {
            runFace->Shape(text, runBegin, end, font.language, m_glyphs);
            if (std::ranges::find(m_faces, runFace) == m_faces.end()) m_faces.push_back(runFace);
        }
        runBegin = end;
    };

    for (int next = 0; next < size;) {
        const int at = next;
        UChar32 character = 0;
        U16_NEXT(text, next, size, character);
        if (runFace && ClingsToPrevious(character) && runFace->Has(character)) continue;

        // A line feed has no face, so it ends the run and yields no glyph.
        auto face = character == '\n' ? nullptr : font.FaceFor(character);
        const UScriptCode script = ScriptOf(character);
        // In "Hi, мир" the comma and the space are common and stay in the Latin run; the Cyrillic
        // letter at unit 4 starts another, even in the same face.
        const bool isOtherScript =
            script != USCRIPT_COMMON && runScript != USCRIPT_COMMON && script != runScript;
        if (face != runFace || isOtherScript) {
            endRun(at);
            runFace = std::move(face);
            runScript = script;
        } else if (script != USCRIPT_COMMON) {
            runScript = script;
        }
    }
    endRun(size);
}

void ShapedText::Measure() {
    m_penAt.assign(Text().size() + 1, 0);
    // A cluster's whole advance falls on its first unit. Advances of 0.5 at cluster 0 and 0.6 at
    // cluster 2, in three units, sum to 0, 0.5, 0.5, 1.1.
    for (const ShapedGlyph& glyph : m_glyphs) m_penAt[glyph.cluster + 1] += glyph.advance;
    std::partial_sum(m_penAt.begin(), m_penAt.end(), m_penAt.begin());
}

void ShapedText::FindBreaks() {
    m_breakAt.assign(Text().size() + 1, Break::Never);
    // Units inside a cluster stay at Never, so no line splits a surrogate pair or a ligature, even
    // where the break rules would allow it.
    for (const ShapedGlyph& glyph : m_glyphs) m_breakAt[glyph.cluster] = Break::IfForced;

    UBreakIterator* breaker = LineBreaker();
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(breaker, Text().data(), static_cast<int>(Text().size()), &status);
    for (int at = ubrk_next(breaker); at != UBRK_DONE; at = ubrk_next(breaker)) {
        if (m_breakAt[at] == Break::IfForced) m_breakAt[at] = Break::Allowed;
    }
}

std::span<const ShapedGlyph> ShapedText::GlyphsOf(const TextLine& line) const {
    return {std::ranges::lower_bound(m_glyphs, line.begin, {}, &ShapedGlyph::cluster),
            std::ranges::lower_bound(m_glyphs, line.end, {}, &ShapedGlyph::cluster)};
}

std::vector<TextLine> ShapedText::Wrap(float width) const {
    std::vector<TextLine> lines;
    // The inner loop leaves begin at the paragraph's end, and the increment skips the line feed.
    // An empty text gives one empty line, and "a\n" gives two.
    for (int begin = 0; begin <= static_cast<int>(Text().size()); ++begin) {
        const int paragraphEnd = static_cast<int>(std::min(Text().find(u'\n', begin), Text().size()));
        do {
            lines.push_back(LineFrom(begin, paragraphEnd, width + kSlack, begin));
        } while (begin < paragraphEnd);
    }
    return lines;
}

// With units 1 wide and a width of 3, "ab cd" breaks after the blank: next is 3, and the line is
// trimmed to "ab", width 2. "abcd" at width 2 has no allowed break, so next is 2 and splitsWord is
// set.
TextLine ShapedText::LineFrom(int begin, int paragraphEnd, float width, int& next) const {
    const auto withoutBlanks = [&](int end) {
        while (end > begin && Text()[end - 1] == u' ') --end;
        return end;
    };
    int lastFitting = begin;
    int lastAllowed = begin;
    for (int at = begin + 1; at <= paragraphEnd; ++at) {
        const Break kind = at == paragraphEnd ? Break::Allowed : m_breakAt[at];
        if (kind == Break::Never) continue;
        const bool isFirst = lastFitting == begin;
        // The first possible break is accepted at any width, so that each line makes progress.
        // Blanks are not measured and may hang over the edge.
        if (!isFirst && Text()[at - 1] != u' ' && WidthBetween(begin, at) > width) break;
        lastFitting = at;
        if (kind == Break::Allowed) lastAllowed = at;
    }
    next = lastAllowed > begin ? lastAllowed : lastFitting;
    const bool isWrapped = next < paragraphEnd;
    // The last line of a paragraph keeps its trailing blanks if they fit.
    const int end = isWrapped || WidthBetween(begin, next) > width ? withoutBlanks(next) : next;
    return {begin, end, WidthBetween(begin, end), isWrapped, isWrapped && lastAllowed == begin};
}

}  // namespace vantor
