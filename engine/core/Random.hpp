#pragma once
// The game's one source of randomness. Seedable, so a test or a `--seed` run replays exactly.
#include <cstdint>
#include <random>

#include "engine/core/Vec.hpp"

namespace fg {

class Random {
public:
    /// Reseeds the shared generator. Main thread.
    static void InitState(uint64_t seed);
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    static float Value();
    /// A point inside (or on) the unit circle, uniformly distributed over its area.
    static Vec2 InsideUnitCircle();
    static std::mt19937_64& Engine();
};

}  // namespace fg
