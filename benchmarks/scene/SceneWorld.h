#pragma once

#include "support/Bench.h"

/// The app that every benchmark of this program shares, which draws at 320 by 180 pixels. The first
/// call starts it, so all of them must start it alike.
inline TestWorld& SceneWorld() {
    return bench::World([](TestWorld& world) {
        world.options.draws = true;
        world.options.width = 320;
        world.options.height = 180;
    });
}
