/*
 * Supplies ImageWidget with texture, frame and material, either from a named entry of an atlas or
 * from a sprite asset. Button types override the size that callers ask for.
 */
#include "engine/ui/widgets/Sprite.h"

#include "engine/meta/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace vantor {

void Sprite::SetButtonType(ButtonType type) {
    // Applies the new type's size at once: SmallButton gives 120 x 42, while NotCommonButton keeps
    // the present size.
    if (Change(m_buttonType, type)) SetSize(Width(), Height());
}

void Sprite::SetSize(int width, int height) {
    switch (m_buttonType) {
        case ButtonType::SmallButton: return Widget::SetSize(120, 42);
        case ButtonType::MiddleButton: return Widget::SetSize(132, 54);
        case ButtonType::LargeButton: return Widget::SetSize(156, 54);
        default: return Widget::SetSize(width, height);
    }
}

Ref<Material> Sprite::GetMaterial() const {
    const Ref<Material> own = Widget::GetMaterial();
    // The widget's own material wins over that of the atlas.
    return own || !m_atlas ? own : m_atlas->material;
}

Ref<Texture> Sprite::MainTexture() const {
    if (!m_atlas) return nullptr;
    // The atlas's own texture comes first, then the one of its material.
    return m_atlas->texture || !m_atlas->material ? m_atlas->texture : m_atlas->material->MainTexture();
}

std::optional<SpriteFrame> Sprite::Frame() const {
    // The atlas is there: ImageWidget asks for a frame only after MainTexture gave a texture,
    // which takes an atlas.
    const auto found = m_atlas->sprites.find(m_spriteName);
    return found == m_atlas->sprites.end() ? std::nullopt : std::optional(found->second);
}

void Sprite::Describe(Type<Sprite>& type) {
    type.Base<ImageWidget>();
    type.StoredProperty("Atlas", &Sprite::GetAtlas, &Sprite::SetAtlas);
    VANTOR_STORED_PROPERTIES(type, SpriteName);
    type.StoredProperty("buttonType", &Sprite::GetButtonType, &Sprite::SetButtonType);
}

void LooseSprite::Describe(Type<LooseSprite>& type) {
    type.Base<ImageWidget>();
    VANTOR_STORED_PROPERTIES(type, Source);
}

VANTOR_TYPE(Sprite);
VANTOR_TYPE(LooseSprite);
VANTOR_ENUM(ButtonType, NotCommonButton, SmallButton, MiddleButton, LargeButton);

}  // namespace vantor
