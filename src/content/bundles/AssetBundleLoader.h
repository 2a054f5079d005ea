#pragma once

#include "content/bundles/AssetBundleInfo.h"

class AssetBundleLoader;
class AssetBundleManager;

using SharedLoader = std::shared_ptr<AssetBundleLoader>;

enum class LoadState { State_None, State_Loading, State_Error, State_Complete };

/// The load of one bundle, shared by all who ask for it until it is unloaded. Main thread only.
class AssetBundleLoader : public std::enable_shared_from_this<AssetBundleLoader> {
public:
    /// Gets the record, or none after a failure.
    using Completion = vantor::Callback<void(std::shared_ptr<AssetBundleInfo>),
                                        "AssetBundleManager.LoadAssetCompleteHandler">;

    static void Describe(vantor::Type<AssetBundleLoader>& type);

    virtual ~AssetBundleLoader() = default;

    std::string bundleName;  ///< Its key, and the name of its file.
    std::string md;          ///< The hash text that the file should have.
    std::shared_ptr<AssetBundleData> bundleData;
    std::shared_ptr<AssetBundleInfo> bundleInfo;
    vantor::Ref<AssetBundleManager> bundleManager;
    LoadState state = LoadState::State_None;
    std::vector<SharedLoader> depLoaders;  ///< Made at the first start.
    bool NeedPreload = false;              ///< Whether to load the main asset with the bundle.
    int MinLifeTime = 0;                   ///< Seconds; the record takes it when it is made.
    const int id = s_idCounter++;

    /// Begins the load. One that has ended tells of its end again.
    virtual void Start() = 0;
    /// Reads the bundle's own file; the manager calls it when a request slot is free.
    virtual void LoadBundle() {}
    /// Ended, well or badly.
    bool isComplete() const { return state == LoadState::State_Error || state == LoadState::State_Complete; }

    /// Calls `completion` once, after those added before, when the loader next tells of its end.
    void AddCompletion(Completion completion) { m_onComplete.push_back(std::move(completion)); }
    /// Calls and forgets the completions. An error in one is logged and the others still run.
    void FireEvent();

    /// A reference on the record, if there is one. A release that leaves it unused unloads it at once.
    void Retain();
    void Release();

    /// A parent locks its dependencies against unloading while it loads.
    void IncreaseLock() { ++m_lockCount; }
    void DeCreaseLock() { --m_lockCount; }
    bool CanRelease() const { return m_lockCount <= 0; }
    bool ContainChild(const SharedLoader& loader) const { return std::ranges::count(depLoaders, loader) > 0; }

    /// Scripts rely on the spelling. The request queue pays it no heed.
    int prority() const { return m_priority; }
    void SetPrority(int priority);
    /// Raises the dependencies' priorities to this one's.
    void RefreshPrority();
    /// The higher priority first, then the older loader.
    int CompareTo(const SharedLoader& other) const;

protected:
    /// Both tell the manager and then the completions.
    void Complete();
    void Error();

private:
    static inline int s_idCounter = 0;

    std::vector<Completion> m_onComplete;
    int m_priority = 0;
    int m_lockCount = 0;
};

/// Stands for a bundle that the dependency file does not list.
class MissAssetBundleLoader : public AssetBundleLoader {
public:
    void Start() override { Error(); }
};

/// Loads a project file in place of a bundle, through the manager's EditorNoneABLoadFun.
class EditorNoneABLoader : public AssetBundleLoader {
public:
    void Start() override;

private:
    vantor::Ref<vantor::Object> LoadProjectFile() const;
};
