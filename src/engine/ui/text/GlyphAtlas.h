#pragma once

#include <map>

#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/FontFace.h"

namespace vantor {

/// The one texture that all labels take their glyphs from, so that they can share draw calls. Glyphs are
/// drawn into it as they are asked for. Main thread only.
class GlyphAtlas {
public:
    /// Enough for a screen of one alphabet; it grows, within the frame, when a screen needs more.
    static constexpr int kFirstSide = 512;
    static constexpr int kLargestSide = 4096;

    struct Glyph {
        Rect box;  ///< Pixels from the pen; empty for a glyph without ink.
        Rect uv;
    };

    static GlyphAtlas& Instance();

    Ref<Texture> GetTexture();
    /// An empty one when there is no room for it; the atlas is then full.
    Glyph Find(FontFace& face, unsigned index, GlyphStyle style);
    /// A place that is opaque, for lines and the caret.
    Rect SolidUv();

    bool IsFull() const { return m_isFull; }
    /// Drops every glyph, after which all labels must ask again. False when it was to grow and cannot.
    bool Clear(bool shouldGrow);

private:
    struct Shelf {
        int bottom, height, used;
    };

    std::optional<Rect> Reserve(int width, int height);

    Ref<Texture> m_texture;
    std::map<std::tuple<int, unsigned, GlyphStyle>, Glyph> m_glyphs;
    std::vector<Shelf> m_shelves;
    int m_side = kFirstSide;
    bool m_isFull = false;
};

}  // namespace vantor
