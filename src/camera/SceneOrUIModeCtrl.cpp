/*
 * Holds two sets of lighting for a stage and swaps them on request. Waking finds the lights,
 * subscribes to the events, publishes `Instance` and hands the stage's volume to the main camera;
 * the first frame then records the ambient colour and gives the scene light to the shaders.
 * `SetModel` does each swap from these saved values, and destruction takes the subscriptions back.
 */
#include "camera/SceneOrUIModeCtrl.h"

#include "camera/MainCamera.h"
#include "engine/meta/Type.h"
#include "engine/render/Shader.h"
#include "host/GfxLogicBrige.h"
#include "scene/quality/PostProcessingManager.h"

using vantor::Ref;

namespace {

// A missing child gives a null light, which the methods here test for before use.
Ref<vantor::DirectionalLight> LightIn(vantor::SceneObject& stage, std::string_view name) {
    const Ref<vantor::Transform> child = stage.GetTransform()->Find(name);
    return child ? child->Owner()->Get<vantor::DirectionalLight>() : nullptr;
}

// Switches the light's whole object, while `SetEnabledUILight` switches only the light component,
// so the two settings are separate.
void SetLightActive(const Ref<vantor::DirectionalLight>& light, bool isActive) {
    if (light) light->Owner()->SetActive(isActive);
}

}  // namespace

void SceneOrUIModeCtrl::OnWake() {
    if (!m_SceneLight) m_SceneLight = LightIn(*Owner(), "Player_light");
    if (!m_UILight) m_UILight = LightIn(*Owner(), "Player_light_ui");
    GfxEventManager& bus = GfxLogicBrige::GfxEventManager();
    bus.RegisterEvent(GfxEventType::Gfx_SwitchLightToSceneOrModel, this, &SceneOrUIModeCtrl::SetModel);
    bus.RegisterEvent(GfxEventType::Gfx_PlayTheInheritStory, this, &SceneOrUIModeCtrl::IsPlayTheInheritStory);
    Instance = Ref<SceneOrUIModeCtrl>(this);
    // The base for `RotateSceneLight` and `ResetSceneLightRotation`, so it is taken before either
    // can turn the light.
    if (m_SceneLight) m_oldSceneLightEulerAngles = m_SceneLight->GetTransform()->LocalEuler();
    m_IsMineUIProfile = false;
    const Ref<vantor::Camera> camera = MainCamera::inst() ? MainCamera::camera() : nullptr;
    if (const auto collection = camera ? camera->Owner()->Get<PostProcessingCollection>() : nullptr) {
        collection->m_PostProcessVolume = m_PostProcessVolume;
        collection->OnSettingChange();
    }
}

void SceneOrUIModeCtrl::OnFirstFrame() {
    // `SetModel(false)` puts this colour back after the interface's one.
    m_SceneColor = vantor::Atmosphere::Current().ambientLight;
    if (!m_SceneLight) return;
    static const int color = vantor::PropertyId("_CustomFakeLightColor");
    static const int direction = vantor::PropertyId("_CustomFakeLightDir");
    const vantor::Vector3 forward = m_SceneLight->GetTransform()->Forward();
    vantor::Shader::Globals().SetColor(color, m_SceneLight->color);
    vantor::Shader::Globals().SetVector(direction, {forward.x, forward.y, forward.z, 0});
}

void SceneOrUIModeCtrl::OnDestroy() {
    GfxEventManager& bus = GfxLogicBrige::GfxEventManager();
    bus.UnRegisterEvent(GfxEventType::Gfx_SwitchLightToSceneOrModel, this, &SceneOrUIModeCtrl::SetModel);
    bus.UnRegisterEvent(GfxEventType::Gfx_PlayTheInheritStory, this,
                        &SceneOrUIModeCtrl::IsPlayTheInheritStory);
    // A later controller may have taken over `Instance` by now, and its entry must stay.
    if (Instance == Ref<SceneOrUIModeCtrl>(this)) Instance = nullptr;
}

void SceneOrUIModeCtrl::SetModel(bool bUIMode) {
    // A refused switch isn't kept for later: the end of the story only clears the flag, so the
    // scene's lighting returns with the next `SetModel(false)`.
    if (!bUIMode && m_IsPlayTheInherit) return;
    SetLightActive(m_SceneLight, !bUIMode);
    SetLightActive(m_UILight, bUIMode);
    if (m_PostProcessVolume) {
        // Interface mode with `m_IsMineUIProfile` set takes `m_MineProfile`, otherwise
        // `m_UIProfile`. The flag is read only here, so changing it shows at the next switch.
        m_PostProcessVolume->profile = !bUIMode            ? m_SceneProfile
                                       : m_IsMineUIProfile ? m_MineProfile
                                                           : m_UIProfile;
    }
    vantor::Atmosphere::Current().ambientLight = bUIMode ? m_UIColor : m_SceneColor;
    PostProcessingManager::Instance().OnSettingChange();
}

void SceneOrUIModeCtrl::RotateSceneLight(float angle) {
    if (!m_SceneLight) return;
    // x and z come from the saved angles and y is replaced, not added to: two calls with 30 leave
    // the light at 30, not 60.
    m_SceneLight->GetTransform()->SetLocalEuler(
        {m_oldSceneLightEulerAngles.x, angle, m_oldSceneLightEulerAngles.z});
}

void SceneOrUIModeCtrl::ResetSceneLightRotation() {
    if (m_SceneLight) m_SceneLight->GetTransform()->SetLocalEuler(m_oldSceneLightEulerAngles);
}

void SceneOrUIModeCtrl::SetEnabledUILight(bool isopen) {
    if (m_UILight) m_UILight->SetEnabled(isopen);
}

void SceneOrUIModeCtrl::Describe(vantor::Type<SceneOrUIModeCtrl>& type) {
    VANTOR_MEMBERS(type, Instance, m_SceneLight, m_UILight, m_SceneProfile, m_UIProfile, m_MineProfile,
                   m_PostProcessVolume, m_SceneColor, m_UIColor, m_oldSceneLightEulerAngles,
                   m_IsPlayTheInherit, ResetSceneLightRotation);
    VANTOR_PROPERTIES(type, IsMineUIProfile);
    type.Member("SetModel", &SceneOrUIModeCtrl::SetModel, "bUIMode");
    type.Member("IsPlayTheInheritStory", &SceneOrUIModeCtrl::IsPlayTheInheritStory, "bShow");
    type.Member("RotateSceneLight", &SceneOrUIModeCtrl::RotateSceneLight, "angle");
    type.Member("SetEnabledUILight", &SceneOrUIModeCtrl::SetEnabledUILight, "isopen");
}

VANTOR_TYPE(SceneOrUIModeCtrl);
