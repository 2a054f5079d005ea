/*
 * Holds callbacks until the operation finishes, then runs each once.
 */
#include "engine/scene/Operation.h"

#include "engine/base/Log.h"
#include "engine/meta/Type.h"

namespace vantor {

void Operation::WhenDone(const Action& action) {
    if (m_isDone) return action();
    m_actions.push_back(action);
}

void Operation::Finish() {
    m_isDone = true;
    // The list is emptied first and m_isDone is already set, so an action that calls WhenDone runs
    // its own at once.
    for (const Action& action : std::exchange(m_actions, {})) Guarded("the end of an operation", action);
}

void Operation::Describe(Type<Operation>& type) {
    VANTOR_GETTERS(type, IsDone, Progress);
    VANTOR_MEMBERS(type, WhenDone);
}

VANTOR_TYPE(Operation);

}  // namespace vantor
