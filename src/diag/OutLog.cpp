/*
 * Turns logged values into text and keeps the newest lines for drawing on the screen. Log checks
 * its conditions, has TextOf write each Any according to the kind of its type, then stores the
 * joined line under the mutex. OnOverlay and Lines read the same process-wide State under that
 * mutex. TextOf is recursive: the fields of value types and enum values without a name come back
 * to it with their own types.
 */
#include "diag/OutLog.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "engine/app/App.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/Forever.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/meta/ScriptObject.h"
#include "engine/meta/Type.h"

using namespace vantor;

namespace {

struct State {
    // Atomic because IsEnable and SetIsEnable use it without the mutex, which guards the lines and
    // the index.
    std::atomic<bool> isEnabled = true;
    std::mutex mutex;
    std::deque<LogEntry> lines;
    // Counts the lines stored and is not set back when old ones are dropped: after 20 lines, ids 2
    // to 19 remain.
    int logIndex = 0;
};

template <class T>
const T& ValueAt(const void* address) {
    return *static_cast<const T*>(address);
}

std::string TextOf(const TypeInfo& type, const void* value);

std::string TextOfEnum(const TypeInfo& type, const void* value) {
    // A value that matches no enumerator is written through the element type instead of failing.
    const auto named =
        std::ranges::find(type.enumerators, type.ReadInteger(value), &TypeInfo::Enumerator::value);
    return named != type.enumerators.end() ? std::string(named->name) : TextOf(*type.element, value);
}

/// Such as "(1, 2, 3)" for a vector.
std::string TextOfFields(const TypeInfo& type, const void* value) {
    std::vector<std::string> fields;
    type.ForEachStored([&](const Variable& field) {
        // Address wants a pointer to non-const, hence the cast; the value is only read.
        if (field.IsField()) fields.push_back(TextOf(*field.type, field.Address(const_cast<void*>(value))));
    });
    return "(" + text::Join(fields, ", ") + ")";
}

std::string TextOfObject(const TypeInfo& type, Handle handle) {
    if (!FrameLoop::IsMainThread()) return type.DisplayName();  // Only that thread may look at objects.
    const Object* object = handle.GetObject();
    return object ? fmt::format("{} ({})", object->Name(), object->GetType().name) : "null";
}

std::string TextOf(const TypeInfo& type, const void* value) {
    switch (type.kind) {
        case TypeKind::Bool: return text::ToText(ValueAt<bool>(value));
        case TypeKind::UInt64: return text::ToText(ValueAt<std::uint64_t>(value));
        case TypeKind::Float: return text::ToText(ValueAt<float>(value));
        case TypeKind::Double: return text::ToText(ValueAt<double>(value));
        case TypeKind::Text: return ValueAt<std::string>(value);
        case TypeKind::OptionalText: return ValueAt<std::optional<std::string>>(value).value_or("null");
        case TypeKind::Enum: return TextOfEnum(type, value);
        case TypeKind::Handle: return TextOfObject(type, ValueAt<Handle>(value));
        case TypeKind::Shared:
            // Tested first, so that ToText below is not called through an empty pointer.
            if (!type.shared->get(value)) return "null";
            // The cast below holds only for exactly this element type, so other shared values give
            // just their type's name.
            if (type.element != &TypeOf<ScriptObject>()) return type.DisplayName();
            return ValueAt<std::shared_ptr<ScriptObject>>(value)->ToText();
        default:
            if (type.IsInteger()) return text::ToText(type.ReadInteger(value));
            return type.style == ClassStyle::Value ? TextOfFields(type, value) : type.DisplayName();
    }
}

}  // namespace

void OutLog::Log(int level, const std::vector<Any>& objs) {
    if (!IsEnable() || !App::IsPlaying() || level != kShownLevel) return;
    std::vector<std::string> texts;
    // The texts are made before the lock is taken. ToText may run a script object's own code, and
    // if that logged a line while the mutex was held, the thread would lock it twice.
    for (const Any& object : objs)
        texts.push_back(object.Type() ? TextOf(*object.Type(), object.Address()) : "null");

    auto& state = Forever<State>();
    const std::lock_guard lock(state.mutex);
    // Making room before adding keeps the deque at kMostLines at most.
    if (state.lines.size() == kMostLines) state.lines.pop_front();
    // Objects with the texts "a" and "b" give "id=0 a, b" as the first line. A dropped call
    // returns earlier and so uses up no number.
    state.lines.push_back({level, fmt::format("id={} {}", state.logIndex++, text::Join(texts, ", "))});
}

bool OutLog::IsEnable() {
    return Forever<State>().isEnabled;
}

void OutLog::SetIsEnable(bool isEnabled) {
    Forever<State>().isEnabled = isEnabled;
}

std::vector<LogEntry> OutLog::Lines() {
    auto& state = Forever<State>();
    const std::lock_guard lock(state.mutex);
    return {state.lines.begin(), state.lines.end()};
}

void OutLog::OnFirstFrame() {
    files::Remove(App::PersistentFolder() + "/outLog.txt");
}

void OutLog::OnOverlay() {
    auto& state = Forever<State>();
    const std::lock_guard lock(state.mutex);
    for (const LogEntry& line : state.lines) Label(line.text, {Color::Red, 20});
}

void OutLog::Describe(Type<OutLog>& type) {
    type.Base<Overlay>();
    type.ForAnyThread();
    VANTOR_PROPERTIES(type, IsEnable);
    type.Member("Log", &OutLog::Log, "level, params objs");
    type.Member("HandleLog", &OutLog::HandleLog, "logString, stackTrace, type");
}

VANTOR_TYPE(OutLog);
VANTOR_TYPE(LogEntry, [](Type<LogEntry>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, level, text);
});
