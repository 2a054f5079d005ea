/*
 * Turns a frame of a texture into textured quads that fill the widget's draw region. Subclasses
 * supply the texture, frame and tint; FrameInPixels resolves the frame, and Fill and NaturalSize
 * both start from it. Frames stay in pixels until Fill scales them to texture coordinates.
 */
#include "engine/ui/widgets/ImageWidget.h"

#include "engine/meta/Type.h"
#include "engine/render/Texture.h"

namespace vantor {
namespace {

/// The interface shaders take a negative red as the sign to drop the colour.
constexpr Color kGreyMark{-1, 0, 0, 1};

Rect PartOf(Rect whole, Rect fractions) {
    return {whole.x + whole.width * fractions.x, whole.y + whole.height * fractions.y,
            whole.width * fractions.width, whole.height * fractions.height};
}

/// The four edges of three slices. Borders that do not fit shrink together.
std::array<float, 4> Slices(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 30 and 30 in a length of 40 scale by 2/3, giving edges at 0, 20, 20 and 40 with
    // an empty middle.
    const float scale = borders > length ? length / borders : 1;
    return {start, start + firstBorder * scale, start + length - lastBorder * scale, start + length};
}

}  // namespace

Color ImageWidget::TintOrGrey() const {
    // The qualified call matters: an override of Tint may call this method, and a virtual call
    // would then never end.
    return GetColor() == Color::Black ? kGreyMark : ImageWidget::Tint();
}

std::optional<SpriteFrame> ImageWidget::FrameInPixels() const {
    const Ref<Texture> texture = MainTexture();
    // Frame is asked only when there is a texture, and overrides rely on that.
    std::optional<SpriteFrame> frame = texture ? Frame() : std::nullopt;
    if (frame && frame->rect == Rect{}) {
        frame->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    }
    return frame;
}

std::optional<Vector2> ImageWidget::NaturalSize() const {
    const auto frame = FrameInPixels();
    if (!frame || m_fit == ImageFit::Sliced) return std::nullopt;
    return Vector2{std::abs(frame->rect.width), std::abs(frame->rect.height)};
}

void ImageWidget::Fill(std::vector<Quad>& quads) {
    const auto frame = FrameInPixels();
    const Rect place = PartOf(LocalRect(), DrawRegion());
    if (!frame || place.width <= 0 || place.height <= 0) return;

    const Color color = Tint();
    const Rect perPixel{0, 0, 1.0f / MainTexture()->Width(), 1.0f / MainTexture()->Height()};
    const auto add = [&](Rect to, Rect pixels) {
        // Drops empty slices, so a sliced picture without borders adds just its middle.
        if (to.width > 0 && to.height > 0) quads.push_back({to, PartOf(perPixel, pixels), color});
    };
    const auto& [source, border] = *frame;
    if (m_fit == ImageFit::Stretched) return add(place, source);
    // The region cuts place and source alike: half the widget shows half the picture.
    if (m_fit == ImageFit::Cropped) return add(place, PartOf(source, DrawRegion()));

    // The same border numbers serve both sides, so a border pixel covers one interface unit unless
    // the borders had to shrink.
    const auto x = Slices(place.x, place.width, border.x, border.z);
    const auto y = Slices(place.y, place.height, border.y, border.w);
    const auto u = Slices(source.x, source.width, border.x, border.z);
    const auto v = Slices(source.y, source.height, border.y, border.w);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            add({x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]},
                {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]});
        }
    }
}

void ImageWidget::Describe(Type<ImageWidget>& type) {
    type.Base<Widget>();
    VANTOR_STORED_PROPERTIES(type, Fit);
}

VANTOR_TYPE(ImageWidget);
VANTOR_ENUM(ImageFit, Stretched, Sliced, Cropped);

}  // namespace vantor
