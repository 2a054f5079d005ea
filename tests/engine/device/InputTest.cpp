/*
 * Sends input from three sources, namely events injected by code, a recording file and SDL's
 * queue, and checks what Input shows frame by frame. Injected events are taken in by the next
 * step, so the tests alternate between sending and stepping; NextTouches does the step and writes
 * the touches as a short string. The derived fixtures set the world's options in their
 * constructors, which run before SetUp. The last test starts the program as a process of its own
 * and checks its exit code and its message.
 */
#include "engine/device/Input.h"

#include <SDL.h>

#include "engine/app/App.h"
#include "engine/app/Screen.h"
#include "engine/device/ScreenKeyboard.h"
#include "engine/device/Window.h"
#include "support/EngineTest.h"
#include "support/core/Process.h"

using namespace vantor;

namespace {

class InputTest : public EngineTest {
protected:
    static void Inject(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Inject(event);
    }

    /// Runs a frame and tells its touches, as "finger:phase@x+dx".
    std::string NextTouches() {
        world.Step();
        std::string told;
        for (const auto& [finger, position, delta, phase] : Input::Touches()) {
            // The phase's number picks its letter, so the letters must stay in the order of the
            // enumeration. The sign is written for zero too, as in "+0".
            told += fmt::format("{}{}:{}@{}{:+}", told.empty() ? "" : " ", finger,
                                "BMSEC"[static_cast<int>(phase)], position.x, delta.x);
        }
        return told;
    }
};

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndTheFirstIsThePointer) {
    Inject({InputEvent::TouchDown({10, 0}), InputEvent::TouchDown({50, 0}, 1)});
    EXPECT_EQ(NextTouches(), "0:B@10+0 1:B@50+0");
    EXPECT_TRUE(Input::WasPressed(Key::MouseLeft));

    // Moves of one finger within a frame merge: from 10 by way of 12 to 15 is one change of 5.
    // Finger 7 is not down, so its move is dropped.
    Inject(
        {InputEvent::TouchMove({12, 0}), InputEvent::TouchMove({15, 0}), InputEvent::TouchMove({1, 1}, 7)});
    EXPECT_EQ(NextTouches(), "0:M@15+5 1:S@50+0");
    EXPECT_EQ(Input::PointerDelta(), (Vector2{5, 0}));

    // Lifting at a new place still counts the last stretch, 60 - 50 = 10. The mouse button follows
    // finger 0 and so stays held.
    Inject({InputEvent::TouchUp({60, 0}, 1)});
    EXPECT_EQ(NextTouches(), "0:S@15+0 1:E@60+10");
    EXPECT_TRUE(Input::IsHeld(Key::MouseLeft));
    EXPECT_EQ(Input::PointerPosition(), (Vector2{15, 0}));

    // The touch is cancelled rather than ended, but the button still reports its release. One
    // frame later the touch is gone.
    Input::ReleaseAll();
    EXPECT_EQ(NextTouches(), "0:C@15+0");
    EXPECT_TRUE(Input::WasReleased(Key::MouseLeft));
    EXPECT_EQ(NextTouches(), "");
    EXPECT_THAT([] { Input::TouchAt(0); }, FailsWith("no touch 0"));
}

TEST_F(InputTest, TapsWithinOneFrameAreAllSeen) {
    // A finger shows one phase a frame, so the four events are spread over four frames and neither
    // tap is lost.
    Inject({InputEvent::TouchDown({1, 0}), InputEvent::TouchUp({1, 0}), InputEvent::TouchDown({2, 0}),
            InputEvent::TouchUp({2, 0})});
    for (const char* expected : {"0:B@1+0", "0:E@1+0", "0:B@2+0", "0:E@2+0", ""})
        EXPECT_EQ(NextTouches(), expected);
}

TEST_F(InputTest, TypingKeepsItsOrder) {
    // The second press comes without a release between, so it counts as a repeat: typed twice,
    // pressed once.
    const auto erase = InputEvent::KeyDown(Key::Backspace);
    Inject({InputEvent::Text("a"), InputEvent::Text("b\n"), erase, erase, InputEvent::KeyUp(Key::Backspace),
            InputEvent::Text("语")});
    std::string seen;
    int presses = 0;
    for (int frame = 0; frame < 6; ++frame) {
        world.Step();
        // The erase mark is put before the frame's text, so the expected order comes out only if
        // an erase does not share a frame with the text typed before it. The line break in "b\n"
        // is left out of the text.
        seen += (Input::WasTyped(Key::Backspace) ? "<" : "") + Input::TypedText();
        presses += Input::WasPressed(Key::Backspace);
    }
    EXPECT_EQ(seen, "ab<<语");
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(Input::IsAnyKeyHeld());
}

TEST_F(InputTest, TheScreenKeyboardTellsHowItWasClosed) {
    // Return finishes a single line but leaves the keyboard open when there may be several; Escape
    // cancels.
    const std::tuple<bool, Key, KeyboardState> cases[] = {{false, Key::Return, KeyboardState::Done},
                                                          {true, Key::Return, KeyboardState::Visible},
                                                          {true, Key::Escape, KeyboardState::Cancelled}};
    for (const auto& [isMultiline, key, state] : cases) {
        ScreenKeyboard::Open(isMultiline);
        Inject({InputEvent::KeyDown(key), InputEvent::KeyUp(key)});
        world.Step(2);
        EXPECT_EQ(ScreenKeyboard::State(), state);
    }
}

struct ReplayTest : InputTest {
    ReplayTest() {
        // Each event line gives the frame, the event and its arguments. "2 down 10 20 3" puts
        // finger 3 at x 10 in the second frame. The comment, the empty line and the carriage
        // returns must be passed over.
        world.options.inputFile = world.folder.Write(
            "tour.input",
            "# A drag\r\n2 down 10 20 3\r\n\n3 up 14 20 3\n3 wheel -2\n3 text two words\n4 key-down F2");
    }
};

TEST_F(ReplayTest, EventsComeInTheirFrames) {
    EXPECT_EQ(NextTouches(), "");
    EXPECT_EQ(NextTouches(), "3:B@10+0");
    EXPECT_EQ(NextTouches(), "3:E@14+4");
    EXPECT_EQ(Input::Wheel(), -2);
    EXPECT_EQ(Input::TypedText(), "two words");
    world.Step();
    EXPECT_TRUE(Input::WasPressed(Key::F2));
}

struct TourTest : InputTest {
    TourTest() {
        // The 2 after Gate is the longest wait in seconds; without a finger number, a touch
        // belongs to finger 0.
        world.options.inputFile = world.folder.Write(
            "tour.input", "1 wait Gate 2\n3 down 5 5\n4 screenshot gate.png\n5 wait Gate/Key\n6 quit\n");
    }
};

TEST_F(TourTest, AWaitHoldsTheLaterStepsUntilItsObjectComes) {
    // While Gate is missing the recording stands at its frame 1. The fourth real frame finds it
    // and counts as 1, so the touch of frame 3 comes in the sixth.
    world.Step(3);
    SceneObject::Create("Gate");
    EXPECT_EQ(NextTouches(), "");
    EXPECT_EQ(NextTouches(), "");
    EXPECT_EQ(NextTouches(), "0:B@5+0");
    EXPECT_FALSE(App::IsQuitting());
    EXPECT_EQ(log.Count("cannot save gate.png"), 0);

    // This program draws nothing, so the screenshot fails and ends the tour.
    world.StepFor(1);
    EXPECT_EQ(log.Count("cannot save gate.png"), 1);
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(TourTest, AWaitThatLastsTooLongEndsTheTour) {
    // 1.9 s stays below the limit of 2 s, and 0.2 s more goes past it.
    world.StepFor(1.9f);
    EXPECT_FALSE(App::IsQuitting());
    world.StepFor(0.2f);
    EXPECT_EQ(log.Count("waited 2 s for Gate"), 1);
    EXPECT_TRUE(App::IsQuitting());
}

struct WindowTest : InputTest {
    WindowTest() {
        world.options.draws = true;
        world.options.width = 200;
        world.options.height = 100;
    }
    // SDL copies the event into its queue, so a pointer to the parameter is enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
};

TEST_F(WindowTest, TheSystemsEventsBecomeInput) {
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 20, .y = 9}});
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_w}}});
    world.Step();
    // SDL counts y from the top and Input from the bottom, both here at the pixel's middle: 20 +
    // 0.5, and 100 - 9 - 0.5 = 90.5.
    EXPECT_THAT(Input::TouchAt(0).position, IsNear(Vector2{20.5f, 90.5f}, 0.01f));
    EXPECT_TRUE(Input::IsHeld(Key::W));
    Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
    world.Step();

    // SDL gives finger positions as fractions of the window, so 0.25 of 200 is 50. The system's
    // ids become 0 and 1 in the order of arrival.
    Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 9000, .x = 0.25f}});
    Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 17, .x = 0.5f}});
    EXPECT_EQ(NextTouches(), "0:B@50+0 1:B@100+0");

    Push({.type = SDL_QUIT});
    world.Step();
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(WindowTest, TurnsAndHasAClipboard) {
    Window::SetScreenOrientation(Orientation::Portrait);
    world.Step();
    EXPECT_EQ(std::pair(Screen::Width(), Screen::Height()), std::pair(100, 200));
    Clipboard::SetText("代码 42");
    EXPECT_EQ(Clipboard::Text(), "代码 42");
}

TEST(DeviceStartTest, NoDisplayOrABadRecordingIsOneLine) {
    const TestWorld world;
    const std::pair<std::string, const char*> cases[] = {
        {"", "no display; --headless"},
        {"1 wheel 1\n2 jump", "bad.input:2: there is no event \"jump\""},
        {"5 cancel\n4 cancel", "bad.input:2: the frame number falls"},
        {"1 down 5", "bad.input:1: the line ends too early"},
        {"1 key-down Any", "there is no key \"Any\""},
    };
    for (const auto& [recording, message] : cases) {
        // The empty variables take the display away in each case. A bad recording is nevertheless
        // the one error told, so the recording has to be read before a display is looked for.
        const auto [exitCode, output] =
            Process::Run({"env", "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", BuildPath("bin/orvalen"),
                          "--app", world.folder / "app", "--data", world.folder / "data", "--input",
                          world.folder.Write("bad.input", recording)});
        EXPECT_EQ(exitCode, 2);
        EXPECT_THAT(output, testing::HasSubstr(message));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

}  // namespace
