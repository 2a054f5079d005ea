/*
 * Both kinds of draw advance one Mersenne Twister, seeded from the system on first use, so
 * repeating a run takes the same calls in the same order after Seed.
 */
#include "engine/base/Random.h"

#include <random>

namespace vantor {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::Between(float least, float most) {
    return least + (most - least) * std::generate_canonical<float, 24>(Generator());
}

int Random::Below(int count) {
    return count > 0 ? std::uniform_int_distribution(0, count - 1)(Generator()) : 0;
}

}  // namespace vantor
