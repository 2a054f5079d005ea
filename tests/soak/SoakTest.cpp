// A long session of the sample game: its script, on bundles built from the sample's content tree, draws
// every frame on a headless screen and reconnects to the sample's game server over loopback in each round.
// Memory is measured at the end of each round, in the same empty scene with the garbage collected.

#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>

#include "bundle/writer/ContentTree.h"
#include "engine/io/Files.h"
#include "engine/meta/ObjectTable.h"
#include "engine/script/ScriptDomain.h"
#include "host/GfxLogicBrige.h"
#include "script/GameLoadBase.h"
#include "support/content/TestContent.h"
#include "support/core/Process.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

constexpr int kFrames = 100'000;

// The software renderer draws on this thread. Its own drawing threads keep binned scenes and heaps of
// their own whose size at the end of a round depends on their timing, which a phone's graphics driver
// does not share with the program; on them the heap in use at the same point differs by megabytes.
const bool kDrawsOnThisThread = setenv("LP_NUM_THREADS", "0", 0) == 0;
constexpr double kMostGrowth = 0.05;  ///< Of the memory after the first round.

struct Memory {
    double residentMegabytes;
    double heapMegabytes;     ///< In use by malloc, in its arenas and in blocks mapped on their own.
    double managedMegabytes;  ///< In use by the script's objects.
    size_t liveObjects;       ///< The engine's.
    int graphicsObjects;      ///< On the graphics device.

    static Memory Now() {
        constexpr double kMegabyte = 1 << 20;
        const struct mallinfo2 heap = mallinfo2();
        return {ResidentMegabytes(), static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte,
                static_cast<double>(ScriptDomain::HeapBytesInUse()) / kMegabyte, ObjectTable::LiveCount(),
                DrawStatistics::Current().liveObjects};
    }

    static double ResidentMegabytes() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
        }
        return 0;
    }
};

std::ostream& operator<<(std::ostream& out, const Memory& memory) {
    return out << fmt::format(
               "resident {:.1f} MiB, heap {:.1f} MiB, managed {:.1f} MiB, {} objects, "
               "{} graphics objects",
               memory.residentMegabytes, memory.heapMegabytes, memory.managedMegabytes, memory.liveObjects,
               memory.graphicsObjects);
}

class SoakTest : public DrawingTest {
protected:
    SoakTest() : DrawingTest(320, 180) {
        // As the sample publishes it: its content tree, and the traveller that its model maker writes.
        std::filesystem::copy(SourcePath("sample/content"), content.Path(),
                              std::filesystem::copy_options::recursive);
        const Process::Result models =
            Process::Run({BuildPath("bin/orvalen-sample-models"), content.Path() + "/BundleData"});
        if (models.exitCode != 0) throw std::runtime_error("orvalen-sample-models: " + models.output);
        BundleWriter writer(ShippedFolder(world));
        ContentTree(content.Path()).WriteTo(writer);
        writer.Finish();
        world.AddToPackage("Scenes/Between.scene",
                           R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]}]})");
    }

    void SetUp() override {
        DrawingTest::SetUp();
        ASSERT_TRUE(server.WaitForOutput("game ")) << server.OutputSoFar();
        const std::string announced = server.OutputSoFar();
        std::smatch address;
        ASSERT_TRUE(std::regex_search(announced, address, std::regex("game ([0-9.]+):([0-9]+)")));
        GfxLogicBrige::Instance().TxtServerList =
            fmt::format("1 Meadow {} {}\n", address.str(1), address.str(2));
        InitBundleManager(world, AddBundleManager(world));
        Log::SetConsoleLevel(LogLevel::Warning);
        GameLoadBase::LoadInterpreter(files::ReadBytes(BuildPath("tests/soak/Soak.dll")));
        log.Clear();  // Of the lines that start-up logs at error level, as it always has.
    }

    TempFolder content, cdn;
    Process server{{BuildPath("bin/orvalen-sample-server"), "--cdn", cdn.Path()}};
};

TEST_F(SoakTest, AHundredThousandFramesEndWhereTheFirstRoundLeftMemory) {
    std::optional<Memory> first;
    Memory last{};
    int rounds = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        world.Step();
        if (log.Count("soak round") == 0) continue;
        EXPECT_THAT(log.Errors(), testing::IsEmpty()) << "in round " << rounds + 1;
        log.Clear();  // So that the capture itself does not grow.
        last = Memory::Now();
        if (!first) first = last;
        if (++rounds % 25 == 1)
            std::cout << "round " << rounds << ", frame " << frame << ": " << last << std::endl;
    }
    std::cout << rounds << " rounds. After the first: " << *first << "\nAfter the last: " << last << "\n";
    ASSERT_GE(rounds, 10);
    EXPECT_LE(last.heapMegabytes, first->heapMegabytes * (1 + kMostGrowth));
    EXPECT_LE(last.residentMegabytes, first->residentMegabytes * (1 + kMostGrowth));
    EXPECT_LE(last.managedMegabytes, first->managedMegabytes * (1 + kMostGrowth));
    // Caches that the first round filled may empty later, so fewer objects are fine; more are a leak.
    EXPECT_LE(last.liveObjects, first->liveObjects);
    EXPECT_LE(last.graphicsObjects, first->graphicsObjects);
}

}  // namespace
