#pragma once

#include <vector>

#include "engine/meta/Object.h"

namespace vantor {

/// Owns the objects and the slots that handles point to. For the engine's own use.
class ObjectTable {
public:
    static Handle Add(Object& object);
    static void Forget(const Object& object);
    static void Destroy(Object& object);
    static size_t LiveCount();
    static std::vector<Handle> All();

    /// Destroys the objects whose time has come.
    static void DestroyDue();
    /// Frees the memory of destroyed objects. No pointer to one may be on the stack.
    static void FreeDestroyed();

private:
    friend class Handle;
    struct State;

    static Handle::Slot s_noObject;
};

}  // namespace vantor
