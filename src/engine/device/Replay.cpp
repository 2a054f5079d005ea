// Plays the file of --input, whose form docs/rendering.md gives.

#include <deque>

#include "engine/app/App.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Words.h"
#include "engine/device/Input.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

struct RecordedEvent {
    int frame;
    InputEvent event;
};
using Recording = std::deque<RecordedEvent>;

Vector2 ReadPoint(Words& words) {
    return {words.NextAs<float>(), words.NextAs<float>()};
}

int ReadFinger(Words& words) {
    return words.IsAtEnd() ? 0 : words.NextAs<int>();
}

Key ReadKey(Words& words) {
    const std::string_view name = words.Next();
    for (const auto& key : TypeOf<Key>().enumerators) {
        if (key.name == name) return static_cast<Key>(key.value);
    }
    throw FormatError("there is no key \"{}\"", name);
}

InputEvent ReadEvent(Words& words) {
    using Kind = InputEvent::Kind;
    const std::string_view what = words.Next();
    if (what == "down") return {Kind::TouchDown, ReadPoint(words), ReadFinger(words)};
    if (what == "move") return {Kind::TouchMove, ReadPoint(words), ReadFinger(words)};
    if (what == "up") return {Kind::TouchUp, ReadPoint(words), ReadFinger(words)};
    if (what == "cancel") return InputEvent::TouchCancel(ReadFinger(words));
    if (what == "hover") return InputEvent::Hover(ReadPoint(words));
    if (what == "wheel") return InputEvent::Wheel(words.NextAs<float>());
    if (what == "key-down") return InputEvent::KeyDown(ReadKey(words));
    if (what == "key-up") return InputEvent::KeyUp(ReadKey(words));
    if (what == "text") return InputEvent::Text(std::string(words.Rest()));
    throw FormatError("there is no event \"{}\"", what);
}

void AddLine(Recording& recording, std::string_view line) {
    Words words(line);
    const int frame = words.NextAs<int>();
    if (!recording.empty() && frame < recording.back().frame) throw FormatError("the frame number falls");
    recording.push_back({frame, ReadEvent(words)});
    words.ExpectEnd();
}

void LoadRecording() {
    const std::string& file = App::Options().inputFile;
    if (file.empty()) return;
    ForEachLine(files::ReadText(file), file, [](std::string_view line, int) {
        if (!IsBlankOrComment(line)) AddLine(Forever<Recording>(), line);
    });
}

void PlayDueEvents() {
    auto& recording = Forever<Recording>();
    for (; !recording.empty() && recording.front().frame <= Clock::Frame(); recording.pop_front())
        Input::Inject(std::move(recording.front().event));
}

const FrameLoop::System kLoad(Phase::Startup, "input replay", LoadRecording, -1001);
const FrameLoop::System kPlay(Phase::Device, "input replay", PlayDueEvents);

}  // namespace
}  // namespace vantor
