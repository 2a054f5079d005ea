// Plays the file of --input, whose form docs/rendering.md gives.

#include "engine/device/Replay.h"

#include <deque>
#include <variant>

#include "engine/app/App.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/Words.h"
#include "engine/device/Input.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

/// Holds the replay until an active object of this path exists.
struct Wait {
    // The path that SceneObject::Find is given; Play asks for it again on each frame that it
    // holds.
    std::string path;
    // Limit in game seconds, above zero because ReadStep refuses the rest.
    float seconds;
};

struct Screenshot {
    std::string file;
};

struct Quit {};

using Step = std::variant<InputEvent, Wait, Screenshot, Quit>;

struct RecordedStep {
    int frame;  ///< Of the replay, which stands still while it waits.
    Step step;
};

struct Recording {
    // In file order, which AddLine keeps to frame numbers that never fall, so the front is the
    // next step due.
    std::deque<RecordedStep> steps;
    // Frames that waits have held so far. It is added to each step's frame, so a wait puts off all
    // that follows it.
    int framesWaited = 0;
    // Empty while no wait is holding; the first held frame sets it, and the object's arrival
    // clears it.
    std::optional<float> waitingSince;  ///< Game time.
};

// Braces evaluate from left to right, so x is read before y. Function arguments would leave that
// order open.
Vector2 ReadPoint(Words& words) {
    return {words.NextAs<float>(), words.NextAs<float>()};
}

// The finger may be left out at the end of a line, which then means finger 0.
int ReadFinger(Words& words) {
    return words.IsAtEnd() ? 0 : words.NextAs<int>();
}

// Names must match the registered enumerators exactly, with the same capitals.
Key ReadKey(Words& words) {
    const std::string_view name = words.Next();
    for (const auto& key : TypeOf<Key>().enumerators) {
        if (key.name == name) return static_cast<Key>(key.value);
    }
    throw FormatError("there is no key \"{}\"", name);
}

// Reads what follows the frame number. The first word picks the event, and the braced initialisers
// then take the remaining words in the order written.
Step ReadStep(Words& words) {
    using Kind = InputEvent::Kind;
    const std::string_view what = words.Next();
    if (what == "down") return InputEvent{Kind::TouchDown, ReadPoint(words), ReadFinger(words)};
    if (what == "move") return InputEvent{Kind::TouchMove, ReadPoint(words), ReadFinger(words)};
    if (what == "up") return InputEvent{Kind::TouchUp, ReadPoint(words), ReadFinger(words)};
    if (what == "cancel") return InputEvent::TouchCancel(ReadFinger(words));
    if (what == "hover") return InputEvent::Hover(ReadPoint(words));
    if (what == "wheel") return InputEvent::Wheel(words.NextAs<float>());
    if (what == "key-down") return InputEvent::KeyDown(ReadKey(words));
    if (what == "key-up") return InputEvent::KeyUp(ReadKey(words));
    // Takes the rest of the line as one event, so the text may hold spaces.
    if (what == "text") return InputEvent::Text(std::string(words.Rest()));
    if (what == "wait") {
        Wait wait{std::string(words.Next()), words.IsAtEnd() ? Replay::kWaitLimit : words.NextAs<float>()};
        // A limit of zero or less would give up on the first frame that lacks the object.
        if (wait.seconds <= 0) throw FormatError("a wait must last");
        return wait;
    }
    if (what == "screenshot") return Screenshot{std::string(words.Next())};
    if (what == "quit") return Quit{};
    throw FormatError("there is no event \"{}\"", what);
}

// Parses one line, such as "12 down 100 200", into a step. Several steps may share a frame, but a
// lower number than the last is refused, since PlayDueSteps looks only at the front.
void AddLine(Recording& recording, std::string_view line) {
    Words words(line);
    const int frame = words.NextAs<int>();
    if (!recording.steps.empty() && frame < recording.steps.back().frame)
        throw FormatError("the frame number falls");
    recording.steps.push_back({frame, ReadStep(words)});
    // Words left over are an error, so a misplaced argument is not silently dropped.
    words.ExpectEnd();
}

void LoadRecording() {
    const std::string& file = App::Options().inputFile;
    if (file.empty()) return;
    ForEachLine(files::ReadText(file), file, [](std::string_view line, int) {
        if (!IsBlankOrComment(line)) AddLine(Forever<Recording>(), line);
    });
    // Steps fall on frame numbers, so a frame must be worth the same game time however busy the machine.
    if (App::FramesPerSecond() > 0) Clock::SetFramePace(1.0 / App::FramesPerSecond());
}

/// False while the replay must hold.
bool Play(Recording& recording, Step& step) {
    // The event is moved out, which is fine because PlayDueSteps drops the step straight
    // afterwards.
    if (auto* event = std::get_if<InputEvent>(&step)) {
        Input::Inject(std::move(*event));
    } else if (const auto* wait = std::get_if<Wait>(&step)) {
        const Ref<SceneObject> found = SceneObject::Find(wait->path);
        // An object that exists but is inactive keeps the replay waiting.
        if (found && found->IsActive()) {
            recording.waitingSince.reset();
            return true;
        }
        if (!recording.waitingSince) recording.waitingSince = Clock::Time();
        if (Clock::Time() - *recording.waitingSince < wait->seconds) return false;
        // Logged before the steps are cleared, because `wait` points into the front step, which
        // the clearing destroys.
        Log::Error("The replay waited {} s for {}, which did not come", wait->seconds, wait->path);
        recording.steps.clear();
        App::Quit(1);
    } else if (const auto* screenshot = std::get_if<Screenshot>(&step)) {
        if (Replay::saveScreen) {
            Replay::saveScreen(screenshot->file);
        } else {
            Log::Error("The replay cannot save {}: this program draws nothing", screenshot->file);
            App::Quit(1);
        }
    } else {
        Log::Info("The replay has reached its end");
        App::Quit(0);
    }
    return true;
}

// Plays the steps that are due, in order, until one holds. Say a wait stands at frame 10 and a
// touch at frame 12. If the object is missing in frames 10, 11 and 12, framesWaited reaches 3; the
// wait passes in frame 13 and the touch falls in frame 15, still two frames later.
void PlayDueSteps() {
    auto& recording = Forever<Recording>();
    while (!recording.steps.empty() &&
           recording.steps.front().frame + recording.framesWaited <= Clock::Frame()) {
        if (!Play(recording, recording.steps.front().step)) {
            ++recording.framesWaited;
            return;
        }
        // A wait that ran out has already emptied the queue, so there may be nothing to pop.
        if (!recording.steps.empty()) recording.steps.pop_front();
    }
}

const FrameLoop::System kLoad(Phase::Startup, "input replay", LoadRecording, -1001);
const FrameLoop::System kPlay(Phase::Device, "input replay", PlayDueSteps);

}  // namespace
}  // namespace vantor
