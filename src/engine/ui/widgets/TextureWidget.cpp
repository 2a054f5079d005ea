/*
 * Shows a texture, its own or its material's, through a rectangle kept in texture coordinates.
 */
#include "engine/ui/widgets/TextureWidget.h"

#include "engine/meta/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace vantor {

Ref<Texture> TextureWidget::MainTexture() const {
    return m_texture || !GetMaterial() ? m_texture : GetMaterial()->MainTexture();
}

std::optional<SpriteFrame> TextureWidget::Frame() const {
    // ImageWidget calls this only when MainTexture is not null. On a width of 256, x of 0.5
    // becomes pixel 128.
    const int width = MainTexture()->Width();
    const int height = MainTexture()->Height();
    return SpriteFrame{
        {m_uvRect.x * width, m_uvRect.y * height, m_uvRect.width * width, m_uvRect.height * height}, m_border};
}

void TextureWidget::Describe(Type<TextureWidget>& type) {
    type.Base<ImageWidget>();
    VANTOR_STORED_PROPERTIES(type, MainTexture, UvRect, Border);
}

VANTOR_TYPE(TextureWidget);

}  // namespace vantor
