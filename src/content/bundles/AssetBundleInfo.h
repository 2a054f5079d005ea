#pragma once

#include "engine/scene/SceneObject.h"

struct AssetBundleData;
namespace vantor {
class Bundle;
}

/// Life times in seconds, for the script. Most are not what their names say, and scripts rely on that.
struct ABCacheTIme {
    static constexpr int CACHETIME_10 = 10;
    static constexpr int CACHETIME_30 = 10;
    static constexpr int CACHETIME_60 = 10;
    static constexpr int CACHETIME_120 = 10;
    static constexpr int CACHETIME_240 = 10;
    static constexpr int CACHETIME_360 = 10;
    static constexpr int CACHETIME_PERMANENT = 360000;
    static constexpr int CACHETIME_1 = 360000;
};

/// The record of a loaded bundle: who holds it, and since when nobody has. Main thread only.
class AssetBundleInfo : public std::enable_shared_from_this<AssetBundleInfo> {
public:
    using OnUnloadedHandler =
        vantor::Callback<void(std::shared_ptr<AssetBundleInfo>), "AssetBundleInfo.OnUnloadedHandler">;

    static void Describe(vantor::Type<AssetBundleInfo>& type);

    OnUnloadedHandler onUnloaded;
    std::shared_ptr<vantor::Bundle> bundle;  ///< None after unloading, and for a project file.
    std::string bundleName;                  ///< The key of its loader.
    std::shared_ptr<AssetBundleData> data;
    float minLifeTime = 10;  ///< Seconds that it stays once idle; for ever when negative.
    bool isReady = false;
    int refCount = 0;                      ///< Below 0 counts as 0.
    std::vector<std::string> depChildren;  ///< The bundles that depend on this one.

    void Retain() { ++refCount; }
    void Release();
    /// Holds one reference on `dependency` until this is disposed.
    void AddDependency(const std::shared_ptr<AssetBundleInfo>& dependency);

    /// The game time at which it was last requested or lost its last reference.
    float GetReadyTime() const { return static_cast<float>(m_readyTime); }
    void ResetLifeTime();
    /// The seconds since then, despite the name.
    float leftTime() const;
    bool isUnused() const;
    /// Sets `minLifeTime` of the direct dependencies.
    void ResetChildLifeTimeAfterPreload(int seconds);

    /// The asset that was preloaded, or else the bundle's first.
    vantor::Ref<vantor::Object> mainObject();
    /// Only when there is none yet.
    void SetMainObject(vantor::Ref<vantor::Object> object);
    /// A copy of the main object, which counts as a reference. Empty when that is no scene object.
    vantor::Ref<vantor::SceneObject> Instantiate();

    /// Destroys every object that was loaded from the bundle.
    void UnloadBundle();
    /// Unloads it and lets go of its dependencies. The record is not used again.
    void Dispose();

private:
    double m_readyTime = 0;
    vantor::Ref<vantor::Object> m_mainObject;
    std::vector<std::shared_ptr<AssetBundleInfo>> m_deps;
};
