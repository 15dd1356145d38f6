#pragma once
// The damage functions. Products are taken in 64 bits and saturated to the int range, so a huge
// attack or percentage can never wrap round into a heal.
#include <cstdint>

namespace fg {

class Objector;

class DamageCalculator {
public:
    /// The base damage of a hit: `att`, or att x critDmg / 100 when a draw from 0..99 is below
    /// `critRate` (then `isCrit`). The draw always takes place.
    static int NormalAttack(int att, int critRate, int critDmg, bool& isCrit);
    /// The same roll; a critical hit multiplies `att` by critDmg; the result is skill x att.
    static int SkillAttack(int att, int critRate, int critDmg, int skill, bool& isCrit);
    /// (1 - def / 100) x dmg, truncated toward zero.
    static int FinalDmg(int dmg, int def, Objector* objector);
    /// base x percent / 100, truncated toward zero, in 64 bits and saturated.
    static int Percent(int base, int64_t percent);
    /// The int nearest to `v` within the int range.
    static int Saturate(int64_t v);
    static int Saturate(double v);
};

}  // namespace fg
