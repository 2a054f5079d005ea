// The bundle manager's loaded bundles: finding them, holding them and unloading them.

#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/BundleTrace.h"
#include "content/bundles/ObjectPool.h"
#include "content/format/AssetBundleData.h"
#include "content/format/HashUtil.h"
#include "engine/app/ProcessMemory.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/bundle/Bundle.h"

using namespace vantor;

namespace {

constexpr double kCleanUpPeriod = 1;  // Seconds.

/// A stale loader or record must not take its successor out of the table.
template <class Table>
void EraseIfCurrent(Table& table, const typename Table::mapped_type& value) {
    const auto entry = table.find(value->bundleName);
    // Compares the pointers, not the names: if "x.ab" was dropped and made again, the table holds
    // another object under that name, and it stays.
    if (entry != table.end() && entry->second == value) table.erase(entry);
}

// A loader without a record, because it failed or was unloaded, is never idle, so the sweep does
// not pick it.
bool IsIdle(const AssetBundleLoader& loader) {
    return loader.bundleInfo && loader.bundleInfo->isUnused() && loader.CanRelease();
}

}  // namespace

// Puts the record in the table under the loader's bundle name, replacing one that is there.
// EraseIfCurrent relies on this: a replaced record that is unloaded later must not remove the new
// one.
std::shared_ptr<AssetBundleInfo> AssetBundleManager::CreateBundleInfo(const AssetBundleLoader& loader,
                                                                      std::shared_ptr<Bundle> bundle) {
    const auto record = std::make_shared<AssetBundleInfo>();
    record->bundle = std::move(bundle);
    record->bundleName = loader.bundleName;
    record->data = loader.bundleData;
    return m_records[loader.bundleName] = record;
}

// With IsABMod the key comes without its extension, so "ui/main" finds "ui/main.ab". Otherwise the
// key is lower-cased, and "UI/Main" finds "ui/main".
std::shared_ptr<AssetBundleInfo> AssetBundleManager::GetBundleInfo(const std::string& key) const {
    const auto found = m_records.find(IsABMod ? key + ".ab" : text::ToLower(key));
    return found == m_records.end() ? nullptr : found->second;
}

// Finds assets only in bundles that are loaded already and starts no load. The path below
// Assets/BundleData is turned into a bundle file name, the dependency file gives the entry for it,
// and the entry's key finds the record.
Ref<Object> AssetBundleManager::GetAsset(const std::string& path, const std::string& assetName,
                                         const TypeInfo* type) {
    if (!IsABMod || !m_depInfoReader) return nullptr;
    const auto data =
        m_depInfoReader->GetAssetBundleInfo(HashUtil::BundleFileName("Assets/BundleData/" + path));
    const auto found = data ? m_records.find(KeyOf(*data)) : m_records.end();
    if (found == m_records.end() || !found->second->bundle) return nullptr;

    const Ref<Object> asset = found->second->bundle->Load(assetName, type);
    // A scene object is handed out as a clone, so that changes to it do not reach the bundle's
    // original. No holder is recorded for it, unlike in InstantiateAsset.
    if (const auto original = asset.As<SceneObject>()) return original->Clone();
    return asset;
}

Ref<SceneObject> AssetBundleManager::InstantiateAsset(const SharedLoader& loader) {
    const auto record = loader ? loader->bundleInfo : nullptr;
    const Holder instance = record ? record->Instantiate() : nullptr;
    // AddInstance does not call Retain; it only notes a reference as held by the instance. Recycle
    // gives it back, or the sweep does once the instance has been destroyed.
    if (instance) m_holders.AddInstance(instance, loader);
    return instance;
}

// Gives the reference back at once rather than at the next sweep. An object that no bundle made
// has no entry and is just destroyed.
void AssetBundleManager::Recycle(Holder instance) {
    if (!instance) return;
    m_holders.ReleaseInstance(instance);
    Destroy(instance);
}

void AssetBundleManager::AddOwer(Holder owner, const SharedLoader& loader) {
    // Adopt reads the loader's record at once, so a null loader has to be refused here.
    if (owner.Id() == 0 || !loader) throw MissingObjectError("the owner or its loader is missing");
    m_holders.Adopt(owner, loader);
}

// Takes the loader by value, so it stays alive while its table entry goes. Force skips the idle
// test but not isComplete: a loader that is still loading stays in the table either way.
void AssetBundleManager::RemoveLoader(SharedLoader loader, bool force) {
    if (!loader || loader->bundleName.empty() || !loader->isComplete()) return;
    // A loader without a record, such as one whose read was stopped, passes this test and merely
    // leaves the table.
    if (loader->bundleInfo && !force && !IsIdle(*loader)) return;

    // Unloading can run OnBundleUnload, which sets the loader back to State_None. That is why
    // isComplete is asked again below, although it was true above.
    RemoveBundleInfo(loader->bundleInfo);
    // One that has been requested again will load again, and must still be the bundle's only loader.
    const bool willLoadAgain = !loader->isComplete() && m_unstartedIds.contains(loader->id);
    if (!willLoadAgain) EraseIfCurrent(m_loaders, loader);
}

// The record comes by value because unloading clears the loader's own pointer to it. It leaves the
// table before Dispose, so code reached from there no longer finds it.
void AssetBundleManager::RemoveBundleInfo(std::shared_ptr<AssetBundleInfo> record) {
    if (!record) return;
    EraseIfCurrent(m_records, record);
    Guarded("unloading a bundle", [&] { record->Dispose(); });
}

void AssetBundleManager::RemoveAll() {
    // The reads that this stops fail, and no task is left to be executed for them.
    m_tasks = {};
    // Must come before the tables are emptied: a stopped read ends its loader through EndStopped,
    // which still calls back into the manager. The lines below then also drop whatever those
    // endings have queued.
    StopAllRoutines();
    m_requested.clear();
    m_unstartedIds.clear();
    m_batchIds.clear();
    m_requestQueue.clear();
    m_requestRemain = MAX_REQUEST;
    m_isCurrentLoading = false;
    // Holding the loaders here keeps them alive to the end of the function. The records'
    // onUnloaded callbacks have only weak pointers to them and would do nothing if the loaders
    // went first.
    const auto loaders = std::exchange(m_loaders, {});
    // The member is empty before the first record is unloaded, so nothing that an unload sets off
    // can disturb this loop.
    for (const auto& [key, record] : std::exchange(m_records, {})) RemoveBundleInfo(record);
}

// Sweeps at most once per period: 0.4 seconds after the last sweep it returns, after 1.2 it sweeps
// and starts a new period. During a scene change the sweep is a forced one.
void AssetBundleManager::OnLateFrame() {
    if (Clock::PreciseTime() - m_lastCheckTime <= kCleanUpPeriod) return;
    m_lastCheckTime = Clock::PreciseTime();
    CheckUnusedBundle(m_isInChangeScene);
}

void AssetBundleManager::SetForceUnloadUnUseAB(bool isOn) {
    m_isInChangeScene = isOn;
    if (isOn) LoadSceneTime = Clock::Time();
}

// Instances and owners come first, since the references they give back can make a loader idle in
// time for the same sweep.
void AssetBundleManager::CheckUnusedBundle(bool force) {
    RecycleInvalidInstance(force);
    RecycleInvalidOwner(force);
    UnloadUnusedBundle(force);
}

void AssetBundleManager::RecycleInvalidInstance(bool force) {
    if (MayCleanUp(force)) m_holders.ReleaseDestroyedInstances();
}

void AssetBundleManager::RecycleInvalidOwner(bool force) {
    if (MayCleanUp(force)) m_holders.ReleaseDestroyedOwners();
}

// An ordinary sweep unloads at most unloadLimit bundles: with a limit of 5 and 8 idle loaders, 3
// wait for a later sweep. A limit of 0 or less unloads nothing. A forced sweep has no limit.
void AssetBundleManager::UnloadUnusedBundle(bool force) {
    if (!MayCleanUp(force)) return;
    auto idle = ListPool<SharedLoader>::Get();
    // A list of the pool keeps its room: an ordinary sweep never grows it once it has held its most.
    if (!force) idle->reserve(static_cast<size_t>(std::max(unloadLimit, 0)));
    for (const auto& [key, loader] : m_loaders) {
        if (!force && std::ssize(*idle) >= unloadLimit) break;
        if (loader->state != LoadState::State_Complete || !IsIdle(*loader)) continue;
        // Only collected here, because RemoveLoader erases from the table that this loop walks.
        idle->push_back(loader);
        if (BundleTrace::IsCDebugABName(key) && loader->bundleData) {
            BundleTrace::Write(fmt::format("UnloadUnusedBundle: {} {}", loader->bundleInfo->refCount,
                                           loader->bundleData->debugName));
        }
    }
    // Not forced, so RemoveLoader tests again whether each is idle; one that came into use through
    // an earlier unload stays.
    for (const SharedLoader& loader : *idle) RemoveLoader(loader, false);
    if (force && !idle->empty())
        ProcessMemory::TrimAtFrameEnd();  // A scene change's sweep frees whole bundles.
    ListPool<SharedLoader>::Release(std::move(idle));
}

// Goes further than the sweep: it does not ask MayCleanUp, has no limit and runs until nothing
// more comes free.
void AssetBundleManager::UnloadUnusedAssets() {
    m_holders.ReleaseDestroyedInstances();
    m_holders.ReleaseDestroyedOwners();
    const auto isUnheld = [](const AssetBundleLoader& loader) {
        const auto& record = loader.bundleInfo;
        // Looks at the count directly instead of isUnused, so the life time that a bundle has left
        // does not matter. A negative minLifeTime still keeps the bundle loaded.
        return loader.state == LoadState::State_Complete && record && record->isReady &&
               record->refCount <= 0 && record->minLifeTime >= 0 && loader.CanRelease();
    };
    // A bundle holds its dependencies until it is unloaded, so they come free in the next round.
    bool hasUnloaded = false;
    // If A holds B and B holds C, the rounds unload A, then B, then C, and the fourth finds
    // nothing and ends the loop.
    for (;;) {
        auto unheld = ListPool<SharedLoader>::Get();
        for (const auto& [key, loader] : m_loaders) {
            if (isUnheld(*loader)) unheld->push_back(loader);
        }
        const bool isDone = unheld->empty();
        // Forced, because the idle test in RemoveLoader asks isUnused, which this function
        // deliberately passes over.
        for (const SharedLoader& loader : *unheld) RemoveLoader(loader, true);
        ListPool<SharedLoader>::Release(std::move(unheld));
        if (isDone) break;
        hasUnloaded = true;
    }
    if (hasUnloaded) ProcessMemory::TrimAtFrameEnd();
}

// With 3 records and 5 loaders this gives "3-5-0"; the last number is fixed.
std::string AssetBundleManager::GetDebugMsg() const {
    return fmt::format("{}-{}-0", m_records.size(), m_loaders.size());
}

void AssetBundleManager::PrintBundleAndCacheLoader() const {
    std::vector<const AssetBundleInfo*> records;
    for (const auto& [key, record] : m_records) records.push_back(record.get());
    std::ranges::sort(records, std::greater(), &AssetBundleInfo::refCount);

    std::string dump = "######内存中的ab\n";
    for (const AssetBundleInfo* record : records) {
        dump += text::Format("{0}\t\t {1}\t{2}\t{3}\t{4}\n", record->bundleName, record->refCount,
                             record->isUnused(), record->minLifeTime, record->leftTime());
    }
    dump += "\n\n######未完成laoder\n";
    for (const auto& [key, loader] : m_loaders) {
        // Lists each loader that has no record, which takes in those that failed as well as those
        // still loading.
        if (!m_records.contains(key)) dump += key + "\n";
    }
    Log::Info(dump);
}
