#pragma once

#include <cstdint>

namespace vantor {

/// Random numbers for presentation, not for secrets. Main thread only.
class Random {
public:
    /// Makes the numbers that follow repeatable.
    static void Seed(std::uint32_t seed);
    /// From `least` to `most`.
    static float Between(float least, float most);
    /// From 0 to `count` - 1; 0 when `count` is not positive.
    static int Below(int count);
};

}  // namespace vantor
