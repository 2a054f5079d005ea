/*
 * Gives each object a slot in one shared table and takes it through its end in steps. The Object
 * constructor takes a slot, and handles find the object by slot index and generation. Destroy only
 * queues a sentence; DestroyDue carries out those that are due, running Dispose and emptying the
 * slot, and FreeDestroyed later deletes the memory. DestroyNow skips the queue but not that last
 * step.
 */
#include "engine/meta/Object.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/meta/ObjectTable.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

struct Sentence {
    Handle object;
    double dueTime;
};

}  // namespace

struct ObjectTable::State {
    // Slot 0 stays empty for good, so a default handle, with index 0 and generation 0, reads as
    // null.
    std::vector<Handle::Slot> slots{s_noObject};
    std::vector<std::uint32_t> freeSlots;
    std::vector<Object*> destroyed;
};

// Constant initialisation lets handles be tested before the first Add, even from static
// initialisers.
constinit Handle::Slot ObjectTable::s_noObject{};
constinit Handle::Slot* Handle::s_slots = &ObjectTable::s_noObject;

void Handle::ThrowMissing(const std::type_info& type) {
    throw MissingObjectError("the {} is missing or has been destroyed", Types::NameOf(type));
}

Handle ObjectTable::Add(Object& object) {
    auto& [slots, freeSlots, destroyed] = Forever<State>();
    if (freeSlots.empty()) {
        freeSlots.push_back(slots.size());
        slots.push_back({nullptr, 0});
        // Growth may move the slots, so handles must get the new address.
        Handle::s_slots = slots.data();
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    slots[index].object = &object;
    return Handle(index, slots[index].generation);
}

void ObjectTable::Forget(const Object& object) {
    if (!object.m_self) return;
    auto& state = Forever<State>();
    Handle::Slot& slot = state.slots[object.m_self.m_index];
    // Once slot 5 goes from generation 2 to 3, a handle holding 2 reads null even after the slot
    // is reused.
    slot = {nullptr, slot.generation + 1};
    state.freeSlots.push_back(object.m_self.m_index);
}

void ObjectTable::Destroy(Object& object) {
    // Dispose may destroy its own object again, since handles reach it until Forget.
    if (std::exchange(object.m_isBeingDestroyed, true)) return;
    Guarded("destroying an object", [&] { object.Dispose(); });
    Forget(object);
    Forever<State>().destroyed.push_back(&object);
}

size_t ObjectTable::LiveCount() {
    const auto& state = Forever<State>();
    // Slot 0 is not an object: three made and one forgotten give 4 - 1 - 1 = 2.
    return state.slots.size() - 1 - state.freeSlots.size();
}

std::vector<Handle> ObjectTable::All() {
    std::vector<Handle> handles;
    for (const auto& slot : Forever<State>().slots) {
        if (slot.object) handles.push_back(slot.object->m_self);
    }
    return handles;
}

void ObjectTable::DestroyDue() {
    auto& sentences = Forever<std::vector<Sentence>>();
    // By index: an object's end may sentence others.
    for (size_t i = 0; i < sentences.size(); ++i) {
        if (Clock::HasReached(sentences[i].dueTime)) DestroyNow(sentences[i].object);
    }
    // Also drops sentences whose object was ended earlier by other means.
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.object; });
}

void ObjectTable::FreeDestroyed() {
    auto& destroyed = Forever<State>().destroyed;
    // By index, since a destructor may destroy other objects and lengthen the list.
    for (size_t i = 0; i < destroyed.size(); ++i) delete destroyed[i];
    destroyed.clear();
}

Object::Object() : m_self(ObjectTable::Add(*this)) {}

// Only a constructor that threw gets here with the slot still taken.
Object::~Object() {
    ObjectTable::Forget(*this);
}

const TypeInfo& Object::GetType() const {
    if (!m_type) m_type = Types::Find(typeid(*this));
    return m_type ? *m_type : KindOfObject();
}

const TypeInfo& Object::KindOfObject() const {
    return TypeOf<Object>();
}

size_t Object::LiveCount() {
    return ObjectTable::LiveCount();
}

void Destroy(Handle object, float delay) {
    if (object) Forever<std::vector<Sentence>>().push_back({object, Clock::PreciseTime() + delay});
}

void DestroyNow(Handle object) {
    if (Object* alive = object.GetObject()) ObjectTable::Destroy(*alive);
}

void Object::Describe(Type<Object>& type) {
    VANTOR_GETTERS(type, Name);
    type.Member(
        "Destroy", +[](Ref<Object> object, float delay) { Destroy(object, delay); }, "target, delay = 0");
    type.Member(
        "DestroyNow", +[](Ref<Object> object) { DestroyNow(object); }, "target");
}

VANTOR_TYPE(Object);

}  // namespace vantor
