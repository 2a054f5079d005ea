/*
 * Times the unpacking of a large archive and the comparison of file lists. The three unpacking
 * benchmarks share one archive and one timing helper, which gives each iteration an empty folder,
 * and the command-line unzip serves as the reference for the other two. Compare writes two lists
 * to disk and steps the app until the updater asks its question. The benchmarks report their own
 * times, so preparation and clearing up stay out of the figures.
 */
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "host/PathConfig.h"
#include "host/StartCoroutineManager.h"
#include "support/Bench.h"
#include "support/core/Process.h"
#include "update/filelist/MyZipTool.h"
#include "update/filelist/ResDownload.h"

using namespace vantor;

namespace {

/// An archive of 2,000 files from 200 bytes to 8 MiB, most of them small: about 500 MiB. It is made
/// once, by the zip program, and half of each file compresses.
const std::string& Archive() {
    // Both statics are made on the first call and last until exit. The folder comes first because
    // the archive is built inside it.
    static const TempFolder folder;
    static const std::string archive = [] {
        // A fixed seed gives the same bytes, and so the same archive contents, in each run of the
        // program.
        std::mt19937 random(1);
        std::string noise(8 << 20, 0);
        std::ranges::generate(noise, random);
        for (size_t i = 0; i < noise.size(); i += 2) noise[i] = 'a';
        for (int i = 0; i < 2000; ++i) {
            // 761 and 2000 share no factor, so each rank from 0 to 1999 occurs once, in scattered
            // order: files 1, 2 and 3 get 761, 1522 and 283.
            const double rank = (i * 761 % 2000) / 1999.0;
            // Sizes grow exponentially with the bent rank: rank 0 gives 200 bytes, rank 0.5 about
            // 830 bytes and rank 1 gives 8 MiB.
            const auto size =
                static_cast<size_t>(200 * std::pow(8.0 * 1024 * 1024 / 200, std::pow(rank, 2.9)));
            files::Replace(folder / fmt::format("stage/Res/bundle_{:05}.ab", i),
                           std::string_view(noise).substr(0, size));
        }
        // zip runs inside the stage folder, so the names in the archive begin at "Res" rather than
        // at the temporary path.
        const auto [exitCode, output] =
            Process::Run({"zip", "-q", "-r", folder / "base.zip", "."}, folder / "stage");
        if (exitCode != 0) throw Error(output);
        return folder / "base.zip";
    }();
    return archive;
}

/// Times `work` in a new folder, but not the making and removing of it.
template <class Work>
void TimeInFolder(benchmark::State& state, Work work) {
    // The archive is built here, before the loop, so that the first benchmark to ask for it does
    // not pay for it.
    Archive();
    for (auto _ : state) {
        const TempFolder folder;
        // Writes out what earlier work left in the page cache, so that it does not compete with
        // the timed work for the disk.
        sync();
        // The peak falls back to the present level before that level is read, so their later
        // difference is the growth during `work`.
        bench::ResetPeakMemory();
        const double before = bench::ResidentMegabytes();
        const auto start = std::chrono::steady_clock::now();
        work(folder.Path());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["memory"] = bench::PeakMegabytes() - before;
    }
}

void UnzipOnThread(benchmark::State& state) {
    TimeInFolder(
        state, [](const std::string& folder) { MyZipTool::UnZipFileThread(Archive(), folder, "", {}, {}); });
}

/// Frames are uncapped, and the app's clock runs as on a device.
void UnzipInFrames(benchmark::State& state) {
    TestWorld& world = bench::World();
    TimeInFolder(state, [&](const std::string& folder) {
        std::atomic<bool> isRunning = true;
        std::thread clock([&] {
            // The exchange hands over the previous reading and stores the new one, so the
            // intervals join without gap or overlap however long a sleep really takes.
            for (auto last = std::chrono::steady_clock::now(); isRunning;) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                const auto now = std::chrono::steady_clock::now();
                Clock::Advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
            }
        });
        bool hasFailed = false;
        // A failure is only noted here. Throwing before the clock thread is joined would destroy a
        // joinable std::thread, which ends the program.
        const MyZipTool::OnProgressChange onProgress = [&](float, UnZipStep step, const std::string&) {
            hasFailed |= step == UnZipStep::Fail;
        };
        const auto running =
            world.StartRoutine(MyZipTool::UnZipFileCo(Archive(), folder, "", onProgress, {}));
        int frames = 0;
        for (; running->IsRunning(); ++frames) world.Step(1, 0);
        // The clock thread uses `isRunning` by reference, so it must be told to stop and be joined
        // before this scope ends.
        isRunning = false;
        clock.join();
        if (hasFailed) throw Error("the archive could not be unpacked");
        state.counters["frames"] = frames;
    });
}

// The sync is part of the timed script, so the reference includes getting the files onto the disk.
void UnzipAndSync(benchmark::State& state) {
    TimeInFolder(state, [](const std::string& folder) {
        const auto [exitCode, output] =
            Process::Run({"sh", "-c", "unzip -q " + Archive() + " -d out && sync"}, folder);
        if (exitCode != 0) throw Error(output);
    });
}

// CPU time of the calling thread alone: waiting and other threads do not count. 1 s and 500,000 ns
// give 1000.5.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// A start screen that shows nothing, and notes when the updater asks its question.
class QuietScreen : public UpdateScreen {
public:
    explicit QuietScreen(Ref<Component> host) : m_host(host) {}

    Ref<Component> Host() const override { return m_host; }
    Tip GetTipByID(int) const override { return "{0}"; }
    Tip GetUpdateErrorTip(int) const override { return ""; }
    void SetProgressTips(const Tip&) override {}
    void SetProgressTips3(const Tip&) override {}
    void SetProgressTxt(float) override {}
    void SetProgress(float) override {}
    // The action is dropped, so the updater gets no answer and goes no further than its question.
    void ShowMessageBox(const Tip&, Action) override { hasAsked = true; }
    void ShowErrorTip(const std::string&) override {}
    void ShowFileFailure(const FileError&) override {}
    void BeginRequestServerLst() override {}
    void SetRetryTime(float) override {}
    void BeginCountingUpdateTime() override {}
    std::int64_t StopCountingUpdateTime() override { return 0; }

    bool hasAsked = false;

private:
    Ref<Component> m_host;
};

/// The installed list and a newer one of as many entries, a tenth of which differ; none is in the cache.
void Compare(benchmark::State& state) {
    TestWorld& world = bench::World();
    const PathConfig& paths = PathConfig::Instance();
    std::string installed, remote;
    for (int i = 0; i < state.range(); ++i) {
        // 7919 shares no factor with 5,000 or 50,000, so each number occurs once and the names are
        // not in sorted order.
        const std::string name = fmt::format("Sub/bd_bundle_{:06}.ab", i * 7919 % state.range());
        installed += fmt::format(R"({{"fn":"{}","md":"{:032X}","size":{}}})", name, i, 1000 + i) + "\n";
        // Entries 0, 10, 20 and so on get the hash of the next number, so 500 of 5,000 entries
        // differ while their names and sizes stay equal.
        remote +=
            fmt::format(R"({{"fn":"{}","md":"{:032X}","size":{}}})", name, i % 10 ? i : i + 1, 1000 + i) +
            "\n";
    }
    files::Replace(paths.PersistenPath() + paths.UpdateInfoFileName(), installed);
    files::Replace(paths.DownLoadCachePath() + paths.UpdateInfoFileName(), remote);
    // Static, so that the repetitions for both lengths share one host in the one world.
    static const Ref<Component> host = SceneObject::Create("Host")->Add<StartCoroutineManager>();
    for (auto _ : state) {
        // A new screen starts with `hasAsked` false, and a new updater carries nothing over from
        // the last iteration.
        const auto screen = std::make_shared<QuietScreen>(host);
        ResDownload updater(screen);
        const double start = ThreadMilliseconds();
        updater.ReCompairUpdateInfo();
        while (!screen->hasAsked) world.Step(1, 0);
        // The library expects seconds, so the milliseconds are divided by 1,000.
        state.SetIterationTime((ThreadMilliseconds() - start) / 1e3);
    }
}

BENCHMARK(UnzipOnThread)->UseManualTime()->Iterations(1);
BENCHMARK(UnzipInFrames)->UseManualTime()->Iterations(1);
BENCHMARK(UnzipAndSync)->UseManualTime()->Iterations(1);
// Seven repetitions replace the default three, and the least time of them is kept.
BENCHMARK(Compare)->Arg(5'000)->Arg(50'000)->UseManualTime()->Iterations(1)->Repetitions(7);

// Ten times the entries may cost 12 times as much, which leaves room for little beyond linear
// growth; quadratic work would come near 100.
const bench::Target kTargets[] = {
    bench::Ratio("Unpacking 2,000 files on a thread / unzip and sync", "UnzipOnThread", "UnzipAndSync", 1),
    bench::Ratio("Unpacking them a frame at a time / unzip and sync", "UnzipInFrames", "UnzipAndSync", 1),
    bench::Counter("Growth of peak memory unpacking on a thread, MiB", "UnzipOnThread", "memory", 16),
    bench::Counter("Growth of peak memory unpacking in frames, MiB", "UnzipInFrames", "memory", 16),
    bench::Ratio("Comparing file lists of 50,000 entries / 5,000, CPU", "Compare/50000", "Compare/5000", 12),
};

}  // namespace
