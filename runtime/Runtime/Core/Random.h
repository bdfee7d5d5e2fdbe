// The shared pseudo-random generator. Unseeded (from the system's entropy) in play;
// Seed(n) makes every later draw repeatable, for tests and the headless runner.
//
//   int slot = Runtime::Random::Range(0, count);   // 0 .. count-1
#pragma once

#include <cstdint>

namespace Runtime {

class Random {
public:
    static void Seed(std::uint32_t seed);
    // An integer from minInclusive to maxExclusive - 1; minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float from minInclusive to maxInclusive.
    static float Range(float minInclusive, float maxInclusive);
    // A float from 0 to 1.
    static float Value();
};

}  // namespace Runtime
