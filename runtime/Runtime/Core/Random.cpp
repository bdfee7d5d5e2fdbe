/*
 * Draws every number from one Mersenne Twister, seeded from the system on first use, so an added
 * or removed draw shifts the results of later ones.
 */
#include "Runtime/Core/Random.h"

#include <random>

namespace Runtime {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes its upper bound, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + Value() * (maxInclusive - minInclusive);
}

float Random::Value() {
    // 24 random bits give every float step of [0, 1] with equal chance.
    return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
}

}  // namespace Runtime
