#pragma once

#include "engine/meta/Callback.h"
#include "engine/scene/Waits.h"

namespace vantor {

/// A request that ends in a later frame, such as a download or a scene load. It is held by
/// std::shared_ptr, which a routine can await. Main thread only.
class Operation {
public:
    static void Describe(Type<Operation>& type);

    virtual ~Operation() = default;

    bool IsDone() const { return m_isDone; }
    /// From 0 to 1.
    virtual float Progress() const { return m_isDone ? 1 : 0; }
    /// Calls `action` when the operation ends, or at once when it has.
    void WhenDone(const Action& action);

protected:
    /// Ends the operation. An error in one of the actions is logged and the others still run.
    void Finish();

private:
    std::vector<Action> m_actions;
    bool m_isDone = false;
};

template <std::derived_from<Operation> T>
Until operator co_await(std::shared_ptr<T> operation) {
    return Until([operation = std::move(operation)] { return !operation || operation->IsDone(); });
}

}  // namespace vantor
