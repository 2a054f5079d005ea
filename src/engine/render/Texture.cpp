/*
 * Keeps a picture in memory and brings it to an OpenGL ES texture late: setters change bytes or
 * settings and note what is stale, and Bind creates the storage, uploads the stale rows and
 * applies the settings. Two sizes run through it, the one callers count in and the picture's own,
 * which may be halved several times; PicturePlaceOf leads from the first to the second. Access to
 * pixels passes CheckRegion, which needs them still in memory. A constant registers the PNG
 * decoder during static initialization.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/meta/Type.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/AssetKind.h"

namespace vantor {
namespace {

// How the device stores a format, how uploaded pixels of it are laid out, and the bytes each one
// takes.
struct Layout {
    GLint stored;
    GLenum channels;
    GLenum type;
    size_t pixelSize;
};

// The enumerator is the index, so the rows must stand in the order of TextureFormat, and a new
// format needs its row at the same place.
const Layout& LayoutOf(TextureFormat format) {
    static constexpr Layout kLayouts[] = {
        {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4},
        {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1},
        {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2},
        {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8},
    };
    // A negative value becomes a huge one as size_t, so the single comparison below catches both
    // ends.
    const auto index = static_cast<size_t>(format);
    if (index >= std::size(kLayouts)) throw Error("there is no texture format {}", index);
    return kLayouts[index];
}

// Fills the caller's static on the first call. Alpha is 255 whatever the level, so black is opaque
// too.
Ref<Texture> SharedPixel(Ref<Texture>& texture, const char* name, std::uint8_t level) {
    if (!texture) {
        texture = Make<Texture>(Image{1, 1, {level, level, level, 255}});
        texture->SetName(name);
    }
    return texture;
}

AssetMaker DecodePng(AssetFile file) try {
    // The capture decodes the PNG right here, in the first half of loading, and leaves only the
    // making of the texture to the maker. The maker moves the image out, so it can run only once.
    return [image = Image::FromPng(file.bytes)](const auto&) mutable {
        // Nothing reads a file's picture back, and a large one would otherwise be held twice.
        const auto texture = Texture::FromFile(std::move(image));
        texture->KeepPixelsOnlyUntilDrawn();
        return LoadedAsset{texture};
    };
} catch (const FormatError& error) {
    // Parameters are still alive in the handler of a function try block, so the message can name
    // the file.
    throw FormatError("{}: {}", file.path, error.what());
}

const AssetKind kPng({".png"}, DecodePng);

/// A side of a picture halved that often, rounded up as `Image::Halved` does.
int HalvedSide(int side, int halvings) {
    // A side of 5 halved twice goes 5, 3, 2, and a side of 1 stays 1.
    for (int halving = 0; halving < halvings; ++halving) side = (side + 1) / 2;
    return side;
}

}  // namespace

Ref<Texture> Texture::FromFile(Image image) {
    // Taken before the loop replaces the image: a 100 by 50 file halved once holds 50 by 25 pixels
    // but still counts as 100 by 50.
    const int width = image.width, height = image.height;
    for (int halving = 0; halving < QualitySettings::TextureLimit(); ++halving) {
        if (image.width == 1 && image.height == 1) break;
        image = image.Halved();
    }
    return Make<Texture>(std::move(image), width, height);
}

unsigned Texture::DeviceFormatOf(TextureFormat format) {
    return LayoutOf(format).stored;
}

size_t Texture::PixelSizeOf(TextureFormat format) {
    return LayoutOf(format).pixelSize;
}

Ref<Texture> Texture::White() {
    static Ref<Texture> texture;
    return SharedPixel(texture, "White", 255);
}

Ref<Texture> Texture::Black() {
    static Ref<Texture> texture;
    return SharedPixel(texture, "Black", 0);
}

Texture::Texture(int width, int height, TextureFormat format, WithoutPixels)
    : m_width(width), m_height(height), m_pictureWidth(width), m_pictureHeight(height), m_format(format) {
    // Called for its check alone, so that an unknown format throws here.
    LayoutOf(format);
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide)
        throw Error("a texture cannot be {} by {} pixels", width, height);
}

Texture::Texture(int width, int height, TextureFormat format, Bytes pixels)
    : Texture(width, height, format, WithoutPixels{}) {
    // Relies on the order of the enumerators: the formats for render textures come after Alpha.
    if (format > TextureFormat::Alpha) throw Error("only a render texture can have that format");
    // The offset of the row just past the last is the size of the whole: 4 by 3 pixels of Rgba
    // take 3 * 4 * 4 = 48 bytes.
    const size_t size = OffsetOf(0, height);
    if (!pixels.empty() && pixels.size() != size)
        throw Error("{} bytes are not the pixels of a {} by {} texture", pixels.size(), width, height);
    m_pixels = std::move(pixels);
    // Fills with zeros when no pixels were given, and otherwise changes nothing.
    m_pixels.resize(size);
}

Texture::Texture(Image image)
    : Texture(image.width, image.height, TextureFormat::Rgba, std::move(image.pixels)) {}

// The delegated constructor sets both sizes to the picture's, and the size callers see replaces
// one of them only at the end, after the checks.
Texture::Texture(Image picture, int width, int height) : Texture(std::move(picture)) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide)
        throw Error("a texture cannot be {} by {} pixels", width, height);
    // The fewest that bring both sides down to the picture's; a side of one pixel stays one.
    while (HalvedSide(width, m_halvings) > m_pictureWidth || HalvedSide(height, m_halvings) > m_pictureHeight)
        ++m_halvings;
    // The loop stops when neither side is too large, but one may have become too small: 8 by 8
    // with a picture of 4 by 2 takes two halvings to 2 by 2, and 2 is not 4.
    if (HalvedSide(width, m_halvings) != m_pictureWidth || HalvedSide(height, m_halvings) != m_pictureHeight)
        throw Error("a picture of {} by {} pixels is no halving of {} by {}", m_pictureWidth, m_pictureHeight,
                    width, height);
    m_width = width;
    m_height = height;
}

void Texture::SetFilter(TextureFilter filter) {
    // The or keeps a change noted earlier, even if this call sets the same value again. The device
    // hears of it in Bind, where this texture is the bound one.
    m_isSamplingStale |= std::exchange(m_filter, filter) != filter;
}

void Texture::SetWrap(TextureWrap wrap) {
    m_isSamplingStale |= std::exchange(m_wrap, wrap) != wrap;
}

size_t Texture::OffsetOf(int x, int y) const {
    // Widened before multiplying, because 16384 by 16384 pixels of 8 bytes make 2^31, one more
    // than a 32-bit int holds. Coordinates are the picture's, and x or y may be one past the end.
    return (static_cast<size_t>(y) * m_pictureWidth + x) * LayoutOf(m_format).pixelSize;
}

std::pair<int, int> Texture::PicturePlaceOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        throw Error("the pixel ({}, {}) does not lie in \"{}\"", x, y, Name());
    // The shift agrees with sides rounded up: with a width of 5 halved once, x = 4 gives 2, the
    // last column of a picture 3 wide.
    return {x >> m_halvings, y >> m_halvings};
}

void Texture::CheckRegion(int x, int y, int width, int height) const {
    if (m_pixels.empty()) throw Error("the pixels of \"{}\" are not in memory", Name());
    // Subtracting avoids the overflow that x + width could have; x and y are known not to be
    // negative by then. An empty rectangle at the very edge passes.
    if (std::min({x, y, width, height}) < 0 || width > m_pictureWidth - x || height > m_pictureHeight - y)
        throw Error("{} by {} pixels at ({}, {}) do not lie in \"{}\"", width, height, x, y, Name());
}

void Texture::SetRegion(int x, int y, int width, int height, ByteView pixels) {
    CheckRegion(x, y, width, height);
    const size_t rowSize = OffsetOf(width, 0);
    if (pixels.size() != rowSize * height)
        throw Error("{} bytes are not {} by {} pixels of \"{}\"", pixels.size(), width, height, Name());
    // An empty region has no first byte to point at and makes no row stale.
    if (pixels.empty()) return;
    for (int row = 0; row < height; ++row)
        std::copy_n(&pixels[row * rowSize], rowSize, &m_pixels[OffsetOf(x, y + row)]);
    // An end of 0 means that nothing is stale, and then the old first row does not count.
    // Otherwise one range covers both changes: rows 2 to 4 and then 8 to 9 become 2 to 9, with
    // those between sent again.
    m_firstStaleRow = m_endOfStaleRows > 0 ? std::min(m_firstStaleRow, y) : y;
    m_endOfStaleRows = std::max(m_endOfStaleRows, y + height);
}

void Texture::SetPixel(int x, int y, Color color) {
    const auto toByte = [](float level) {
        // Clamped first, so that a level above 1 does not wrap round in a byte; 0.5 becomes 127.5
        // and rounds to 128.
        return static_cast<std::uint8_t>(std::lround(Clamp01(level) * 255));
    };
    const std::uint8_t pixel[] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    const auto [pictureX, pictureY] = PicturePlaceOf(x, y);
    // Alpha is the last of the four bytes, so the last one alone is a whole pixel of the Alpha
    // format.
    SetRegion(pictureX, pictureY, 1, 1, ByteView(pixel).last(m_format == TextureFormat::Alpha ? 1 : 4));
}

Color Texture::Pixel(int pixelX, int pixelY) const {
    const auto [x, y] = PicturePlaceOf(pixelX, pixelY);
    CheckRegion(x, y, 1, 1);
    const size_t offset = OffsetOf(x, y);
    const auto level = [&](int channel) { return m_pixels[offset + channel] / 255.0f; };
    if (m_format == TextureFormat::Alpha) return Color::White.WithAlpha(level(0));
    return {level(0), level(1), level(2), level(3)};
}

Image Texture::Read() {
    // An empty region fits anywhere, so this checks only that the pixels are in memory.
    CheckRegion(0, 0, 0, 0);
    if (m_format == TextureFormat::Rgba) return {m_pictureWidth, m_pictureHeight, m_pixels};
    // Starts as opaque white; the loop then puts each stored byte into the fourth byte of its
    // pixel.
    Image image{m_pictureWidth, m_pictureHeight, Bytes(m_pixels.size() * 4, 255)};
    for (size_t i = 0; i < m_pixels.size(); ++i) image.pixels[i * 4 + 3] = m_pixels[i];
    return image;
}

void Texture::Bind(int unit) {
    // Asked before the name is used. A new device texture needs storage and its sampling settings,
    // even if those have not changed since an earlier one was released.
    const bool isNew = !m_gpu.Exists();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_gpu.Name());
    if (isNew) CreateStorage();
    // Must follow CreateStorage, which marks the rows to upload, and precede the release of the
    // pixels below.
    if (m_endOfStaleRows > 0) UploadStaleRows();
    // Swapping with a temporary frees the memory, which clear() would keep as capacity.
    if (!m_keepsPixels) Bytes().swap(m_pixels);
    // The exchange stands first so that the flag is cleared for a new texture too.
    if (std::exchange(m_isSamplingStale, false) || isNew) {
        for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, scaling,
                            m_filter == TextureFilter::Smooth ? GL_LINEAR : GL_NEAREST);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis,
                            m_wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Texture::CreateStorage() {
    // There is one level and no mipmaps, which is why Bind uses only the plain filters.
    glTexStorage2D(GL_TEXTURE_2D, 1, LayoutOf(m_format).stored, m_pictureWidth, m_pictureHeight);
    m_firstStaleRow = 0;
    // Without pixels in memory there is nothing to upload.
    m_endOfStaleRows = m_pixels.empty() ? 0 : m_pictureHeight;
    if (m_format != TextureFormat::Alpha) return;
    // The one stored byte arrives as red. Reading the colours as one and alpha as red makes it
    // white of that opacity.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void Texture::UploadStaleRows() {
    const Layout& layout = LayoutOf(m_format);
    // Resetting the end to 0 marks the texture as up to date.
    const int rows = std::exchange(m_endOfStaleRows, 0) - m_firstStaleRow;
    // By default OpenGL expects rows to start at multiples of 4 bytes, but these are packed: an
    // Alpha row 3 pixels wide takes 3 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_firstStaleRow, m_pictureWidth, rows, layout.channels, layout.type,
                    &m_pixels[OffsetOf(0, m_firstStaleRow)]);
    DrawStatistics::Current().uploadedBytes += OffsetOf(0, rows);
}

void Texture::Describe(Type<Texture>& type) {
    type.Constructor<int, int, TextureFormat>("width, height, format");
    // A default argument is not part of a constructor's signature, so the form without a format is
    // described on its own.
    type.Constructor<int, int>("width, height");
    VANTOR_GETTERS(type, White, Black, Width, Height, Format);
    VANTOR_PROPERTIES(type, Filter, Wrap);
    VANTOR_MEMBERS(type, EncodePng);
    type.Member("Pixel", &Texture::Pixel, "x, y");
    type.Member("SetPixel", &Texture::SetPixel, "x, y, color");
    type.Member(
        "FromPng", +[](const Bytes& file) { return Make<Texture>(Image::FromPng(file)); }, "file");
}

VANTOR_TYPE(Texture);
VANTOR_ENUM(TextureFormat, Rgba, Alpha, Rgb565, RgbaHalf);
VANTOR_ENUM(TextureFilter, Nearest, Smooth);
VANTOR_ENUM(TextureWrap, Clamp, Repeat);

}  // namespace vantor
