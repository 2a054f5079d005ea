#pragma once

#include <cstdint>

namespace vantor {

/// What drawing costs. All stays 0 while the app does not draw.
struct DrawStatistics {
    static DrawStatistics& Current();

    /// Begins the counts below that run since then, as each frame's drawing does.
    void Restart();

    // Since the start of the latest frame's drawing.
    int drawCalls = 0;
    int triangles = 0;
    std::int64_t uploadedBytes = 0;
    /// What the render textures drawn into hold on the device, each counted once: their pictures, samples
    /// and depth.
    std::int64_t targetBytes = 0;
    /// How often a texture with samples was brought over to its readable picture.
    int resolves = 0;
    /// Which restart the counts above run from.
    int period = 0;

    /// Textures, buffers, programs and the like that exist on the graphics device.
    int liveObjects = 0;
    /// How many of them were ever made.
    int createdObjects = 0;
};

}  // namespace vantor
