/*
 * Holds what the kinds of loader share, and the loader for project files. A load ends in Complete
 * or Error, which tell the manager first and then the completions through FireEvent. Retain and
 * Release pass to the record in bundleInfo, and a raised priority spreads down through depLoaders.
 */
#include "content/bundles/AssetBundleLoader.h"

#include "content/bundles/AssetBundleManager.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"

namespace vantor {
class AnimationClip;
class AudioClip;
class Texture;
}  // namespace vantor

using namespace vantor;

void AssetBundleLoader::Complete() {
    // Keeps the loader alive if the manager or a completion drops the last other reference. The
    // manager comes first, so m_tasks knows of the end before a completion runs ProcessTask.
    const SharedLoader self = shared_from_this();
    bundleManager->LoadComplete(self);
    FireEvent();
}

void AssetBundleLoader::Error() {
    const SharedLoader self = shared_from_this();
    state = LoadState::State_Error;
    bundleManager->LoadError(self);
    FireEvent();
}

void AssetBundleLoader::FireEvent() {
    const auto record = bundleInfo;
    // Completions added during these calls go to the emptied list and wait for the next end.
    for (const Completion& completion : std::exchange(m_onComplete, {})) {
        Guarded("the end of a bundle load", [&] { completion(record); });
    }
}

void AssetBundleLoader::Retain() {
    if (bundleInfo) bundleInfo->Retain();
}

void AssetBundleLoader::Release() {
    if (!bundleInfo) return;
    bundleInfo->Release();
    // The record's Release has just restarted its clock if no reference is left, so with a
    // minLifeTime of 10 it is not yet unused and stays.
    if (bundleManager && bundleInfo->isUnused()) bundleManager->RemoveLoader(shared_from_this(), false);
}

void AssetBundleLoader::SetPrority(int priority) {
    if (std::exchange(m_priority, priority) != priority) RefreshPrority();
}

void AssetBundleLoader::RefreshPrority() {
    for (const SharedLoader& dependency : depLoaders) {
        // Priorities only rise here: from a loader at 5, a dependency at 2 goes to 5 and passes
        // that on, while one at 8 stays.
        if (dependency->m_priority < m_priority) dependency->SetPrority(m_priority);
    }
}

int AssetBundleLoader::CompareTo(const SharedLoader& other) const {
    if (!other) throw MissingObjectError("the loader to compare with is missing");
    // The priorities are swapped between the pairs and the ids are not: 5 against 3 compares 3
    // with 5 and gives -1, and at equal priorities the lower id gives -1.
    const auto order = std::pair(other->m_priority, id) <=> std::pair(m_priority, other->id);
    return order < 0 ? -1 : order > 0;
}

void EditorNoneABLoader::Start() {
    if (!bundleInfo) {
        state = LoadState::State_Complete;
        bundleInfo = bundleManager->CreateBundleInfo(*this, nullptr);
        bundleInfo->isReady = true;
        // An error or a missing file leaves the record ready but without a main object, and the
        // load still counts as complete.
        Guarded("cannot load " + bundleName, [&] { bundleInfo->SetMainObject(LoadProjectFile()); });
    }
    Complete();
}

Ref<Object> EditorNoneABLoader::LoadProjectFile() const {
    const auto load = [&](const TypeInfo& type, std::initializer_list<std::string_view> extensions) {
        // The first extension that yields an asset wins: Music/a tries Music/a.wav and then
        // Music/a.mp3.
        for (const std::string_view extension : extensions) {
            const std::string path = fmt::format("Assets/BundleData/{}{}", bundleName, extension);
            if (const auto asset = bundleManager->EditorNoneABLoadFun(path, &type)) return asset;
        }
        return Ref<Object>();
    };
    if (bundleName.starts_with("Scene")) return nullptr;
    if (bundleName.starts_with("Music")) return load(TypeOf<AudioClip>(), {".wav", ".mp3"});
    if (bundleName.starts_with("Animation")) return load(TypeOf<AnimationClip>(), {".anim"});
    if (bundleName.starts_with("Texture") || bundleName.starts_with("English/Texture")) {
        return load(TypeOf<Texture>(), {".png", ".exr"});
    }
    return load(TypeOf<SceneObject>(), {".prefab"});
}

void AssetBundleLoader::Describe(Type<AssetBundleLoader>& type) {
    VANTOR_MEMBERS(type, bundleName, md, bundleData, bundleInfo, bundleManager, state, NeedPreload,
                   MinLifeTime, Start, AddCompletion, FireEvent, Retain, Release, IncreaseLock, DeCreaseLock,
                   CanRelease, ContainChild, RefreshPrority, CompareTo);
    VANTOR_GETTERS(type, isComplete);
    type.Property(
        "id", +[](AssetBundleLoader& self) { return self.id; });
    type.Property(
        "depLoaders", +[](AssetBundleLoader& self) { return self.depLoaders; });
    type.Property("prority", &AssetBundleLoader::prority, &AssetBundleLoader::SetPrority);
}

VANTOR_ENUM(LoadState, State_None, State_Loading, State_Error, State_Complete);
VANTOR_TYPE(AssetBundleLoader);
VANTOR_TYPE(MissAssetBundleLoader, [](auto& type) { type.template Base<AssetBundleLoader>(); });
VANTOR_TYPE(EditorNoneABLoader, [](auto& type) { type.template Base<AssetBundleLoader>(); });
