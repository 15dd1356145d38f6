#pragma once
// Turns a unit's hits into damage on their target: the melee hit (percent of the attacker's
// attack, the hit's effects listed on the target, fire against the target's resistance, no
// damage and no number at 0 %) and the projectile hit (percent only; 0 % still shows "0").
// Damage is clamped to at least 0: a hit never heals.
#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"
#include "framework/core/TypeAttack.hpp"
#include "game/battle/AttackElement.hpp"

namespace fg {

struct ComboHit;
class GameObject;
class Objector;
class Transform;

using OnAttack = Signal<void()>;

class CharacterAttackHandler : public Component {
public:
    /// Raised at the start of every resolved hit; nothing listens.
    OnAttack onAttack;

    void Attack(Objector* target, GameObject* sourceObj, const ComboHit* hit, TypeAttack typeAttack,
                AttackElement attackElement, int bonusDmg);
    /// `skillType` is not used.
    void AttackRange(Objector* target, Transform* projectileTrans, const ComboHit* hit, int bonusDmg,
                     int skillType = 0);

private:
    Objector* Character();
    Objector* character = nullptr;
};

}  // namespace fg
