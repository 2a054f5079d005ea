#pragma once

#include <array>

#include "engine/meta/Any.h"
#include "engine/meta/Callback.h"
#include "engine/scene/Routine.h"

namespace vantor {

class SceneObject;
class Transform;

/// A piece of behaviour or data on a scene object. SceneObject::Add makes one.
///
/// Its life: OnWake when its object is first active; OnEnable and OnDisable as it starts and stops
/// running; OnFirstFrame once; the steps while it runs; OnDestroy if it ever woke. An exception in
/// any of them is logged and ends only that call.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    /// Its object's name.
    const std::string& Name() const override;
    /// These two are not yet set in the constructor.
    Ref<SceneObject> Owner() const { return m_owner; }
    Ref<Transform> GetTransform() const { return m_transform; }

    bool Enabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Awake, enabled and on an active object.
    bool IsRunning() const { return m_isRunning; }

    /// Runs a routine up to its first wait. It ends when the component is destroyed or its object
    /// deactivated, but not when the component is only disabled. On an inactive object this logs an
    /// error and gives no handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(const Routine& routine);
    void StopAllRoutines();

    /// Calls `action` after `delay` seconds of game time and, with a positive `period`, that often
    /// from then on, for as long as the component exists.
    void CallLater(Action action, float delay, float period = 0);
    /// The same for a described method without parameters.
    void CallLaterByName(std::string_view method, float delay, float period = 0);
    void CancelCalls();

    /// Calls the described method of that name with the arguments, or else one without parameters.
    /// False when there is neither. An exception in it is logged.
    bool Receive(std::string_view method, std::span<const Any> arguments = {});

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    /// While it runs: the world pose of its object may have changed. It is told once, and again only
    /// after the pose has been read. For noting work to do later; it must not change the scene.
    virtual void OnMoved() {}
    /// While it runs: its object or an ancestor got another parent.
    virtual void OnParentChanged() {}

private:
    friend class ComponentSteps;
    friend class SceneObject;
    friend class Transform;

    enum Step : std::uint8_t { kFixedStep, kFrame, kLateFrame, kStepCount };
    static constexpr std::uint32_t kNotListed = ~0u;

    // These defaults take the component off the list for that step, so that it costs nothing more.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    void Dispose() final;
    const TypeInfo& KindOfObject() const override;

    /// Wakes, starts or stops the component as its own state and its object's ask.
    void Refresh();
    void LogCaught(std::string_view during) const;
    template <class... Arguments>
    void Notify(std::string_view name, void (Component::*notice)(Arguments...), Arguments... arguments) {
        try {
            (this->*notice)(arguments...);
        } catch (...) {
            LogCaught(name);
        }
    }

    Ref<SceneObject> m_owner;
    Ref<Transform> m_transform;
    std::vector<RoutineHandle> m_routines;
    std::array<std::uint32_t, kStepCount> m_placeInStep{kNotListed, kNotListed, kNotListed};
    std::array<bool, kStepCount> m_hasStep{true, true, true};
    bool m_isEnabled = true;
    bool m_isAwake = false;
    bool m_isRunning = false;
    bool m_hadFirstFrame = false;
};

}  // namespace vantor
