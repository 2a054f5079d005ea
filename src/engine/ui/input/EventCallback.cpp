/*
 * Keeps callback lists free of equal entries and runs them. Add and Remove look entries up with
 * Equals rather than by pointer, so a fresh wrapper around the same function finds the older
 * entry. ExecuteAll first drops dead entries, then walks a copy of the list and hands each
 * survivor to Execute.
 */
#include "engine/ui/input/EventCallback.h"

#include "engine/base/Log.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

using Entry = std::shared_ptr<EventCallback>;

auto FindEqual(CallbackList& list, const EventCallback& wanted) {
    return std::ranges::find_if(list, [&](const Entry& entry) { return entry && entry->Equals(wanted); });
}

}  // namespace

void EventCallback::Add(CallbackList& list, Entry entry) {
    if (entry && FindEqual(list, *entry) == list.end()) list.push_back(std::move(entry));
}

void EventCallback::Add(CallbackList& list, Plain callback, bool isOneShot) {
    if (!callback) return;
    const auto entry = std::make_shared<EventCallback>(std::move(callback));
    entry->oneShot = isOneShot;
    Add(list, entry);
}

void EventCallback::Set(CallbackList& list, Plain callback) {
    list.clear();
    Add(list, std::move(callback));
}

bool EventCallback::Remove(CallbackList& list, Entry entry) {
    // A null entry matches nothing and gives false, like one that is not in the list.
    const auto found = entry ? FindEqual(list, *entry) : list.end();
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

bool EventCallback::Remove(CallbackList& list, Plain callback) {
    return Remove(list, std::make_shared<EventCallback>(std::move(callback)));
}

void EventCallback::ExecuteAll(CallbackList& list) {
    // Done before the copy is made, so the loop can dereference each entry without a test.
    std::erase_if(list, [](const Entry& entry) { return !entry || !entry->IsValid(); });
    // The copy keeps the iteration valid and the entries alive while callbacks change the real
    // list.
    for (const Entry& entry : CallbackList(list)) {
        // Found by pointer here: an equal entry that an earlier callback put in its place waits
        // for the next run.
        const auto place = std::ranges::find(list, entry);
        if (place == list.end()) continue;
        // Erased before it runs, so that its callback can add an equal entry again without being
        // turned away as a duplicate.
        if (entry->oneShot) list.erase(place);
        Guarded("an interface callback", [&] { entry->Execute(); });
    }
}

void EventCallback::Execute() const {
    m_plain();
    m_withObject(targetGO);
    if (!target) return;
    // Not SceneObject::Send: the target need not be active.
    bool wasReceived = false;
    // Walks a copy, since the method may add or remove components.
    for (const Ref<Component> component : std::vector(target->Components())) {
        if (component) wasReceived |= component->Receive(method);
    }
    if (!wasReceived) throw Error("nothing on \"{}\" has a method {}", target->Name(), method);
}

// Leaves out oneShot, so adding a one-shot twin of a lasting entry changes nothing and the lasting
// one stays.
bool EventCallback::Equals(const EventCallback& other) const {
    return m_plain == other.m_plain && m_withObject == other.m_withObject && targetGO == other.targetGO &&
           target == other.target && method == other.method;
}

void EventCallback::Describe(Type<EventCallback>& type) {
    type.Constructor<Plain>("callback");
    type.Constructor<CallbackWithGO, Ref<SceneObject>>("callback, targetGO");
    VANTOR_MEMBERS(type, target, method, targetGO, oneShot, Execute);
    VANTOR_GETTERS(type, IsValid);
    type.Member("Add", Overload<CallbackList&, Entry>(&Add), "list, entry");
    type.Member("Add", Overload<CallbackList&, Plain, bool>(&Add), "list, callback, oneShot = false");
    type.Member("Set", &Set, "list, callback");
    type.Member("Remove", Overload<CallbackList&, Entry>(&Remove), "list, entry");
    type.Member("Remove", Overload<CallbackList&, Plain>(&Remove), "list, callback");
    type.Member("ExecuteAll", &ExecuteAll, "list");
}

VANTOR_TYPE(EventCallback);

}  // namespace vantor
