#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

/// The base of the timed screen effects that CameraEffectManager shows: they fade in, hold, fade out
/// and switch off. All of them need the bloom setting ("keyGSBloom") on. Main thread only.
class ImageEffectBase : public vantor::Component, public vantor::ImageEffect {
public:
    static void Describe(vantor::Type<ImageEffectBase>& type);
    /// How many parameters a list that is not empty must hold.
    static constexpr size_t kParameterCount = 1;

    vantor::Ref<vantor::Shader> shader;

    /// Reads the parameter list (see CameraEffectManager::Show) when it holds something.
    void InitParams(const std::vector<float>& lstParam);
    bool IsPlaying() const { return m_IsPlaying; }
    /// Setting it false also disables the component.
    void SetIsPlaying(bool isPlaying);
    /// True while the bloom setting is off.
    static bool IsSettingLimited();
    /// Made from `shader` when first needed, and destroyed when the component is disabled.
    vantor::Ref<vantor::Material> material();

    virtual void Show();
    virtual void Hide();

protected:
    /// Reads parameter 0, the delay; -1 counts as 0. A list that is too short is an Error.
    virtual void OnInitParams(const std::vector<float>& lstParam);
    virtual void UpdateImageEffect() {}
    virtual void RenderImage(vantor::Ref<vantor::RenderTexture> source,
                             vantor::Ref<vantor::RenderTexture> destination);
    /// Whether it draws through its material also while it does not play.
    virtual bool DrawsWhenIdle() const { return false; }
    static void CheckLength(const std::vector<float>& lstParam, size_t needed, std::string_view effect);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnImage(vantor::Ref<vantor::RenderTexture> source,
                 vantor::Ref<vantor::RenderTexture> destination) final;

    vantor::Ref<vantor::Material> m_Material;
    bool m_IsPlaying = false;
    bool m_bSwitch = false;
    float m_fDelay = 0;
};

/// A blur that streaks the picture from its centre outwards, fading in, holding and fading out.
class RadialBlur : public ImageEffectBase {
public:
    static void Describe(vantor::Type<RadialBlur>& type);
    static constexpr size_t kParameterCount = 5;

    float m_fSampleDist = 0.17f;
    float m_fSampleStrength = 0;
    float m_fStrengthMax = 2.8f;
    float m_fBlurSpeed = 10;  ///< Strength per second.
    float m_fDuartion = -1;   ///< Seconds held after the fade-in; -1 holds until Hide.
    float tempSampleStrength = 0;
    float tempSampleDist = 0.5f;
    float tempDuartion = 0;

protected:
    /// How much slower than the fade-in it fades out.
    virtual float FadeOutShare() const { return 0.5f; }
    void OnInitParams(const std::vector<float>& lstParam) override;
    void UpdateImageEffect() override;
    void RenderImage(vantor::Ref<vantor::RenderTexture> source,
                     vantor::Ref<vantor::RenderTexture> destination) override;
    void BufferRenderImage(vantor::Ref<vantor::RenderTexture> source,
                           vantor::Ref<vantor::RenderTexture> destination);
};

/// The same blur weighted towards the centre, which fades out as fast as it fades in.
class CenterBlur : public RadialBlur {
public:
    static void Describe(vantor::Type<CenterBlur>& type);

    CenterBlur() { m_fStrengthMax = 0.8f; }

protected:
    float FadeOutShare() const override { return 1; }
};

/// A droplet that falls in the middle of the screen after a delay, and whose rings spread for about
/// three seconds.
class RippleEffect : public ImageEffectBase {
public:
    static void Describe(vantor::Type<RippleEffect>& type);
    static constexpr size_t kParameterCount = 4;

    struct Droplet {
        vantor::Vector2 position;  ///< Screen fractions.
        float time = 1000;         ///< Seconds since it fell; 1000 while idle.

        void Reset() {
            position = {0.5f, 0.5f};
            time = 0;
        }
        void Update(float delta) { time += delta; }
        vantor::Vector4 MakeShaderParameter(float aspect) const {
            return {position.x * aspect, position.y, time, 0};
        }
    };

    vantor::Curve waveform = DefaultWaveform();
    float refractionStrength = 0.5f;
    vantor::Color reflectionColor = vantor::Color::Grey;
    float reflectionStrength = 0.7f;
    float waveSpeed = 1;
    /// The delay of the next Show, in seconds; -1 once the droplet has fallen, and then a Show waits the
    /// delay last read from parameters.
    float dropInterval = 0.5f;

    void Show() override;
    vantor::Ref<vantor::Texture> GradTexture() const { return gradTexture; }

protected:
    static vantor::Curve DefaultWaveform();

    void OnWake() override;
    void OnDestroy() override;
    void OnInitParams(const std::vector<float>& lstParam) override;
    void UpdateImageEffect() override;
    void RenderImage(vantor::Ref<vantor::RenderTexture> source,
                     vantor::Ref<vantor::RenderTexture> destination) override;
    void UpdateShaderParameters();
    vantor::Routine StartEffectAfterDelay(float delay);

    std::array<Droplet, 1> droplets;
    vantor::Ref<vantor::Texture> gradTexture;
    /// The delay from the last parameters read.
    float m_armedDelay = 0.5f;
    vantor::RoutineHandle m_dropping;
};

/// A blur whose strength is handed to the shader once and then stays there. It draws whether it plays or not.
class BoxBlur : public ImageEffectBase {
public:
    static void Describe(vantor::Type<BoxBlur>& type);

    float blurAmount = 0;

protected:
    bool DrawsWhenIdle() const override { return true; }
    void RenderImage(vantor::Ref<vantor::RenderTexture> source,
                     vantor::Ref<vantor::RenderTexture> destination) override;
};

/// Lays every picture over the ones before, so that movement smears. It draws whether it plays or not.
class MotionBlur : public ImageEffectBase {
public:
    static void Describe(vantor::Type<MotionBlur>& type);

    float blurAmount = 0.8f;  ///< From 0 to 0.92: how much of the earlier pictures stays.
    bool extraBlur = false;

protected:
    bool DrawsWhenIdle() const override { return true; }
    void OnDisable() override;
    void RenderImage(vantor::Ref<vantor::RenderTexture> source,
                     vantor::Ref<vantor::RenderTexture> destination) override;

    vantor::Ref<vantor::RenderTexture> accumTexture;
    float _delayTime = 0.1f;
};
