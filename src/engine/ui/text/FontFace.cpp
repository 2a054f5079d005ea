/*
 * Wraps one typeface for two libraries: HarfBuzz turns text into positioned glyphs and FreeType
 * draws them as coverage bitmaps. Both factories hand a blob to Open, which builds the two views
 * of it and a reusable shaping buffer. Glyph indices from Shape are what Draw expects, since both
 * read the same face of the same file.
 */
#include "engine/ui/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/base/Error.h"

namespace vantor {

/// The rasteriser and the shaper read the same bytes, which the blob holds.
struct FontFace::Parts {
    // The blob goes last because the FreeType face reads its memory without a copy. Open can throw
    // halfway, so some members may still be null here.
    ~Parts() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        if (outlines) FT_Done_Face(outlines);
        hb_blob_destroy(file);
    }

    hb_blob_t* file = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
};

namespace {

FT_Library Rasteriser() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw Error("cannot start the font rasteriser");
        return made;
    }();
    return library;
}

std::shared_ptr<FontFace> Open(hb_blob_t* file, int index, std::string_view name) {
    auto parts = std::make_unique<FontFace::Parts>();
    // Ownership passes to the parts before any check, so each throw below releases the blob.
    parts->file = file;
    if (!file) throw Error("cannot read the font {}", name);

    unsigned size = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file, &size));
    if (FT_New_Memory_Face(Rasteriser(), bytes, size, index, &parts->outlines) != 0 ||
        !FT_IS_SCALABLE(parts->outlines)) {
        throw FormatError("{} is not a scalable font", name);
    }
    hb_face_t* face = hb_face_create(file, index);
    parts->shaper = hb_font_create(face);
    // The shaper holds its own reference to the face, so this drops only the local one.
    hb_face_destroy(face);
    parts->buffer = hb_buffer_create();
    return std::make_shared<FontFace>(std::move(parts));
}

}  // namespace

std::shared_ptr<FontFace> FontFace::FromFile(const std::string& path, int index) {
    return Open(hb_blob_create_from_file_or_fail(path.c_str()), index, path);
}

std::shared_ptr<FontFace> FontFace::FromBytes(ByteView file, std::string_view name) {
    // The bytes are duplicated, so the caller's buffer may go once this returns.
    return Open(hb_blob_create(AsText(file).data(), file.size(), HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr),
                0, name);
}

FontFace::FontFace(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {
    static int s_lastId = 0;
    // GlyphAtlas keys its glyphs by this number; an address could be reused by a later face and
    // bring up the wrong glyphs.
    m_id = ++s_lastId;
}

// Defined here because the unique_ptr needs the complete Parts to delete it.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_parts->shaper, character, &glyph);
}

void FontFace::Shape(std::u16string_view text, int begin, int end, const std::string& language,
                     std::vector<ShapedGlyph>& glyphs) {
    hb_buffer_t* buffer = m_parts->buffer;
    hb_buffer_clear_contents(buffer);
    // The whole text is passed with a range, so the shaper sees the neighbouring characters and
    // clusters count from the start of the text.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()),
                        static_cast<int>(text.size()), begin, end - begin);
    // Left to right keeps the clusters ascending, which the binary search in ShapedText::GlyphsOf
    // needs.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Without a language the process's locale would choose the forms.
    hb_buffer_set_language(buffer, hb_language_from_string(language.empty() ? "und" : language.c_str(), -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_parts->shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The shaper's default scale is font units: with 1000 units per em, an advance of 600 becomes
    // 0.6.
    const float unit = 1.0f / m_parts->outlines->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({this,
                          infos[i].codepoint,
                          static_cast<int>(infos[i].cluster),
                          places[i].x_advance * unit,
                          {places[i].x_offset * unit, places[i].y_offset * unit}});
    }
}

GlyphImage FontFace::Draw(unsigned index, GlyphStyle style) {
    const FT_Face face = m_parts->outlines;
    if (FT_Set_Pixel_Sizes(face, 0, style.pixelSize) != 0) return {};
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};

    const FT_GlyphSlot glyph = face->glyph;
    // The strength is in 1/64 pixel, so a size of 24 gives 64, one pixel.
    if (style.isBold) FT_Outline_Embolden(&glyph->outline, style.pixelSize * 64 / 24);
    if (style.isItalic) {
        // In 16.16 fixed point this shifts x by a fifth of y: a point 10 pixels up moves 2 to the
        // right.
        const FT_Matrix slant{0x10000, 0x10000 / 5, 0, 0x10000};
        FT_Outline_Transform(&glyph->outline, &slant);
    }
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0 || !glyph->bitmap.buffer) return {};

    const int width = static_cast<int>(glyph->bitmap.width);
    const int height = static_cast<int>(glyph->bitmap.rows);
    GlyphImage image{glyph->bitmap_left, glyph->bitmap_top - height, width, height};
    // FreeType's rows run from the top down here, so they are copied in reverse, one at a time
    // because the pitch may exceed the width.
    for (int row = height - 1; row >= 0; --row) {
        const std::uint8_t* first = glyph->bitmap.buffer + row * glyph->bitmap.pitch;
        image.pixels.insert(image.pixels.end(), first, first + width);
    }
    return image;
}

}  // namespace vantor
