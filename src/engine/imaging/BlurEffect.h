#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace vantor {

/// The standard full-screen blur of the camera on its object: each pixel becomes the mean of nine taps
/// `blurSize` pixels apart. A size of 0 leaves the picture as it was.
class BlurEffect : public Component, public ImageEffect {
public:
    static void Describe(Type<BlurEffect>& type);

    float blurSize = 1;

    void OnImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;

private:
    void OnDestroy() override;

    Ref<Material> m_material;
};

}  // namespace vantor
