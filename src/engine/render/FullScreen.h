#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace vantor {

/// Passes that stretch a texture over the whole of another. An empty `destination` is the screen; one
/// that is the source is an Error. They do nothing while the app does not draw.
class FullScreen {
public:
    static void Copy(Ref<Texture> source, Ref<RenderTexture> destination);
    /// Draws one pass of a material, or by default each in turn, with `source` as "_MainTex". Without a
    /// material that works, it copies.
    static void Draw(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material,
                     int pass = -1);
    /// The same, handing a pass that includes "Shaders/FourTap.glsl" four places to sample at each pixel:
    /// the pixel's own, shifted by each offset, in texels of `source`.
    static void DrawFourTap(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material,
                            const std::array<Vector2, 4>& offsets, int pass = -1);
};

}  // namespace vantor
