/*
 * Hands a loaded bundle's main asset to the task's own callback, or just keeps the loader for the
 * script, and registers the classes. By the time Execute runs, BeforeExecute has taken whatever
 * hold the task's type calls for. AfterExecute then empties `ABLoader`, so a loader that has to
 * outlast the call is copied here.
 */
#include "content/tasks/AssetLoadTasks.h"

#include "engine/meta/Type.h"

using namespace vantor;
using OptionalText = LoadTask::OptionalText;
using ObjectRef = LoadTask::ObjectRef;

void AssetLoadTask::Execute() {
    if (const auto asset = MainObject()) Required(OnPrefabLoad)(asset, m_Param1);
}

void AnimationLoadTask::Execute() {
    // A main object of another type still reaches the callback, as an empty clip. `m_Path` is
    // passed because queueing has rewritten `Path`.
    if (m_Parent) OnLoadDel(m_AnimName, MainObjectAs<AnimationClip>(), m_nId, true, m_Path);
}

void TextureNotUITextureLoadTask::Execute() {
    // A main object that is not a Texture passes the test, yet arrives as an empty reference.
    if (MainObject()) Required(OnTextureLoad)(MainObjectAs<Texture>(), m_Param1, m_Param2, m_Param3);
}

void SceneLoadTask::Execute() {
    // Set before the callback, which gets only the name and so finds the loader on the task.
    m_ABLoader = ABLoader;
    OnLoadDel(m_SceneName);
}

void PreloadRsTask::Execute() {
    m_isFinished = true;
    m_ABLoader = ABLoader;
}

VANTOR_TYPE(AssetLoadTask, [](Type<AssetLoadTask>& type) {
    type.Base<LoadTask>();
    type.Constructor<OptionalText, AssetLoadTask::OnAssetLoadDelegate, ObjectRef, Any>(
        "path, onLoad, owner, param = null");
    VANTOR_MEMBERS(type, OnPrefabLoad, m_Param1);
});
VANTOR_TYPE(AnimationLoadTask, [](Type<AnimationLoadTask>& type) {
    type.Base<LoadTask>();
    type.Constructor<OptionalText, AnimationLoadTask::OnAnimationLoad, std::string, int, ObjectRef>(
        "path, onLoad, name, id, owner");
    VANTOR_MEMBERS(type, OnLoadDel, m_AnimName, m_Path, m_nId, m_Parent);
});
VANTOR_TYPE(TextureNotUITextureLoadTask, [](Type<TextureNotUITextureLoadTask>& type) {
    type.Base<LoadTask>();
    type.Constructor<OptionalText, TextureNotUITextureLoadTask::OnTextureLoadDelegate, ObjectRef, Any, Any,
                     Any>("path, onLoad, owner, param1 = null, param2 = null, param3 = null");
    VANTOR_MEMBERS(type, OnTextureLoad, m_Param1, m_Param2, m_Param3);
});
VANTOR_TYPE(SceneLoadTask, [](Type<SceneLoadTask>& type) {
    type.Base<LoadTask>();
    type.Constructor<OptionalText, SceneLoadTask::OnSceneLoad, std::string>("path, onLoad, sceneName");
    VANTOR_MEMBERS(type, OnLoadDel, m_SceneName, m_Path, m_ABLoader);
});
VANTOR_TYPE(PreloadRsTask, [](Type<PreloadRsTask>& type) {
    type.Base<LoadTask>();
    type.Constructor<OptionalText, int>("path, lifeTime");
    VANTOR_MEMBERS(type, m_ABLoader);
    VANTOR_GETTERS(type, Finished);
});
