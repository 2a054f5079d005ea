/*
 * Shapes, wraps and draws text, with two cached stages: m_shaped holds the shaped text and m_block
 * the lines wrapped from it. Setters drop the stages that they make stale, through Reshape for
 * both or Rewrap for the block alone, and Wrapped rebuilds on demand. Shaped widths are in font
 * sizes, so one shaping serves every size that is tried. In the two resizing modes a change also
 * sets the widget's size at once. Fill places the block by pivot and alignment, and FillLine emits
 * the quads.
 */
#include "engine/ui/widgets/Label.h"

#include <unicode/unistr.h>

#include <limits>

#include "engine/meta/Type.h"
#include "engine/ui/layout/InterfaceRoot.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace vantor {
namespace {

// In font sizes.
constexpr float kLinePitch = 1.25f;
// A line's box reaches this far above its baseline and the rest, 0.14, below it.
constexpr float kAscent = 0.86f;
constexpr float kUnderlineHeight = -0.14f;
constexpr float kStrikeHeight = 0.28f;
constexpr float kStrokeWidth = 0.06f;

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

/// A justified line is widened at its blanks, or between all characters when it has none.
class Justifier {
public:
    Justifier(const ShapedText& shaped, const TextLine& line, float room)
        : m_text(shaped.Text()), m_glyphs(shaped.GlyphsOf(line)) {
        // This must be known before gaps are counted, because IsGapAfter reads it.
        m_hasBlanks = std::ranges::any_of(m_glyphs, [&](const ShapedGlyph& glyph) { return IsBlank(glyph); });
        int gaps = 0;
        for (size_t i = 0; i < m_glyphs.size(); ++i) gaps += IsGapAfter(i);
        // Room of 12 over three gaps adds 4 after each; a line without gaps is left as it is.
        m_extra = gaps > 0 ? room / gaps : 0;
    }

    float ExtraAfter(size_t glyph) const { return IsGapAfter(glyph) ? m_extra : 0; }

private:
    bool IsBlank(const ShapedGlyph& glyph) const { return m_text[glyph.cluster] == u' '; }
    bool IsGapAfter(size_t i) const {
        // Nothing is added after the last glyph, nor between glyphs of one cluster, which have to
        // stay together.
        if (i + 1 == m_glyphs.size() || m_glyphs[i + 1].cluster == m_glyphs[i].cluster) return false;
        return !m_hasBlanks || IsBlank(m_glyphs[i]);
    }

    const std::u16string& m_text;
    std::span<const ShapedGlyph> m_glyphs;
    bool m_hasBlanks = false;
    float m_extra = 0;
};

}  // namespace

void Label::OnWake() {
    Widget::OnWake();
    if (mTextID < 1) return;
    if (auto text = textById(mTextID)) SetText(std::move(*text));
}

void Label::SetSize(int width, int height) {
    if (width == Width() && height == Height()) return;
    m_block.reset();
    // A label that sizes itself goes straight to that size, so that it reports one change at most.
    if (m_overflow == TextOverflow::ResizeFreely) return Rewrap(true);
    if (m_overflow == TextOverflow::ResizeHeight) {
        // Called for its effect: it makes sure that m_shaped and m_block exist. The lines are then
        // wrapped again for the requested width, because Width() still gives the old one.
        Wrapped();
        m_block->lines = m_shaped->Wrap(static_cast<float>(width) / m_fontSize);
        Measure(*m_block);
        height = static_cast<int>(std::ceil(m_block->size.y));
    }
    Widget::SetSize(width, height);
}

// Text, markup and font alter the glyphs themselves, so the shaped text has to go as well as the
// block.
void Label::Reshape(bool isNeeded) {
    if (isNeeded) m_shaped.reset();
    Rewrap(isNeeded);
}

void Label::Rewrap(bool isNeeded) {
    if (!isNeeded) return;
    m_block.reset();
    // The other modes keep the widget's size, so their wrapping can wait until somebody asks for
    // it.
    if (m_overflow != TextOverflow::ResizeFreely && m_overflow != TextOverflow::ResizeHeight) return;
    const Vector2 size = Wrapped().size;
    // Goes to the base method, since Label::SetSize would lead back here when the label sizes
    // itself freely.
    Widget::SetSize(m_overflow == TextOverflow::ResizeFreely ? static_cast<int>(std::ceil(size.x)) : Width(),
                    static_cast<int>(std::ceil(size.y)));
}

// The reference holds only until the next change that drops the block. Shaping comes first,
// because wrapping reads m_shaped.
const Label::Block& Label::Wrapped() {
    if (!m_shaped) {
        m_shaped.emplace(m_supportsEncoding ? StyledText::FromMarkup(m_text) : StyledText::Plain(m_text),
                         FontInUse());
    }
    if (!m_block) {
        m_block = m_overflow == TextOverflow::ShrinkContent ? ShrunkToFit() : WrapAt(m_fontSize);
        Measure(*m_block);
    }
    return *m_block;
}

Label::Block Label::WrapAt(int fontSize) const {
    const float width = m_overflow == TextOverflow::ResizeFreely ? kNoLimit : Width();
    // Wrapping works in font sizes: a width of 240 at size 24 is a limit of 10.
    return {m_shaped->Wrap(width / fontSize), fontSize};
}

Label::Block Label::ShrunkToFit() const {
    // A word is split only when keeping it whole would halve the text.
    for (int fontSize = m_fontSize;; --fontSize) {
        Block block = WrapAt(fontSize);
        const auto overflows = [&](const TextLine& line) {
            // From size 24, a split word is refused down to 13, as 26 > 24, and accepted at 12.
            // The width has one unit of tolerance.
            return (line.splitsWord && fontSize * 2 > m_fontSize) || line.width * fontSize > Width() + 1;
        };
        // The height is tested by itself because LinesThatFit grants one line even when that line
        // is too tall.
        const bool fits = fontSize <= Height() && block.lines.size() <= LinesThatFit(fontSize) &&
                          std::ranges::none_of(block.lines, overflows);
        // Size 1 is taken whether it fits or not, which ends the loop.
        if (fits || fontSize == 1) return block;
    }
}

// Cuts the lines that have no room, then sizes the rest. It needs at least one line to begin with;
// the cut leaves one, as LinesThatFit is never 0.
void Label::Measure(Block& block) const {
    block.lines.resize(std::min(block.lines.size(), LinesThatFit(block.fontSize)));
    const float widest = std::ranges::max(block.lines, {}, &TextLine::width).width;
    // Three lines at size 24 with no extra spacing take 24 + 2 * 30 = 84.
    const float height = block.fontSize + (block.lines.size() - 1) * LinePitch(block.fontSize);
    block.size = {widest * block.fontSize, m_shaped->Text().empty() ? 0 : height};
}

float Label::LinePitch(int fontSize) const {
    // At least 1, so that negative spacing cannot stop or reverse the lines and LinesThatFit can
    // divide by it.
    return std::max(std::round(fontSize * kLinePitch) + m_lineSpacing, 1.0f);
}

size_t Label::LinesThatFit(int fontSize) const {
    const size_t allowed = m_maxLines > 0 ? m_maxLines : std::numeric_limits<size_t>::max();
    // Here the height follows from the text, so it must not limit the text in turn.
    if (m_overflow == TextOverflow::ResizeFreely || m_overflow == TextOverflow::ResizeHeight) return allowed;
    // The first line needs only its font size and each further one a whole pitch: height 100 at
    // size 24 leaves 76, which holds two more at a pitch of 30, so three fit.
    return std::min(allowed, 1 + static_cast<size_t>(std::max(Height() - fontSize, 0) / LinePitch(fontSize)));
}

std::vector<std::string> Label::PrintedLines() {
    std::vector<std::string> lines;
    for (const TextLine& line : Wrapped().lines) {
        icu::UnicodeString(m_shaped->Text().data() + line.begin, line.end - line.begin)
            .toUTF8String(lines.emplace_back());
    }
    return lines;
}

float Label::WidthOf(std::string_view text) const {
    const ShapedText shaped(StyledText::Plain(text), FontInUse());
    // Measured at the set font size, even while the label prints smaller.
    return shaped.WidthBetween(0, static_cast<int>(shaped.Text().size())) * m_fontSize;
}

Ref<Texture> Label::MainTexture() const {
    return GlyphAtlas::Instance().GetTexture();
}

void Label::Fill(std::vector<Quad>& quads) {
    const Block& block = Wrapped();
    const Rect rect = LocalRect();
    const Vector2 pivot = PlaceOf(GetPivot());
    // Justified text falls through to 0, so lines that are not widened start at the left.
    const float across = m_alignment == TextAlignment::Automatic ? pivot.x
                         : m_alignment == TextAlignment::Center  ? 0.5f
                         : m_alignment == TextAlignment::Right   ? 1
                                                             : 0;
    const float density = InterfaceRoot::PixelsPerUnit(Owner());
    // An empty text has height 0, but a caret still needs the place of one line.
    const float height = std::max<float>(block.size.y, block.fontSize);

    // In a height of 100 with the pivot in the middle, a block of 84 spans 8 to 92 above the
    // bottom edge, and at size 24 the first baseline lies 20.64 below its top.
    float baseline = rect.y + (rect.height - height) * pivot.y + height - kAscent * block.fontSize;
    for (const TextLine& line : block.lines) {
        FillLine(line, {rect.x + (rect.width - line.width * block.fontSize) * across, baseline}, density, quads);
        baseline -= LinePitch(block.fontSize);
    }
}

void Label::FillLine(const TextLine& line, Vector2 pen, float density, std::vector<Quad>& quads) {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    const float size = m_block->fontSize;
    const int pixelSize = std::clamp<int>(std::lround(size * density), 1, kLargestFontSize);
    // Glyphs are drawn at the screen's resolution and on its pixels, unless that size had to be limited.
    const float unit = std::abs(size * density - pixelSize) <= 0.5f ? 1 / density : size / pixelSize;
    const auto snapped = [&](float value) { return std::round(value * density) / density; };
    const auto stroke = [&](Rect place, Color color) { quads.push_back({place, atlas.SolidUv(), color}); };
    const float thickness = std::max(snapped(size * kStrokeWidth), 1 / density);
    const Color ownColor = GetColor().WithAlpha(1);

    // Outside the glyph loop, so that a line without glyphs can show the caret too. A hidden caret
    // of -1 lies before every line.
    if (m_caret >= line.begin && m_caret <= line.end) {
        const float x = pen.x + m_shaped->WidthBetween(line.begin, m_caret) * size;
        stroke({snapped(x), pen.y + (kAscent - 1) * size, thickness, size}, ownColor);
    }

    // Only lines that were broken by wrapping are widened; a paragraph's last line keeps its
    // natural width.
    const bool isJustified = m_alignment == TextAlignment::Justified && line.isWrapped;
    const Justifier justifier(*m_shaped, line, isJustified ? Width() - line.width * size : 0);
    const std::span<const ShapedGlyph> glyphs = m_shaped->GlyphsOf(line);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const ShapedGlyph& glyph = glyphs[i];
        const TextStyle& style = m_shaped->StyleAt(glyph.cluster);
        const Color color = style.color.value_or(ownColor);
        const auto [box, uv] = atlas.Find(*glyph.face, glyph.index, {pixelSize, style.isBold, style.isItalic});
        // A glyph without a picture, such as a blank, adds no quad but still moves the pen and
        // carries its rules.
        if (box.width > 0) {
            const Vector2 at = pen + glyph.offset * size;
            const Rect place{snapped(at.x) + box.x * unit, snapped(at.y) + box.y * unit, box.width * unit,
                             box.height * unit};
            quads.push_back({place, uv, color});
        }

        const float advance = glyph.advance * size + justifier.ExtraAfter(i);
        const auto rule = [&](float height) {
            // Each glyph draws its own piece, as wide as its advance with any justified gap, so
            // neighbouring pieces meet in one line.
            stroke({pen.x, snapped(pen.y + height * size), advance, thickness}, color);
        };
        if (style.isUnderlined) rule(kUnderlineHeight);
        if (style.isStruck) rule(kStrikeHeight);
        pen.x += advance;
    }
}

void Label::Describe(Type<Label>& type) {
    type.Base<Widget>();
    VANTOR_MEMBERS(type, mTextID, PrintedLines, WidthOf);
    type.StoredProperty("Font", &Label::GetFont, &Label::SetFont);
    type.StoredProperty("Alignment", &Label::GetAlignment, &Label::SetAlignment);
    // The overflow method comes last, so that a label that is loaded sizes itself only once.
    VANTOR_STORED_PROPERTIES(type, Text, SupportEncoding, FontSize, LineSpacing, MaxLines, OverflowMethod);
    VANTOR_GETTERS(type, PrintedFontSize, PrintedSize);
}

VANTOR_TYPE(Label);
VANTOR_ENUM(TextAlignment, Automatic, Left, Center, Right, Justified);
VANTOR_ENUM(TextOverflow, ShrinkContent, ClampContent, ResizeFreely, ResizeHeight);

}  // namespace vantor
