/*
 * Measures the package updater from download to installed files, and the tool that builds its
 * packages, against curl, cat and md5sum. Cdn builds packages on demand and serves them from a
 * local nginx, and they stay for later benchmarks. Phone joins an updater to an empty folder and
 * drives it frame by frame, noting the longest frame. Packages are asked for before timing starts,
 * because the first request for one builds it.
 */
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <random>

#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "host/StartCoroutineManager.h"
#include "pkg/tool/PkgTool.h"
#include "support/Bench.h"
#include "support/web/Nginx.h"
#include "update/package/Orbek.h"

using namespace vantor;
using namespace Quillo;

namespace {

/// nginx, with packages that are built when they are first asked for.
class Cdn {
public:
    // One server for the whole program, started on first use, so that a package built for one
    // benchmark serves the others.
    static Cdn& Instance() {
        static Cdn cdn;
        return cdn;
    }

    /// 2,000 files from 200 bytes to 8 MiB, most of them small; about 460 MiB.
    std::string Typical() {
        return Package("typical", 2000, [](int i) {
            // Each rank occurs once, in scattered order. Rank 0 gives 200 bytes, rank 0.5 about
            // 490 bytes and rank 1 gives 8 MiB.
            const double rank = (i * 761 % 2000) / 1999.0;
            return static_cast<size_t>(200 * std::pow(8.0 * 1024 * 1024 / 200, std::pow(rank, 3.57)));
        });
    }
    std::string Huge() {
        return Package("huge", 1, [](int) { return size_t{1} << 30; });
    }
    std::string Tiny(int count) {
        return Package(fmt::format("tiny{}", count), count, [](int) { return size_t{2}; });
    }

    std::string Url(const std::string& name) const { return m_nginx.Url("/" + name); }
    std::string Path(const std::string& name) const { return m_folder / name; }

private:
    std::string Package(const std::string& name, int count, size_t (*sizeOf)(int)) {
        // The list file tells that the package was built by an earlier call, so repetitions do not
        // build it again.
        if (files::Exists(Path(name + ".txt"))) return name;
        std::string noise(1 << 20, 0);
        std::ranges::generate(noise, std::mt19937());
        files::MakeFolders(Path(name));
        for (int i = 0; i < count; ++i) {
            OutputFile file(Path(fmt::format("{}/bundle_{:05}.ab", name, i)));
            // Writes in pieces of up to 1 MiB: 2.5 MiB goes out as 1, 1 and 0.5. Subtracting the
            // smaller of the two keeps the unsigned `left` from wrapping below 0.
            for (size_t left = sizeOf(i); left > 0; left -= std::min(left, noise.size())) {
                file.Write(std::string_view(noise).substr(0, left));
            }
        }
        m_folder.Write("order", "");
        // The empty package is the older one, so that any other is an update to it.
        PkgTool::BuildAllResPkg(Path(name), Path(name + ".pkg"), Path(name + ".txt"),
                                count ? "1.0.0.2" : "1.0.0.1", Url(name + ".pkg"), Url("order"), 5, 5, true);
        return name;
    }

    // The folder must be declared before the server, which takes its path. It is then also
    // destroyed after the server, which never outlives what it serves.
    TempFolder m_folder;
    Nginx m_nginx{m_folder.Path()};
};

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// A fresh device with its updater.
struct Phone {
    // The world has to run before objects are created in it. The host stays in the scene, so later
    // phones find it and add no second one.
    Phone() {
        bench::World();
        if (!StartCoroutineManager::inst) SceneObject::Create("Host")->Add<StartCoroutineManager>();
    }

    // `package` is what the device is installed with and `update` is what the server offers.
    // Initialise gives the same name for both; RunUpdate gives the empty package and a fuller one.
    void Init(const std::string& package, const std::string& update) {
        const Cdn& cdn = Cdn::Instance();
        orbek.Init(cdn.Url(update + ".txt"), folder / "Res/Res", cdn.Url(package + ".txt"),
                   folder / "PkgRes/Res");
        RunUntil([&] { return orbek.IsInit(); });
    }

    // Besides `isDone`, two steps of the updater end the loop: a failed initialisation throws, and
    // a finished update returns. That return comes before the frame is noted, which is how the
    // installing frame stays out of `longestFrame`.
    void RunUntil(const std::function<bool()>& isDone) {
        while (!isDone()) {
            const double start = ThreadMilliseconds();
            bench::World().Step(1, 0);
            orbek.Update();
            if (orbek.GetStep() == QL_STEP::InitFail) throw Error("initialisation failed");
            if (orbek.GetStep() == QL_STEP::ResUpdateSuccess) return;
            longestFrame = std::max(longestFrame, ThreadMilliseconds() - start);
        }
    }

    // Declared before the updater, so the folder is still there while the updater is destroyed.
    TempFolder folder;
    Orbek orbek;
    double longestFrame = 0;  ///< Milliseconds, leaving out the installing frame.
};

/// Times `work`, but not the making and removing of what it works on.
template <class Subject, class Work>
void TimeOn(benchmark::State& state, Work work) {
    for (auto _ : state) {
        // Made before the clock starts and destroyed after it is read, at the end of the
        // iteration.
        Subject subject;
        sync();
        const auto start = std::chrono::steady_clock::now();
        work(subject);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// With `-e` the shell stops at the first command that fails, so a failed step is not hidden by a
// later one that succeeds.
void Shell(const std::string& script, const TempFolder& folder) {
    const auto [exitCode, output] = Process::Run({"sh", "-ec", script}, folder.Path());
    if (exitCode != 0) throw Error("{} failed: {}", script, output);
}

void RunUpdate(benchmark::State& state, const std::string& update) {
    const std::string base = Cdn::Instance().Tiny(0);
    TimeOn<Phone>(state, [&](Phone& phone) {
        bench::ResetPeakMemory();
        const double before = bench::ResidentMegabytes();
        phone.Init(base, update);
        phone.orbek.StartUpdateResDL();
        // The condition never holds, so this runs until the update succeeds or RunUntil throws.
        phone.RunUntil([] { return false; });
        // The longest frame covers initialisation as well as the update, since both go through
        // RunUntil.
        state.counters["frame"] = phone.longestFrame;
        state.counters["memory"] = bench::PeakMegabytes() - before;
    });
}

void Update(benchmark::State& state) {
    RunUpdate(state, Cdn::Instance().Typical());
}

void HugeUpdate(benchmark::State& state) {
    RunUpdate(state, Cdn::Instance().Huge());
}

void CurlUpdate(benchmark::State& state) {
    Cdn& cdn = Cdn::Instance();
    const std::string source = cdn.Path(cdn.Typical());
    std::vector<std::string> transfers;
    std::uint64_t offset = 0;
    for (const std::string& name : files::ListBelow(source)) {
        // The exchange yields the old offset and stores the next. Files of 200 and 300 bytes give
        // the ranges 0-199 and 200-499, as both ends of a range are included.
        const std::uint64_t first = std::exchange(offset, offset + *files::SizeOf(source + "/" + name));
        transfers.push_back(fmt::format("url = {}\nrange = {}-{}\noutput = {}\n", cdn.Url("typical.pkg"),
                                        first, offset - 1, name));
    }
    // "next" separates the transfers in curl's configuration, so that each has its own range and
    // output.
    files::Replace(cdn.Path("transfers"), text::Join(transfers, "next\n"));
    TimeOn<TempFolder>(state, [&](const TempFolder& folder) {
        Shell("curl -s --parallel --parallel-max 5 -K " + cdn.Path("transfers") + "; md5sum *.ab >sums; sync",
              folder);
    });
}

// The package is built before TimeOn, so the time is that of the updater reading its lists.
void Initialise(benchmark::State& state) {
    const std::string package = Cdn::Instance().Tiny(state.range());
    TimeOn<Phone>(state, [&](Phone& phone) { phone.Init(package, package); });
}

/// With so many entries, of which a tenth have been downloaded.
void Pump(benchmark::State& state) {
    const std::string package = Cdn::Instance().Tiny(state.range());
    Phone phone;
    phone.Init(package, package);
    // Each callback lowers the count, whatever the result it is given. The callbacks hold it by
    // reference, so the wait below must see it reach 0 before the loop begins.
    int missing = state.range() / 10;
    for (int i = 0; i < state.range() / 10; ++i) {
        phone.orbek.RuntimeDL(fmt::format("bundle_{:05}.ab", i), [&](bool) { --missing; });
    }
    phone.RunUntil([&] { return missing == 0; });
    for (auto _ : state) {
        phone.orbek.Update();
        // Keeps the compiler from dropping a progress value that nothing else reads.
        benchmark::DoNotOptimize(phone.orbek.GetProgress());
    }
}

void BuildPackage(benchmark::State& state) {
    Cdn& cdn = Cdn::Instance();
    const std::string source = cdn.Path(cdn.Typical());
    TimeOn<TempFolder>(state, [&](const TempFolder& folder) {
        PkgTool::BuildUpdatePkg(source, folder / "all.pkg", folder / "all.txt", "1.0.0.1", "", 5, true);
    });
}

// Reads the source twice, once to join the files and once to hash them, which is the plain-tool
// equivalent that BuildPackage is held against.
void CatAndMd5sum(benchmark::State& state) {
    Cdn& cdn = Cdn::Instance();
    const std::string source = cdn.Path(cdn.Typical());
    TimeOn<TempFolder>(state, [&](const TempFolder& folder) {
        Shell(fmt::format("cat {0}/* >all.pkg; md5sum {0}/* >sums", source), folder);
    });
}

BENCHMARK(Update)->UseManualTime()->Iterations(1);
BENCHMARK(CurlUpdate)->UseManualTime()->Iterations(1);
// A single repetition, so these figures come from one run rather than from the best of three.
BENCHMARK(HugeUpdate)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(Initialise)->Arg(5'000)->Arg(50'000)->UseManualTime()->Iterations(1);
// A fixed number of iterations keeps the library from calling Pump again and again to find one,
// which would repeat the downloads of its preparation.
BENCHMARK(Pump)->Arg(500)->Arg(50'000)->Iterations(1'000'000);
BENCHMARK(BuildPackage)->UseManualTime()->Iterations(1);
BENCHMARK(CatAndMd5sum)->UseManualTime()->Iterations(1);

// Initialisation may grow about in line with its entries, 12 for ten times as many. The pump may
// hardly grow at all: 1.25 for a hundred times as many.
const bench::Target kTargets[] = {
    bench::Ratio("An update of 2,000 files / curl, md5sum and sync", "Update", "CurlUpdate", 1),
    bench::Counter("Its longest frame but the installing one, ms of CPU", "Update", "frame", 4),
    bench::Counter("Its growth of peak memory, MiB", "Update", "memory", 32),
    bench::Counter("The longest frame with one file of 1 GiB, ms of CPU", "HugeUpdate", "frame", 4),
    bench::Counter("Growth of peak memory with one file of 1 GiB, MiB", "HugeUpdate", "memory", 32),
    bench::Ratio("Initialisation with 50,000 entries / 5,000", "Initialise/50000", "Initialise/5000", 12),
    bench::Ratio("The pump with 50,000 entries / 500", "Pump/50000", "Pump/500", 1.25),
    bench::Ratio("Building the package / cat and md5sum", "BuildPackage", "CatAndMd5sum", 1),
};

}  // namespace
