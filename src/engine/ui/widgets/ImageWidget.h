#pragma once

#include "engine/ui/widgets/Atlas.h"
#include "engine/ui/widgets/Widget.h"

namespace vantor {

/// How a picture fills a widget's draw region: stretched, stretched but for its border, or laid over the
/// whole widget and cut to the region.
enum class ImageFit { Stretched, Sliced, Cropped };

/// A widget that shows a part of a texture.
class ImageWidget : public Widget {
public:
    static void Describe(Type<ImageWidget>& type);

    ImageFit Fit() const { return m_fit; }
    void SetFit(ImageFit fit) { Change(m_fit, fit); }

protected:
    /// The part of the main texture; none when there is nothing to show.
    virtual std::optional<SpriteFrame> Frame() const = 0;
    /// The colour of its vertices.
    virtual Color Tint() const { return GetColor().WithAlpha(1); }
    /// Tint for a sprite, which is drawn in shades of grey while its colour is opaque black.
    Color TintOrGrey() const;

    void Fill(std::vector<Quad>& quads) override;
    std::optional<Vector2> NaturalSize() const override;

private:
    std::optional<SpriteFrame> FrameInPixels() const;

    ImageFit m_fit = ImageFit::Stretched;
};

}  // namespace vantor
