#pragma once

#include "support/core/TestWorld.h"

namespace fuzz {

/// A started engine for targets that build objects. It lives as long as the process, as an app does.
inline TestWorld& StartedWorld() {
    static TestWorld* const world = [] {
        auto* started = new TestWorld;
        started->Start();
        return started;
    }();
    return *world;
}

}  // namespace fuzz
