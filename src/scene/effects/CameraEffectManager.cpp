/*
 * Switches screen effects by finding the effect's component on a camera's object, adding it where
 * a show method may do so, and enabling or disabling it. The timed effects go through the
 * ShowEffect and HideEffect templates, which first look up the shader in the dictionary that
 * OnWake fills, so none of them shows before the manager has woken. The blur, filter and bloom
 * components stay on the camera when hidden, and the next show reuses them. The camera is looked
 * up again on each call and not kept.
 */
#include "scene/effects/CameraEffectManager.h"

#include "engine/meta/Type.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/SceneObject.h"
#include "host/GfxLogicBrige.h"
#include "scene/SceneLogic.h"
#include "scene/filters/CameraFilters.h"

using namespace vantor;

void CameraEffectManager::OnWake() {
    instance = this;
    Owner()->KeepAcrossScenes();
    for (const Ref<Shader> shader : m_ShaderLibs) {
        if (!shader) continue;
        const std::string& name = shader->Name();
        // "Fx/Screen/RadialBlur" is kept as "RadialBlur". A name without a slash is kept whole,
        // because rfind then gives npos and adding 1 wraps it to 0.
        m_ShaderDict.emplace(name.substr(name.rfind('/') + 1), shader);
    }
}

// The match is exact, case included, so a shader's short name must equal the CAMERA_EFFECT
// constant used to ask for it.
Ref<Shader> CameraEffectManager::GetShader(const std::string& shaderName) const {
    const auto found = m_ShaderDict.find(shaderName);
    return found == m_ShaderDict.end() ? nullptr : found->second;
}

// The engine's main camera is used only when there is no scene logic or it names no object. Once
// there is an object, what its Get finds is the answer, even if that is empty.
Ref<Camera> CameraEffectManager::MainCameraObject() {
    if (const Ref<SceneLogic> scene = GfxLogicBrige::Instance().SceneLogic) {
        if (const Ref<SceneObject> object = scene->MainCameraObj()) return object->Get<Camera>();
    }
    return Camera::Main();
}

// ShowEffect and HideEffect come through here and so log a missing camera; the methods that call
// MainCameraObject themselves return silently.
Ref<Camera> CameraEffectManager::CameraOrMain(Ref<Camera> camera) {
    if (!camera) camera = MainCameraObject();
    if (!camera) Log::Error("there is no main camera to put a screen effect on");
    return camera;
}

// A number outside the enum is still a valid value after the cast, matches no case and falls
// through. The null camera stands for the main one. ShowEffect refuses a list that is too short,
// but lets an empty one through to InitParams.
void CameraEffectManager::Show(int nType, const std::vector<float>& lstParam) {
    switch (static_cast<Camera_Effect_Type>(nType)) {
        case Camera_Effect_Type::RadialBlur:
            return ShowEffect<RadialBlur>(CAMERA_EFFECT_RADIABLUR, nullptr, lstParam);
        case Camera_Effect_Type::Ripple:
            return ShowEffect<RippleEffect>(CAMERA_EFFECT_RIPPLE, nullptr, lstParam);
        case Camera_Effect_Type::CenterBlur:
            return ShowEffect<CenterBlur>(CAMERA_EFFECT_CENTERBLUR, nullptr, lstParam);
    }
}

// Hiding does not ask IsSettingLimited as showing does, so an effect already on the camera can
// still be faded out after the setting has changed.
void CameraEffectManager::Hide(int nType) {
    switch (static_cast<Camera_Effect_Type>(nType)) {
        case Camera_Effect_Type::RadialBlur: return HideEffect<RadialBlur>(CAMERA_EFFECT_RADIABLUR);
        case Camera_Effect_Type::Ripple: return HideEffect<RippleEffect>(CAMERA_EFFECT_RIPPLE);
        case Camera_Effect_Type::CenterBlur: return HideEffect<CenterBlur>(CAMERA_EFFECT_CENTERBLUR);
    }
}

void CameraEffectManager::ShowBoxBlurOn(Ref<Camera> camera, int downSample) {
    if (!camera) return;
    Ref<ImageEffect_BlurOptimized> blur = camera->Owner()->Get<ImageEffect_BlurOptimized>();
    if (!blur) {
        blur = camera->Owner()->Add<ImageEffect_BlurOptimized>();
        // Applied only when the component is added here: a call with 2 followed by one with 4
        // leaves it at 2.
        blur->downsample = downSample;
    }
    blur->SetEnabled(true);
}

void CameraEffectManager::HideBoxBlurOn(Ref<Camera> camera) {
    if (!camera) return;
    if (const auto blur = camera->Owner()->Get<ImageEffect_BlurOptimized>()) blur->SetEnabled(false);
}

// The texture is set on every call, so showing again with another one replaces the first.
void CameraEffectManager::ShowFliter(Ref<Texture> colorTex) {
    const Ref<Camera> camera = MainCameraObject();
    if (!camera) return;
    const Ref<ImageEffect_Filter> filter = camera->Owner()->GetOrAdd<ImageEffect_Filter>();
    filter->SetEnabled(true);
    filter->SetLutTexture(colorTex);
}

void CameraEffectManager::HideFliter() {
    const Ref<Camera> camera = MainCameraObject();
    if (!camera) return;
    if (const auto filter = camera->Owner()->Get<ImageEffect_Filter>()) filter->SetEnabled(false);
}

void CameraEffectManager::SwitchPostProcess(bool isOn) {
    const Ref<Camera> camera = MainCameraObject();
    if (!camera) return;
    if (const auto layer = camera->Owner()->Get<PostProcessLayer>()) layer->SetEnabled(isOn);
}

// Only switches a bloom that the camera already has; ShowModblieBloomOn is the method that adds
// one.
void CameraEffectManager::SwitchMainBloom(bool isOn) {
    const Ref<Camera> camera = MainCameraObject();
    if (!camera) return;
    if (const auto bloom = camera->Owner()->Get<ImageEffect_MoblieBloom>()) bloom->SetEnabled(isOn);
}

void CameraEffectManager::ShowModblieBloomOn(Ref<Camera> camera) {
    if (!camera) return;
    const Ref<ImageEffect_MoblieBloom> bloom = camera->Owner()->GetOrAdd<ImageEffect_MoblieBloom>();
    // Written on every call, so values set on the component elsewhere do not outlast the next
    // show.
    bloom->threshold = 0.5f;
    bloom->intensity = 0.3f;
    bloom->BlurSize = 1;
    bloom->SetEnabled(true);
}

void CameraEffectManager::HideModblieBloomOn(Ref<Camera> camera) {
    if (!camera) return;
    if (const auto bloom = camera->Owner()->Get<ImageEffect_MoblieBloom>()) bloom->SetEnabled(false);
}

void CameraEffectManager::Describe(Type<CameraEffectManager>& type) {
    type.Member("instance", &instance);
    VANTOR_MEMBERS(type, m_ShaderLibs, GetShader, ShowFliter, HideFliter, ShowPostProcess, HidePostProcess);
    VANTOR_CONSTANTS(type, BLUR_FLY, RIPPLE_DIMENSION);
    type.Constant("CAMERA_EFFECT_RADIABLUR", std::string(CAMERA_EFFECT_RADIABLUR));
    type.Constant("CAMERA_EFFECT_RIPPLE", std::string(CAMERA_EFFECT_RIPPLE));
    type.Constant("CAMERA_EFFECT_CENTERBLUR", std::string(CAMERA_EFFECT_CENTERBLUR));
    type.Constant("CAMERA_EFFECT_MOTIONBLUR", std::string(CAMERA_EFFECT_MOTIONBLUR));
    type.Constant("CAMERA_EFFECT_BOXBLUR", std::string(CAMERA_EFFECT_BOXBLUR));
    type.Constant("CAMERA_EFFECT_MOBILEBLUR", std::string(CAMERA_EFFECT_MOBILEBLUR));
    type.Constant("CAMERA_EFFECT_MobileBlurOpt", std::string(CAMERA_EFFECT_MobileBlurOpt));
    type.Constant("CAMERA_EFFECT_GHOST", std::string(CAMERA_EFFECT_GHOST));
    type.Constant("CAMERA_EFFECT_NPCALPHA", std::string(CAMERA_EFFECT_NPCALPHA));
    type.Constant("CAMERA_EFFECT_NPC", std::string(CAMERA_EFFECT_NPC));
    type.Constant("EFFECT_SCENEOCCLUSION", std::string(EFFECT_SCENEOCCLUSION));
    type.Member("Show", Overload<int, const std::vector<float>&>(&CameraEffectManager::Show),
                "nType, lstParam");
    type.Member("Hide", Overload<int>(&CameraEffectManager::Hide), "nType");
    // The method pairs for the main and for a given camera are registered under one name and
    // differ in their parameters, so the C++ names ending in "On" are not registered.
    type.Member("ShowBoxBlur", Overload<int>(&CameraEffectManager::ShowBoxBlur), "downSample");
    type.Member("ShowBoxBlur", &CameraEffectManager::ShowBoxBlurOn, "camera, downSample");
    type.Member("HideBoxBlur", Overload<>(&CameraEffectManager::HideBoxBlur));
    type.Member("HideBoxBlur", &CameraEffectManager::HideBoxBlurOn, "camera");
    type.Member("ShowModblieBloom", Overload<>(&CameraEffectManager::ShowModblieBloom));
    type.Member("ShowModblieBloom", &CameraEffectManager::ShowModblieBloomOn, "camera");
    type.Member("HideModblieBloom", Overload<>(&CameraEffectManager::HideModblieBloom));
    type.Member("HideModblieBloom", &CameraEffectManager::HideModblieBloomOn, "camera");
    // ShowEffect and HideEffect are templates and have no single address to register, so each
    // lambda fixes one effect type and its shader name. The plus sign turns the lambda into a
    // plain function pointer. An empty camera means the main one here too.
    type.Extension(
        "ShowMotionBlur",
        +[](CameraEffectManager& self, Ref<Camera> camera) {
            self.ShowEffect<MotionBlur>(CAMERA_EFFECT_MOTIONBLUR, camera, {});
        },
        "camera");
    type.Extension(
        "HideMotionBlur",
        +[](CameraEffectManager& self, Ref<Camera> camera) {
            self.HideEffect<MotionBlur>(CAMERA_EFFECT_MOTIONBLUR, camera);
        },
        "camera");
    type.Extension(
        "ShowBoxBlurEffect",
        +[](CameraEffectManager& self, Ref<Camera> camera) {
            self.ShowEffect<BoxBlur>(CAMERA_EFFECT_BOXBLUR, camera, {});
        },
        "camera");
    type.Extension(
        "HideBoxBlurEffect",
        +[](CameraEffectManager& self, Ref<Camera> camera) {
            self.HideEffect<BoxBlur>(CAMERA_EFFECT_BOXBLUR, camera);
        },
        "camera");
}

VANTOR_TYPE(CameraEffectManager);
// A new kind also needs a case in both Show and Hide, which otherwise ignore its number.
VANTOR_ENUM(CameraEffectManager::Camera_Effect_Type, RadialBlur, Ripple, CenterBlur);
