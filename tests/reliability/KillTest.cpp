#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "Roads.h"
#include "support/core/Process.h"

using testing::HasSubstr;

namespace {

/// Where a client is killed: `delay` after it logs `line`, or without one, after the CDN has seen
/// `requests` more. The log lines reach short phases, such as unpacking, that few requests mark.
struct Instant {
    std::string line;
    int requests;
    std::chrono::milliseconds delay;
};

/// The phase that `output` entered last, by the road's log lines.
std::string PhaseOf(const Road& road, const std::string& output) {
    std::string phase = "start";
    size_t latest = 0;
    for (const auto& [line, name] : road.Phases()) {
        if (const size_t at = output.rfind(line); at != std::string::npos && at >= latest) {
            latest = at;
            phase = name;
        }
    }
    return phase;
}

/// Kills the client at each instant of a seeded random draw, over first installs and updates, and
/// starts it again each time.
void KillAndStartAgain(const Road& road, const CampaignPlan& plan) {
    SCOPED_TRACE(fmt::format("{}, seed {} (CAMPAIGN_SEED repeats it)", road.Name(), plan.seed));
    // An undisturbed run from each start says how many requests, and which phases, it has.
    std::map<Before, int> requestsOfRun;
    std::map<Before, std::vector<std::string>> linesOfRun;
    for (const Before before : {Before::Nothing, Before::OldVersion}) {
        road.Prepare(before);
        const int first = road.Server().Count();
        const auto [exitCode, output] = Process::Run(road.Line(60));
        ASSERT_THAT(output, HasSubstr(road.Success()));
        ASSERT_EQ(road.Difference(), "");
        requestsOfRun[before] = road.Server().Count() - first;
        for (const auto& [line, phase] : road.Phases()) {
            if (output.find(line) != std::string::npos) linesOfRun[before].push_back(line);
        }
    }

    std::mt19937 random(plan.seed);
    std::map<std::string, int> killedIn;
    const auto began = std::chrono::steady_clock::now();
    for (int trial = 0; trial < plan.trials; ++trial) {
        const Before before = random() % 2 ? Before::Nothing : Before::OldVersion;
        const auto& lines = linesOfRun[before];
        Instant instant{"", static_cast<int>(random() % (requestsOfRun[before] + 1)),
                        std::chrono::milliseconds(random() % 80)};
        if (random() % 2) {
            // Closer to the line, since some phases last only milliseconds.
            instant.line = lines[random() % lines.size()];
            instant.delay = std::chrono::milliseconds(random() % 20);
        }
        SCOPED_TRACE(fmt::format("trial {}: {} install, killed {} ms after {}", trial,
                                 before == Before::Nothing ? "a first" : "an update of an",
                                 instant.delay.count(),
                                 instant.line.empty() ? fmt::format("{} requests", instant.requests)
                                                      : "\"" + instant.line + "\""));
        road.Prepare(before);
        Process client(road.Line(60));
        if (instant.line.empty()) {
            const int awaited = road.Server().Count() + instant.requests;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (road.Server().Count() < awaited && std::chrono::steady_clock::now() < deadline &&
                   client.OutputSoFar().find("all in place") == std::string::npos) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        } else {
            (void)client.WaitForOutput(instant.line);  // A kill after the end is harmless.
        }
        std::this_thread::sleep_for(instant.delay);
        client.Signal(SIGKILL);
        const auto [killedExit, killedOutput] = client.Wait();
        ++killedIn[killedExit == 128 + SIGKILL ? PhaseOf(road, killedOutput) : "after the end"];

        const auto [exitCode, output] = Process::Run(road.Line(60));
        EXPECT_EQ(exitCode, 0);
        EXPECT_THAT(output, HasSubstr("script reached"));
        ASSERT_THAT(output, HasSubstr(road.Success())) << output;
        ASSERT_EQ(road.Difference(), "");
        ASSERT_EQ(road.SettingsDifference(), "");
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::string phases;
    for (const auto& [phase, count] : killedIn) phases += fmt::format(", {} in {}", count, phase);
    fmt::print("Kills on {}: {} trials{}; seed {}, {:.0f} s\n", road.Name(), plan.trials, phases, plan.seed,
               seconds);
}

TEST(Kills, OnThePackageRoadEachNextStartHasTheCdnsFilesAndTheSettings) {
    KillAndStartAgain(*Road::Packages(2 << 20), CampaignPlan::Of(8, 200));
}

TEST(Kills, OnTheFileListRoadEachNextStartHasTheCdnsFilesAndTheSettings) {
    KillAndStartAgain(*Road::FileList(2 << 20), CampaignPlan::Of(8, 200));
}

}  // namespace
