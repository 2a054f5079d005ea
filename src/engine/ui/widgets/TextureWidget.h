#pragma once

#include "engine/ui/widgets/ImageWidget.h"

namespace vantor {

/// A widget that shows a texture, or without one that of its material.
class TextureWidget : public ImageWidget {
public:
    static void Describe(Type<TextureWidget>& type);

    Ref<Texture> MainTexture() const override;
    void SetMainTexture(Ref<Texture> texture) { Change(m_texture, texture); }
    /// The part that is shown, in texture coordinates.
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Rect rect) { Change(m_uvRect, rect); }
    /// As SpriteFrame::border.
    Vector4 Border() const { return m_border; }
    void SetBorder(Vector4 border) { Change(m_border, border); }

protected:
    std::optional<SpriteFrame> Frame() const override;

private:
    Ref<Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
    Vector4 m_border;
};

}  // namespace vantor
