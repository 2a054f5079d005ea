/*
 * Checks the two frame rate displays, one a window that can be dragged and the other a pair of
 * interface labels. The tests step the world with chosen frame lengths, so the rate to expect is
 * known exactly, and then compare text and colour. The window is also drawn and moved by injected
 * touches.
 */
#include "diag/NcDrawFpsRect.h"
#include "diag/UIFrame.h"
#include "engine/app/ProcessMemory.h"
#include "engine/base/Clock.h"
#include "engine/device/Input.h"
#include "engine/ui/widgets/Label.h"
#include "host/AttributeList.h"
#include "support/drawing/DrawingTest.h"

using namespace vantor;

namespace {

constexpr Color kYellow{1, 0.92f, 0.016f, 1}, kCyan{0, 1, 1, 1}, kMagenta{1, 0, 1, 1};

using FrameRateTest = EngineTest;

TEST_F(FrameRateTest, SamplesTheRateWithItsColourAndDecimals) {
    const auto rect = SceneObject::Create("Rate")->Add<NcDrawFpsRect>();
    world.Step(1, 1 / 60.0f);
    EXPECT_EQ(rect->FpsText(), "") << "before any frame was counted";

    // Decimals are held between 0 and 10: asking for 12 gives ten digits, and -1 gives none.
    const struct {
        float frame;
        int decimals;
        const char* text;
        Color color;
    } cases[] = {
        {1 / 60.0f, 1, "60.0", Color::Green}, {1 / 20.0f, 1, "20.0", kYellow},
        {1 / 10.0f, 1, "10.0", Color::Red},   {1 / 32.0f, 12, "32.0000000000", Color::Green},
        {1 / 32.0f, -1, "32", Color::Green},
    };
    for (const auto& [frame, decimals, text, color] : cases) {
        rect->nbDecimal = decimals;
        // Two periods, so that the last sample holds these frames alone.
        world.StepFor(1, frame);
        EXPECT_EQ(rect->FpsText(), text);
        EXPECT_THAT(rect->FpsColor(), IsColor(color)) << text;
    }
}

TEST_F(FrameRateTest, ShowsTheNativeHeapThatTheProcessHolds) {
    const int before = std::stoi(NcDrawFpsRect::GetMemoryInfo());
    // Filling the block with ones makes the process really hold its 64 MiB. The check asks for 63,
    // since whole numbers may lose a part to rounding.
    std::vector<char> block(64 << 20, 1);
    EXPECT_GE(std::stoi(NcDrawFpsRect::GetMemoryInfo()), before + 63);
    EXPECT_GE(ProcessMemory::ReservedBytes(), ProcessMemory::AllocatedBytes());
    EXPECT_EQ(block.back(), 1);
}

struct FrameRateWindowTest : DrawingTest {
    FrameRateWindowTest() : DrawingTest(1080, 200) {}
};

TEST_F(FrameRateWindowTest, StaysCentredAtTheTopAndFollowsADrag) {
    const auto rect = SceneObject::Create("Rate")->Add<NcDrawFpsRect>();
    world.StepFor(1, 1 / 60.0f);
    const Rect text = BoundsOfPixels(Draw(), Color::Green, 0.3f);
    EXPECT_GE(text.x, 490);
    EXPECT_LE(text.x + text.width, 590);
    EXPECT_GE(text.y, 150);

    Input::Inject(InputEvent::TouchDown({540, 175}));
    Draw();
    Input::Inject(InputEvent::TouchMove({640, 135}));
    Draw();
    Input::Inject(InputEvent::TouchUp({640, 135}));
    Draw();
    // The touch moves 100 to the right and 40 down. The window's own y grows downwards, so it
    // becomes 40, while the drawn text's y, counted from the bottom, falls by 40.
    EXPECT_EQ(rect->startRect, (Rect{100, 40, 100, 50}));
    const Rect moved = BoundsOfPixels(Draw(), Color::Green, 0.3f);
    EXPECT_NEAR(moved.x, text.x + 100, 1);
    EXPECT_NEAR(moved.y, text.y - 40, 1);
}

using InterfaceFrameTest = EngineTest;

TEST_F(InterfaceFrameTest, WritesTheFramesOfEachSecondInTheirColour) {
    const auto object = SceneObject::Create("Frame");
    const auto list = object->Add<AttributeList>();
    list->m_lstLabel = {SceneObject::Create("Rate")->Add<Label>(), SceneObject::Create("Mem")->Add<Label>()};
    object->Add<UIFrame>();
    world.Step(1, 0);
    EXPECT_EQ(list->m_lstLabel[0]->Text(), "Frame");
    EXPECT_EQ(list->m_lstLabel[1]->Text(), "Mem");

    const struct {
        int frames;
        Color color;
    } cases[] = {{28, Color::Green}, {25, kCyan},    {24, Color::Blue},
                 {15, kYellow},      {14, kMagenta}, {9, Color::Red}};
    // The step before the loop already counted as a frame of the first second, so the first case
    // takes one fewer: 28 - 1 - 1 = 26 short steps, then the long one. The exchange sets it to 0
    // for the later cases.
    int counted = 1;
    for (const auto& [frames, color] : cases) {
        world.Step(frames - 1 - std::exchange(counted, 0), 0.01f);
        // The short frames together stay well below a second, so this long one completes the
        // period and is itself counted in it.
        world.Step(1, 1);
        EXPECT_THAT(list->m_lstLabel[0]->Text(),
                    testing::MatchesRegex(std::to_string(frames) + " 0/0 [0-9]+/[0-9]+"));
        EXPECT_THAT(list->m_lstLabel[0]->GetColor(), IsColor(color)) << frames;
    }
    EXPECT_EQ(list->m_lstLabel[1]->Text(), "Mem");
}

}  // namespace
