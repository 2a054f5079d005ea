// A start with everything up to date, on loopback: how many frames the real client takes to reach the
// script's entry, and how much more memory it needs at its peak than a program that only opens the same
// window and starts the same runtime.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/io/Files.h"
#include "support/Bench.h"
#include "support/web/PackageCdn.h"

using namespace vantor;

namespace {

struct Run {
    std::string output;
    double peakMegabytes;
};

/// Runs a program to its end, and gives its output and the peak of its resident memory.
Run RunMeasured(const std::vector<std::string>& command, const std::string& outputFile) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) != 0)
        throw Error("cannot start {}", command[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::string output = files::ReadText(outputFile);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Error("{} failed:\n{}", command[0], output);
    return {output, static_cast<double>(usage.ru_maxrss) / 1024};
}

/// A published game whose script reports its entry, and a client that has installed it.
class Game {
public:
    Game() {
        std::filesystem::copy(SourcePath("src/app/package"), m_folder / "app",
                              std::filesystem::copy_options::recursive);
        m_folder.Write("app/StreamingAssets/VersionInfo.txt", "1.0.0.0\nbench");
        m_folder.Write("app/StreamingAssets/AssetBundles/client.txt", "[]");
        Start();  // The first start installs; those measured find everything up to date.
    }

    /// The frame of the script's entry, and the peak of memory.
    std::pair<int, double> Start() const {
        const Run run = RunMeasured({BuildPath("bin/orvalen"), "--app", m_folder / "app", "--data",
                                     m_folder / "data", "--device", "desktop", "--headless", "--fps", "60",
                                     "--frames", "1200", "--set", "cdn.main=" + m_cdn.server.Url()},
                                    m_folder / "client.log");
        std::smatch match;
        if (!std::regex_search(run.output, match, std::regex("entry in frame ([0-9]+)")))
            throw Error("the script did not start:\n{}", run.output);
        return {std::stoi(match[1]), run.peakMegabytes};
    }

    double StartBare() const {
        return RunMeasured({BuildPath("bench-bin/startup_bare"), "--app", m_folder / "app", "--data",
                            m_folder / "bare", "--device", "desktop", "--headless"},
                           m_folder / "bare.log")
            .peakMegabytes;
    }

private:
    PackageCdn m_cdn{BuildPath("benchmarks/startup/Entry.dll")};
    TempFolder m_folder;
};

void UpToDateStart(benchmark::State& state) {
    const Game game;
    int frames = 0;
    double extraMemory = 0;
    for (auto _ : state) {
        const auto [frame, peak] = game.Start();
        frames = std::max(frames, frame);
        extraMemory = std::max(extraMemory, peak - game.StartBare());
    }
    state.counters["frames"] = frames;
    state.counters["memory"] = extraMemory;
}

}  // namespace

BENCHMARK(UpToDateStart)->Iterations(3)->Repetitions(1);

const bench::Target kTargets[] = {
    bench::Counter("Frames of an up-to-date start to the script's entry, at 60 a second", "UpToDateStart",
                   "frames", 60),
    bench::Counter("Its peak memory above a program with the same window and runtime, MiB", "UpToDateStart",
                   "memory", 40),
};
