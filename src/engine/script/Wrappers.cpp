/*
 * Ties managed wrappers to the native things they stand for through one 64-bit word: an object's
 * handle id or the address of a heap-allocated Record. Wrap looks for an existing wrapper and
 * otherwise creates one and passes it to Adopt, which writes the word and enters the wrapper under
 * its identity. Engine objects sit in a table by slot with strong handles, shared instances in a
 * map by address with weak ones. The table has no lock, so it is for the main thread; the map has
 * a mutex.
 */
#include "engine/script/Wrappers.h"

#include <mono/jit/jit.h>

#include <mutex>

#include "engine/app/FrameLoop.h"
#include "engine/base/Forever.h"
#include "engine/meta/Object.h"

namespace vantor::managed {
namespace {

struct ObjectWrapper {
    Handle object;
    std::uint32_t wrapper = 0;
};

struct Identities {
    /// By the object's slot. A wrapper stays until its slot is wrapped again, which bounds their number.
    std::vector<ObjectWrapper> objects;
    std::mutex recordsMutex;
    std::unordered_map<void*, Record*> records;
};

/// The wrapper's one field follows the header of every managed object.
std::uint64_t& WordOf(Instance* wrapper) {
    return *reinterpret_cast<std::uint64_t*>(wrapper + 1);
}

// The low 32 bits of the id are the slot, so asking for slot 5 of an empty table grows it to 6.
// Growing moves the entries, so a reference lasts only until the next call.
ObjectWrapper& SlotOf(Handle object) {
    auto& objects = Forever<Identities>().objects;
    const auto index = static_cast<std::uint32_t>(object.Id());
    if (index >= objects.size()) objects.resize(index + 1);
    return objects[index];
}

Record& Bind(Instance* wrapper, Record record) {
    auto* kept = new Record(std::move(record));
    WordOf(wrapper) = reinterpret_cast<std::uintptr_t>(kept);
    return *kept;
}

}  // namespace

Handle HandleOf(Instance* wrapper) {
    if (!wrapper) return {};
    RequireMainThread();
    return Handle::FromId(WordOf(wrapper));
}

Record& RecordOf(Instance* wrapper) {
    if (WordOf(wrapper) == 0) throw MissingObjectError("the object has no native side");
    return *reinterpret_cast<Record*>(WordOf(wrapper));
}

void* InstanceOf(Instance* wrapper, const TypeInfo& type) {
    if (!wrapper) throw MissingObjectError("expected {}, got null", type.name);
    if (type.style != ClassStyle::Object) return RecordOf(wrapper).Address();
    if (Object* object = Handle::FromId(WordOf(wrapper)).GetObject()) return object;
    throw MissingObjectError("the {} has been destroyed", type.name);
}

Instance* Wrap(Handle handle, const TypeInfo& declared) {
    RequireMainThread();
    const Object* object = handle.GetObject();
    if (!object) return nullptr;
    // Another object can take over the slot, so the whole handle must match and not just its
    // index.
    if (const ObjectWrapper& known = SlotOf(handle); known.object == handle)
        return mono_gchandle_get_target(known.wrapper);

    const TypeInfo& own = object->GetType();
    Instance* wrapper = mono_object_new(mono_domain_get(), ClassOf(own.IsA(declared) ? own : declared));
    Adopt(wrapper, handle);
    return wrapper;
}

Instance* Wrap(std::shared_ptr<void> instance, const TypeInfo& declared) {
    if (!instance) return nullptr;
    {
        auto& identities = Forever<Identities>();
        std::lock_guard lock(identities.recordsMutex);
        const auto known = identities.records.find(instance.get());
        // An object and its first member share an address, so the class must fit too.
        if (known != identities.records.end() && known->second->type->IsA(declared)) {
            // The weak handle gives null when the wrapper has been collected but its Record still
            // awaits Release; a new wrapper then replaces the entry.
            if (Instance* wrapper = mono_gchandle_get_target(known->second->wrapper)) return wrapper;
        }
    }
    const TypeInfo& type = declared.ClassOf(instance.get());
    Instance* wrapper = mono_object_new(mono_domain_get(), ClassOf(type));
    Adopt(wrapper, std::move(instance), type);
    return wrapper;
}

Instance* Wrap(Record record, Class* wrapperClass) {
    Instance* wrapper = mono_object_new(mono_domain_get(), wrapperClass);
    Bind(wrapper, std::move(record));
    return wrapper;
}

void Adopt(Instance* wrapper, Handle object) {
    WordOf(wrapper) = object.Id();
    if (!object) return;
    ObjectWrapper& slot = SlotOf(object);
    // The slot's former wrapper is held by a strong handle and could not be collected without
    // this.
    if (slot.wrapper != 0) mono_gchandle_free(slot.wrapper);
    slot = {object, mono_gchandle_new(wrapper, false)};
}

void Adopt(Instance* wrapper, std::shared_ptr<void> instance, const TypeInfo& type) {
    // Weak, or the map would keep the wrapper alive and its Record would never be released.
    Record& record =
        Bind(wrapper, {&type, std::move(instance), nullptr, mono_gchandle_new_weakref(wrapper, false)});
    auto& identities = Forever<Identities>();
    std::lock_guard lock(identities.recordsMutex);
    identities.records[record.owned.get()] = &record;
}

void Release(Record* record) {
    // The value's destructor may touch the engine.
    FrameLoop::Post([record] {
        // Declared before the lock, so the value is destroyed after the mutex is free and its
        // destructor can use the map without a deadlock.
        const std::unique_ptr<Record> released(record);
        if (record->wrapper == 0) return;
        auto& identities = Forever<Identities>();
        std::lock_guard lock(identities.recordsMutex);
        const auto known = identities.records.find(record->owned.get());
        // A newer wrapper may have taken over the address, and its entry must stay.
        if (known != identities.records.end() && known->second == record) identities.records.erase(known);
        mono_gchandle_free(record->wrapper);
    });
}

}  // namespace vantor::managed
