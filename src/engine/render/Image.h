#pragma once

#include "engine/base/Bytes.h"
#include "engine/math/Color.h"

namespace vantor {

/// Pixels in memory: four bytes each (red, green, blue, opacity), in rows from the bottom up. Any thread.
struct Image {
    /// A damaged file is a FormatError.
    static Image FromPng(ByteView file);
    Bytes ToPng() const;

    /// A place outside the image is an Error.
    Color At(int x, int y) const;
    /// Half as wide and high, rounded up, each pixel the mean of those it stands for.
    Image Halved() const;

    int width = 0;
    int height = 0;
    Bytes pixels;
};

}  // namespace vantor
