#pragma once
// The battle's templates, as the pools load them: one creature per unit kind (0-9 melee
// monsters, 10-19 ranged robots), one projectile per ranged level, the health bar, the damage
// number and the hit and impact flashes; and the attack actions each kind's creature refers to.
#include <memory>
#include <string>

#include "engine/core/Assets.hpp"

namespace fg {

class ActionHolderSO;
class SkeletonData;

class BattleTemplates {
public:
    /// Effect pool keys.
    static constexpr int kDamageNumber = 0;
    static constexpr int kCallDown = 11;
    static constexpr int kFreezingField = 12;
    static constexpr int kMeleeHitBase = 13;  // + melee unit kind 0..9
    static constexpr int kImpactBase = 1;     // + projectile id 0..9
    static constexpr int kEffectCount = 23;

    static std::string CreatureKey(int kind);
    static std::string ProjectileKey(int projectileId);
    static std::string EffectKey(int index);

    /// The action holder template of a unit kind (shared by every creature of the kind).
    static std::shared_ptr<ActionHolderSO> ActionHolder(int kind);
    static Template Creature(int kind);
    /// The skeleton of a unit kind with its pictures in both skins; null outside 0-19.
    static std::shared_ptr<const SkeletonData> Figure(int kind);
    static Template Projectile(int projectileId);
    static Template HealthBar();
    /// Effect pool template `index`: the damage number, a flash, or an empty effect for the
    /// indexes the battle does not use.
    static Template Effect(int index);
};

}  // namespace fg
