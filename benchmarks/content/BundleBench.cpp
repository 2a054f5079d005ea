/*
 * Measures how loading asset bundles scales and whether it leaves anything behind: queued load
 * tasks, reading the dependency file, idle frames with bundles loaded, and ten rounds of loading
 * and releasing. Apart from the reading of the dependency file, all work on one manager, whose
 * bundles are written to disk at first use. What LoadBundles loads is held for the object it
 * returns, and that object goes to ReleaseBundles before the next load starts.
 */
#include "ContentBench.h"
#include "content/tasks/AssetLoadTasks.h"
#include "engine/io/Files.h"

using namespace vantor;

namespace {

constexpr int kBundles = 10'000;

std::vector<AssetBundleData> Entries(int count, int dependencyCount) {
    std::vector<AssetBundleData> entries;
    for (int i = 0; i < count; ++i) {
        AssetBundleData& entry = entries.emplace_back();
        entry.fullName = fmt::format("bd_model_{:05}.ab", i);
        entry.debugName = "Model";
        entry.crc = fmt::format("{:032X}", i);
        // Each entry depends on those just before it, as far as there are any: with a count of 3,
        // entry 5 gets 4, 3 and 2, entry 1 gets 0 alone, and entry 0 gets none.
        for (int k = 1; k <= std::min(dependencyCount, i); ++k)
            entry.dependencies.push_back(entries[i - k].fullName);
    }
    return entries;
}

/// A manager whose package ships kBundles small templates.
Ref<AssetBundleManager> Manager() {
    static const auto manager = [] {
        TestWorld& world = content_bench::World();
        const auto entries = Entries(kBundles, 0);
        const Bytes bundle =
            BundleWriter::Pack({{"Model.template", ToBytes(R"({"children": [{"name": "Arm"}]})")}}, {});
        files::MakeFolders(ShippedFolder(world));
        for (const auto& entry : entries)
            OutputFile(ShippedFolder(world) + "/" + entry.fullName).Write(bundle);

        const auto made = AddBundleManager(world);
        made->LoadDepInfo(BundleWriter::DependencyFile(entries, BundleWriter::Form::Binary), {});
        return made;
    }();
    return manager;
}

/// One task for each of the first `count` bundles. They are held for the object that is returned.
Ref<SceneObject> LoadBundles(int count) {
    const auto owner = SceneObject::Create("Owner");
    int executed = 0;
    // Holds `executed` by reference, so the tasks have to finish within this call; FinishLoading
    // comes before the count is checked.
    const AssetLoadTask::OnAssetLoadDelegate onLoad = [&](auto&&...) { ++executed; };
    // `count` must not pass kBundles, the number of bundles the manager lists. The five digits
    // match those of the names made in Entries.
    for (int i = 0; i < count; ++i) {
        const auto holder = SceneObject::Create("Holder", owner->GetTransform());
        Manager()->AddLoadTask(
            std::make_shared<AssetLoadTask>(fmt::format("Model/{:05}", i), onLoad, holder));
    }
    FinishLoading(content_bench::World(), Manager());
    if (executed != count) throw Error("{} of {} tasks were executed", executed, count);
    return owner;
}

void ReleaseBundles(Ref<SceneObject> owner) {
    DestroyNow(owner);
    // The manager is shared, so the flag is set for these frames and then cleared again.
    Manager()->SetForceUnloadUnUseAB(true);
    content_bench::World().StepFor(8, 0.25f);
    Manager()->SetForceUnloadUnUseAB(false);
}

void LoadTasks(benchmark::State& state) {
    // Called for its effect: the first call writes 10,000 files, which must not fall into the
    // timed loop.
    Manager();
    for (auto _ : state) {
        const auto owner = LoadBundles(state.range());
        state.PauseTiming();
        ReleaseBundles(owner);
        state.ResumeTiming();
    }
}

void ReadDependencyFile(benchmark::State& state) {
    const Bytes file = BundleWriter::DependencyFile(Entries(state.range(), 3), BundleWriter::Form::Binary);
    // Readers are kept as the client keeps its one, so that neither size reuses warm memory.
    std::vector<std::shared_ptr<AssetBundleDataReader>> readers;
    for (auto _ : state) readers.push_back(AssetBundleDataReader::ReadEitherForm(file));
}

void IdleFrame(benchmark::State& state) {
    const auto owner = LoadBundles(5'000);
    content_bench::World().StepFor(3);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::Allocations();
        content_bench::World().Step();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocations"] = allocations;
    ReleaseBundles(owner);
}

void TenRounds(benchmark::State& state) {
    Manager();
    // Read once the manager exists, so that its own objects are not taken for leftovers.
    const double objects = Object::LiveCount();
    for (auto _ : state) {
        ReleaseBundles(LoadBundles(5'000));
        // Growth is measured from the end of the first round: 200 MB here would allow 210 after
        // the tenth under the target of 1.05.
        const double megabytes = bench::ResidentMegabytes();
        for (int round = 2; round <= 10; ++round) ReleaseBundles(LoadBundles(5'000));
        state.counters["memory"] = bench::ResidentMegabytes() / megabytes;
    }
    state.counters["objects"] = Object::LiveCount() - objects;
}

// First, so that memory which other benchmarks have freed cannot hide growth.
BENCHMARK(TenRounds)->Iterations(1)->Repetitions(1);
BENCHMARK(IdleFrame)->Apply(bench::SteadyFrames);
BENCHMARK(LoadTasks)->Arg(1'000)->Arg(10'000);
// Both sizes read 200,000 entries in all, 40 * 5,000 and 4 * 50,000, which bounds the memory that
// the kept readers take.
BENCHMARK(ReadDependencyFile)->Arg(5'000)->Iterations(40);
BENCHMARK(ReadDependencyFile)->Arg(50'000)->Iterations(4);

const bench::Target kTargets[] = {
    bench::Ratio("10,000 load tasks queued at once / 1,000", "LoadTasks/10000", "LoadTasks/1000", 15),
    bench::Ratio("Reading dep.all for 50,000 bundles / 5,000", "ReadDependencyFile/50000",
                 "ReadDependencyFile/5000", 12),
    bench::Count("Allocations in idle frames with 5,000 bundles loaded", "IdleFrame", "allocations", 0),
    bench::Count("Objects left after loading and releasing them ten times", "TenRounds", "objects", 0),
    bench::Counter("Memory after the tenth round / after the first", "TenRounds", "memory", 1.05),
};

}  // namespace
