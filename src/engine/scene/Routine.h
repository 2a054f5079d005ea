#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/Error.h"
#include "engine/meta/TypeOf.h"
#include "engine/scene/Waits.h"

namespace vantor {
namespace detail {

/// One coroutine, shared by the copies of its Routine.
struct RoutineFrame {
    ~RoutineFrame() { Destroy(); }
    void Destroy() {
        if (handle) std::exchange(handle, nullptr).destroy();
    }

    std::coroutine_handle<> handle;
    std::coroutine_handle<> caller;  ///< The routine that awaits this one.
    std::exception_ptr error;
    bool hasStarted = false;
};

template <class T>
struct RoutineResult {
    void return_value(T value) { result = std::move(value); }
    std::optional<T> result;
};

template <>
struct RoutineResult<void> {
    void return_void() {}
};

// The scheduler's side of nesting. Going through it keeps the stack flat however routines chain.
void EnterNested(RoutineFrame& nested, std::coroutine_handle<> caller);
void ReturnFrom(const RoutineFrame& frame);

}  // namespace detail

/// Work across frames, written as a coroutine. It does nothing until a component starts it or
/// another routine awaits it, and it runs once. Main thread only.
///
/// It can await the waits of Waits.h, an Operation, OnPool, and another routine, whose result or
/// exception it then receives. An exception that leaves the outermost routine is logged.
///
/// A routine outlives the call that made it, so it takes its parameters by value. g++ 12 mishandles
/// lambdas and braced temporaries inside a `co_await` expression: give them a name first. Never
/// capture in a lambda that is itself a coroutine.
template <class T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : detail::RoutineResult<T> {
        RoutineOf get_return_object() {
            RoutineOf routine;
            routine.m_frame = std::make_shared<detail::RoutineFrame>();
            routine.m_frame->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            frame = routine.m_frame.get();
            return routine;
        }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept {
            detail::ReturnFrom(*frame);
            return {};
        }
        void unhandled_exception() { frame->error = std::current_exception(); }

        detail::RoutineFrame* frame = nullptr;
    };

    RoutineOf() = default;
    explicit RoutineOf(std::shared_ptr<detail::RoutineFrame> frame) : m_frame(std::move(frame)) {}

    explicit operator bool() const { return m_frame != nullptr; }
    bool operator==(const RoutineOf&) const = default;
    const std::shared_ptr<detail::RoutineFrame>& Frame() const { return m_frame; }

    bool await_ready() const {
        if (!m_frame || m_frame->hasStarted) throw Error("the awaited routine is missing or has run already");
        return false;
    }
    void await_suspend(std::coroutine_handle<> caller) const { detail::EnterNested(*m_frame, caller); }
    T await_resume() const {
        if (m_frame->error) std::rethrow_exception(m_frame->error);
        if constexpr (!std::is_void_v<T>) {
            return std::move(*std::coroutine_handle<promise_type>::from_address(m_frame->handle.address())
                                  .promise()
                                  .result);
        }
    }

private:
    std::shared_ptr<detail::RoutineFrame> m_frame;
};

using Routine = RoutineOf<void>;

template <>
struct detail::TypeMaker<Routine> {
    static TypeInfo& Make() { return NewValueType<Routine>(TypeKind::Routine, "routine"); }
};

/// A routine that has been started. Awaiting it waits until it has ended or been stopped.
class RunningRoutine {
public:
    RunningRoutine(std::shared_ptr<detail::RoutineFrame> frame, Handle owner);

    bool IsRunning() const { return !m_hasEnded; }
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class Scheduler;

    std::shared_ptr<detail::RoutineFrame> m_frame;
    Handle m_owner;
    std::coroutine_handle<> m_innermost;
    detail::Wait m_wait;
    bool m_isExecuting = false;
    bool m_hasEnded = false;
};

using RoutineHandle = std::shared_ptr<RunningRoutine>;

inline Until operator co_await(RoutineHandle routine) {
    return Until([routine = std::move(routine)] { return !routine || !routine->IsRunning(); });
}

}  // namespace vantor
