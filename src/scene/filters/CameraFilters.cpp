/*
 * Implements the concrete camera filters: several blurs, colour filters, bloom, glow and height
 * fog. Each Filter returns false before drawing anything when a setting or a missing material
 * rules it out, and the base class then copies the picture; otherwise it loads its settings into
 * the material, draws and returns true. Filters with several passes keep their intermediate
 * pictures in Borrowed, which returns them to the pool when Filter ends. The constructors pick the
 * rules by which the base finds the shader, tests support and keeps the material.
 */
#include "scene/filters/CameraFilters.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/meta/Type.h"
#include "engine/render/FullScreen.h"
#include "engine/scene/SceneObject.h"
#include "host/ShaderProp.h"
#include "scene/effects/CameraEffectManager.h"

using namespace vantor;

namespace {

// Resolved once at start-up, so the drawing code passes integers and does not look names up for
// every frame.
const int kLutTex = PropertyId("_LutTex");
const int kGlowColor = PropertyId("_GlowColor");
const int kBlurFactor = PropertyId("_BlurFactor");
const int kBlurCenter = PropertyId("_BlurCenter");
const int kBlurCenterSize = PropertyId("_BlurCenterSize");
const int kCornerVector = PropertyId("_CornerVector");
const int kFogStrenth = PropertyId("_FogStrenth");
const int kFogColor = PropertyId("_FogColor");
const int kFogStart = PropertyId("_FogStart");
const int kFogEnd = PropertyId("_FogEnd");
const int kDisTance = PropertyId("_DisTance");

/// Temporaries that go back to the pool when it ends, which is within the frame.
class Borrowed {
public:
    Borrowed() = default;
    // A copy would make two owners return the same texture to the pool.
    Borrowed(const Borrowed&) = delete;
    ~Borrowed() { Release(); }

    Ref<RenderTexture> Take(int width, int height, TextureFormat format = TextureFormat::Rgba) {
        // The old texture goes back before the new one is borrowed, so the pool can reuse it at
        // once. A reference from an earlier Take must not be used after this.
        Release();
        m_texture = RenderTexture::Borrow(width, height, format);
        return m_texture;
    }
    Ref<RenderTexture> Get() const { return m_texture; }
    // The member is emptied in the same step, so the destructor cannot return a texture that was
    // already released by hand.
    void Release() { RenderTexture::GiveBack(std::exchange(m_texture, nullptr)); }
    // Trades the textures without copying pixels, which lets a loop turn its last output into its
    // next input.
    void Swap(Borrowed& other) { std::swap(m_texture, other.m_texture); }

private:
    Ref<RenderTexture> m_texture;
};

}  // namespace

// ImageEffect_BlurOptimized

ImageEffect_BlurOptimized::ImageEffect_BlurOptimized()
    : CameraFilter({.libraryShader = CameraEffectManager::CAMERA_EFFECT_MobileBlurOpt}) {}

bool ImageEffect_BlurOptimized::Filter(Image source, Image destination) {
    // The size is tested first, so a blur of zero builds no material and costs one copy.
    if (BlurSize == 0 || !GetMaterial()) return false;
    // Each step halves both sides: a downsample of 2 gives a share of 1/4 and turns 1920 x 1080
    // into 480 x 270. The limits keep the shift defined for negative or huge settings.
    const int shift = std::clamp(downsample, 0, 16);
    const float widthShare = 1.0f / static_cast<float>(1 << shift);
    // The offsets shrink with the picture: a BlurSize of 3 at a share of 1/4 gives 0.75 and -0.75.
    m_material->SetVector(ShaderProp::Parameter(), {BlurSize * widthShare, -BlurSize * widthShare, 0, 0});
    source->SetFilter(TextureFilter::Smooth);

    const int width = source->Width() >> shift, height = source->Height() >> shift;
    Borrowed current, next;
    // Pass 0 produces the reduced picture, so even with no iterations the result is softened by
    // the change of size.
    FullScreen::Draw(source, current.Take(width, height, source->Format()), m_material, 0);
    const bool isSgx = blurType == OptBlurType::SgxGauss;
    for (int i = 0; i < blurIterations; ++i) {
        // Every iteration reaches one unit further: 0.75 in the first, 1.75 in the second.
        const float offset = i;
        m_material->SetVector(ShaderProp::Parameter(),
                              {BlurSize * widthShare + offset, -BlurSize * widthShare - offset, 0, 0});
        // Two passes make one iteration, 1 and 2 or else 3 and 4. They alternate between two
        // textures because a draw must not read the texture it writes.
        FullScreen::Draw(current.Get(), next.Take(width, height, source->Format()), m_material,
                         isSgx ? 3 : 1);
        // The fresh result becomes the input; the picture just read moves to next, whose following
        // Take releases it.
        current.Swap(next);
        FullScreen::Draw(current.Get(), next.Take(width, height, source->Format()), m_material,
                         isSgx ? 4 : 2);
        current.Swap(next);
    }
    FullScreen::Copy(current.Get(), destination);
    return true;
}

// ImageEffect_BlurBox

ImageEffect_BlurBox::ImageEffect_BlurBox()
    : CameraFilter({.libraryShader = CameraEffectManager::CAMERA_EFFECT_MOBILEBLUR}) {}

bool ImageEffect_BlurBox::Filter(Image source, Image destination) {
    if (BlurSize == 0 || !GetMaterial()) return false;
    // A plain divisor, unlike the shift in ImageEffect_BlurOptimized: a downsample of 2 halves the
    // sides here and quarters them there. Zero and negative settings count as 1.
    const int divisor = std::max(downsample, 1);
    const int width = source->Width() / divisor, height = source->Height() / divisor;
    Borrowed current, next;
    // The first and third taps are the same corner; the blur has always looked so.
    FullScreen::DrawFourTap(source, current.Take(width, height), m_material,
                            {{{1, 1}, {-1, 1}, {1, 1}, {1, -1}}});
    // Always two rounds, with the taps moving outwards: for a BlurSize of 3, the offset is 0.5 and
    // then 3.5.
    for (int i = 0; i < 2; ++i) {
        const float o = 0.5f + i * BlurSize;
        FullScreen::DrawFourTap(current.Get(), next.Take(width, height), m_material,
                                {{{-o, -o}, {-o, o}, {o, o}, {o, -o}}});
        current.Swap(next);
    }
    FullScreen::Copy(current.Get(), destination);
    return true;
}

// ImageEffect_BlurAndHollow

bool ImageEffect_BlurAndHollow::Filter(Image source, Image destination) {
    if (!GetMaterial()) return false;
    m_material->SetFloat(ShaderProp::Point_X_Pos(), Point_X_Pos);
    m_material->SetFloat(ShaderProp::Point_Y_Pos(), Point_Y_Pos);
    m_material->SetFloat(ShaderProp::Radius(), Radius);
    m_material->SetFloat(ShaderProp::TransparentRadius(), TransparentRadius);
    // Taken from the source for every picture, so the shader follows a change of resolution.
    m_material->SetFloat(ShaderProp::TextureWidth(), static_cast<float>(source->Width()));
    m_material->SetFloat(ShaderProp::TextureHeight(), static_cast<float>(source->Height()));
    FullScreen::Draw(source, destination, m_material);
    return true;
}

// ImageEffect_Filter and ImageEffect_Gray

ImageEffect_Filter::ImageEffect_Filter() : CameraFilter({.namedShader = "zq/CameraEffect/Filter Effect"}) {}

bool ImageEffect_Filter::Filter(Image source, Image destination) {
    // Without a texture there is nothing to apply, and the picture passes unchanged.
    if (!m_TexTure || !GetMaterial()) return false;
    // Bound at every draw, so a texture exchanged between two frames shows in the next one.
    m_material->SetTexture(kLutTex, m_TexTure);
    FullScreen::Draw(source, destination, m_material);
    return true;
}

ImageEffect_Gray::ImageEffect_Gray() : CameraFilter({.namedShader = "zq/CameraEffect/Grayscale Effect"}) {}

bool ImageEffect_Gray::Filter(Image source, Image destination) {
    if (!GetMaterial()) return false;
    // A constant, as this filter has no setting for its strength.
    m_material->SetFloat(ShaderProp::GrayRange(), 1);
    FullScreen::Draw(source, destination, m_material);
    return true;
}

// ImageEffect_RadialBlur

ImageEffect_RadialBlur::ImageEffect_RadialBlur()
    : CameraFilter({.namedShader = "zq/Effect/RadialBlur", .needsBloom = true}) {}

bool ImageEffect_RadialBlur::Filter(Image source, Image destination) {
    // Zero in either value means no streaks, so all passes are skipped.
    if (SampleDist == 0 || SampleStrength == 0 || !GetMaterial()) return false;
    m_material->SetFloat(ShaderProp::FSampleDist(), SampleDist);
    m_material->SetFloat(ShaderProp::FSampleStrength(), SampleStrength);
    // The working size follows the source: a SampleIndex of 4 takes 1920 x 1080 to 480 x 270.
    // Values below 1 count as 1, which also avoids dividing by zero.
    const int divisor = std::max(SampleIndex, 1);
    const int width = source->Width() / divisor, height = source->Height() / divisor;
    Borrowed copy, blurred;
    FullScreen::Copy(source, copy.Take(width, height));
    FullScreen::Draw(copy.Get(), blurred.Take(width, height), m_material, 0);
    m_material->SetTexture(ShaderProp::BlurTex(), blurred.Get());
    FullScreen::Draw(source, destination, m_material, 1);
    // Cleared while the blurred picture is still borrowed; it returns to the pool as soon as this
    // method ends.
    m_material->SetTexture(ShaderProp::BlurTex(), nullptr);
    return true;
}

// ImageEffect_MoblieBloom

ImageEffect_MoblieBloom::ImageEffect_MoblieBloom()
    : CameraFilter({.namedShader = "Tavrel/ImageEffect/Unlit/MobileBloom",
                    .needsBloom = true,
                    .keepsMaterial = true}) {}

// Runs on the first frame, before the format is needed by Filter. Rgb565 takes two bytes a pixel
// and has no alpha, which the intermediate pictures give up where the device supports it.
void ImageEffect_MoblieBloom::CreateMaterials() {
    rtFormat = RenderTexture::Supports(TextureFormat::Rgb565) ? TextureFormat::Rgb565 : TextureFormat::Rgba;
    GetMaterial();
}

bool ImageEffect_MoblieBloom::Filter(Image source, Image destination) {
    if (threshold == 0 || intensity == 0 || !GetMaterial()) return false;
    const int width = source->Width() / 4, height = source->Height() / 4;
    m_material->SetColor(ShaderProp::ColorMix(), colorMix);
    // The threshold is subtracted, so a higher setting hands the shader a smaller number: 0.25
    // becomes 0.55.
    m_material->SetVector(ShaderProp::Parameter(), {BlurSize * 1.5f, 0, intensity, 0.8f - threshold});
    m_material->SetFloat(ShaderProp::BlurSize(), BlurSize);
    Borrowed first, second, third;
    FullScreen::Draw(source, first.Take(width, height, rtFormat), m_material, 0);
    FullScreen::Draw(first.Get(), second.Take(width, height, rtFormat), m_material, 1);
    // Pass 1 was the last to read this picture. Giving it back now lets the third borrow reuse it,
    // so two small textures can be enough instead of three.
    first.Release();
    FullScreen::Draw(second.Get(), third.Take(width, height, rtFormat), m_material, 2);
    m_material->SetTexture(ShaderProp::Bloom(), third.Get());
    FullScreen::Draw(source, destination, m_material, 3);
    // Unbound before the third picture goes back to the pool, so the material keeps no reference
    // to it.
    m_material->SetTexture(ShaderProp::Bloom(), nullptr);
    return true;
}

// CameraGlowEffect

void CameraGlowEffect::SetColor(vantor::Color value) {
    // Stored even when no material can be made yet; CreateMaterials and Filter pass it on later.
    color = value;
    if (GetMaterial()) m_material->SetColor(kGlowColor, color);
}

void CameraGlowEffect::CreateMaterials() {
    if (GetMaterial()) m_material->SetColor(kGlowColor, color);
}

bool CameraGlowEffect::Filter(Image source, Image destination) {
    if (!curShader || !GetMaterial()) return false;
    // Set again at each draw, so a direct write to the color field takes effect as well.
    m_material->SetColor(kGlowColor, color);
    FullScreen::Draw(source, destination, m_material);
    return true;
}

// PostEffectBase and RadialBlurEffect1

// Without a start-up rule: with no material it copies.
PostEffectBase::PostEffectBase() : CameraFilter({.keepsMaterial = true, .checksSupport = false}) {}

Ref<Material> PostEffectBase::GenerateMaterial(Ref<Shader> shader) {
    // Stands in for the start-up check that this class turns off: an unsupported shader gives no
    // material, and the filter then copies.
    if (!shader || !shader->IsSupported()) return nullptr;
    return Make<Material>(shader);
}

Ref<Material> PostEffectBase::_Material() {
    // Tried again on each call while there is no material, so a shader assigned late is still
    // picked up.
    if (!m_material) m_material = GenerateMaterial(shader);
    return m_material;
}

bool RadialBlurEffect1::Filter(Image source, Image destination) {
    // Goes through _Material and not GetMaterial, because only the former tests that the shader is
    // supported.
    if (!_Material()) return false;
    m_material->SetFloat(kBlurFactor, blurFactor);
    m_material->SetVector(kBlurCenter, {blurCenter.x, blurCenter.y, 0, 0});
    m_material->SetFloat(kBlurCenterSize, blurCenterSize);
    FullScreen::Draw(source, destination, m_material);
    return true;
}

// SceneHeightFog

SceneHeightFog::SceneHeightFog() : CameraFilter({.keepsMaterial = true, .checksSupport = false}) {}

void SceneHeightFog::OnWake() {
    if (!shader) return Log::Info("Shader为空");
    if (!_camera) return Log::Error("SceneHeightFog Camera Is Null");
    // Added with an or, so that depth modes already requested for this camera stay on.
    _camera->depthTextureMode |= Camera::kDepthFlag;
}

bool SceneHeightFog::Filter(Image source, Image destination) {
    // key is the on/off switch; when it is off, the picture is copied.
    if (!_camera || !key || !GetMaterial()) return false;
    const Camera& camera = *_camera;
    const Transform& pose = *camera.GetTransform();
    const float near = camera.nearPlane;
    // Half the height of the near plane. A near distance of 0.3 and a field of view of 60 degrees
    // give 0.3 * tan(30) = 0.173, and at 16:9 the half width is about 0.308.
    const float halfHeight = near * std::tan(camera.fieldOfView * kRadiansPerDegree / 2);
    const Vector3 up = pose.Up() * halfHeight, right = pose.Right() * camera.Aspect() * halfHeight,
                  forward = pose.Forward() * near;
    // The order is top left, bottom left, top right, bottom right. The matrix below keeps it, so a
    // change here must be matched in the shader.
    Vector3 corners[] = {forward + up - right, forward - up - right, forward + up + right,
                         forward - up + right};
    // By symmetry all four corners are equally long, so one length serves for all. Normalizing and
    // scaling amounts to dividing by the near distance: in camera axes the top left corner becomes
    // about (-1.03, 0.58, 1). With a forward part of 1, such a ray times a pixel's view depth
    // gives its offset from the camera.
    const float scale = corners[0].Length() / near;
    for (Vector3& corner : corners) corner = corner.Normalized() * scale;
    const Matrix4 rows{WithW(corners[0]), WithW(corners[1]), WithW(corners[2]), WithW(corners[3])};
    m_material->SetMatrix(kCornerVector, rows.Transposed());
    m_material->SetFloat(kFogStrenth, fogStrength);
    m_material->SetColor(kFogColor, fogColor);
    m_material->SetFloat(kFogStart, fogStartDis);
    m_material->SetFloat(kFogEnd, fogEndDis);
    // fogDistance is a percentage: 50 becomes 0.5. With diskey off, the factor is 1 whatever
    // fogDistance holds.
    m_material->SetFloat(kDisTance, diskey ? fogDistance * 0.01f : 1);
    FullScreen::Draw(source, destination, m_material);
    return true;
}

// Descriptions

void ImageEffect_BlurOptimized::Describe(Type<ImageEffect_BlurOptimized>& type) {
    type.Base<CameraFilter>();
    VANTOR_MEMBERS(type, BlurBoxShader, downsample, BlurSize, blurIterations, blurType);
}

void ImageEffect_BlurBox::Describe(Type<ImageEffect_BlurBox>& type) {
    type.Base<CameraFilter>();
    VANTOR_MEMBERS(type, BlurBoxShader, BlurSize, downsample);
}

void ImageEffect_BlurAndHollow::Describe(Type<ImageEffect_BlurAndHollow>& type) {
    type.Base<CameraFilter>();
    VANTOR_MEMBERS(type, BlurAndHollowShader, Point_X_Pos, Point_Y_Pos, Radius, TransparentRadius);
}

void ImageEffect_Filter::Describe(Type<ImageEffect_Filter>& type) {
    type.Base<CameraFilter>();
    VANTOR_MEMBERS(type, m_Shader, m_TexTure, SetLutTexture);
}

void ImageEffect_Gray::Describe(Type<ImageEffect_Gray>& type) {
    type.Base<CameraFilter>();
    VANTOR_MEMBERS(type, m_Shader);
}

void ImageEffect_RadialBlur::Describe(Type<ImageEffect_RadialBlur>& type) {
    type.Base<CameraFilter>();
    VANTOR_MEMBERS(type, RadialBlurShader, SampleDist, SampleStrength, SampleIndex);
}

void ImageEffect_MoblieBloom::Describe(Type<ImageEffect_MoblieBloom>& type) {
    type.Base<CameraFilter>();
    VANTOR_MEMBERS(type, BloomShader, rtFormat, colorMix, threshold, intensity, BlurSize);
}

void CameraGlowEffect::Describe(Type<CameraGlowEffect>& type) {
    type.Base<CameraFilter>();
    VANTOR_MEMBERS(type, curShader, color);
    // Writing this property runs SetColor and reaches the material at once, while a write to the
    // plain field waits for the next draw.
    type.Property("Color", &CameraGlowEffect::Color, &CameraGlowEffect::SetColor);
}

void PostEffectBase::Describe(Type<PostEffectBase>& type) {
    type.Base<CameraFilter>();
    VANTOR_MEMBERS(type, shader, GenerateMaterial);
    VANTOR_GETTERS(type, _Material);
}

void RadialBlurEffect1::Describe(Type<RadialBlurEffect1>& type) {
    // The shader field and the _Material getter come from PostEffectBase, so only the blur's own
    // settings are listed.
    type.Base<PostEffectBase>();
    VANTOR_MEMBERS(type, blurFactor, blurCenter, blurCenterSize);
}

void SceneHeightFog::Describe(Type<SceneHeightFog>& type) {
    type.Base<CameraFilter>();
    VANTOR_MEMBERS(type, shader, _camera, fogStrength, fogColor, fogStartDis, fogEndDis, key, diskey,
                   fogDistance);
}

VANTOR_TYPE(ImageEffect_BlurOptimized);
VANTOR_ENUM(ImageEffect_BlurOptimized::OptBlurType, StandardGauss, SgxGauss);
VANTOR_TYPE(ImageEffect_BlurBox);
VANTOR_TYPE(ImageEffect_BlurAndHollow);
VANTOR_TYPE(ImageEffect_Filter);
VANTOR_TYPE(ImageEffect_Gray);
VANTOR_TYPE(ImageEffect_RadialBlur);
VANTOR_TYPE(ImageEffect_MoblieBloom);
VANTOR_TYPE(CameraGlowEffect);
VANTOR_TYPE(PostEffectBase);
VANTOR_TYPE(RadialBlurEffect1);
VANTOR_TYPE(SceneHeightFog);
