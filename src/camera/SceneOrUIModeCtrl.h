#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/SceneObject.h"

/// On a model stage inside a scene: switches between the scene's lighting and the interface's (lights,
/// post-processing profile, ambient colour) as dialogue views open and close, on events 66 and 67.
/// Angles are degrees. Main thread.
class SceneOrUIModeCtrl : public vantor::Component {
public:
    static void Describe(vantor::Type<SceneOrUIModeCtrl>& type);

    /// The live stage controller; empty before one wakes and after it is destroyed.
    static inline vantor::Ref<SceneOrUIModeCtrl> Instance;

    /// When unset, the children "Player_light" and "Player_light_ui".
    vantor::Ref<vantor::DirectionalLight> m_SceneLight;
    vantor::Ref<vantor::DirectionalLight> m_UILight;
    vantor::Ref<vantor::PostProcessProfile> m_SceneProfile;
    vantor::Ref<vantor::PostProcessProfile> m_UIProfile;
    vantor::Ref<vantor::PostProcessProfile> m_MineProfile;
    vantor::Ref<vantor::PostProcessVolume> m_PostProcessVolume;
    /// The scene's ambient light, taken when it first runs.
    vantor::Color m_SceneColor{0.745283f, 0.745283f, 0.745283f, 1};
    vantor::Color m_UIColor{0.745283f, 0.745283f, 0.745283f, 1};
    vantor::Vector3 m_oldSceneLightEulerAngles;
    bool m_IsPlayTheInherit = false;

    bool IsMineUIProfile() const { return m_IsMineUIProfile; }
    void SetIsMineUIProfile(bool value) { m_IsMineUIProfile = value; }

    /// Interface lighting (`bUIMode`) or scene lighting; the latter not while the inheritance story plays.
    void SetModel(bool bUIMode);
    void IsPlayTheInheritStory(bool bShow) { m_IsPlayTheInherit = bShow; }

    // The game script's entries.

    /// Turns the scene light to `angle` about the vertical, keeping its other angles from when it woke.
    void RotateSceneLight(float angle);
    void ResetSceneLightRotation();
    void SetEnabledUILight(bool isopen);

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    bool m_IsMineUIProfile = false;
};
