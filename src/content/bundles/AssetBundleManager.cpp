/*
 * Turns asset paths into shared loaders and runs their loads frame by frame. Load only notes a
 * request; OnFrame starts the noted loaders and then hands free request slots to the queue. A
 * loader that ends calls LoadComplete, which updates the batch and the progress, and its
 * completion then runs ProcessTask for the tasks that are due. A request switches
 * m_isCurrentLoading on, LoadComplete switches it off when the batch and the new requests are
 * empty, and OnFrame gives idle tasks a turn only while it is off.
 */
#include "content/bundles/AssetBundleManager.h"

#include "content/bundles/ContentFiles.h"
#include "content/bundles/MobileAssetBundleLoader.h"
#include "content/bundles/ObjectPool.h"
#include "content/format/AssetBundleData.h"
#include "content/format/HashUtil.h"
#include "content/tasks/LoadTask.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "host/EnvUtils.h"

using namespace vantor;

AssetBundleManager::AssetBundleManager() {
    Instance = this;
    if (EnvUtils::IsVantor_Editor()) EditorNoneABLoadFun = &content_files::LoadProjectAsset;
}

void AssetBundleManager::OnFrame() {
    if (!m_isCurrentLoading) return UpdateIdleTsk();
    StartNewLoaders();
    ServeRequestQueue();
}

void AssetBundleManager::UpdateIdleTsk() {
    if (m_idleTasks.empty()) return;
    const auto task = std::move(m_idleTasks.front());
    // Removed before it is added, so a task that makes AddLoadTask throw is not met again in the
    // next frame.
    m_idleTasks.pop_front();
    AddLoadTask(task);
}

void AssetBundleManager::AddLoadTask(const std::shared_ptr<LoadTask>& task) {
    if (!task) throw MissingObjectError("the load task is missing");
    if (!task->Path || task->Path->empty()) return;
    if (task->LacksOwner()) return Log::Error("the load task for {} needs an owner", *task->Path);

    // Done here and not in Request, which ProcessTask calls again with the path already replaced.
    if (IsABMod) task->Path = task->AssetPath();
    Request(task);
    OnCollectBundleInfoHandler(task->ABLoader->bundleData);
}

void AssetBundleManager::Request(const std::shared_ptr<LoadTask>& task) {
    // Load starts nothing by itself, so the task is in m_tasks before this request can end.
    task->ABLoader =
        Load(task->Path.value(), task->Prority, task->NeedPreLoad, m_processTasks, task->LifeTime);
    task->AddOwer(*this);
    m_tasks.Add(task, *task->ABLoader);
}

void AssetBundleManager::ProcessTask() {
    while (const auto task = m_tasks.TakeOldestDue()) {
        Guarded("a load task", [&] {
            // A return leaves only this task; the loop goes on with the next one, as it does after
            // an error.
            if (task->IsFailed()) return RemoveLoader(task->ABLoader, false);
            // Its bundle was unloaded between the end of the loader and the task's turn.
            if (!task->IsPrepared()) return Request(task);
            if (!task->NeedExecute()) return;

            task->BeforeExecute(*this);
            // Guarded on its own, so that AfterExecute still runs when Execute throws.
            Guarded("the load task for " + task->Path.value_or(""), [&] { task->Execute(); });
            task->AfterExecute();
        });
    }
}

SharedLoader AssetBundleManager::Load(const std::string& path, int priority, bool preload,
                                      LoadAssetCompleteHandler onComplete, int minLifeTime) {
    const SharedLoader loader = IsABMod ? CreateLoader(HashUtil::BundleFileName(path), path, preload)
                                        : CreateLoader(path, std::nullopt, preload);
    loader->SetPrority(priority);
    loader->AddCompletion(std::move(onComplete));
    loader->MinLifeTime = minLifeTime;

    m_isCurrentLoading = true;
    // Two requests for one bundle before it starts add two completions but a single entry here. A
    // loader that has already ended is queued as well, and its Start tells of the end again.
    if (m_unstartedIds.insert(loader->id).second) m_requested.push_back(loader);
    return loader;
}

SharedLoader AssetBundleManager::CreateLoader(const std::string& name, const std::optional<std::string>& path,
                                              bool preload) {
    const auto data = m_depInfoReader ? m_depInfoReader->GetAssetBundleInfo(name) : nullptr;
    const std::string& key = data ? KeyOf(*data) : name;
    // An unlisted name still gets a real loader when no dependency file has been read or when a
    // loader already stands under it.
    if (!data && m_depInfoReader && IsABMod && !m_loaders.contains(key)) {
        if (EnvUtils::IsDevelopmentOrEditor()) {
            Log::Error("CreateLoader :File {} not exist!!!", path ? *path + "  " + name : name);
        }
        // Not put into m_loaders, so each request fails anew, and a dependency file read later can
        // still supply the bundle.
        const auto missing = std::make_shared<MissAssetBundleLoader>();
        missing->bundleManager = this;
        return missing;
    }

    SharedLoader& loader = m_loaders[key];
    if (!loader) {
        loader = MakeLoader();
        loader->bundleManager = this;
        loader->bundleData = data;
        loader->bundleName = key;
        loader->md = data ? data->crc : "111111";
    }
    loader->NeedPreload = preload;
    return loader;
}

SharedLoader AssetBundleManager::MakeLoader() const {
    const Platform platform = Device::CurrentPlatform();
    if (!IsABMod && (platform == Platform::WindowsEditor || platform == Platform::MacEditor)) {
        return std::make_shared<EditorNoneABLoader>();
    }
    if (platform == Platform::IPhone) return std::make_shared<IOSAssetBundleLoader>();
    if (platform == Platform::Web) return std::make_shared<WebGLAssetBundleLoader>();
    return std::make_shared<MobileAssetBundleLoader>();
}

const std::string& AssetBundleManager::KeyOf(const AssetBundleData& data) const {
    // The keys of m_loaders depend on this flag, so changing it after a load makes CreateLoader
    // look for the same bundle under another name.
    return IsABFromCDN ? data.fullNameWithHash : data.fullName;
}

void AssetBundleManager::StartNewLoaders() {
    if (m_requested.empty()) return;
    auto starting = ListPool<SharedLoader>::Get();
    // Requests that a callback makes during the starts go to the emptied m_requested and wait for
    // the next frame.
    starting->swap(m_requested);
    // All ids go in before the first start, so a loader that ends at once does not leave the batch
    // empty while others wait. Ids still loading from earlier stay in: 2 of them and 3 new ones
    // give a total of 5.
    for (const SharedLoader& loader : *starting) m_batchIds.insert(loader->id);
    m_progress = std::make_shared<AssetBundleLoadProgress>();
    m_progress->total = static_cast<int>(m_batchIds.size());

    for (const SharedLoader& loader : *starting) {
        // Gone when a callback has meanwhile called RemoveAll.
        if (m_unstartedIds.erase(loader->id) == 0) continue;
        // It may have ended as another's dependency since, and been unloaded by a callback.
        m_batchIds.insert(loader->id);
        // LoadComplete has switched it off if the batch ran empty before this loader's turn.
        m_isCurrentLoading = true;
        loader->Start();
    }
    ListPool<SharedLoader>::Release(std::move(starting));
}

void AssetBundleManager::ServeRequestQueue() {
    // With 2 slots left and 5 loaders queued, 2 begin to read, and more follow in this frame only
    // if a read ends at once.
    while (m_requestRemain > 0 && !m_requestQueue.empty()) {
        const SharedLoader loader = std::move(m_requestQueue.front());
        m_requestQueue.pop_front();
        if (loader->isComplete()) continue;
        // The slot is taken first, since a read that fails at once gives it back.
        --m_requestRemain;
        loader->LoadBundle();
    }
}

void AssetBundleManager::LoadComplete(const SharedLoader& loader) {
    m_requestRemain = std::min(m_requestRemain + 1, MAX_REQUEST);
    m_batchIds.erase(loader->id);
    m_tasks.OnLoaderEnded(*loader);
    if (onProgress) {
        m_progress->loader = loader;
        // With a total of 5 and 3 ids left this is 2. A dependency that was never requested itself
        // has no id in the batch and leaves the count unchanged.
        m_progress->complete = m_progress->total - static_cast<int>(m_batchIds.size());
        Guarded("the bundle progress handler", [&] { onProgress(std::shared_ptr(m_progress)); });
    }
    // The life time thus counts from the end of the load, not from the request.
    if (loader->bundleInfo) loader->bundleInfo->ResetLifeTime();
    // Tested after the progress handler, which may have requested more.
    if (m_batchIds.empty() && m_requested.empty()) m_isCurrentLoading = false;
}

void AssetBundleManager::Describe(Type<AssetBundleManager>& type) {
    using Self = AssetBundleManager;
    using Text = const std::string&;
    VANTOR_CONSTANTS(type, version, NAME, MAX_REQUEST);
    VANTOR_MEMBERS(type, Instance, pathResolver, IsABMod, IsABFromCDN, UseQuillo, LoadDelay, unloadLimit,
                   LoadSceneTime, EditorNoneABLoadFun, onProgress, OnCollectBundleInfoHandler);
    VANTOR_GETTERS(type, depInfoReader, isCurrentLoading);
    VANTOR_PROPERTIES(type, ForceUnloadUnUseAB);
    VANTOR_MEMBERS(type, Init, InitComplete, LoadClientRes, AddLoadTask, PreLoadTask, UpdateIdleTsk,
                   CountOfRequest, GetBundleInfo, InstantiateAsset, Recycle, GetReferenceList, OnOwerDestory,
                   RemoveBundleInfo, RemoveAll, GetDebugMsg, PrintBundleAndCacheLoader);
    // Both names lead to the overload for bytes; the Init that takes onDone alone is among the
    // members above.
    for (const char* name : {"Init", "LoadDepInfo"}) {
        type.Member(name, Overload<const Bytes&, const Action&>(&Self::LoadDepInfo), "file, onDone");
    }
    type.Member("LoadDepInfo", Overload<Text, const Action&>(&Self::LoadDepInfo), "path, onDone");
    type.Member("IsPackAsset", Overload<Text>(&Self::IsPackAsset), "name");
    type.Member("IsPackAsset", Overload<Text, Text>(&Self::IsPackAsset), "name, hashText");
    type.Member("Load", &Self::Load, "path, priority, preload, onComplete, minLifeTime");
    type.Member("CreateLoader", &Self::CreateLoader, "name, path, preload");
    type.Member("GetAsset", &Self::GetAsset, "path, assetName, type");
    type.Member("AddOwer", &Self::AddOwer, "owner, loader");
    type.Member("RemoveLoader", &Self::RemoveLoader, "loader, force = false");
    type.Member("CheckUnusedBundle", &Self::CheckUnusedBundle, "force = false");
    type.Member("RecycleInvalidInstance", &Self::RecycleInvalidInstance, "force = false");
    type.Member("RecycleInvalidOwner", &Self::RecycleInvalidOwner, "force = false");
    type.Member("UnloadUnusedBundle", &Self::UnloadUnusedBundle, "force = false");
    // Scripts still call it, and it has never done anything.
    type.Extension(
        "ManualUnloadTask", +[](Self&, bool) {}, "force = false");
}

VANTOR_TYPE(AssetBundleManager);
VANTOR_TYPE(AssetBundleLoadProgress,
            [](auto& type) { VANTOR_MEMBERS(type, percent, total, complete, loader); });
