/*
 * Packs glyph bitmaps into one texture and remembers where each went. Find returns a cached glyph
 * or draws it and places it through Reserve, which fills shelves from left to right and stacks
 * them upwards. When a glyph does not fit, the atlas stays full until Clear destroys the texture;
 * the next GetTexture then starts over with empty records.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <utility>

#include "engine/base/Forever.h"

namespace vantor {
namespace {

constexpr int kSolidSide = 4;
/// Keeps a glyph's neighbours out of its filtering.
constexpr int kGap = 1;
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    return Forever<GlyphAtlas>();
}

Ref<Texture> GlyphAtlas::GetTexture() {
    if (m_texture) return m_texture;
    m_texture = Make<Texture>(m_side, m_side, TextureFormat::Alpha);
    m_texture->SetName("Glyphs");
    m_glyphs.clear();
    m_shelves.clear();
    // Being the first reservation, this block lands at the origin, where SolidUv expects it.
    Reserve(kSolidSide, kSolidSide);
    m_texture->SetRegion(0, 0, kSolidSide, kSolidSide, Bytes(kSolidSide * kSolidSide, 0xFF));
    return m_texture;
}

Rect GlyphAtlas::SolidUv() {
    // The centre of the solid block, 2 / 512 at the first side. It depends on m_side, so it
    // changes when the atlas grows.
    const float middle = kSolidSide / 2.0f / m_side;
    return {middle, middle, 0, 0};
}

GlyphAtlas::Glyph GlyphAtlas::Find(FontFace& face, unsigned index, GlyphStyle style) {
    // Comes before the lookup, since making a new texture empties m_glyphs.
    const Ref<Texture> texture = GetTexture();
    const std::tuple key(face.Id(), index, style);
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;
    if (m_isFull) return {};

    const GlyphImage image = face.Draw(index, style);
    // A glyph without ink is cached too, so it is not drawn again and takes no room.
    if (image.pixels.empty()) return m_glyphs[key] = {};
    const std::optional<Rect> place = Reserve(image.width, image.height);
    if (!place) {
        m_isFull = true;
        return {};
    }
    texture->SetRegion(place->x, place->y, image.width, image.height, image.pixels);
    return m_glyphs[key] = {
               {static_cast<float>(image.left), static_cast<float>(image.bottom), place->width,
                place->height},
               {place->x / m_side, place->y / m_side, place->width / m_side, place->height / m_side}};
}

std::optional<Rect> GlyphAtlas::Reserve(int width, int height) {
    // Rounds up to a multiple of 8, gap included: a height of 15 gives 16, and 16 gives 24. Glyphs
    // of similar height thus share a shelf.
    const int shelfHeight = (height + kGap + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& candidate) {
        return candidate.height == shelfHeight && candidate.used + width <= m_side;
    });
    if (shelf == m_shelves.end()) {
        const int bottom = m_shelves.empty() ? 0 : m_shelves.back().bottom + m_shelves.back().height;
        if (bottom + shelfHeight > m_side || width > m_side) return std::nullopt;
        shelf = m_shelves.insert(shelf, {bottom, shelfHeight, 0});
    }
    const int left = std::exchange(shelf->used, shelf->used + width + kGap);
    return Rect{static_cast<float>(left), static_cast<float>(shelf->bottom), static_cast<float>(width),
                static_cast<float>(height)};
}

bool GlyphAtlas::Clear(bool shouldGrow) {
    if (shouldGrow) {
        if (m_side == kLargestSide) return false;
        m_side *= 2;
    }
    DestroyNow(m_texture);
    m_isFull = false;
    return true;
}

}  // namespace vantor
