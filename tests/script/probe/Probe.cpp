/*
 * Describes the probe's types to the script, so that values, callbacks, routines and errors can be
 * passed both ways. Fields are listed by name; functions are either members of the type or
 * extensions, which take the probe itself as their first argument.
 */
#include "script/probe/Probe.h"

#include "engine/app/FrameLoop.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/meta/Type.h"

using namespace vantor;

namespace {

// A zero divisor throws before any output is written. Otherwise 7 by 2 gives the quotient 3 and
// adds 1 to calls.
bool Divide(int a, int b, int& quotient, int& calls, std::string& note) {
    if (b == 0) throw Error("division by zero");
    quotient = a / b;
    ++calls;
    note = "done";
    return true;
}

Routine Pause(float seconds) {
    co_await Seconds(seconds);
}

}  // namespace

VANTOR_ENUM(Mood, Calm, Wild);

VANTOR_TYPE(Ticket, [](Type<Ticket>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, live, number);
});

VANTOR_TYPE(Sighting, [](Type<Sighting>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, isSure, what);
});

VANTOR_TYPE(Probe, [](Type<Probe>& type) {
    VANTOR_MEMBERS(type, text, optionalText, big, mood, bytes, numbers, weights, curve, anything, sighting,
                   ticket, speller, unregistered);
    // The names follow the order of the parameters. Only calls is marked ref, since its old value
    // is read too.
    type.Member("Divide", &Divide, "a, b, quotient, ref calls, note");
    type.Member("Pause", &Pause);
    type.Member(
        "Append", +[](std::vector<std::string>& list) { list.push_back("native"); });
    type.Member(
        "Twice", +[](Sighting sighting) {
            return Array<Sighting>{sighting, {!sighting.isSure, sighting.what}};
        });
    type.Extension(
        "TextAsHex", +[](Probe& self) { return text::ToHex(AsBytes(self.text)); });
    type.Extension(
        "Spell", +[](Probe& self, int number) { return self.speller(number); });
    type.Extension(
        "SpellNatively",
        +[](Probe& self) { self.speller = [](int number) { return std::string(number, 'i'); }; });
    type.Extension(
        "AnythingAsInt", +[](Probe& self) { return self.anything.As<int>(); });
    type.Member(
        "Step", +[](float seconds) {
            // The clock moves first, so that the frame already runs at the new time.
            Clock::Advance(seconds);
            FrameLoop::Step();
        });
    type.Member(
        "Mix", +[](Vector3 a, Vector3 b) {
            return Cross(a, b).Normalized() * Distance(a, b) - Lerp(a, b, Dot(a, b) / 100);
        });
});
