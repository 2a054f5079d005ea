#pragma once

#include "engine/scene/Asset.h"
#include "engine/ui/text/FontFace.h"

namespace vantor {

/// The typefaces that a label draws with. Each character comes from the first that has it: the font's
/// own, those of `fallbacks`, then the system's (the setting "ui.fonts"). A ".ttf", ".otf" or ".ttc" file
/// becomes a font with a face of its own, and a ".font" file is the JSON of the two fields.
class Font : public Asset {
public:
    static void Describe(Type<Font>& type);
    /// The system's faces alone.
    static Ref<Font> Default();

    explicit Font(std::shared_ptr<FontFace> face = nullptr) : m_face(std::move(face)) {}

    std::vector<Ref<Font>> fallbacks;
    /// A tag such as "zh-Hant" or "ko", which picks among the regional forms of a character.
    std::string language;

    /// When no face has the character, one that draws its mark for a missing glyph; null when there is
    /// no face at all.
    std::shared_ptr<FontFace> FaceFor(char32_t character) const;

private:
    std::shared_ptr<FontFace> m_face;
};

}  // namespace vantor
