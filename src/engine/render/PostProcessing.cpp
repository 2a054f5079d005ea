/*
 * Applies bloom and colour grading to a camera's finished picture. Volumes stand in a shared list
 * while they are enabled; for each picture the layer picks one of them by layer mask and priority
 * and reads its profile. A picture with nothing to apply is copied. Otherwise the bright parts are
 * blurred in two small borrowed textures, and a last pass combines them and the grading with the
 * source. The passes share one material, so its properties must be set before the draw that reads
 * them.
 */
#include "engine/render/PostProcessing.h"

#include "engine/base/Forever.h"
#include "engine/base/ScopeExit.h"
#include "engine/meta/Type.h"
#include "engine/render/FullScreen.h"
#include "engine/scene/AssetKind.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

const int kBloomParameters = PropertyId("_BloomParameters");
const int kBloomColor = PropertyId("_BloomColor");
const int kBloomTexture = PropertyId("_BloomTex");
const int kBlurStep = PropertyId("_BlurStep");
const int kGrading = PropertyId("_Grading");
const int kWhiteBalance = PropertyId("_WhiteBalance");
const int kColorFilter = PropertyId("_ColorFilter");
const int kEffects = PropertyId("_Effects");

// The numbers select passes of "Hidden/PostProcessing", so their order has to match the shader's.
enum Pass { kBrightParts, kBlur, kCombine };

using Volumes = std::vector<PostProcessVolume*>;

const AssetKind kProfileKind({".profile"}, DecodeDescribed<PostProcessProfile>);

// A parameter may hold a value while its override is off, so the default comes from the caller and
// not from `value`: {false, 5} with a fallback of 1 gives 1.
float Effective(const FloatParameter& parameter, float fallback) {
    return parameter.overrideState ? parameter.value : fallback;
}

Color Effective(const ColorParameter& parameter) {
    return parameter.overrideState ? parameter.value : Color::White;
}

}  // namespace

void PostProcessVolume::OnEnable() {
    Forever<Volumes>().push_back(this);
}

void PostProcessVolume::OnDisable() {
    std::erase(Forever<Volumes>(), this);
}

// Volumes without a profile or outside the mask are passed over. The comparison is strict, so
// among equal priorities the one earliest in the list wins: of 1, 3 and 3 it is the second.
Ref<PostProcessProfile> PostProcessLayer::ActiveProfile() const {
    const PostProcessVolume* best = nullptr;
    for (const PostProcessVolume* volume : Forever<Volumes>()) {
        if (!volume->profile || !(Layers::MaskOf(volume->Owner()->Layer()) & volumeLayer)) continue;
        if (!best || volume->priority > best->priority) best = volume;
    }
    return best ? best->profile : nullptr;
}

void PostProcessLayer::OnImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    const Ref<PostProcessProfile> profile = ActiveProfile();
    const BloomSettings* bloom =
        profile && profile->bloom && profile->bloom->active ? profile->bloom.get() : nullptr;
    const ColorGradingSettings* grading = profile && profile->colorGrading && profile->colorGrading->active
                                              ? profile->colorGrading.get()
                                              : nullptr;
    const float intensity = bloom ? Effective(bloom->intensity, 0) : 0;
    // Intensity falls back to 0, so bloom that does not override it is dropped here and costs no
    // passes.
    if (intensity <= 0) bloom = nullptr;
    if (!bloom && !grading) return FullScreen::Copy(source, destination);

    if (!m_material) m_material = Make<Material>(Shader::Find("Hidden/PostProcessing"));
    Material& material = *m_material;
    material.SetVector(kEffects, {bloom ? 1.0f : 0.0f, grading ? 1.0f : 0.0f});

    Ref<RenderTexture> bright, blurred;
    // Captures by reference because the textures are borrowed further down. It runs on each way
    // out, an exception included, and passes empty handles when there was no bloom.
    const ScopeExit returning([&] {
        RenderTexture::GiveBack(bright);
        RenderTexture::GiveBack(blurred);
    });
    if (bloom) {
        material.SetVector(kBloomParameters,
                           {Effective(bloom->threshold, 1), Effective(bloom->clamp, 65472), intensity});
        material.SetColor(kBloomColor, Effective(bloom->color));
        // A quarter each way leaves a sixteenth of the pixels to blur: 1920 x 1080 becomes 480 x
        // 270.
        const int width = source->Width() / 4, height = source->Height() / 4;
        bright = RenderTexture::Borrow(width, height, source->Format());
        blurred = RenderTexture::Borrow(width, height, source->Format());
        FullScreen::Draw(source, bright, m_material, kBrightParts);
        // The blur goes across into `blurred`, then vertically back into `bright`, so the result
        // ends up in `bright`. A step is one texel of the small texture, such as 1/480 across.
        material.SetVector(kBlurStep, {1.0f / bright->Width(), 0});
        FullScreen::Draw(bright, blurred, m_material, kBlur);
        material.SetVector(kBlurStep, {0, 1.0f / bright->Height()});
        FullScreen::Draw(blurred, bright, m_material, kBlur);
        material.SetTexture(kBloomTexture, bright);
    }
    if (grading) {
        material.SetVector(kGrading, {Effective(grading->hueShift, 0), Effective(grading->saturation, 0),
                                      Effective(grading->brightness, 0), Effective(grading->contrast, 0)});
        material.SetVector(kWhiteBalance, {Effective(grading->temperature, 0), Effective(grading->tint, 0)});
        material.SetColor(kColorFilter, Effective(grading->colorFilter));
    }
    FullScreen::Draw(source, destination, m_material, kCombine);
    // The material outlives this call, so it must let go of the texture that is about to be given
    // back.
    material.SetTexture(kBloomTexture, nullptr);
}

// The material is the layer's own, and a camera's layer goes with each scene.
void PostProcessLayer::OnDestroy() {
    DestroyNow(m_material);
}

void PostProcessProfile::Describe(Type<PostProcessProfile>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, bloom, colorGrading);
}

void PostProcessVolume::Describe(Type<PostProcessVolume>& type) {
    VANTOR_MEMBERS(type, profile, priority);
}

void PostProcessLayer::Describe(Type<PostProcessLayer>& type) {
    VANTOR_MEMBERS(type, volumeLayer);
    VANTOR_GETTERS(type, ActiveProfile);
}

VANTOR_TYPE(FloatParameter, [](Type<FloatParameter>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, overrideState, value);
});
VANTOR_TYPE(ColorParameter, [](Type<ColorParameter>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, overrideState, value);
});
VANTOR_TYPE(BloomSettings, [](Type<BloomSettings>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, active, intensity, threshold, clamp, color);
});
VANTOR_TYPE(ColorGradingSettings, [](Type<ColorGradingSettings>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, active, temperature, tint, hueShift, saturation, brightness, contrast, colorFilter);
});
VANTOR_TYPE(PostProcessProfile);
VANTOR_TYPE(PostProcessVolume);
VANTOR_TYPE(PostProcessLayer);

}  // namespace vantor
