#pragma once

#include <span>

namespace vantor {

/// The mixer. Each frame, after the animation, it mixes what the running sources play during the frame's
/// game time and hands it to the sound device, which SDL opens when there is first something to hear.
/// Without a device that warning is logged once and the game goes on silent, the sources moving on as
/// if heard; SDL's "dummy" driver is such a device. Main thread.
class Audio {
public:
    static constexpr int kRate = 48000;  ///< Frames a second, of two samples each.

    /// Whether a sound device is open.
    static bool HasDevice();
    /// What the latest frame mixed, interleaved stereo, heard by the listener; empty without one.
    static std::span<const float> LatestMix();
};

}  // namespace vantor
