/*
 * Works out the damage of a melee or projectile hit and passes it to the target's Hurt. Both paths
 * scale the attacker's attack by the hit's percent plus a bonus and clamp the result at 0; only
 * the melee path lists status effects and looks at the element. The attacker is the Objector on
 * the same game object, looked up on first use.
 */
#include "game/battle/CharacterAttackHandler.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/battle/CharacterExtension.hpp"
#include "game/battle/ComboHit.hpp"
#include "game/battle/DamageCalculator.hpp"
#include "game/battle/Objector.hpp"
#include "game/data/ObjectStat.hpp"

namespace fg {
namespace {

// An attacker that is missing or has no stats counts as attack 0 instead of failing.
int AttackOf(const Objector* o) {
    return o && o->stat ? o->stat->atk : 0;
}

}  // namespace

Objector* CharacterAttackHandler::Character() {
    if (!character) character = gameObject().GetComponent<Objector>();
    return character;
}

void CharacterAttackHandler::Attack(Objector* target, GameObject* sourceObj, const ComboHit* hit,
                                    TypeAttack /*typeAttack*/, AttackElement attackElement, int bonusDmg) {
    Objector* self = Character();
    if (!target) return;
    onAttack.Raise();
    int64_t pct = 100;
    if (hit) {
        pct = hit->damage;
        CharacterEffectHandler& effects = CharacterExtension::GetEffectHandler(*target);
        // Effects are listed before the zero-percent exit below, so a hit of 0 % can still carry a
        // status without dealing damage.
        for (const GameStatusEffect& e : hit->listEffects) e.Apply(effects, self);
    }
    // Summed in 64 bits so that a large bonus cannot overflow. A missing hit counts as 100 %; a
    // hit of 150 with a bonus of 20 gives 170.
    const int64_t percent = pct + bonusDmg;
    if (percent == 0) return;
    bool isCrit = false;
    int base = DamageCalculator::NormalAttack(AttackOf(self), 0, 0, isCrit);
    int dmg = DamageCalculator::Percent(base, percent);
    // Resistance is a percentage taken off: 80 damage against 25 becomes 60. Above 100 the product
    // turns negative, which the clamp below brings to 0.
    if (attackElement == AttackElement::fire && target->stat)
        dmg = DamageCalculator::Saturate((1.0 - target->stat->fireResistance / 100.0) * dmg);
    target->Hurt(std::max(0, dmg), sourceObj);
}

// Unlike Attack, raises onAttack even without a target, and calls Hurt at 0 % too, so the target
// still receives a hit of 0.
void CharacterAttackHandler::AttackRange(Objector* target, Transform* projectileTrans, const ComboHit* hit,
                                         int bonusDmg, int /*skillType*/) {
    Objector* self = Character();
    onAttack.Raise();
    if (!target) return;
    const int64_t pct = hit ? hit->damage : 100;
    bool isCrit = false;
    int base = DamageCalculator::NormalAttack(AttackOf(self), 0, 0, isCrit);
    int dmg = DamageCalculator::Percent(base, pct + bonusDmg);
    target->Hurt(std::max(0, dmg), projectileTrans ? &projectileTrans->gameObject() : nullptr);
}

}  // namespace fg
