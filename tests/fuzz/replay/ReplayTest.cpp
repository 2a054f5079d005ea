#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/io/Files.h"
#include "support/core/Process.h"

namespace {

/// Whether `isDone`, now or within seconds.
bool BecomesTrue(const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

/// Whether an app has started in a folder that `temporary` holds.
bool HoldsAStartedApp(const TempFolder& temporary) {
    for (const auto& entry : std::filesystem::directory_iterator(temporary.Path()))
        if (std::filesystem::exists(entry.path() / "data/files")) return true;
    return false;
}

}  // namespace

// The target's app lives as long as the process, so no destructor removes the folder that holds it.
TEST(ReplayTest, LeavesNoTemporaryFolderWhetherItEndsAbortsOrIsKilled) {
    const TempFolder inputs;
    const std::string first =
        inputs.Write("a", vantor::files::ReadText(SourcePath("tests/fuzz/cases/template/button")));
    ASSERT_EQ(mkfifo((inputs / "b-never-written").c_str(), 0600), 0);
    const struct {
        const char* end;
        std::string second;  ///< Empty for none.
        int exitCode;
    } cases[] = {
        {"ends", "", 0},
        {"aborts", inputs / "b-missing", 128 + SIGABRT},           // It cannot read that input.
        {"is killed", inputs / "b-never-written", 128 + SIGKILL},  // While it waits to read that one.
    };
    for (const auto& [end, second, exitCode] : cases) {
        const TempFolder temporary;
        std::vector<std::string> line = {"/usr/bin/env", "TMPDIR=" + temporary.Path(),
                                         BuildPath("test-bin/fuzz_template"), first};
        if (!second.empty()) line.push_back(second);
        Process replay(line);
        if (exitCode == 128 + SIGKILL) {
            ASSERT_TRUE(BecomesTrue([&] { return HoldsAStartedApp(temporary); })) << replay.OutputSoFar();
            replay.Signal(SIGKILL);
        }
        const auto [exitCodeSeen, output] = replay.Wait();
        EXPECT_EQ(exitCodeSeen, exitCode) << end << "\n" << output;
        EXPECT_TRUE(BecomesTrue([&] { return std::filesystem::is_empty(temporary.Path()); }))
            << "after the replay " << end;
    }
}
