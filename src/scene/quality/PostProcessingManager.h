#pragma once

#include "engine/render/PostProcessing.h"

class PostProcessingCollection;

/// The post-processing setting, from 1 (lowest) to 4, and the engine's graphics tier. The setting is not
/// kept between runs; the script sets it. One instance, made on first use. Main thread only.
class PostProcessingManager {
public:
    static void Describe(vantor::Type<PostProcessingManager>& type);
    static PostProcessingManager& Instance();

    void AddPostProcessCollection(vantor::Ref<PostProcessingCollection> collection);
    void RemovePostProcessCollection(vantor::Ref<PostProcessingCollection> collection);
    int GetCurrentSetting() const { return m_CurrentSetting; }
    /// Re-applies only a value that differs.
    void SetCurrentSetting(int value);
    /// Applies the setting to every collection, last registered first.
    void OnSettingChange();
    /// 4 selects the second graphics tier, 1 to 3 the first; other values only log.
    void SetGraphicActiveTier(int nGameQuality);

private:
    int m_CurrentSetting = 4;
    std::vector<vantor::Ref<PostProcessingCollection>> m_PostProcessList;
};

/// Applies the post-processing setting to the camera, the layer and the volume's profile on its object.
class PostProcessingCollection : public vantor::Component {
public:
    static void Describe(vantor::Type<PostProcessingCollection>& type);

    vantor::Ref<vantor::PostProcessVolume> m_PostProcessVolume;

    void OnSettingChange();

private:
    void OnWake() override;
    void OnEnable() override { OnSettingChange(); }
    void OnDestroy() override;

    vantor::Ref<vantor::PostProcessLayer> m_Layer;
    vantor::Ref<vantor::Camera> m_Camera;
};

/// Switches its volume between the profile for talking to people and the scene's, on the script's
/// events 67 and 68.
class PostProcessCfg : public vantor::Component {
public:
    static void Describe(vantor::Type<PostProcessCfg>& type);

    vantor::Ref<vantor::PostProcessProfile> npcProfile;
    vantor::Ref<vantor::PostProcessProfile> sceneProfile;

    /// Ignored while the inheritance story plays.
    void Switch(bool useNpcProfile);
    void IsPlayTheInheritStory(bool bShow);

private:
    void OnWake() override;
    void OnDestroy() override;
    void Show(bool useNpcProfile);

    vantor::Ref<vantor::PostProcessVolume> mPostProcessVolume;
    bool m_IsPlayTheInherit = false;
};

/// Gives its volume one of a list of profiles, by index.
class PostProcessMono : public vantor::Component {
public:
    static void Describe(vantor::Type<PostProcessMono>& type);

    std::vector<vantor::Ref<vantor::PostProcessProfile>> mList;

    /// An index beyond the list does nothing; a negative one is logged and does nothing.
    void SetProcessFile(int index);

private:
    void OnWake() override;

    vantor::Ref<vantor::PostProcessVolume> mPostProcessVolume;
};
