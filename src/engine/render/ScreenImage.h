#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/RenderTexture.h"

namespace vantor {

/// The picture on the screen. It is complete from the end of Phase::Draw, where the routines that wait
/// for the end of the frame go on, until the next frame is drawn. It is black while the app does not draw.
class ScreenImage {
public:
    /// What the screen is drawn into, with `QualitySettings::AntiAliasing` samples a pixel. It is replaced
    /// when the screen's size or that setting changes.
    static Ref<RenderTexture> Target();

    /// Every pixel is opaque.
    static Image Capture();
    /// The part of the screen that lies in `region`, in whole pixels. An Error when that is nothing.
    static Image Capture(Rect region);
    static void SavePng(const std::string& path);
};

}  // namespace vantor
