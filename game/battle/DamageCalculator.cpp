/*
 * Plain arithmetic without stored state, apart from the random draw: the wide products are formed
 * first and narrowed to int by Saturate as the last step.
 */
#include "game/battle/DamageCalculator.hpp"

#include <cmath>
#include <limits>

#include "engine/core/Random.hpp"

namespace fg {

int DamageCalculator::Saturate(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int DamageCalculator::Saturate(double v) {
    // NaN would fail both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);  // truncates toward zero
}

int DamageCalculator::NormalAttack(int att, int critRate, int critDmg, bool& isCrit) {
    int r = Random::Range(0, 100);
    // With draws from 0 to 99, a rate of 0 never gives a critical hit and a rate of 100 always
    // does.
    isCrit = r < critRate;
    if (!isCrit) return att;
    // For example, att 50 with critDmg 150 gives 75.
    return Saturate(static_cast<int64_t>(att) * critDmg / 100);
}

int DamageCalculator::SkillAttack(int att, int critRate, int critDmg, int skill, bool& isCrit) {
    int r = Random::Range(0, 100);
    isCrit = r < critRate;
    int64_t a = isCrit ? static_cast<int64_t>(att) * critDmg : att;
    return Saturate(static_cast<double>(skill) * static_cast<double>(a));
}

int DamageCalculator::FinalDmg(int dmg, int def, Objector* /*objector*/) {
    // With def 25, a dmg of 50 becomes 37.5 and then 37. A def above 100 makes the result
    // negative, and Hurt takes nothing for a negative amount.
    return Saturate((1.0 - def / 100.0) * dmg);
}

int DamageCalculator::Percent(int base, int64_t percent) {
    // Below 2^53 the double quotient is exact enough to truncate as the integer division would.
    return Saturate(static_cast<double>(static_cast<int64_t>(base) * percent) / 100.0);
}

}  // namespace fg
