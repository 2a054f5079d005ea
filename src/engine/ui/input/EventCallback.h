#pragma once

#include "engine/scene/SceneObject.h"

namespace vantor {

class EventCallback;
using CallbackList = std::vector<std::shared_ptr<EventCallback>>;

/// One entry of a callback list: a function, a function with the object to give it, or, from scene data,
/// the described `method` of the components on `target`.
class EventCallback {
public:
    using Plain = Callback<void(), "EventCallback.Callback">;
    using CallbackWithGO = Callback<void(Ref<SceneObject>), "EventCallback.CallbackWithGO">;

    static void Describe(Type<EventCallback>& type);

    /// Adds an entry unless the list has an equal one. A one-shot entry leaves the list as it runs.
    static void Add(CallbackList& list, std::shared_ptr<EventCallback> entry);
    static void Add(CallbackList& list, Plain callback, bool isOneShot = false);
    /// Makes it the only entry.
    static void Set(CallbackList& list, Plain callback);
    static bool Remove(CallbackList& list, std::shared_ptr<EventCallback> entry);
    static bool Remove(CallbackList& list, Plain callback);
    /// Runs the entries in order. They may change the list: one that is added waits for the next time and
    /// one that is removed is not run. An exception is logged and ends only its entry.
    static void ExecuteAll(CallbackList& list);

    EventCallback() = default;
    explicit EventCallback(Plain callback) : m_plain(std::move(callback)) {}
    EventCallback(CallbackWithGO callback, Ref<SceneObject> object)
        : targetGO(object), m_withObject(std::move(callback)) {}

    Ref<SceneObject> target;
    std::string method;
    Ref<SceneObject> targetGO;
    bool oneShot = false;

    /// False once what it would call is gone.
    bool IsValid() const { return m_plain || m_withObject || target; }
    void Execute() const;
    bool Equals(const EventCallback& other) const;

private:
    Plain m_plain;
    CallbackWithGO m_withObject;
};

}  // namespace vantor
