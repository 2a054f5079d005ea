/*
 * Covers the on-screen log, the timing watch dog and the writer that appends lines to a file.
 * OutLog keeps its lines and its numbering in static state, so lines can be logged from several
 * threads and before the component that draws them exists. The overlay tests judge the drawn lines
 * by the bounds of their red pixels.
 */
#include <filesystem>
#include <thread>

#include "diag/LogToFile.h"
#include "diag/OutLog.h"
#include "diag/YbWatchDog.h"
#include "engine/app/App.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

using LogTest = EngineTest;

TEST_F(LogTest, KeepsTheLastEighteenLinesOfItsLevelWithoutGaps) {
    for (int i = 0; i < 20; ++i) {
        OutLog::Log(123, {i});
        OutLog::Log(5, {"another level"});
        OutLog::SetIsEnable(false);
        OutLog::Log(123, {"switched off"});
        OutLog::SetIsEnable(true);
    }
    App::Stop();
    OutLog::Log(123, {"not playing"});

    const auto lines = OutLog::Lines();
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines.front().text, "id=2 2");
    EXPECT_EQ(lines.back().text, "id=19 19");
}

TEST_F(LogTest, JoinsTheTextsOfItsObjects) {
    OutLog::Log(123, {"a", 1, true, nullptr, 0.5f, LogLevel::Warning, Vector2{1, 2}, Ref<SceneObject>()});
    EXPECT_EQ(OutLog::Lines().at(0).text, "id=0 a, 1, True, null, 0.5, Warning, (1, 2), null");
}

TEST_F(LogTest, NumbersLinesFromManyThreadsOnce) {
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([] {
                for (int line = 0; line < 500; ++line) OutLog::Log(123, {"x"});
            });
        }
    }
    // Leaving the block above joins the threads, so all 4 times 500 lines are in. Numbering starts
    // at 0 and must end at 1999, with no number lost or given twice.
    EXPECT_EQ(OutLog::Lines().back().text, "id=1999 x");
}

TEST_F(LogTest, AWatchDogReportsTheTotalSeconds) {
    const YbWatchDog dog("Loading");
    // 75.5 seconds tell a total from the seconds part of a minute, which would be 15. The fraction
    // is cut off.
    Clock::Advance(75.5);
    dog.Dispose();
    EXPECT_THAT(log.Lines().back(),
                testing::MatchesRegex("<color=green>### Loading  StartTime: .* UseTime:75</color>"));
}

TEST_F(LogTest, AWriterAppendsToItsFileUntilItIsDisposed) {
    // The writer creates its file in the working folder, so that is moved into the temporary one
    // first.
    std::filesystem::current_path(world.folder.Path());
    LogToFile::WriterInfo("net.log").AddLog("a long first line");
    LogToFile::WriterInfo writer("net.log");
    writer.AddLog("second");

    const DateTime now = Clock::LocalNow();
    // Read while the second writer is still open, so each line must reach the file as it is added.
    EXPECT_EQ(files::ReadText(now.ToText("yyyyMMddHHmm") + "net.log"),
              fmt::format("{0} a long first line\n{0} second\n", now.ToText()));
    writer.Dispose();
    writer.Dispose();
    EXPECT_THAT([&] { writer.AddLog("late"); }, FailsWith("closed"));
}

struct LogOverlayTest : DrawingTest {
    LogOverlayTest() : DrawingTest(480, 200) {}
};

TEST_F(LogOverlayTest, ShowsEarlierLinesInRedFromTheTopAndDeletesTheOldFile) {
    const std::string oldFile = world.folder.Write("data/files/outLog.txt", "old");
    OutLog::Log(123, {"Start-up failed"});
    EXPECT_EQ(CountPixels(Draw(), Color::Red, 0.5f), 0);

    SceneObject::Create("Log")->Add<OutLog>();
    const Rect first = BoundsOfPixels(Draw(), Color::Red, 0.5f);
    EXPECT_FALSE(files::Exists(oldFile));
    EXPECT_LT(first.x, 15);
    // Heights count from the bottom, so in a window 200 high a value above 165 lies near the top.
    EXPECT_GT(first.y, 165);
    EXPECT_THAT(first.height, testing::AllOf(testing::Ge(10), testing::Le(20)));

    OutLog::Log(123, {"下载失败", "ไทย", "Привет"});
    world.Step();
    // The three texts are joined into one line, so the red area grows by one line height.
    EXPECT_GT(BoundsOfPixels(Draw(), Color::Red, 0.5f).height, first.height + 15);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
