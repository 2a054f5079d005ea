/*
 * Runs a component's life. Refresh compares what the component and its object ask for with the
 * state last reached and sends the notices in between, so a change of state needs only a flag and
 * a call to it. Running components are enlisted with ComponentSteps, while routines and delayed
 * calls go to Scheduler with the component as owner.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/meta/Type.h"
#include "engine/scene/ComponentSteps.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"

namespace vantor {

const std::string& Component::Name() const {
    // A static, because the function returns a reference.
    static const std::string kNoName;
    return m_owner ? m_owner->Name() : kNoName;
}

void Component::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    Refresh();
}

void Component::Refresh() {
    const auto isActive = [&] { return m_owner && m_owner->IsActive() && !IsBeingDestroyed(); };
    if (!m_isAwake && isActive()) {
        // Set before the notice, so that a Refresh from within OnWake does not wake it again.
        m_isAwake = true;
        Notify("OnWake", &Component::OnWake);
    }

    // Asked only now, because OnWake may have changed any of it.
    const bool shouldRun = m_isEnabled && isActive();
    if (shouldRun != m_isRunning) {
        // Also set first, so that OnEnable or OnDisable may call SetEnabled without getting the
        // same notice twice.
        m_isRunning = shouldRun;
        if (shouldRun) {
            ComponentSteps::Enlist(*this);
            Notify("OnEnable", &Component::OnEnable);
        } else {
            ComponentSteps::Delist(*this);
            Notify("OnDisable", &Component::OnDisable);
        }
    }
    // Depends on the object, not on m_isEnabled, so routines go on in a component that is merely
    // disabled.
    if (!isActive()) StopAllRoutines();
}

void Component::Dispose() {
    // An object cannot be without its transform, so the two go together.
    if (Self() == m_transform) return DestroyNow(m_owner);
    // During destruction isActive is false, so a running component gets OnDisable here, before
    // OnDestroy, and its routines stop.
    Refresh();
    if (m_isAwake) Notify("OnDestroy", &Component::OnDestroy);
    if (m_owner) std::erase(m_owner->m_components, Self());
    if (m_transform) m_transform->NoteHierarchyChange();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_owner || !m_owner->IsActive() || IsBeingDestroyed()) {
        Log::Error("{} cannot start a routine: \"{}\" is inactive", GetType().name, Name());
        return nullptr;
    }
    // Finished handles are swept out only when the vector would have to grow, which keeps most
    // starts cheap.
    if (m_routines.size() == m_routines.capacity()) {
        std::erase_if(m_routines, [](const RoutineHandle& handle) { return !handle->IsRunning(); });
    }
    // Stored before it first runs, so that the routine can be stopped from inside. The handle is a
    // copy, because starting others meanwhile may move the vector's elements.
    RoutineHandle handle = m_routines.emplace_back(Scheduler::Add(routine, Self()));
    Scheduler::Resume(*handle);
    return handle;
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle) handle->Stop();
}

void Component::StopRoutine(const Routine& routine) {
    const auto runsIt = [&](const RoutineHandle& handle) { return Scheduler::Runs(*handle, routine); };
    if (const auto found = std::ranges::find_if(m_routines, runsIt); found != m_routines.end())
        (*found)->Stop();
}

void Component::StopAllRoutines() {
    // The list is taken away first, so the loop is unharmed if stopping a routine changes
    // m_routines.
    for (const RoutineHandle& handle : std::exchange(m_routines, {})) handle->Stop();
}

void Component::CallLater(Action action, float delay, float period) {
    Scheduler::AddCall(Self(), std::move(action), delay, period);
}

void Component::CallLaterByName(std::string_view method, float delay, float period) {
    // Looked up now, so that a wrong name fails at this call and not after the delay.
    const Method* found = GetType().FindMethod(method, 0);
    if (!found) throw Error("{} has no method {} without parameters", GetType().name, method);
    CallLater([this, found] { Any::Call(found->function, this); }, delay, period);
}

void Component::CancelCalls() {
    Scheduler::CancelCalls(Self());
}

bool Component::Receive(std::string_view method, std::span<const Any> arguments) {
    const Method* found = GetType().FindMethod(method, arguments.size());
    if (!found) found = GetType().FindMethod(method, 0);
    if (!found) return false;
    try {
        // Cut to what the method takes: for the fallback without parameters, two arguments become
        // none.
        Any::Call(found->function, this, arguments.first(found->function.parameters.size()));
    } catch (...) {
        LogCaught(method);
    }
    // True even after an exception, since the method was found.
    return true;
}

// Reached only where a subclass has no step of its own; an override that calls it drops itself
// from the list.
void Component::OnFixedStep() {
    ComponentSteps::Drop(*this, kFixedStep);
}

void Component::OnFrame() {
    ComponentSteps::Drop(*this, kFrame);
}

void Component::OnLateFrame() {
    ComponentSteps::Drop(*this, kLateFrame);
}

const TypeInfo& Component::KindOfObject() const {
    return TypeOf<Component>();
}

void Component::LogCaught(std::string_view during) const {
    Log::Caught(fmt::format("{}.{} on \"{}\"", Types::NameOf(typeid(*this)), during, Name()));
}

void Component::Describe(Type<Component>& type) {
    VANTOR_GETTERS(type, Owner, IsRunning);
    type.Property("Transform", &Component::GetTransform);
    VANTOR_STORED_PROPERTIES(type, Enabled);
    VANTOR_MEMBERS(type, StartRoutine, StopAllRoutines, CancelCalls);
    type.Member("StopRoutine", Overload<const RoutineHandle&>(&Component::StopRoutine), "handle");
    type.Member("StopRoutine", Overload<const Routine&>(&Component::StopRoutine), "routine");
    type.Member("CallLater", &Component::CallLater, "action, delay, period = 0");
}

VANTOR_TYPE(Component);

}  // namespace vantor
