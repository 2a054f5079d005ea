#pragma once

namespace vantor {

/// How much drawing the device is asked to do. Main thread only.
class QualitySettings {
public:
    /// The tier that the shaders see as `u_graphicsTier`: 1 for the plainest devices, 3 for the best.
    static int GraphicsTier();
    /// One outside 1 to 3 is an Error.
    static void SetGraphicsTier(int tier);

    /// Multiplies the layers' cull distances of every camera.
    static float LodBias();
    static void SetLodBias(float bias);

    /// How many vertical blanks each frame shown waits for: 0 shows it at once, up to 4. One outside that
    /// is an Error; one the device cannot wait for is logged and changes nothing.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    /// Samples per pixel of the screen's picture, which smooth the edges drawn into it: 0 (none), 2, 4 or
    /// 8; the device may give fewer. Another number is an Error.
    static int AntiAliasing();
    static void SetAntiAliasing(int samples);

    /// How many times a texture read from a file is halved each way as it loads, down to one pixel: 0
    /// keeps it whole, up to 3. Textures that are already loaded keep their size.
    static int TextureLimit();
    static void SetTextureLimit(int limit);

    /// The most bones that move one vertex of a skinned mesh, its heaviest ones: 1, 2 or 4.
    static int SkinWeights();
    static void SetSkinWeights(int bones);

    /// With 0, surfaces are drawn in the ambient light alone; the directional light counts from 1.
    static int PixelLightCount();
    static void SetPixelLightCount(int count);
};

}  // namespace vantor
