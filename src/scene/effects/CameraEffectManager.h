#pragma once

#include <map>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "scene/effects/ImageEffectBase.h"

/// The one place that puts screen effects on the scene's main camera: timed effects by kind, the blur
/// behind dialogue views, the look-up filter, the post-processing layer and the mobile bloom. It keeps
/// the effects' shaders by short name, the part of a shader's name after its last "/". Main thread only.
class CameraEffectManager : public vantor::Component {
public:
    static void Describe(vantor::Type<CameraEffectManager>& type);

    /// The timed effects by kind; other numbers show nothing.
    enum class Camera_Effect_Type { RadialBlur = 2, Ripple = 3, CenterBlur = 4 };

    static constexpr int BLUR_FLY = 2;
    static constexpr int RIPPLE_DIMENSION = 3;
    static constexpr const char* CAMERA_EFFECT_RADIABLUR = "RadialBlur";
    static constexpr const char* CAMERA_EFFECT_RIPPLE = "RippleEffect";
    static constexpr const char* CAMERA_EFFECT_CENTERBLUR = "CenterBlur";
    static constexpr const char* CAMERA_EFFECT_MOTIONBLUR = "MotionBlur";
    static constexpr const char* CAMERA_EFFECT_BOXBLUR = "BoxBlur";
    static constexpr const char* CAMERA_EFFECT_MOBILEBLUR = "BlurBox";
    static constexpr const char* CAMERA_EFFECT_MobileBlurOpt = "FastBlur";
    static constexpr const char* CAMERA_EFFECT_GHOST = "Ghost";
    static constexpr const char* CAMERA_EFFECT_NPCALPHA = "npcTransport";
    static constexpr const char* CAMERA_EFFECT_NPC = "npc";
    static constexpr const char* EFFECT_SCENEOCCLUSION = "SceneOcclusion";

    /// The manager that woke last.
    static inline vantor::Ref<CameraEffectManager> instance;

    std::vector<vantor::Ref<vantor::Shader>> m_ShaderLibs;  ///< Of two with one short name, the first counts.

    /// Empty for a name that the library lacks.
    vantor::Ref<vantor::Shader> GetShader(const std::string& shaderName) const;

    /// Shows a timed effect of kind 2, 3 or 4 with its parameters, while the bloom setting is on.
    void Show(int nType, const std::vector<float>& lstParam);
    /// Begins the fade-out of a timed effect.
    void Hide(int nType);
    /// The same for any effect type, on `camera` or else the main camera. Each type finds its own
    /// component, not one of a type derived from it (a centre blur is no radial blur here).
    template <std::derived_from<ImageEffectBase> T>
    void ShowEffect(const std::string& shaderName, vantor::Ref<vantor::Camera> camera,
                    const std::vector<float>& paramList);
    template <std::derived_from<ImageEffectBase> T>
    void HideEffect(const std::string& shaderName, vantor::Ref<vantor::Camera> camera = nullptr);

    void ShowBoxBlur(int downSample) { ShowBoxBlurOn(MainCameraObject(), downSample); }
    void ShowBoxBlurOn(vantor::Ref<vantor::Camera> camera, int downSample);
    void HideBoxBlur() { HideBoxBlurOn(MainCameraObject()); }
    void HideBoxBlurOn(vantor::Ref<vantor::Camera> camera);
    void ShowFliter(vantor::Ref<vantor::Texture> colorTex);
    void HideFliter();
    void ShowPostProcess() { SwitchPostProcess(true); }
    void HidePostProcess() { SwitchPostProcess(false); }
    void ShowModblieBloom() { SwitchMainBloom(true); }
    void HideModblieBloom() { SwitchMainBloom(false); }
    void ShowModblieBloomOn(vantor::Ref<vantor::Camera> camera);
    void HideModblieBloomOn(vantor::Ref<vantor::Camera> camera);

    /// The camera of the scene logic's main camera object, or else the engine's main camera.
    static vantor::Ref<vantor::Camera> MainCameraObject();

private:
    void OnWake() override;

    /// `camera`, or else the main camera object's; empty, and logged, when there is neither.
    static vantor::Ref<vantor::Camera> CameraOrMain(vantor::Ref<vantor::Camera> camera);
    void SwitchPostProcess(bool isOn);
    void SwitchMainBloom(bool isOn);

    std::map<std::string, vantor::Ref<vantor::Shader>, std::less<>> m_ShaderDict;
};

template <std::derived_from<ImageEffectBase> T>
void CameraEffectManager::ShowEffect(const std::string& shaderName, vantor::Ref<vantor::Camera> camera,
                                     const std::vector<float>& paramList) {
    const vantor::Ref<vantor::Shader> shader = GetShader(shaderName);
    if (ImageEffectBase::IsSettingLimited() || !shader) return;
    if (!paramList.empty() && paramList.size() < T::kParameterCount)
        return vantor::Log::Error("the effect \"{}\" needs {} parameters, not {}", shaderName,
                                  T::kParameterCount, paramList.size());
    camera = CameraOrMain(camera);
    if (!camera) return;
    vantor::Ref<T> effect = camera->Owner()->template GetExactly<T>();
    if (!effect) {
        effect = camera->Owner()->template Add<T>();
        effect->shader = shader;
    }
    effect->InitParams(paramList);
    effect->SetEnabled(true);
    effect->Show();
}

template <std::derived_from<ImageEffectBase> T>
void CameraEffectManager::HideEffect(const std::string& shaderName, vantor::Ref<vantor::Camera> camera) {
    if (!GetShader(shaderName)) return;
    camera = CameraOrMain(camera);
    if (!camera) return;
    if (const vantor::Ref<T> effect = camera->Owner()->template GetExactly<T>()) effect->Hide();
}
