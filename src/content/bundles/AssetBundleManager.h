#pragma once

#include <deque>
#include <unordered_set>

#include "content/bundles/AssetBundlePathHelper.h"
#include "content/bundles/BundleHolders.h"
#include "content/bundles/PendingTasks.h"
#include "engine/base/Bytes.h"

class AssetBundleDataReader;

/// How far the loaders that were requested together have come.
struct AssetBundleLoadProgress {
    float percent = 0;  ///< Never set.
    int total = 0;
    int complete = 0;
    SharedLoader loader;  ///< The one that ended last.
};

/// The one bundle manager: it turns asset paths into loaders, limits the reads in flight, hands loaded
/// bundles to load tasks and unloads idle ones (docs/bundles.md). Scripts rely on its spellings.
/// Main thread only.
class AssetBundleManager : public vantor::Component {
public:
    using LoadAssetCompleteHandler = AssetBundleLoader::Completion;
    using LoadProgressHandler = vantor::Callback<void(std::shared_ptr<AssetBundleLoadProgress>),
                                                 "AssetBundleManager.LoadProgressHandler">;
    using EditorNoneABLoadler =
        vantor::Callback<vantor::Ref<vantor::Object>(std::string, const vantor::TypeInfo*),
                         "AssetBundleManager.EditorNoneABLoadler">;
    using Holder = BundleHolders::Holder;

    static void Describe(vantor::Type<AssetBundleManager>& type);

    static constexpr const char* version = "0.1.0";
    static constexpr const char* NAME = "AssetBundleManager";
    static constexpr int MAX_REQUEST = 100;                  ///< The most reads in flight.
    static inline vantor::Ref<AssetBundleManager> Instance;  ///< The last one made.
    /// The package updater's download on demand, which start-up fills in. It takes a file's name and
    /// answers once whether the file has come into `PkgBundleCacheDir`.
    static inline vantor::Callback<void(std::string, vantor::Callback<void(bool)>)> RuntimeDL;

    AssetBundleManager();

    AssetBundlePathHelper pathResolver;
    bool IsABMod = true;       ///< False in an editor that loads project files instead.
    bool IsABFromCDN = false;  ///< Loaders and their files go by the name with the hash.
    bool UseQuillo = false;    ///< The package updater is in use.
    int LoadDelay = 0;         ///< Milliseconds that each loader waits before it reads.
    int unloadLimit = 10;      ///< The most bundles that an unforced clean-up pass unloads.
    float LoadSceneTime = 0;   ///< When ForceUnloadUnUseAB was last switched on.
    EditorNoneABLoadler EditorNoneABLoadFun;
    LoadProgressHandler onProgress;
    /// Told of each queued task's entry in the dependency file.
    vantor::Callback<void(std::shared_ptr<AssetBundleData>)> OnCollectBundleInfoHandler;

    // The dependency file and the list of shipped bundles (AssetBundleManagerFiles.cpp).

    /// Finds and reads the dependency file, and then calls `onDone` whatever came of it.
    void Init(vantor::Action onDone);
    /// Reads one at once. A damaged one logs an error and leaves no reader.
    void LoadDepInfo(const vantor::Bytes& file, const vantor::Action& onDone);
    void LoadDepInfo(const std::string& path, const vantor::Action& onDone);
    void InitComplete() { std::exchange(m_initCallback, nullptr)(); }
    const std::shared_ptr<AssetBundleDataReader>& depInfoReader() const { return m_depInfoReader; }

    /// Reads client.txt. Once that has ended, any thread may ask IsPackAsset.
    vantor::Routine LoadClientRes();
    bool IsPackAsset(const std::string& name) const { return m_packAssets.contains(name); }
    bool IsPackAsset(const std::string& name, const std::string& hashText) const;
    /// Adds the names and hash texts that a client.txt lists to `hashTexts`, in their order. A fault ends
    /// the reading with a FormatError and keeps what came before it.
    static void ReadShippedList(vantor::ByteView file,
                                std::unordered_map<std::string, std::string>& hashTexts);

    // Requests.

    /// The task is executed in a later frame, or dropped when its bundle fails to load.
    void AddLoadTask(const std::shared_ptr<LoadTask>& task);
    /// Queues the task in a frame in which nothing loads, one such task per frame.
    void PreLoadTask(std::shared_ptr<LoadTask> task) { m_idleTasks.push_back(std::move(task)); }
    void UpdateIdleTsk();
    /// Executes the tasks whose loaders have ended, oldest first.
    void ProcessTask();
    /// Requests the bundle of an asset path. Reading begins in the next frame.
    SharedLoader Load(const std::string& path, int priority, bool preload,
                      LoadAssetCompleteHandler onComplete, int minLifeTime);
    bool isCurrentLoading() const { return m_isCurrentLoading; }
    int CountOfRequest() const { return MAX_REQUEST - m_requestRemain; }

    // For loaders.

    /// Finds or makes the loader of a bundle. `path` is what was asked for, for a message.
    SharedLoader CreateLoader(const std::string& name, const std::optional<std::string>& path, bool preload);
    /// Lets a loader whose dependencies have ended wait for a request slot.
    void Enqueue(SharedLoader loader) { m_requestQueue.push_back(std::move(loader)); }
    void LoadComplete(const SharedLoader& loader);
    void LoadError(const SharedLoader& loader) { LoadComplete(loader); }
    std::shared_ptr<AssetBundleInfo> CreateBundleInfo(const AssetBundleLoader& loader,
                                                      std::shared_ptr<vantor::Bundle> bundle);

    // Loaded bundles and who holds them (AssetBundleManagerRecords.cpp).

    /// By a bundle's file name without ".ab".
    std::shared_ptr<AssetBundleInfo> GetBundleInfo(const std::string& key) const;
    /// An asset of a loaded bundle below "Assets/BundleData/"; of a template, a copy. No reference is
    /// counted.
    vantor::Ref<vantor::Object> GetAsset(const std::string& path, const std::string& assetName,
                                         const vantor::TypeInfo* type);
    /// A copy of the bundle's main object, which holds the bundle until it is recycled or destroyed.
    Holder InstantiateAsset(const SharedLoader& loader);
    /// Destroys the object, and releases at once the bundle that it was made from.
    void Recycle(Holder instance);

    BundleHolders& Holders() { return m_holders; }
    /// Has the loader released once when the owner is destroyed.
    void AddOwer(Holder owner, const SharedLoader& loader);
    std::vector<SharedLoader> GetReferenceList(Holder owner) const { return m_holders.LoadersOf(owner); }
    void OnOwerDestory(Holder owner) { m_holders.ReleaseOwner(owner); }

    /// Drops a loader that has ended and unloads its bundle; without `force`, only an unused one.
    void RemoveLoader(SharedLoader loader, bool force);
    void RemoveBundleInfo(std::shared_ptr<AssetBundleInfo> record);
    /// Ends every load and unloads every bundle.
    void RemoveAll();

    /// The clean-up pass and its three steps. Without `force` they wait until nothing loads.
    void CheckUnusedBundle(bool force);
    void RecycleInvalidInstance(bool force);
    void RecycleInvalidOwner(bool force);
    void UnloadUnusedBundle(bool force);
    /// Unloads at once every bundle that nothing holds any more, whatever is left of its life time, and
    /// with it those that only it held; one kept for ever stays. For a measurement that must begin with
    /// only what is in use, as the bundle test scene's rows do.
    void UnloadUnusedAssets();
    /// While on, as for a scene change, every clean-up pass is forced.
    bool ForceUnloadUnUseAB() const { return m_isInChangeScene; }
    void SetForceUnloadUnUseAB(bool isOn);

    /// "records-loaders-0".
    std::string GetDebugMsg() const;
    void PrintBundleAndCacheLoader() const;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override { RemoveAll(); }

    vantor::Routine FindAndReadDepInfo();
    vantor::RoutineOf<std::optional<vantor::Bytes>> FetchDepInfo();

    SharedLoader MakeLoader() const;
    const std::string& KeyOf(const AssetBundleData& data) const;
    void Request(const std::shared_ptr<LoadTask>& task);
    void StartNewLoaders();
    void ServeRequestQueue();
    bool MayCleanUp(bool force) const { return force || !m_isCurrentLoading; }

    std::shared_ptr<AssetBundleDataReader> m_depInfoReader;
    vantor::Action m_initCallback;
    std::unordered_map<std::string, std::string> m_packAssets;  ///< Hash texts by file name.

    std::unordered_map<std::string, SharedLoader> m_loaders;
    std::unordered_map<std::string, std::shared_ptr<AssetBundleInfo>> m_records;
    BundleHolders m_holders;

    std::vector<SharedLoader> m_requested;   ///< Since the last frame, in order and each once.
    std::unordered_set<int> m_unstartedIds;  ///< Of those, until they are started.
    std::unordered_set<int> m_batchIds;      ///< Requested, started and not yet ended.
    std::deque<SharedLoader> m_requestQueue;
    int m_requestRemain = MAX_REQUEST;
    bool m_isCurrentLoading = false;
    std::shared_ptr<AssetBundleLoadProgress> m_progress = std::make_shared<AssetBundleLoadProgress>();

    PendingTasks m_tasks;
    std::deque<std::shared_ptr<LoadTask>> m_idleTasks;
    const LoadAssetCompleteHandler m_processTasks{this, [this](const auto&) { ProcessTask(); }};

    bool m_isInChangeScene = false;
    double m_lastCheckTime = 0;
};
