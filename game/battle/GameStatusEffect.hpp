#pragma once
// One status effect of a hit, as the designers author it.
#include "game/battle/BattleEffectType.hpp"

namespace fg {

class CharacterEffectHandler;
class Objector;

struct GameStatusEffect {
    BattleEffectType statusEffectName = BattleEffectType::None;
    /// Seconds.
    float duration = 0;
    /// Carried along; nothing reads them.
    float value = 0;
    float timeDelay = 0;

    GameStatusEffect() = default;
    GameStatusEffect(BattleEffectType type, float duration, float value, float timeDelay)
        : statusEffectName(type), duration(duration), value(value), timeDelay(timeDelay) {}
    explicit GameStatusEffect(BattleEffectType type) : statusEffectName(type) {}

    /// The form of melee hits: lists the effect on the target (no stun starts).
    void Apply(CharacterEffectHandler& handler, Objector* attacker) const;
    /// The form of skill hits: a stun starts at once, then the effect is listed.
    void Apply(CharacterEffectHandler& handler) const;
};

}  // namespace fg
