#pragma once

#include <memory>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/math/Vector.h"

namespace vantor {

class FontFace;

/// One glyph of a shaped text. Lengths are fractions of the font size.
struct ShapedGlyph {
    FontFace* face = nullptr;
    unsigned index = 0;
    int cluster = 0;  ///< The first UTF-16 unit of the characters that it belongs to.
    float advance = 0;
    Vector2 offset;
};

/// How a glyph is drawn.
struct GlyphStyle {
    int pixelSize = 0;
    bool isBold = false;
    bool isItalic = false;

    auto operator<=>(const GlyphStyle&) const = default;
};

/// A glyph's coverage, one byte a pixel in rows from the bottom up.
struct GlyphImage {
    int left = 0, bottom = 0;  ///< From the pen.
    int width = 0, height = 0;
    Bytes pixels;
};

/// One typeface of a font file. Main thread only.
class FontFace {
public:
    /// A file that is missing or no font is an Error. `index` picks a face of a collection.
    static std::shared_ptr<FontFace> FromFile(const std::string& path, int index);
    static std::shared_ptr<FontFace> FromBytes(ByteView file, std::string_view name);

    struct Parts;
    explicit FontFace(std::unique_ptr<Parts> parts);
    ~FontFace();

    /// Unique among all faces that the process ever opens.
    int Id() const { return m_id; }
    bool Has(char32_t character) const;
    /// Appends the glyphs of a stretch of `text`, from left to right. `language` is a tag like "zh-Hant".
    void Shape(std::u16string_view text, int begin, int end, const std::string& language,
               std::vector<ShapedGlyph>& glyphs);
    /// Empty for a glyph without ink.
    GlyphImage Draw(unsigned index, GlyphStyle style);

private:
    std::unique_ptr<Parts> m_parts;
    int m_id;
};

}  // namespace vantor
