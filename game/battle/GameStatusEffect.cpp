/*
 * Passes one authored effect on to a target's effect handler, without an end action.
 */
#include "game/battle/GameStatusEffect.hpp"

#include "game/battle/CharacterEffectHandler.hpp"

namespace fg {

void GameStatusEffect::Apply(CharacterEffectHandler& handler, Objector* /*attacker*/) const {
    if (statusEffectName != BattleEffectType::None) handler.ApplyEffect(statusEffectName, duration, nullptr);
}

void GameStatusEffect::Apply(CharacterEffectHandler& handler) const {
    // Asked for whatever is listed: a repeated hit requests its stun again, though ApplyEffect
    // ignores the second entry.
    if (statusEffectName == BattleEffectType::Stun) handler.ApplyStun(duration);
    if (statusEffectName != BattleEffectType::None) handler.ApplyEffect(statusEffectName, duration, nullptr);
}

}  // namespace fg
