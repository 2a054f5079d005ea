#pragma once

#include "engine/meta/Callback.h"
#include "engine/scene/Routine.h"

namespace vantor {

/// Resumes routines and makes timed calls. Components and the frame loop use it; nothing else needs to.
class Scheduler {
public:
    /// Lists the routine without running it.
    static RoutineHandle Add(const Routine& routine, Handle owner);
    /// Runs a routine up to its next wait.
    static void Resume(RunningRoutine& routine);
    static void Stop(RunningRoutine& routine);
    static bool Runs(const RunningRoutine& running, const Routine& routine);

    static void ResumeAfterFrame();
    static void ResumeAtEndOfFrame();

    /// A `period` of 0 calls once.
    static void AddCall(Handle owner, Action action, float delay, float period);
    static void CancelCalls(Handle owner);
    static void MakeDueCalls();

    static void SuspendCurrent(detail::Wait wait);
    static void ContinueCurrentIn(std::coroutine_handle<> coroutine);

private:
    static bool IsDue(const RunningRoutine& routine);
    static void ResumeWaiting(bool atEndOfFrame);
};

}  // namespace vantor
