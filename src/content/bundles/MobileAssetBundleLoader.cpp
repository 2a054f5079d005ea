/*
 * Loads one bundle on a device. Start first loads the dependencies; when the last has ended, the
 * loader queues itself with the manager, and LoadBundle runs the routine that reads the file.
 * ChooseSource picks the download cache, the package, the updater's folder or a download, and Open
 * follows that choice. The routine ends in Succeed, which creates the record and takes over the
 * dependencies, or in Fail. Unloading the record sets the loader back to its first state, so that
 * it can load again.
 */
#include "content/bundles/MobileAssetBundleLoader.h"

#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/BundleTrace.h"
#include "content/bundles/ContentFiles.h"
#include "content/format/AssetBundleData.h"
#include "content/format/EncryUtil.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "host/EnvUtils.h"

using namespace vantor;

namespace {

/// Dependencies start recursively, and a dependency file must not be able to exhaust the stack.
constexpr int kDeepestNesting = 1000;
// How many LoadDependencies calls are running inside one another.
int g_nesting = 0;

// Unscrambling is part of the function handed to Bundle::Open, so it happens wherever and whenever
// that function reads.
Bundle::Opening OpenScrambled(std::function<Bytes()> read) {
    return Bundle::Open([read = std::move(read)] {
        Bytes bytes = read();
        EncryUtil::DecryBytes(bytes);
        return bytes;
    });
}

Bundle::Opening OpenFile(const std::string& path) {
    return EnvUtils::IsEncryAB() ? OpenScrambled([path] { return files::ReadBytes(path); })
                                 : Bundle::OpenFile(path);
}

Bundle::Opening OpenScrambled(Bytes bytes) {
    // The bytes are moved out rather than copied, so this reader can deliver them only once.
    return OpenScrambled([bytes = std::move(bytes)]() mutable { return std::move(bytes); });
}

}  // namespace

// A loader that has already ended reports its result again, so a late request gets an answer
// without a second read. While one is loading, nothing needs to be done.
void MobileAssetBundleLoader::Start() {
    switch (state) {
        case LoadState::State_None: return LoadDependencies();
        case LoadState::State_Loading: return;
        case LoadState::State_Error: return Fail();
        case LoadState::State_Complete: return Complete();
    }
}

void MobileAssetBundleLoader::LoadDependencies() {
    state = LoadState::State_Loading;
    // Set while the dependencies start, so that one further down that names this bundle is seen as
    // a cycle. If A needs B and B needs A, B finds A's mark and loads without it.
    m_isStartingDependencies = true;
    ++g_nesting;
    // Resets both even when making a loader throws; otherwise the bundle would look like part of a
    // cycle from then on.
    const ScopeExit started([&] {
        m_isStartingDependencies = false;
        --g_nesting;
    });
    Trace(Traced::ForBothNames, "LoadDepends Start bundle: ", bundleName);
    MakeDependencyLoaders();

    // The loop counts as one, so that a dependency that ends at once cannot bring the count to 0.
    m_loadingDepCount = 1;
    for (const SharedLoader& dependency : depLoaders) {
        if (dependency->isComplete()) {
            Trace(Traced::ForFirstName, "depLoader already complete : ", dependency->bundleName);
            continue;
        }
        ++m_loadingDepCount;
        if (BundleTrace::IsCDebugABName(bundleName)) {
            dependency->AddCompletion([name = dependency->bundleName](const auto&) {
                BundleTrace::Write("complete depLoaders : " + name);
            });
        }
        // Added before Start, because the dependency may end within that call.
        dependency->AddCompletion(WhileAlive(&MobileAssetBundleLoader::OnDepComplete));
        dependency->Start();
    }
    Trace(Traced::ForBothNames, "LoadDepends end bundle: ", bundleName);
    // Takes away the loop's own count. With two dependencies still loading the count falls from 3
    // to 2 and they finish the job; with none it falls from 1 to 0 and the bundle is queued at
    // once.
    OnDepComplete();
}

void MobileAssetBundleLoader::MakeDependencyLoaders() {
    // A bundle without an entry in the dependency file loads with no dependencies.
    if (!bundleData) return;
    for (const std::string& name : bundleData->dependencies) {
        SharedLoader dependency = bundleManager->CreateLoader(name, std::nullopt, true);
        const auto* device = dynamic_cast<const MobileAssetBundleLoader*>(dependency.get());
        const bool closesCycle = device && device->m_isStartingDependencies;
        if (closesCycle || g_nesting > kDeepestNesting) {
            Log::Error("{} loads without {}: the dependency file {}", bundleName, name,
                       closesCycle ? "has a cycle" : "nests too deeply");
            continue;
        }

        // The lock is meant to keep the dependency from being released while this bundle loads.
        // End takes it back once for each loader in the list, so a skipped one must not be locked.
        dependency->IncreaseLock();
        int& lifeTime = dependency->MinLifeTime;
        // A life time is only ever raised: with 10 here, a dependency's 5 becomes 10 and its 20
        // stays. A value of -1 here is passed on whatever the dependency has.
        if (MinLifeTime == -1 || (lifeTime >= 1 && lifeTime < MinLifeTime)) lifeTime = MinLifeTime;
        Trace(Traced::ForFirstName, "add depLoaders : ", name);
        depLoaders.push_back(std::move(dependency));
    }
    RefreshPrority();
}

void MobileAssetBundleLoader::OnDepComplete() {
    // A dependency's stop has ended this one already.
    if (state != LoadState::State_Loading) return;
    const auto wasStopped = [](const SharedLoader& dependency) {
        const auto* device = dynamic_cast<const MobileAssetBundleLoader*>(dependency.get());
        return device && device->m_wasStopped;
    };
    // Checked before the count, so one stopped dependency ends this load without waiting for the
    // others.
    if (std::ranges::any_of(depLoaders, wasStopped)) return EndStopped();

    --m_loadingDepCount;
    if (BundleTrace::IsCDebugABName(bundleName)) {
        BundleTrace::Write(fmt::format("CheckDepCompletebundle: {},_currentLoadingDepCount: {} ", bundleName,
                                       m_loadingDepCount));
    }
    if (m_loadingDepCount > 0) return;

    const bool namesAsset = bundleData && BundleTrace::IsMainABName(bundleName);
    Trace(Traced::ForBothNames,
          "bundleManager.Enqueue: ", namesAsset ? bundleName + " " + bundleData->debugName : bundleName);
    bundleManager->Enqueue(shared_from_this());
}

void MobileAssetBundleLoader::LoadBundle() {
    Trace(Traced::ForBothNames, "LoadBundle bundle: ", bundleName);
    // The routine belongs to the manager, so StopAllRoutines in RemoveAll ends the read as well.
    bundleManager->StartRoutine(Read(shared_from_this()));
}

// The unused parameter keeps the loader alive for as long as the routine exists.
Routine MobileAssetBundleLoader::Read([[maybe_unused]] SharedLoader self) {
    // A routine that is stopped, as when the manager's object is deactivated, never comes back from its
    // wait; its load fails then, or the manager would count it as loading for ever.
    bool hasEnded = false;
    const ScopeExit stopped([&] {
        if (!hasEnded) Guarded("a stopped read of " + bundleName, [&] { EndStopped(); });
    });

    std::shared_ptr<Bundle> bundle;
    Ref<Object> preloaded;
    try {
        const Source source = ChooseSource();
        bundle = co_await Open(source);
        if (bundle && NeedPreload) {
            // If preloading throws, the bundle is already open and stays so; the load then
            // succeeds without a preloaded object.
            const RoutineOf<Ref<Object>> preloading = Preload(bundle, source);
            preloaded = co_await preloading;
        }
    } catch (...) {
        Log::Caught("cannot open the bundle " + bundleName);
    }
    // Set before End, so that the scope exit does not end the load a second time.
    hasEnded = true;
    End(std::move(bundle), preloaded);
}

void MobileAssetBundleLoader::End(std::shared_ptr<Bundle> bundle, Ref<Object> preloaded) {
    // From here on the record's references hold the dependencies, or nothing does.
    for (const SharedLoader& dependency : depLoaders) dependency->DeCreaseLock();
    // No bundle means failure, whether the file was missing, could not be opened or the read was
    // stopped.
    bundle ? Succeed(std::move(bundle), preloaded) : Fail();
}

void MobileAssetBundleLoader::EndStopped() {
    // A stop is no fault of the file. The loader leaves the table first, so that the next request, even
    // one from a waiter told of this failure, reads the bundle again; the parents that wait for it end
    // the same way rather than load without it.
    m_wasStopped = true;
    // The state has to change first, because RemoveLoader ignores a loader that has not ended.
    state = LoadState::State_Error;
    bundleManager->RemoveLoader(shared_from_this(), false);
    End(nullptr, nullptr);
}

// A downloaded update comes first. The package follows when its copy has the wanted hash text or
// when there is no updater, then the updater's folder, and a download is the last resort. What
// this throws is caught in Read and becomes a failed load.
MobileAssetBundleLoader::Source MobileAssetBundleLoader::ChooseSource() const {
    if (!files::StaysInside(bundleName)) throw FormatError("its name leads outside the bundle folders");
    const AssetBundleManager& manager = *bundleManager;
    if (content_files::IsIn(manager.pathResolver.BundleCacheDir, bundleName)) return Source::Cache;
    if (manager.IsPackAsset(bundleName, md) || !manager.UseQuillo) return Source::Package;
    return content_files::IsIn(manager.pathResolver.PkgBundleCacheDir, bundleName) ? Source::UpdaterFolder
                                                                                   : Source::OnDemand;
}

Bundle::Opening MobileAssetBundleLoader::Open(Source source) {
    if (source == Source::OnDemand) {
        co_await Delay();
        const bool hasCome = co_await content_files::DownloadOnDemand(bundleName);
        if (!hasCome) co_return nullptr;
        // A file that is still not there fails below, rather than being asked for again and again.
        source = ChooseSource();
    }
    if (source == Source::Package) co_return co_await LoadFromPackage();
    const AssetBundlePathHelper& paths = bundleManager->pathResolver;
    // OnDemand can still be the source here after a download; it is then treated as the updater's
    // folder.
    const std::string folder = source == Source::Cache ? paths.BundleCacheDir : paths.PkgBundleCacheDir;
    co_return co_await LoadFromCachedFile(folder);
}

// Takes the folder by value, because the routine waits before it uses it.
Bundle::Opening MobileAssetBundleLoader::LoadFromCachedFile(std::string folder) {
    co_await Delay();
    const std::string path = files::JoinInside(folder, bundleName);
    co_return co_await OpenFile(path);
}

Bundle::Opening MobileAssetBundleLoader::LoadFromPackage() {
    co_await Delay();
    if (!EnvUtils::IsVantor_Editor()) co_return co_await OpenShippedFile();
    const std::string path = bundleManager->pathResolver.GetEditorSourceFile(bundleName);
    co_return co_await OpenFile(path);
}

// A plain bundle is opened by its path. A scrambled one is requested by address instead, because
// all its bytes must be in memory to be unscrambled.
Bundle::Opening MobileAssetBundleLoader::OpenShippedFile() {
    const std::string source =
        bundleManager->pathResolver.GetBundleSourceFile(bundleName, EnvUtils::IsEncryAB());
    if (!EnvUtils::IsEncryAB()) co_return co_await Bundle::OpenFile(source);

    std::optional<Bytes> bytes = co_await content_files::Request(source);
    if (!bytes) co_return nullptr;
    const Bundle::Opening opening = OpenScrambled(std::move(*bytes));
    co_return co_await opening;
}

Routine MobileAssetBundleLoader::Delay() {
    // LoadDelay is in milliseconds: 1500 waits 1.5 seconds, and anything below 1 does not wait.
    if (bundleManager->LoadDelay >= 1) co_await Seconds(bundleManager->LoadDelay / 1000.0f);
}

// From the package all assets are loaded and the first is returned; from other sources just the
// one asset is loaded, by its name.
RoutineOf<Ref<Object>> MobileAssetBundleLoader::Preload(std::shared_ptr<Bundle> bundle, Source source) const {
    if (source == Source::Package) {
        const Bundle::Loading loading = bundle->LoadAllAsync();
        const std::vector<Ref<Object>> assets = co_await loading;
        co_return assets.empty() ? nullptr : assets.front();
    }
    // One without an entry in the dependency file takes its first asset.
    const std::vector<std::string> names = bundleData ? std::vector<std::string>() : bundle->AssetNames();
    // The name list is left empty for a bundle with an entry too, so both conditions are needed.
    if (!bundleData && names.empty()) co_return nullptr;
    const RoutineOf<Ref<Object>> loading =
        bundle->LoadAsync(bundleData ? bundleData->debugName : names.front());
    co_return co_await loading;
}

void MobileAssetBundleLoader::Succeed(std::shared_ptr<Bundle> bundle, Ref<Object> preloaded) {
    state = LoadState::State_Complete;
    bundleInfo = bundleManager->CreateBundleInfo(*this, std::move(bundle));
    bundleInfo->isReady = true;
    bundleInfo->minLifeTime = static_cast<float>(MinLifeTime);
    bundleInfo->onUnloaded = WhileAlive(&MobileAssetBundleLoader::OnBundleUnload);
    bundleInfo->SetMainObject(preloaded);
    for (const SharedLoader& dependency : depLoaders) bundleInfo->AddDependency(dependency->bundleInfo);
    // Comes last, so that those who wait find the record ready and its dependencies attached.
    Complete();
}

void MobileAssetBundleLoader::Fail() {
    // Those told of the failure may drop the last other reference, and the name is still read
    // afterwards.
    const SharedLoader self = shared_from_this();
    bundleInfo = nullptr;
    Error();
    if (EnvUtils::IsDEVELOPMENT_BUILD()) Log::Error("{}, not found", bundleName);
}

// Back in State_None, the next Start reads the file again. The list must be emptied, because
// MakeDependencyLoaders appends to it.
void MobileAssetBundleLoader::OnBundleUnload() {
    bundleInfo = nullptr;
    state = LoadState::State_None;
    depLoaders.clear();
    SetPrority(0);
}

// The callback holds a weak pointer, so it neither keeps the loader alive nor touches it once it
// is gone. While the method runs, the locked pointer keeps it alive.
AssetBundleLoader::Completion MobileAssetBundleLoader::WhileAlive(void (MobileAssetBundleLoader::*method)()) {
    return [this, weak = weak_from_this(), method](const auto&) {
        if (const SharedLoader self = weak.lock()) (this->*method)();
    };
}

// The bundle traced at every step gets each line; the one traced at its main steps gets only those
// marked ForBothNames.
void MobileAssetBundleLoader::Trace(Traced traced, std::string_view step, std::string_view subject) const {
    if (BundleTrace::IsCDebugABName(bundleName) ||
        (traced == Traced::ForBothNames && BundleTrace::IsMainABName(bundleName))) {
        BundleTrace::Write(fmt::format("{}{}", step, subject));
    }
}

VANTOR_TYPE(MobileAssetBundleLoader, [](auto& type) { type.template Base<AssetBundleLoader>(); });
VANTOR_TYPE(IOSAssetBundleLoader, [](auto& type) { type.template Base<MobileAssetBundleLoader>(); });
VANTOR_TYPE(WebGLAssetBundleLoader, [](auto& type) { type.template Base<MobileAssetBundleLoader>(); });
