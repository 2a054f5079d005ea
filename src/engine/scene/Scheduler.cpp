/*
 * Runs coroutines across frames and makes timed calls. Resume drives a routine until it records a
 * wait through SuspendCurrent, ends or is stopped; the two passes over the list later ask IsDue
 * and resume it. Nested routines share one RunningRoutine, whose m_innermost says which coroutine
 * goes on next. Ended routines and cancelled calls are only marked, and leave their lists after a
 * pass, so code that runs during a pass can add or stop entries without shifting the indices.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

using Kind = detail::Wait::Kind;

// An empty owner marks a call as finished or cancelled. The due time is absolute, on the scale of
// Clock::PreciseTime().
struct TimedCall {
    Handle owner;
    Action action;
    double dueTime;
    float period;
};

struct State {
    std::vector<RoutineHandle> routines;
    std::vector<TimedCall> calls;
    RunningRoutine* current = nullptr;
    bool isEndingFrame = false;
};

std::string Where(Handle owner) {
    const Object* object = owner.GetObject();
    return object ? fmt::format("a routine of {} on \"{}\"", object->GetType().name, object->Name())
                  : "a routine";
}

}  // namespace

// The innermost handle is read from m_frame, so m_frame must be declared before it.
RunningRoutine::RunningRoutine(std::shared_ptr<detail::RoutineFrame> frame, Handle owner)
    : m_frame(std::move(frame)), m_owner(owner), m_innermost(m_frame->handle) {}

void RunningRoutine::Stop() {
    Scheduler::Stop(*this);
}

void detail::Suspend(Wait wait) {
    Scheduler::SuspendCurrent(wait);
}

// Only redirects the current routine. The loop in Resume then runs the nested coroutine, as no
// wait was recorded. Marking it started keeps Add from starting it again.
void detail::EnterNested(RoutineFrame& nested, std::coroutine_handle<> caller) {
    nested.hasStarted = true;
    nested.caller = caller;
    Scheduler::ContinueCurrentIn(nested.handle);
}

void detail::ReturnFrom(const RoutineFrame& frame) {
    Scheduler::ContinueCurrentIn(frame.caller);
}

RoutineHandle Scheduler::Add(const Routine& routine, Handle owner) {
    if (!routine) throw MissingObjectError("the routine to start is missing");
    if (std::exchange(routine.Frame()->hasStarted, true)) throw Error("the routine has been started before");
    return Forever<State>().routines.emplace_back(std::make_shared<RunningRoutine>(routine.Frame(), owner));
}

void Scheduler::Resume(RunningRoutine& routine) {
    auto& state = Forever<State>();
    // A routine may resume another from its own code, so the outer one is put back afterwards.
    RunningRoutine* const outer = std::exchange(state.current, &routine);
    routine.m_isExecuting = true;
    routine.m_wait = {};
    // If A awaits B, the first pass runs A until it enters B, the second runs B to its end, and
    // the third continues A. The loop stops at a real wait, at the end of the outermost routine,
    // or after a Stop from within.
    while (routine.m_innermost && routine.m_wait.kind == Kind::Nothing && !routine.m_hasEnded) {
        routine.m_innermost.resume();
    }
    routine.m_isExecuting = false;
    state.current = outer;

    // The frame still exists here even after a Stop from within. The error has to be taken before
    // the Stop below destroys it.
    if (const auto error = routine.m_frame->error)
        Guarded(Where(routine.m_owner), [&] { std::rethrow_exception(error); });
    if (!routine.m_innermost || routine.m_hasEnded) Stop(routine);
}

void Scheduler::Stop(RunningRoutine& routine) {
    routine.m_hasEnded = true;
    // A coroutine must not be destroyed while it executes, so a routine that stops itself is only
    // marked, and Resume calls Stop again. Emptying m_frame before Destroy makes a repeated Stop
    // harmless.
    if (routine.m_isExecuting || !routine.m_frame) return;
    std::exchange(routine.m_frame, nullptr)->Destroy();
}

bool Scheduler::Runs(const RunningRoutine& running, const Routine& routine) {
    return running.m_frame && running.m_frame == routine.Frame();
}

void Scheduler::SuspendCurrent(detail::Wait wait) {
    const auto& state = Forever<State>();
    // A wait for the frame's end that begins at the frame's end is for the next one.
    wait.frame = Clock::Frame() - (wait.kind == Kind::EndOfFrame && !state.isEndingFrame);
    if (wait.kind == Kind::Time) wait.seconds += Clock::PreciseTime();
    if (wait.kind == Kind::RealTime) wait.seconds += Clock::RealTime();
    state.current->m_wait = wait;
}

void Scheduler::ContinueCurrentIn(std::coroutine_handle<> coroutine) {
    Forever<State>().current->m_innermost = coroutine;
}

bool Scheduler::IsDue(const RunningRoutine& routine) {
    const detail::Wait& wait = routine.m_wait;
    // A condition is tested even in the frame where the wait began. The other kinds need a later
    // frame than the stored one, so a wait of 0 seconds still lasts until the next frame.
    if (wait.kind == Kind::Condition) return (*wait.condition)();
    if (wait.frame >= Clock::Frame()) return false;
    if (wait.kind == Kind::RealTime) return Clock::RealTime() >= wait.seconds - 1e-6;
    return wait.kind != Kind::Time || Clock::HasReached(wait.seconds);
}

void Scheduler::ResumeWaiting(bool atEndOfFrame) {
    auto& routines = Forever<State>().routines;
    // Routines that start during the pass have just run, and wait for the next.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.m_hasEnded || (routine.m_wait.kind == Kind::EndOfFrame) != atEndOfFrame) continue;
        try {
            // The condition may itself stop the routine, hence the second look at m_hasEnded.
            if (IsDue(routine) && !routine.m_hasEnded) Resume(routine);
        } catch (...) {
            // An exception from a condition ends only its own routine; the pass goes on.
            Log::Caught(Where(routine.m_owner));
            Stop(routine);
        }
    }
    std::erase_if(routines, [](const RoutineHandle& routine) { return routine->m_hasEnded; });
}

void Scheduler::ResumeAfterFrame() {
    ResumeWaiting(false);
}

void Scheduler::ResumeAtEndOfFrame() {
    auto& state = Forever<State>();
    state.isEndingFrame = true;
    ResumeWaiting(true);
    state.isEndingFrame = false;
}

void Scheduler::AddCall(Handle owner, Action action, float delay, float period) {
    Forever<State>().calls.push_back({owner, std::move(action), Clock::PreciseTime() + delay, period});
}

void Scheduler::CancelCalls(Handle owner) {
    for (TimedCall& call : Forever<State>().calls) {
        // Not erased, since this may run inside MakeDueCalls, which would then skip an entry.
        if (call.owner == owner) call.owner = {};
    }
}

void Scheduler::MakeDueCalls() {
    auto& calls = Forever<State>().calls;
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        TimedCall& call = calls[i];
        if (!call.owner || !Clock::HasReached(call.dueTime)) continue;
        // Periods that a long frame skipped are not made up for.
        call.dueTime = std::max(call.dueTime + call.period, Clock::PreciseTime());
        if (call.period <= 0) call.owner = {};
        // Runs a copy, because the stored action may move while it executes.
        Guarded("a timed call", Action(call.action));
    }
    std::erase_if(calls, [](const TimedCall& call) { return !call.owner; });
}

VANTOR_TYPE(RunningRoutine, [](Type<RunningRoutine>& type) {
    VANTOR_GETTERS(type, IsRunning);
    VANTOR_MEMBERS(type, Stop);
});
VANTOR_TYPE(NextFrame, [](Type<NextFrame>& type) { type.Constructor<>(); });
VANTOR_TYPE(EndOfFrame, [](Type<EndOfFrame>& type) { type.Constructor<>(); });
VANTOR_TYPE(Seconds, [](Type<Seconds>& type) { type.Constructor<float>("duration"); });
VANTOR_TYPE(RealSeconds, [](Type<RealSeconds>& type) { type.Constructor<float>("duration"); });

}  // namespace vantor
