#pragma once

#include "engine/render/Texture.h"

namespace vantor {

/// A texture that cameras and full-screen passes draw into. It starts as transparent black, and its
/// pixels exist only on the graphics device.
class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    /// Lends one from a pool: smooth, clamped, of any content, and at least one pixel each way. One that
    /// nobody has borrowed for some frames is destroyed.
    static Ref<RenderTexture> Borrow(int width, int height, TextureFormat format = TextureFormat::Rgba,
                                     bool hasDepth = false);
    static void GiveBack(Ref<RenderTexture> texture);
    /// Whether the device can draw into that format.
    static bool Supports(TextureFormat format);

    RenderTexture(int width, int height, TextureFormat format = TextureFormat::Rgba, bool hasDepth = false);

    bool HasDepth() const { return m_hasDepth; }
    Image Read() override;
    /// Frees its memory on the device, and with that its content. It can still be used.
    void Release();

    /// Makes it what is drawn into and read from. For the renderer's own use.
    void BindAsTarget();
    void Bind(int unit) override;

private:
    void Dispose() override { Release(); }
    void CreateFramebuffer(int unit);

    GpuObject m_framebuffer{GpuObject::Kind::Framebuffer};
    GpuObject m_depth{GpuObject::Kind::Renderbuffer};
    bool m_hasDepth;
};

}  // namespace vantor
