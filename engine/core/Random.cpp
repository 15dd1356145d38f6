/*
 * Draws numbers from one shared generator with a fixed starting seed, so the same calls in the
 * same order repeat their results.
 */
#include "engine/core/Random.hpp"

#include <cmath>

namespace fg {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 gen(0x5eedf00dULL);
    return gen;
}
}  // namespace

void Random::InitState(uint64_t seed) { Gen().seed(seed); }

std::mt19937_64& Random::Engine() { return Gen(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Gen());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // 24 bits of the generator mapped onto the closed interval so both ends can come up.
    uint64_t bits = Gen()() >> 40;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

Vec2 Random::InsideUnitCircle() {
    float angle = Range(0.0f, 6.2831853f);
    // The square root spreads points evenly by area; a plain radius would crowd the centre.
    float r = std::sqrt(Value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

}  // namespace fg
