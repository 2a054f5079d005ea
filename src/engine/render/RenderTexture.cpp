/*
 * Makes textures that can be drawn into, and pools them for passes that need one briefly. Nothing
 * is built on the device until the first bind, when CreateFramebuffer makes the framebuffers and
 * clears them. With one sample, drawing goes straight into the texture. With more it goes into
 * renderbuffers, and BindAsTarget marks the texture as out of date until Resolve copies the
 * samples over at the next Bind or BindForReading. Release drops the device objects, and the next
 * bind builds them anew.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include "engine/app/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/ScopeExit.h"
#include "engine/device/Window.h"
#include "engine/meta/Type.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/Drawing.h"
#include "engine/render/FullScreen.h"

namespace vantor {
namespace {

struct Spare {
    Ref<RenderTexture> texture;
    int returnFrame;
};
using Pool = std::vector<Spare>;

// A spare returned in frame 100 stays through frame 160 and is destroyed from frame 161 on. One
// whose texture was destroyed elsewhere reads as null and leaves the pool here too.
void DestroyIdleSpares() {
    constexpr int kMostIdleFrames = 60;
    std::erase_if(Forever<Pool>(), [](const Spare& spare) {
        if (Clock::Frame() - spare.returnFrame > kMostIdleFrames) DestroyNow(spare.texture);
        return !spare.texture;
    });
}

const FrameLoop::System kTrim(Phase::Present, "spare render textures", DestroyIdleSpares);

}  // namespace

Ref<RenderTexture> RenderTexture::Borrow(int width, int height, TextureFormat format, bool hasDepth,
                                         int samples) {
    const auto wanted =
        std::tuple(std::max(width, 1), std::max(height, 1), format, hasDepth, std::max(samples, 1));
    auto& pool = Forever<Pool>();
    // The one returned last, so that those which are not needed any more grow idle.
    const auto spare = std::find_if(pool.rbegin(), pool.rend(), [&](const Spare& spare) {
        const RenderTexture* texture = spare.texture.Get();
        // Compares the samples asked for, not those given: where the device gives 4 for 8, a
        // comparison with Samples() would never match, and each borrow would make a new texture.
        return texture && std::tuple(texture->Width(), texture->Height(), texture->Format(),
                                     texture->HasDepth(), texture->m_askedSamples) == wanted;
    });
    if (spare == pool.rend())
        return Make<RenderTexture>(get<0>(wanted), get<1>(wanted), format, hasDepth, get<4>(wanted));

    const Ref<RenderTexture> texture = spare->texture;
    // The base of a reverse iterator is one past its element, hence the - 1. The reference is
    // copied out first, because erasing ends the Spare.
    pool.erase(spare.base() - 1);
    texture->SetFilter(TextureFilter::Smooth);
    texture->SetWrap(TextureWrap::Clamp);
    return texture;
}

void RenderTexture::GiveBack(Ref<RenderTexture> texture) {
    auto& pool = Forever<Pool>();
    // A second entry for the same texture would lend it to two borrowers at once.
    if (texture && std::ranges::count(pool, texture, &Spare::texture) == 0)
        pool.push_back({texture, Clock::Frame()});
}

bool RenderTexture::Supports(TextureFormat format) {
    if (format == TextureFormat::Alpha) return false;
    if (format != TextureFormat::RgbaHalf || !Window::CanDraw()) return true;
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_EXT_color_buffer_half_float") != extensions.npos ||
           extensions.find("GL_EXT_color_buffer_float") != extensions.npos;
}

RenderTexture::RenderTexture(int width, int height, TextureFormat format, bool hasDepth, int samples)
    : Texture(width, height, format, WithoutPixels{}),
      m_hasDepth(hasDepth),
      m_askedSamples(std::max(samples, 1)) {
    if (!Supports(format)) throw Error("the device cannot draw into a texture of that format");
    if (samples > 1 && Window::CanDraw()) {
        // The first of the counts that the device offers for the format is the largest.
        GLint most = 1;
        // Writes nothing when the format has no multisampling, so `most` stays 1. With 8 asked and
        // 4 the device's largest, m_samples becomes 4 while m_askedSamples stays 8.
        glGetInternalformativ(GL_RENDERBUFFER, DeviceFormatOf(format), GL_SAMPLES, 1, &most);
        m_samples = std::max(std::min(samples, static_cast<int>(most)), 1);
    }
}

Image RenderTexture::Read() {
    if (Format() != TextureFormat::Rgba) {
        // The read below takes four bytes a pixel, so other formats are first copied into an Rgba
        // texture. Its own Read skips this branch, and the ScopeExit gives it back even if the
        // copy throws.
        const Ref<RenderTexture> plain = Borrow(Width(), Height());
        const ScopeExit returning([&] { GiveBack(plain); });
        FullScreen::Copy(this, plain);
        return plain->Read();
    }
    Image image{Width(), Height(), Bytes(size_t{4} * Width() * Height())};
    if (!Window::CanDraw()) return image;
    BindForReading();
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

void RenderTexture::Release() {
    m_deviceBytes = 0;
    m_framebuffer.Release();
    m_depth.Release();
    m_sampledFramebuffer.Release();
    m_sampledColor.Release();
    m_gpu.Release();
    m_isResolved = true;
}

void RenderTexture::Bind(int unit) {
    if (!m_framebuffer.Exists() || !m_isResolved) {
        // This happens in the middle of drawing into something else.
        GLint target = 0;
        // Creating and resolving both change the framebuffer binding, so the caller's is put back,
        // also when CreateFramebuffer throws.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
        const ScopeExit restoring([&] { glBindFramebuffer(GL_FRAMEBUFFER, target); });
        if (!m_framebuffer.Exists()) CreateFramebuffer(unit);
        Resolve();
    }
    Texture::Bind(unit);
}

void RenderTexture::BindAsTarget() {
    if (!m_framebuffer.Exists()) CreateFramebuffer(0);
    DrawStatistics& statistics = DrawStatistics::Current();
    // Counts the texture's bytes once per statistics period, however often it is bound.
    // CreateFramebuffer must have run, since it sets m_deviceBytes.
    if (std::exchange(m_countedPeriod, statistics.period) != statistics.period)
        statistics.targetBytes += m_deviceBytes;
    if (m_samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_sampledFramebuffer.Name());
        m_isResolved = false;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Name());
    }
    glViewport(0, 0, Width(), Height());
}

void RenderTexture::BindForReading() {
    if (!m_framebuffer.Exists()) CreateFramebuffer(0);
    Resolve();
    // Comes after Resolve, which leaves different framebuffers bound for reading and for drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Name());
    glViewport(0, 0, Width(), Height());
}

void RenderTexture::Resolve() {
    if (m_isResolved) return;
    m_isResolved = true;
    ++DrawStatistics::Current().resolves;
    // A clip region of the drawing would otherwise cut the copy short.
    const bool wasClipped = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sampledFramebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer.Name());
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (wasClipped) glEnable(GL_SCISSOR_TEST);
}

void RenderTexture::CreateFramebuffer(int unit) {
    // The base version is needed: the override would find no framebuffer yet and call back into
    // here without end.
    Texture::Bind(unit);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_gpu.Name(), 0);
    if (m_hasDepth && m_samples == 1) {
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth.Name());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Leaves no framebuffer behind, so the next bind tries again instead of using an
        // incomplete one.
        Release();
        throw Error("the device cannot draw into a texture of {} by {} pixels", Width(), Height());
    }
    // Has to precede CreateSampledFramebuffer, which binds its own framebuffer. Both are cleared
    // alike, so a new texture already counts as resolved.
    drawing::Clear(Color::Clear);
    if (m_samples > 1) CreateSampledFramebuffer();
    // Devices store a depth of 24 bits in four bytes. With samples, the depth is theirs alone.
    const auto colour = static_cast<std::int64_t>(PixelSizeOf(Format())),
               depth = std::int64_t{m_hasDepth ? 4 : 0};
    // With four-byte colour, depth and 4 samples, a pixel takes (4 + 4) * 4 + 4 = 36 bytes, the
    // last 4 being the texture's; with one sample it takes 8.
    m_deviceBytes = std::int64_t{Width()} * Height() *
                    (m_samples > 1 ? (colour + depth) * m_samples + colour : colour + depth);
}

void RenderTexture::CreateSampledFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_sampledFramebuffer.Name());
    glBindRenderbuffer(GL_RENDERBUFFER, m_sampledColor.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, DeviceFormatOf(Format()), Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_sampledColor.Name());
    if (m_hasDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, GL_DEPTH_COMPONENT24, Width(), Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth.Name());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Drops the plain framebuffer as well; if it stayed, the next bind would take the texture
        // for finished.
        Release();
        throw Error("the device cannot draw into {} samples a pixel of {} by {}", m_samples, Width(),
                    Height());
    }
    drawing::Clear(Color::Clear);
}

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Base<Texture>();
    type.Constructor<int, int, TextureFormat, bool>("width, height, format, hasDepth = false");
    VANTOR_GETTERS(type, HasDepth, Samples);
    VANTOR_MEMBERS(type, GiveBack, Supports, Release);
    type.Member("Borrow", &RenderTexture::Borrow, "width, height, format, hasDepth = false, samples = 1");
}

VANTOR_TYPE(RenderTexture);

}  // namespace vantor
