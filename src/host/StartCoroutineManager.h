#pragma once

#include "engine/scene/Component.h"

/// The host of routines that belong to no component, or must outlive theirs. It stands on the
/// manager object, so its routines survive scene changes.
class StartCoroutineManager : public vantor::Component {
public:
    static void Describe(vantor::Type<StartCoroutineManager>& type);

    /// The host that woke last.
    static inline vantor::Ref<StartCoroutineManager> inst;

    vantor::RoutineHandle ProcessFun(vantor::Routine routine) { return StartRoutine(std::move(routine)); }
    /// False only without a routine. Scripts rely on the spelling.
    bool RemoveCoroute(const vantor::Routine& routine);
    void StopFun(const vantor::Routine& routine) { StopRoutine(routine); }
    void StopCor(const vantor::RoutineHandle& handle) { StopRoutine(handle); }
    /// Calls one of the host's own methods after `delay` seconds, and then every `period`.
    void ProcessInvoke(std::string_view method, float delay, float period) {
        CallLaterByName(method, delay, period);
    }
    void StopAllMyCoroutines() { StopAllRoutines(); }

private:
    void OnWake() override;
};
