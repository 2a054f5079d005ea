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

    /// With 0, surfaces are drawn in the ambient light alone; the directional light counts from 1.
    static int PixelLightCount();
    static void SetPixelLightCount(int count);
};

}  // namespace vantor
