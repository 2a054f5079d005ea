#pragma once

#include "support/Bench.h"
#include "support/content/TestContent.h"

namespace content_bench {

/// The program's app. It draws, so that a frame costs what one of the client does; and it has drawn a
/// hundred frames, so that what drawing makes and the driver grows at first counts in no figure.
inline TestWorld& World() {
    static TestWorld& world = [] {
        TestWorld& started = bench::World([](TestWorld& world) {
            world.options.draws = true;
            world.options.width = 320;
            world.options.height = 180;
        });
        started.Step(100);
        return std::ref(started);
    }();
    return world;
}

}  // namespace content_bench
