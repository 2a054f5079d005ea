#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "Roads.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "support/core/Process.h"

using namespace vantor;
using testing::HasSubstr;

namespace {

/// A fault of the storage: the `nth` operation of a run below the data folder fails, and with
/// `isLasting` every later one too, as on a full disk.
struct Fault {
    int nth = 0;
    bool isLasting = false;
};

struct Report {
    int operations;
    std::string struck;  ///< The operation that failed first; empty when none did.
};

/// Runs the client with the library that fails its file operations preloaded, for at most `seconds`.
class FailingClient {
public:
    explicit FailingClient(const Road& road) : m_road(road) {}

    Process::Result Run(const Fault& fault, int seconds) {
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        std::vector<std::string> line = {
            "/usr/bin/env", "LD_PRELOAD=" + BuildPath("tests/support/faults/libfailing_files.so"),
            "FAILING_FILES_UNDER=" + m_road.Data(), fmt::format("FAILING_FILES_AT={}", fault.nth),
            fmt::format("FAILING_FILES_LASTING={}", fault.isLasting ? 1 : 0),
            // A full disk says so; a single failure is a failing card.
            fault.isLasting ? "FAILING_FILES_ERROR=ENOSPC" : "FAILING_FILES_ERROR=EIO",
            "FAILING_FILES_REPORT=" + m_folder / "report",
            // The sanitizers' runtime need not come first when this library is preloaded.
            fmt::format("ASAN_OPTIONS=verify_asan_link_order=0:{}", sanitizer ? sanitizer : "")};
        const auto client = m_road.Line(seconds);
        line.insert(line.end(), client.begin(), client.end());
        return Process::Run(line);
    }

    Report LastReport() const {
        const std::string report = files::ReadText(m_folder / "report");
        const auto lines = text::Split(report, '\n');
        // Empty when the client changed nothing.
        return {text::TryParse<int>(text::Trim(lines.at(0))).value_or(0),
                std::string(lines.size() > 1 ? lines[1] : "")};
    }

private:
    const Road& m_road;
    TempFolder m_folder;
};

bool ReportsTheFault(const std::string& output, const Fault& fault) {
    return output.find(fault.isLasting ? "Disk full" : "Input/output error") != std::string::npos;
}

/// Fails each file operation of an update from `before` in turn, once and then for good, and starts the
/// client again without faults after each. The short form tries a seeded draw of them.
void FailEachOperation(const Road& road, Before before, const CampaignPlan& plan) {
    const std::string start = before == Before::Nothing ? "a first install" : "an update";
    SCOPED_TRACE(fmt::format("{}, {}, seed {} (CAMPAIGN_SEED repeats it)", road.Name(), start, plan.seed));
    FailingClient client(road);
    // An undisturbed run says how many operations there are: an update has its own.
    road.Prepare(before);
    const auto [exitCode, output] = client.Run({}, 60);
    ASSERT_THAT(output, HasSubstr(road.Success()));
    const int operations = client.LastReport().operations;

    std::vector<Fault> faults;
    for (int nth = 1; nth <= operations; ++nth) {
        for (const bool isLasting : {false, true}) faults.push_back({nth, isLasting});
    }
    std::mt19937 random(plan.seed);
    if (!plan.isFull) {
        std::ranges::shuffle(faults, random);
        faults.resize(std::min<size_t>(faults.size(), plan.trials));
    }

    int gotOver = 0;
    int reported = 0;
    const auto began = std::chrono::steady_clock::now();
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fmt::format("operation {} of {} fails {}", fault.nth, operations,
                                 fault.isLasting ? "for good" : "once"));
        road.Prepare(before);
        // A client that meets a full disk retries its downloads without end; one fault it gets over.
        const auto [faultyExit, faulty] = client.Run(fault, fault.isLasting ? 5 : 15);
        const Report report = client.LastReport();
        SCOPED_TRACE("the fault struck " + report.struck);
        // One that cannot open its data folder stops at once, as with an unusable --data, and says why.
        EXPECT_TRUE(faultyExit == 0 || (faultyExit == 2 && ReportsTheFault(faulty, fault)))
            << "exit " << faultyExit << "\n"
            << faulty;
        ASSERT_EQ(road.WrongFile(), "") << faulty;
        std::string outcome = "not struck";
        if (faulty.find(road.Success()) != std::string::npos) {
            ASSERT_EQ(road.Difference(), "") << "success was reported wrongly\n" << faulty;
            ++gotOver;
            outcome = "got over";
        } else if (!report.struck.empty()) {
            EXPECT_TRUE(ReportsTheFault(faulty, fault)) << faulty;
            ++reported;
            outcome = "reported";
        }
        // A full run lasts long: it says how far it has come.
        if (plan.isFull) {
            fmt::print("{}, {}: operation {} of {} fails {}: {} ({})\n", road.Name(), start, fault.nth,
                       operations, fault.isLasting ? "for good" : "once", outcome, report.struck);
            std::fflush(stdout);
        }

        ASSERT_EQ(road.WhatTheNextStartGetsWrong(), "");
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fmt::print(
        "File faults on {}, {}: {} operations, {} faults tried, {} got over, {} reported, seed {}, {:.0f} "
        "s\n",
        road.Name(), start, operations, faults.size(), gotOver, reported, plan.seed, seconds);
}

// In full, every fault is tried: the plan's length counts only for the short form, which draws five
// faults from each kind of start.

TEST(FileFaults, OnThePackageRoadInAFirstInstallAreReportedAndRepairedByTheNextStart) {
    FailEachOperation(*Road::Packages(256 << 10), Before::Nothing, CampaignPlan::Of(5, 0));
}

TEST(FileFaults, OnThePackageRoadInAnUpdateAreReportedAndRepairedByTheNextStart) {
    FailEachOperation(*Road::Packages(256 << 10), Before::OldVersion, CampaignPlan::Of(5, 0));
}

TEST(FileFaults, OnTheFileListRoadInAFirstInstallAreReportedAndRepairedByTheNextStart) {
    FailEachOperation(*Road::FileList(256 << 10), Before::Nothing, CampaignPlan::Of(5, 0));
}

TEST(FileFaults, OnTheFileListRoadInAnUpdateAreReportedAndRepairedByTheNextStart) {
    FailEachOperation(*Road::FileList(256 << 10), Before::OldVersion, CampaignPlan::Of(5, 0));
}

}  // namespace
