#pragma once

#include "engine/ui/text/Font.h"
#include "engine/ui/text/ShapedText.h"
#include "engine/ui/widgets/Widget.h"

namespace vantor {

/// Automatic follows the pivot.
enum class TextAlignment { Automatic, Left, Center, Right, Justified };

/// What gives way when the text does not fit: its size, its last lines, the label's width and height,
/// or its height alone. The label's new size holds as soon as the change is made.
enum class TextOverflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

/// A widget that shows text. The text's block lies in the rectangle where the pivot does.
class Label : public Widget {
public:
    static constexpr int kLargestFontSize = 512;

    static void Describe(Type<Label>& type);

    /// Asked once by each label that wakes with a text id. Without an answer the label keeps its text.
    static inline Callback<std::optional<std::string>(int)> textById;

    int mTextID = -1;  ///< Below 1 it means none.

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { Reshape(Change(m_text, std::move(text))); }
    /// Whether codes such as "[ff0000]" are markup (see StyledText).
    bool SupportEncoding() const { return m_supportsEncoding; }
    void SetSupportEncoding(bool isOn) { Reshape(Change(m_supportsEncoding, isOn)); }
    /// The default font when empty.
    Ref<Font> GetFont() const { return m_font; }
    void SetFont(Ref<Font> font) { Reshape(Change(m_font, font)); }

    /// The height of one line, in interface units.
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size) { Rewrap(Change(m_fontSize, std::clamp(size, 1, kLargestFontSize))); }
    /// Added to the usual distance of lines, which is 1.25 times the font size.
    int LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(int spacing) { Rewrap(Change(m_lineSpacing, spacing)); }
    /// 0 is no limit.
    int MaxLines() const { return m_maxLines; }
    void SetMaxLines(int count) { Rewrap(Change(m_maxLines, std::max(count, 0))); }
    TextAlignment GetAlignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment) { Change(m_alignment, alignment); }
    TextOverflow OverflowMethod() const { return m_overflow; }
    void SetOverflowMethod(TextOverflow overflow) { Rewrap(Change(m_overflow, overflow)); }
    void SetSize(int width, int height) override;

    /// The size that the text is drawn at, and the room that it takes.
    int PrintedFontSize() { return Wrapped().fontSize; }
    Vector2 PrintedSize() { return Wrapped().size; }
    /// The lines that are shown, without markup.
    std::vector<std::string> PrintedLines();
    /// How wide a plain text would be on one line of this label.
    float WidthOf(std::string_view text) const;

    /// Shows a caret before a UTF-16 unit of the text; -1 hides it.
    void SetCaret(int unit) { Change(m_caret, unit); }

    Ref<Texture> MainTexture() const override;

protected:
    void OnWake() override;
    void Fill(std::vector<Quad>& quads) override;
    bool IsText() const override { return true; }

private:
    struct Block {
        std::vector<TextLine> lines;
        int fontSize = 0;
        Vector2 size;
    };

    void Reshape(bool isNeeded);
    void Rewrap(bool isNeeded);
    const Font& FontInUse() const { return m_font ? *m_font : *Font::Default(); }
    const Block& Wrapped();
    Block WrapAt(int fontSize) const;
    Block ShrunkToFit() const;
    void Measure(Block& block) const;
    float LinePitch(int fontSize) const;
    size_t LinesThatFit(int fontSize) const;
    void FillLine(const TextLine& line, Vector2 pen, float density, std::vector<Quad>& quads);

    std::string m_text;
    Ref<Font> m_font;
    int m_fontSize = 24;
    int m_lineSpacing = 0;
    int m_maxLines = 0;
    int m_caret = -1;
    TextAlignment m_alignment = TextAlignment::Automatic;
    TextOverflow m_overflow = TextOverflow::ShrinkContent;
    bool m_supportsEncoding = true;

    std::optional<ShapedText> m_shaped;
    std::optional<Block> m_block;
};

}  // namespace vantor
