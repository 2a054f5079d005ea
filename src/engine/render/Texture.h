#pragma once

#include "engine/render/GpuObject.h"
#include "engine/render/Image.h"
#include "engine/scene/Asset.h"

namespace vantor {

enum class TextureFormat {
    Rgba,    ///< Four bytes a pixel.
    Alpha,   ///< One byte a pixel; a shader reads it as white of that opacity.
    Rgb565,  ///< This and the next are for render textures only.
    RgbaHalf,
};
enum class TextureFilter { Nearest, Smooth };
enum class TextureWrap { Clamp, Repeat };

/// A picture for shaders to read; a ".png" file becomes one. Pixel (0, 0) and texture coordinate (0, 0)
/// are the bottom left corner. The pixels stay in memory, and changes reach the graphics device when
/// it is next drawn; those of a file stay only until then. Make one with `Make<Texture>(...)`.
class Texture : public Asset {
public:
    static constexpr int kLargestSide = 16384;

    static void Describe(Type<Texture>& type);
    /// One pixel each, shared by all.
    static Ref<Texture> White();
    static Ref<Texture> Black();
    /// A texture of a file's picture, which it halves as often as `QualitySettings::TextureLimit` asks,
    /// down to one pixel, while it keeps the file's size. Main thread only.
    static Ref<Texture> FromFile(Image image);

    /// `pixels` are rows from the bottom up; without them every byte is 0.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba, Bytes pixels = {});
    explicit Texture(Image image);
    /// Shows `picture` at the size of `width` by `height` pixels, which sprite rectangles, texel sizes,
    /// `Pixel` and `SetPixel` count in; `SetRegion` and `Read` count in the picture's own. The picture is
    /// that size halved (as `Image::Halved` rounds) as often as it takes, or an Error.
    Texture(Image picture, int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    TextureFormat Format() const { return m_format; }
    TextureFilter Filter() const { return m_filter; }
    TextureWrap Wrap() const { return m_wrap; }
    void SetFilter(TextureFilter filter);
    void SetWrap(TextureWrap wrap);

    /// Replaces a rectangle by tightly packed rows of the texture's format, from the bottom up. One
    /// that does not fit is an Error.
    void SetRegion(int x, int y, int width, int height, ByteView pixels);
    /// Of a picture halved by the texture limit, these take the pixel of the picture that covers (x, y),
    /// so setting one sets its neighbours under the same pixel too.
    void SetPixel(int x, int y, Color color);
    Color Pixel(int x, int y) const;
    /// A copy of all its pixels, at the picture's size.
    virtual Image Read();
    /// Lets its pixels go from memory once they are on the graphics device, which is all that drawing
    /// needs. Reading or changing them is then an Error.
    void KeepPixelsOnlyUntilDrawn() { m_keepsPixels = false; }
    Bytes EncodePng() { return Read().ToPng(); }

    /// Makes it the texture of a unit, up to date. For the renderer's own use.
    virtual void Bind(int unit);

protected:
    struct WithoutPixels {};
    Texture(int width, int height, TextureFormat format, WithoutPixels);
    /// How the device stores a pixel of that format: its internal format.
    static unsigned DeviceFormatOf(TextureFormat format);
    static size_t PixelSizeOf(TextureFormat format);

    void Dispose() override { m_gpu.Release(); }

    GpuObject m_gpu{GpuObject::Kind::Texture};

private:
    size_t OffsetOf(int x, int y) const;
    /// Where the pixel (x, y) of its size lies in the picture.
    std::pair<int, int> PicturePlaceOf(int x, int y) const;
    void CheckRegion(int x, int y, int width, int height) const;
    void CreateStorage();
    void UploadStaleRows();

    int m_width;
    int m_height;
    int m_pictureWidth;
    int m_pictureHeight;
    int m_halvings = 0;  ///< From its size to its picture's.
    TextureFormat m_format;
    TextureFilter m_filter = TextureFilter::Smooth;
    TextureWrap m_wrap = TextureWrap::Clamp;
    Bytes m_pixels;
    int m_firstStaleRow = 0;
    int m_endOfStaleRows = 0;
    bool m_isSamplingStale = true;
    bool m_keepsPixels = true;
};

}  // namespace vantor
