/*
 * Runs timed and continuous screen effects as components with two entry points: OnFrame advances
 * an effect's state while it plays, and OnImage either draws through the effect's material or
 * copies the picture. InitParams takes settings from a list of floats, Show raises the playing
 * flag and the switch, and Hide lowers the switch alone. A radial blur reads the lowered switch as
 * the order to fade out, so it goes on playing until its strength is gone. The material is built
 * on demand and destroyed on disable, which is why drawing code asks material() before it uses
 * m_Material.
 */
#include "scene/effects/ImageEffectBase.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/meta/Type.h"
#include "engine/render/FullScreen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Waits.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxPlayerPrefsData.h"
#include "host/ShaderProp.h"
#include "scene/SceneLogic.h"

using namespace vantor;

namespace {

/// The size of the timed blurs' intermediate pictures, whatever the screen's.
constexpr int kBufferSide = 256;

}  // namespace

// ImageEffectBase

void ImageEffectBase::InitParams(const std::vector<float>& lstParam) {
    // An empty list keeps the settings already in place. It also must not reach OnInitParams,
    // which reads element 0 without looking at the length.
    if (!lstParam.empty()) OnInitParams(lstParam);
}

void ImageEffectBase::OnInitParams(const std::vector<float>& lstParam) {
    m_fDelay = lstParam[0] == -1 ? 0 : lstParam[0];
}

void ImageEffectBase::CheckLength(const std::vector<float>& lstParam, size_t needed,
                                  std::string_view effect) {
    // Entries beyond the needed count are accepted and ignored. The overrides call this before
    // they store anything, so a list that is too short throws with the old settings intact.
    if (lstParam.size() < needed)
        throw Error("the {} needs {} parameters, not {}", effect, needed, lstParam.size());
}

void ImageEffectBase::SetIsPlaying(bool isPlaying) {
    m_IsPlaying = isPlaying;
    // One-way link: passing true sets the flag but does not enable the component.
    if (!isPlaying) SetEnabled(false);
}

bool ImageEffectBase::IsSettingLimited() {
    return GfxPlayerPrefsData::SettingBloom() == 0;
}

Ref<Material> ImageEffectBase::material() {
    if (!m_Material && shader) m_Material = Make<Material>(shader);
    return m_Material;
}

void ImageEffectBase::Show() {
    m_IsPlaying = true;
    // Neither flag enables the component, so one that was disabled at the end of its last run has
    // to be enabled separately.
    m_bSwitch = true;
}

void ImageEffectBase::Hide() {
    // m_IsPlaying stays true so that OnFrame keeps calling UpdateImageEffect; clearing it here
    // would cut a blur off instead of letting it fade.
    m_bSwitch = false;
}

void ImageEffectBase::OnFirstFrame() {
    // The setting and the shader are tested once, on the first frame; OnFrame does not test them
    // again.
    if (IsSettingLimited() || !shader || !shader->IsSupported()) SetEnabled(false);
}

void ImageEffectBase::OnFrame() {
    if (m_IsPlaying) UpdateImageEffect();
}

void ImageEffectBase::OnDisable() {
    DestroyNow(m_Material);
}

void ImageEffectBase::OnImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    // Overrides belong in RenderImage, since this method is final. An idle effect still has to
    // fill the destination, hence the copy below.
    if (m_IsPlaying || DrawsWhenIdle()) return RenderImage(source, destination);
    FullScreen::Copy(source, destination);
}

void ImageEffectBase::RenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    FullScreen::Copy(source, destination);
}

// RadialBlur and CenterBlur

void RadialBlur::OnInitParams(const std::vector<float>& lstParam) {
    // Checked before the base reads the delay, so a short list changes none of the five values.
    CheckLength(lstParam, 5, "blur");
    ImageEffectBase::OnInitParams(lstParam);
    m_fSampleDist = lstParam[1];
    m_fStrengthMax = lstParam[2];
    m_fBlurSpeed = lstParam[3];
    m_fDuartion = lstParam[4];
}

// Moves the strength through fade-in, hold and fade-out. With a peak of 2.8, a speed of 10 and a
// hold of 1, it rises for about 0.28 seconds, holds for one second, then falls at 10 * 0.5 = 5 per
// second for about 0.56 seconds. CenterBlur's share of 1 makes both ramps equally fast. A Show
// during the fade-out climbs again from the strength reached.
void RadialBlur::UpdateImageEffect() {
    const float delta = Clock::Delta();
    if (m_bSwitch) {
        if (m_fSampleStrength < m_fStrengthMax) {
            // The last step is not clamped and may pass the peak: with steps of 0.3 and a peak of
            // 2.8, the strength goes from 2.7 to 3.0 and holds there.
            m_fSampleStrength += delta * m_fBlurSpeed;
        } else if (m_fDuartion != -1) {
            tempDuartion += delta;
            if (tempDuartion >= m_fDuartion) {
                // Cleared so that the hold of the next Show counts from zero.
                tempDuartion = 0;
                m_bSwitch = false;
            }
        }
    } else if (m_fSampleStrength > 0) {
        m_fSampleStrength -= delta * m_fBlurSpeed * FadeOutShare();
        if (m_fSampleStrength < 0) {
            m_fSampleStrength = 0;
            // Ends the run by disabling the component too, and with that OnDisable destroys the
            // material.
            SetIsPlaying(false);
        }
    }
}

void RadialBlur::RenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    // The strength is tested first, so no material is made while there is nothing to blur.
    if (m_fSampleStrength <= 0 || !material()) return FullScreen::Copy(source, destination);
    // The temp fields remember what the material was last given, so a steady hold uploads nothing.
    // A change in either value sends both.
    if (m_fSampleStrength != tempSampleStrength || m_fSampleDist != tempSampleDist) {
        m_Material->SetFloat(ShaderProp::FSampleDist(), m_fSampleDist);
        m_Material->SetFloat(ShaderProp::FSampleStrength(), m_fSampleStrength);
        tempSampleStrength = m_fSampleStrength;
        tempSampleDist = m_fSampleDist;
    }
    BufferRenderImage(source, destination);
}

// Pass 0 blurs a small square copy, so its cost does not grow with the screen; pass 1 then draws
// the full-size source with that blur bound as a second texture.
void RadialBlur::BufferRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    const Ref<RenderTexture> copy = RenderTexture::Borrow(kBufferSide, kBufferSide);
    const Ref<RenderTexture> blurred = RenderTexture::Borrow(kBufferSide, kBufferSide);
    // Returns both pictures to the pool on every way out, an exception included.
    const ScopeExit returning([&] {
        RenderTexture::GiveBack(copy);
        RenderTexture::GiveBack(blurred);
    });
    FullScreen::Copy(source, copy);
    FullScreen::Draw(copy, blurred, m_Material, 0);
    m_Material->SetTexture(ShaderProp::BlurTex(), blurred);
    FullScreen::Draw(source, destination, m_Material, 1);
    // Unbound before the guard gives the picture back, so the material does not keep pointing at a
    // texture that another borrower may be drawing into.
    m_Material->SetTexture(ShaderProp::BlurTex(), nullptr);
}

// RippleEffect

Curve RippleEffect::DefaultWaveform() {
    // A swing that dies down around 0.5: the peaks fall from 1 to 0.8 and 0.6 while the troughs
    // rise from 0.1 to 0.3 and 0.4, and both ends rest at 0.5.
    constexpr std::pair<float, float> kKeys[] = {
        {0, 0.5f},     {0.05f, 1},     {0.15f, 0.1f},  {0.25f, 0.8f},  {0.35f, 0.3f}, {0.45f, 0.6f},
        {0.55f, 0.4f}, {0.65f, 0.55f}, {0.75f, 0.46f}, {0.85f, 0.52f}, {0.99f, 0.5f}};
    Curve curve;
    for (const auto& [time, value] : kKeys) curve.keys.push_back({time, value, 0, 0});
    return curve;
}

// Bakes the waveform into a strip of 256 texels. This happens once, so a waveform changed after
// waking does not alter the strip.
void RippleEffect::OnWake() {
    droplets = {};
    constexpr int kTexels = 256;
    Bytes alphas(kTexels);
    // Clamping keeps the result within a byte, and adding 0.5 rounds it: a value of 0.5 gives
    // 127.5 + 0.5 = 128.
    for (int i = 0; i < kTexels; ++i)
        alphas[i] =
            static_cast<std::uint8_t>(std::clamp(waveform.Evaluate(i / 256.0f), 0.0f, 1.0f) * 255 + 0.5f);
    gradTexture = Make<Texture>(kTexels, 1, TextureFormat::Alpha, std::move(alphas));
    // A lookup past the end repeats the last texel, the resting level in the default waveform,
    // instead of starting the wave again.
    gradTexture->SetWrap(TextureWrap::Clamp);
    gradTexture->SetFilter(TextureFilter::Smooth);
}

void RippleEffect::OnDestroy() {
    DestroyNow(gradTexture);
}

void RippleEffect::OnInitParams(const std::vector<float>& lstParam) {
    CheckLength(lstParam, 4, "ripple");
    ImageEffectBase::OnInitParams(lstParam);
    refractionStrength = lstParam[1];
    reflectionStrength = lstParam[2];
    waveSpeed = lstParam[3];
    // dropInterval is used up by the droplet, while m_armedDelay survives to arm later runs.
    dropInterval = m_armedDelay = m_fDelay;
}

void RippleEffect::Show() {
    // Re-armed each time: after an earlier droplet has fallen, a Show without parameters would
    // otherwise find it over at once. A delay that the script has set since stays.
    StopRoutine(m_dropping);
    // With a delay of 1.5 from parameters, the first droplet leaves -1 here and the next plain
    // Show waits 1.5 again; a value of 0.2 set in between is used for that one Show.
    if (dropInterval == -1) dropInterval = m_armedDelay;
    droplets = {};
    ImageEffectBase::Show();
    if (material()) m_Material->SetTexture(ShaderProp::GradTex(), gradTexture);
    UpdateShaderParameters();
    const Ref<SceneLogic> scene = GfxLogicBrige::Instance().SceneLogic;
    // With a scene whose main camera is absent or inactive, no droplet is scheduled. Without any
    // scene the routine still starts.
    if (scene && (!scene->MainCameraObj() || !scene->MainCameraObj()->IsActive())) return;
    m_dropping = StartRoutine(StartEffectAfterDelay(dropInterval));
}

Routine RippleEffect::StartEffectAfterDelay(float delay) {
    co_await Seconds(delay);
    droplets[0].Reset();
    // Marked as fallen only with the droplet's time already back at 0; an idle time of 1000
    // together with -1 would read as a finished ripple.
    dropInterval = -1;
}

void RippleEffect::UpdateImageEffect() {
    // Both tests are needed: while the delay runs, the idle droplet's time of 1000 is already
    // above 3, and only the interval tells waiting from finished.
    if (droplets[0].time > 3 && dropInterval == -1) {
        SetEnabled(false);
        return;
    }
    droplets[0].Update(Clock::Delta());
    UpdateShaderParameters();
}

void RippleEffect::UpdateShaderParameters() {
    Ref<Camera> camera;
    if (const Ref<SceneLogic> scene = GfxLogicBrige::Instance().SceneLogic) {
        if (scene->MainCameraObj()) camera = scene->MainCameraObj()->Get<Camera>();
    } else {
        Log::Error("GfxLogicBrige.Instance.SceneLogic Is Null");
        camera = Owner()->Get<Camera>();
    }
    if (!camera) return Log::Error("Camera Is Null");
    if (!material()) return Log::Error("Material Is Null");
    // The aspect ratio puts x and y in the same unit, the screen height: at 16:9 the centre
    // becomes about (0.89, 0.5).
    const float aspect = camera->Aspect();
    m_Material->SetVector(ShaderProp::Drop1(), droplets[0].MakeShaderParameter(aspect));
    m_Material->SetColor(ShaderProp::Reflection(), reflectionColor);
    m_Material->SetVector(ShaderProp::Params1(), {aspect, 1, 1 / waveSpeed, 0});
    m_Material->SetVector(ShaderProp::Params2(), {1, 1 / aspect, refractionStrength, reflectionStrength});
}

void RippleEffect::RenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    FullScreen::Draw(source, destination, material());
}

// BoxBlur

void BoxBlur::RenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    if (!material()) return FullScreen::Copy(source, destination);
    // Zero means that nothing new is waiting, so writing 0 to blurAmount leaves the strength in
    // the material as it is.
    if (blurAmount != 0) {
        m_Material->SetFloat(ShaderProp::FSampleStrength(), blurAmount);
        blurAmount = 0;
    }
    FullScreen::Draw(source, destination, m_Material);
}

// MotionBlur

void MotionBlur::RenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    if (!material()) return FullScreen::Copy(source, destination);
    // While the counter is below 0.5 seconds, frames are only laid over the existing history with
    // the values last set, or copied if there is none. The frame that finds it at 0.5 or more
    // resets it and runs the set-up below, where size and settings are read.
    if (_delayTime < 0.5f) {
        _delayTime += Clock::Delta();
        if (!accumTexture) return FullScreen::Copy(source, destination);
        FullScreen::Draw(source, accumTexture, m_Material);
        return FullScreen::Copy(accumTexture, destination);
    }
    _delayTime = 0;
    if (!accumTexture || accumTexture->Width() != source->Width() ||
        accumTexture->Height() != source->Height()) {
        DestroyNow(accumTexture);
        accumTexture = Make<RenderTexture>(source->Width(), source->Height());
        // Seeds the new history with the current picture, so the first blend does not mix in
        // undefined contents.
        FullScreen::Copy(source, accumTexture);
    }
    // Shrinking the history and stretching it back softens it: 1920 x 1080 goes through 480 x 270.
    if (extraBlur) {
        const Ref<RenderTexture> quarter =
            RenderTexture::Borrow(source->Width() / 4, source->Height() / 4, accumTexture->Format());
        const ScopeExit returning([&] { RenderTexture::GiveBack(quarter); });
        FullScreen::Copy(accumTexture, quarter);
        FullScreen::Copy(quarter, accumTexture);
    }
    // The upper limit leaves the new picture a share of at least 0.08, so old pictures die away.
    // An amount of 0.8 hands the shader 0.2.
    blurAmount = std::clamp(blurAmount, 0.0f, 0.92f);
    m_Material->SetTexture(ShaderProp::MainTex(), accumTexture);
    m_Material->SetFloat(ShaderProp::AccumOrig(), 1 - blurAmount);
    FullScreen::Draw(source, accumTexture, m_Material);
    FullScreen::Copy(accumTexture, destination);
}

void MotionBlur::OnDisable() {
    ImageEffectBase::OnDisable();
    // Dropping the history keeps an old picture from smearing into the first frames after the
    // effect is enabled again.
    DestroyNow(accumTexture);
}

// Descriptions

void ImageEffectBase::Describe(Type<ImageEffectBase>& type) {
    VANTOR_MEMBERS(type, shader, InitParams, Show, Hide);
    VANTOR_PROPERTIES(type, IsPlaying);
    VANTOR_GETTERS(type, IsSettingLimited, material);
}

void RadialBlur::Describe(Type<RadialBlur>& type) {
    type.Base<ImageEffectBase>();
    VANTOR_MEMBERS(type, m_fSampleDist, m_fSampleStrength, m_fStrengthMax, m_fBlurSpeed, m_fDuartion,
                   tempSampleStrength, tempSampleDist, tempDuartion);
}

void CenterBlur::Describe(Type<CenterBlur>& type) {
    type.Base<RadialBlur>();
}

void RippleEffect::Describe(Type<RippleEffect>& type) {
    type.Base<ImageEffectBase>();
    // m_armedDelay is not listed, so a delay written through dropInterval does not become the one
    // that later runs return to.
    VANTOR_MEMBERS(type, waveform, refractionStrength, reflectionColor, reflectionStrength, waveSpeed,
                   dropInterval);
    VANTOR_GETTERS(type, GradTexture);
}

void BoxBlur::Describe(Type<BoxBlur>& type) {
    type.Base<ImageEffectBase>();
    VANTOR_MEMBERS(type, blurAmount);
}

void MotionBlur::Describe(Type<MotionBlur>& type) {
    type.Base<ImageEffectBase>();
    VANTOR_MEMBERS(type, blurAmount, extraBlur);
}

VANTOR_TYPE(ImageEffectBase);
VANTOR_TYPE(RadialBlur);
VANTOR_TYPE(CenterBlur);
VANTOR_TYPE(RippleEffect);
VANTOR_TYPE(BoxBlur);
VANTOR_TYPE(MotionBlur);
