#pragma once

#include <coroutine>
#include <functional>

// What a routine can wait for. A wait holds no state, so one may be shared and used again.
namespace vantor {
namespace detail {

struct Wait {
    enum class Kind { Nothing, NextFrame, EndOfFrame, Time, RealTime, Condition };

    Kind kind = Kind::Nothing;
    double seconds = 0;
    const std::function<bool()>* condition = nullptr;
    int frame = 0;  ///< In which the wait began.
};

/// Hands the running routine back to the scheduler.
void Suspend(Wait wait);

struct WaitBase {
    bool await_ready() const { return false; }
    void await_resume() const {}
};

}  // namespace detail

/// Resumes in the next frame, after the components' OnFrame.
struct NextFrame : detail::WaitBase {
    void await_suspend(std::coroutine_handle<>) const { detail::Suspend({detail::Wait::Kind::NextFrame}); }
};

/// Resumes when the frame has been drawn, before it is shown.
struct EndOfFrame : detail::WaitBase {
    void await_suspend(std::coroutine_handle<>) const { detail::Suspend({detail::Wait::Kind::EndOfFrame}); }
};

/// Resumes in the first later frame by which this much game time has passed.
struct Seconds : detail::WaitBase {
    explicit Seconds(float duration) : duration(duration) {}
    void await_suspend(std::coroutine_handle<>) const {
        detail::Suspend({detail::Wait::Kind::Time, duration});
    }

    float duration;
};

/// The same on Clock::RealTime, which the time scale does not affect.
struct RealSeconds : detail::WaitBase {
    explicit RealSeconds(float duration) : duration(duration) {}
    void await_suspend(std::coroutine_handle<>) const {
        detail::Suspend({detail::Wait::Kind::RealTime, duration});
    }

    float duration;
};

/// Goes on at once when the condition holds; otherwise tests it once a frame.
class Until : public detail::WaitBase {
public:
    explicit Until(std::function<bool()> condition) : m_condition(std::move(condition)) {}

    bool await_ready() const { return m_condition(); }
    void await_suspend(std::coroutine_handle<>) const {
        detail::Suspend({detail::Wait::Kind::Condition, 0, &m_condition});
    }

private:
    std::function<bool()> m_condition;
};

}  // namespace vantor
