/*
 * Converts between PNG bytes and pixels in memory, and samples or shrinks those pixels. Both
 * directions pass through FlippedRows, because an Image counts its rows from the bottom. FromPng
 * reports bad input as a FormatError, while ToPng refuses an image whose byte count does not fit
 * its size.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/base/Error.h"
#include "engine/render/Texture.h"

namespace vantor {
namespace {

/// Files count their rows from the top.
Bytes FlippedRows(const std::uint8_t* pixels, int width, int height) {
    // The size_t factor widens the products here and below. With a height of 3, row 0 lands in row
    // 2 and row 1 stays.
    const size_t rowSize = width * size_t{4};
    Bytes flipped(rowSize * height);
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels + row * rowSize, rowSize, &flipped[(height - 1 - row) * rowSize]);
    return flipped;
}

}  // namespace

Image Image::FromPng(ByteView file) {
    // The decoder takes an int length, so a longer file is cut at INT_MAX instead of wrapping to a
    // negative number.
    const int size = static_cast<int>(std::min<size_t>(file.size(), INT_MAX));
    int width = 0, height = 0, channels = 0;
    // The size is checked first, so that a few bytes cannot ask for gigabytes.
    if (stbi_info_from_memory(file.data(), size, &width, &height, &channels) &&
        std::max(width, height) > Texture::kLargestSide) {
        throw FormatError("an image of {} by {} pixels is too large", width, height);
    }
    // The 4 asks for four channels whatever the file holds. The pointer frees the decoder's buffer
    // even if FlippedRows throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), size, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) throw FormatError("the image is damaged");
    return {width, height, FlippedRows(pixels.get(), width, height)};
}

Bytes Image::ToPng() const {
    if (width <= 0 || height <= 0 || pixels.size() != size_t{4} * width * height)
        throw Error("{} bytes are not an image of {} by {} pixels", pixels.size(), width, height);
    Bytes file;
    // The encoder may deliver the file in several pieces, so each is added to the end.
    const auto append = [](void* file, void* data, int size) {
        std::copy_n(static_cast<std::uint8_t*>(data), size, std::back_inserter(*static_cast<Bytes*>(file)));
    };
    const Bytes rows = FlippedRows(pixels.data(), width, height);
    if (!stbi_write_png_to_func(append, &file, width, height, 4, rows.data(), width * 4))
        throw Error("cannot encode the image");
    return file;
}

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw Error("there is no pixel ({}, {})", x, y);
    // In an image 10 pixels wide, pixel (3, 2) begins at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Image Image::Halved() const {
    Image half{(width + 1) / 2, (height + 1) / 2, {}};
    half.pixels.resize(size_t{4} * half.width * half.height);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // At an odd edge the last row or column stands for itself.
            const int left = 2 * x, right = std::min(2 * x + 1, width - 1);
            const int bottom = 2 * y, top = std::min(2 * y + 1, height - 1);
            for (int channel = 0; channel < 4; ++channel) {
                const auto at = [&](int px, int py) {
                    return pixels[(size_t{4} * py * width + px * 4) + channel];
                };
                // Adding 2 before the division rounds to the nearest: a sum of 7 gives 2, not 1.
                // The largest sum, 1020, gives 255 and still fits a byte.
                const int sum = at(left, bottom) + at(right, bottom) + at(left, top) + at(right, top);
                half.pixels[size_t{4} * y * half.width + x * 4 + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace vantor
