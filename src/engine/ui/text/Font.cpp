/*
 * Chooses the face that draws a character and registers the loaders that turn files into fonts.
 * FaceFor walks from the font's own face through its fallbacks to the configured system faces,
 * which SystemFace opens on demand and shares among all fonts.
 */
#include "engine/ui/text/Font.h"

#include "engine/app/Settings.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/scene/AssetKind.h"

namespace vantor {
namespace {

/// Font files in the order they are tried. "#n" after a path picks a face of a collection.
const Setting<std::vector<std::string>> kSystemFonts(
    "ui.fonts", {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                 "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc#2",
                 "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
                 "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf"});

/// Opened when it is first needed. Null when that failed, which is logged once.
const std::shared_ptr<FontFace>& SystemFace(const std::string& entry) {
    // The null entry goes into the map before the file is opened, so a failure leaves it there and
    // later calls do not try again.
    const auto [place, isNew] = Forever<std::map<std::string, std::shared_ptr<FontFace>>>().try_emplace(entry);
    std::shared_ptr<FontFace>& face = place->second;
    if (isNew) {
        Guarded("ui.fonts", [&] {
            // For a path ending in ".ttc#2" this opens face 2 of the part before the mark; without
            // a mark it takes the whole path and face 0.
            const size_t mark = entry.rfind('#');
            const int index = mark == std::string::npos ? 0 : std::atoi(entry.c_str() + mark + 1);
            face = FontFace::FromFile(entry.substr(0, mark), index);
        });
    }
    return face;
}

AssetMaker DecodeFace(AssetFile file) {
    return [file = std::move(file)](const auto&) {
        return LoadedAsset{Make<Font>(FontFace::FromBytes(file.bytes, file.path))};
    };
}

const AssetKind kFaceKind({".ttf", ".otf", ".ttc"}, DecodeFace);
const AssetKind kFontKind({".font"}, DecodeDescribed<Font>);

}  // namespace

Ref<Font> Font::Default() {
    static Ref<Font> s_default;
    if (!s_default) s_default = Make<Font>();
    return s_default;
}

std::shared_ptr<FontFace> Font::FaceFor(char32_t character) const {
    std::shared_ptr<FontFace> first;
    // Remembers the first face that exists, even if it lacks the character, as the result of last
    // resort.
    const auto has = [&](const std::shared_ptr<FontFace>& face) {
        if (!first) first = face;
        return face && face->Has(character);
    };
    if (has(m_face)) return m_face;
    for (const Ref<Font> fallback : fallbacks) {
        // Looks only at the fallback's own face, not at its fallbacks, so fonts that name each
        // other cannot cause an endless loop.
        if (fallback && has(fallback->m_face)) return fallback->m_face;
    }
    for (const std::string& entry : *kSystemFonts) {
        if (const auto& face = SystemFace(entry); has(face)) return face;
    }
    return first;
}

void Font::Describe(Type<Font>& type) {
    VANTOR_MEMBERS(type, fallbacks, language);
    VANTOR_GETTERS(type, Default);
}

VANTOR_TYPE(Font);

}  // namespace vantor
