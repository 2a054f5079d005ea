#pragma once

#include "engine/render/Texture.h"

namespace vantor {

/// A texture that cameras and full-screen passes draw into. It starts as transparent black, and its
/// pixels exist only on the graphics device.
class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    /// Lends one from a pool: smooth, clamped, of any content, at least one pixel each way, and with the
    /// samples that the constructor would give. One that nobody has borrowed for some frames is destroyed.
    static Ref<RenderTexture> Borrow(int width, int height, TextureFormat format = TextureFormat::Rgba,
                                     bool hasDepth = false, int samples = 1);
    static void GiveBack(Ref<RenderTexture> texture);
    /// Whether the device can draw into that format.
    static bool Supports(TextureFormat format);

    /// With more than one sample a pixel, what is drawn into it is smoothed at the edges (as far as the
    /// device can; it may take fewer) and becomes readable as a texture when it is next read.
    RenderTexture(int width, int height, TextureFormat format = TextureFormat::Rgba, bool hasDepth = false,
                  int samples = 1);

    bool HasDepth() const { return m_hasDepth; }
    /// Samples a pixel that the device gave; 1 when it is not multisampled.
    int Samples() const { return m_samples; }
    Image Read() override;
    /// Frees its memory on the device, and with that its content. It can still be used.
    void Release();

    /// Makes it what is drawn into. For the renderer's own use.
    void BindAsTarget();
    /// Makes its finished picture what is read from. For the renderer's own use.
    void BindForReading();
    void Bind(int unit) override;

private:
    void Dispose() override { Release(); }
    void CreateFramebuffer(int unit);
    void CreateSampledFramebuffer();
    /// Brings what was drawn into the samples over to the texture.
    void Resolve();

    GpuObject m_framebuffer{GpuObject::Kind::Framebuffer};
    GpuObject m_depth{GpuObject::Kind::Renderbuffer};
    GpuObject m_sampledFramebuffer{GpuObject::Kind::Framebuffer};  ///< With more than one sample.
    GpuObject m_sampledColor{GpuObject::Kind::Renderbuffer};
    bool m_hasDepth;
    int m_askedSamples;
    int m_samples = 1;
    bool m_isResolved = true;
    std::int64_t m_deviceBytes = 0;
    int m_countedPeriod = -1;  ///< Of DrawStatistics.
};

}  // namespace vantor
