#pragma once

#include "engine/ui/widgets/ImageWidget.h"

namespace vantor {

/// The standard sizes of buttons: 120 x 42, 132 x 54 and 156 x 54.
enum class ButtonType { NotCommonButton, SmallButton, MiddleButton, LargeButton };

/// A widget that shows a sprite of an atlas; nothing for a name that the atlas lacks. Tinted opaque black
/// it is drawn grey.
class Sprite : public ImageWidget {
public:
    static void Describe(Type<Sprite>& type);

    Ref<Atlas> GetAtlas() const { return m_atlas; }
    void SetAtlas(Ref<Atlas> atlas) { Change(m_atlas, atlas); }
    const std::string& SpriteName() const { return m_spriteName; }
    void SetSpriteName(std::string name) { Change(m_spriteName, std::move(name)); }
    /// A standard button has its size whatever is set.
    ButtonType GetButtonType() const { return m_buttonType; }
    void SetButtonType(ButtonType type);

    void SetSize(int width, int height) override;
    Ref<Material> GetMaterial() const override;
    Ref<Texture> MainTexture() const override;

protected:
    std::optional<SpriteFrame> Frame() const override;
    Color Tint() const override { return TintOrGrey(); }

private:
    Ref<Atlas> m_atlas;
    std::string m_spriteName;
    ButtonType m_buttonType = ButtonType::NotCommonButton;
};

/// A widget that shows a sprite which is in no atlas. It too is drawn grey when tinted opaque black.
class LooseSprite : public ImageWidget {
public:
    static void Describe(Type<LooseSprite>& type);

    Ref<SpriteAsset> Source() const { return m_source; }
    void SetSource(Ref<SpriteAsset> source) { Change(m_source, source); }

    Ref<Texture> MainTexture() const override { return m_source ? m_source->texture : nullptr; }

protected:
    std::optional<SpriteFrame> Frame() const override { return m_source->frame; }
    Color Tint() const override { return TintOrGrey(); }

private:
    Ref<SpriteAsset> m_source;
};

}  // namespace vantor
