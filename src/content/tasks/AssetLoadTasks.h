#pragma once

#include "content/tasks/LoadTask.h"

namespace vantor {
class AnimationClip;
class Texture;
}  // namespace vantor

// The tasks that deliver a bundle's main asset itself, or only see to it that the bundle is loaded.
// One with an owner holds the bundle until the owner is destroyed.

class AssetLoadTask : public LoadTask {
public:
    using OnAssetLoadDelegate =
        vantor::Callback<void(vantor::Ref<vantor::Object>, vantor::Any), "AssetLoadTask.OnAssetLoadDelegate">;

    AssetLoadTask(OptionalText path, OnAssetLoadDelegate onLoad, ObjectRef owner, vantor::Any param = {})
        : LoadTask(std::move(path), owner, true), OnPrefabLoad(onLoad), m_Param1(param) {}

    OnAssetLoadDelegate OnPrefabLoad;
    vantor::Any m_Param1;

    TaskType GetTaskType() const override { return TaskType::TaskType_Asset; }
    void Execute() override;
};

class AnimationLoadTask : public LoadTask {
public:
    /// Gets the name, the clip, the id, true, and the path as it was given.
    using OnAnimationLoad =
        vantor::Callback<void(std::string, vantor::Ref<vantor::AnimationClip>, int, bool, std::string),
                         "AnimationLoadTask.OnAnimationLoad">;

    AnimationLoadTask(OptionalText path, OnAnimationLoad onLoad, std::string name, int id, ObjectRef owner)
        : LoadTask(path, owner, true),
          OnLoadDel(onLoad),
          m_AnimName(std::move(name)),
          m_Path(path.value_or("")),
          m_nId(id),
          m_Parent(owner) {}

    OnAnimationLoad OnLoadDel;
    std::string m_AnimName;
    std::string m_Path;
    int m_nId;
    ObjectRef m_Parent;

    TaskType GetTaskType() const override { return TaskType::TaskType_Animation; }
    void Execute() override;
};

/// A texture that is not for a widget, such as a light map.
class TextureNotUITextureLoadTask : public LoadTask {
public:
    using OnTextureLoadDelegate =
        vantor::Callback<void(vantor::Ref<vantor::Texture>, vantor::Any, vantor::Any, vantor::Any),
                         "TextureNotUITextureLoadTask.OnTextureLoadDelegate">;

    TextureNotUITextureLoadTask(OptionalText path, OnTextureLoadDelegate onLoad, ObjectRef owner,
                                vantor::Any param1 = {}, vantor::Any param2 = {}, vantor::Any param3 = {})
        : LoadTask(std::move(path), owner, true),
          OnTextureLoad(onLoad),
          m_Param1(param1),
          m_Param2(param2),
          m_Param3(param3) {}

    OnTextureLoadDelegate OnTextureLoad;
    vantor::Any m_Param1, m_Param2, m_Param3;

    TaskType GetTaskType() const override { return TaskType::TaskType_Lightmap; }
    void Execute() override;
};

/// Makes a scene loadable by its name, until the script releases `m_ABLoader`. The path begins with "/".
class SceneLoadTask : public LoadTask {
public:
    using OnSceneLoad = vantor::Callback<void(std::string), "SceneLoadTask.OnSceneLoad">;

    SceneLoadTask(OptionalText path, OnSceneLoad onLoad, std::string sceneName)
        : LoadTask(path, nullptr, false, 0),
          OnLoadDel(onLoad),
          m_SceneName(std::move(sceneName)),
          m_Path(path.value_or("")) {}

    OnSceneLoad OnLoadDel;
    std::string m_SceneName;
    std::string m_Path;
    SharedLoader m_ABLoader;

    TaskType GetTaskType() const override { return TaskType::TaskType_Scene; }
    void Execute() override;
};

/// Loads a bundle ahead of need. It takes no reference, so only the life time keeps the bundle.
class PreloadRsTask : public LoadTask {
public:
    PreloadRsTask(OptionalText path, int lifeTime) : LoadTask(std::move(path), nullptr, true, lifeTime) {}

    SharedLoader m_ABLoader;

    bool Finished() const { return m_isFinished; }
    TaskType GetTaskType() const override { return TaskType::TaskType_PreloadRs; }
    void Execute() override;

private:
    bool m_isFinished = false;
};
