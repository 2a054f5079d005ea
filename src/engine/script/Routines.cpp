#include <mono/jit/jit.h>

#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/scene/Operation.h"
#include "engine/script/Marshal.h"
#include "engine/script/Wrappers.h"

namespace vantor::managed {
namespace {

/// A script iterator for as long as its routine lives.
class Steps {
public:
    explicit Steps(Instance* iterator)
        : m_iterator(std::make_shared<Held>(iterator)),
          m_adaptor(ScriptDomain::Current()->Adapt(m_iterator)),
          m_entry(Forever<ByHash>().emplace(mono_object_hash(iterator), this)) {}

    ~Steps() {
        Forever<ByHash>().erase(m_entry);
        // So that the `finally` blocks of a stopped iterator run.
        if (m_hasBegun) Guarded("ending a script's routine", [&] { m_adaptor->Dispose(); });
    }

    static Routine Find(Instance* iterator) {
        const auto [first, last] = Forever<ByHash>().equal_range(mono_object_hash(iterator));
        for (auto entry = first; entry != last; ++entry) {
            if (entry->second->m_iterator->Get() == iterator) return Routine(entry->second->frame.lock());
        }
        return {};
    }

    bool MoveNext() {
        m_hasBegun = true;
        return m_adaptor->MoveNext();
    }
    Any Current() { return m_adaptor->Current(); }

    std::weak_ptr<detail::RoutineFrame> frame;

private:
    using ByHash = std::multimap<int, Steps*>;

    std::shared_ptr<Held> m_iterator;
    std::unique_ptr<ScriptIterator> m_adaptor;
    ByHash::iterator m_entry;
    bool m_hasBegun = false;
};

Class* RoutineWrapperClass() {
    static Class* const kClass = HostClass("NativeRoutine");
    return kClass;
}

template <class T>
std::shared_ptr<T> Yielded(const Any& value) {
    return value.Is<std::shared_ptr<T>>() ? value.As<std::shared_ptr<T>>() : nullptr;
}

/// The script's own wait for a condition, or null.
std::shared_ptr<ScriptObject> YieldedUntil(const Any& value) {
    static Class* const kUntil = HostClass("Until");
    auto object = Yielded<ScriptObject>(value);
    return object && mono_object_get_class(static_cast<Held&>(*object).Get()) == kUntil ? object : nullptr;
}

Routine YieldedRoutine(const Any& value) {
    static Class* const kIterator = ClassOf(TypeOf<Routine>());
    const auto object = Yielded<ScriptObject>(value);
    Instance* instance = object ? static_cast<Held&>(*object).Get() : nullptr;
    return instance && mono_object_isinst(instance, kIterator) ? RoutineFromScript(instance) : Routine();
}

/// Anything that is not one of the waits, null above all, waits for the next frame.
Routine Drive(std::unique_ptr<Steps> steps) {
    while (steps->MoveNext()) {
        const Any wait = steps->Current();
        if (!wait) {
            co_await NextFrame();
        } else if (const auto seconds = Yielded<Seconds>(wait)) {
            co_await Seconds(seconds->duration);
        } else if (Yielded<EndOfFrame>(wait)) {
            co_await EndOfFrame();
        } else if (const auto realSeconds = Yielded<RealSeconds>(wait)) {
            co_await RealSeconds(realSeconds->duration);
        } else if (const auto until = YieldedUntil(wait)) {
            // Only the waiting holds the script's condition, and only while it waits.
            const Until condition([until] {
                static MethodHandle* const kHolds = HostMethod("Holds");
                return FromScript<bool>(InvokeStatic(kHolds, {static_cast<Held&>(*until).Get()}));
            });
            co_await condition;
        } else if (const auto operation = Yielded<Operation>(wait)) {
            co_await operation;
        } else if (const auto running = Yielded<RunningRoutine>(wait)) {
            co_await running;
        } else if (const Routine nested = YieldedRoutine(wait)) {
            co_await nested;
        } else {
            co_await NextFrame();
        }
    }
}

}  // namespace

Routine RoutineFromScript(Instance* iterator) {
    RequireMainThread();
    if (mono_object_get_class(iterator) == RoutineWrapperClass())
        return *static_cast<Routine*>(RecordOf(iterator).Address());
    if (Routine known = Steps::Find(iterator)) return known;

    auto steps = std::make_unique<Steps>(iterator);
    auto& frame = steps->frame;
    Routine routine = Drive(std::move(steps));
    frame = routine.Frame();
    return routine;
}

Instance* RoutineToScript(const Routine& routine) {
    return routine ? Wrap({&TypeOf<Routine>(), std::make_shared<Routine>(routine)}, RoutineWrapperClass())
                   : nullptr;
}

}  // namespace vantor::managed
