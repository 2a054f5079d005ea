#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <optional>

#include "engine/base/ThreadPool.h"
#include "engine/scene/Waits.h"

namespace vantor {

/// Work that runs on the thread pool. Awaiting it resumes on the main thread with the work's result,
/// or with its exception.
template <class T>
class PoolWork {
public:
    template <class F>
    explicit PoolWork(F work) {
        // Through a shared pointer, because std::function would want to copy the work.
        ThreadPool::Run([state = m_state, work = std::make_shared<F>(std::move(work))]() mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    (*work)();
                } else {
                    state->result = (*work)();
                }
            } catch (...) {
                state->error = std::current_exception();
            }
            work.reset();
            state->isDone = true;
        });
    }

    bool IsDone() const { return m_state->isDone; }
    /// Gives the result once, when IsDone.
    T Take() const {
        if (m_state->error) std::rethrow_exception(m_state->error);
        if constexpr (!std::is_void_v<T>) return std::move(m_state->result.value());
    }

    struct Awaiter : Until {
        T await_resume() const { return work.Take(); }
        PoolWork work;
    };
    Awaiter operator co_await() const {
        return {Until([state = m_state] { return state->isDone.load(); }), *this};
    }

private:
    struct State {
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
        std::exception_ptr error;
        std::atomic<bool> isDone = false;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// Starts `work` on the pool. It runs to its end even when the routine that awaits it is stopped, so
/// it must own what it uses: capture by value, and touch no engine object.
///
///     const auto reading = OnPool([path] { return files::ReadBytes(path); });
///     const Bytes bytes = co_await reading;
template <class F>
auto OnPool(F work) {
    return PoolWork<std::invoke_result_t<F&>>(std::move(work));
}

}  // namespace vantor
