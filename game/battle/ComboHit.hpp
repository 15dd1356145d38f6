#pragma once
// One hit of an attack or a skill: for unit hits the percent of the attacker's attack it deals,
// for skill hits flat damage; and the status effects it carries. The assets' records are shared
// by every unit's copy of an action and only read by the battle.
#include <vector>

#include "game/battle/GameStatusEffect.hpp"

namespace fg {

struct ComboHit {
    int damage = 100;
    std::vector<GameStatusEffect> listEffects;
    /// Carried along; nothing depends on it.
    int speed = 0;

    ComboHit() = default;
    ComboHit(int damage, std::vector<GameStatusEffect> effects, int speed)
        : damage(damage), listEffects(std::move(effects)), speed(speed) {}
};

}  // namespace fg
