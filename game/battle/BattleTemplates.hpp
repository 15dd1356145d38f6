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

    /// Draw order of a creature's picture, and of the one the player drags over the others.
    static constexpr int kUnitOrder = 10;
    static constexpr int kLiftedUnitOrder = 12;
    /// A creature's picture is drawn this many world units square (a boss's scale on top).
    static constexpr float kFigureSize = 1.6f;
    /// The health bar keeps its own sizes (2.25 by 0.32, framed 0.12 wider and taller) and is
    /// drawn at this scale: narrower than a board tile, so neighbours' bars never touch.
    static constexpr float kBarScale = 0.6f;
    static constexpr float kBarFrame = 0.12f;
    /// The damage number's text height, world units.
    static constexpr float kNumberSize = 0.6f;
    /// How far the top of the tallest figure stands above its creature's origin; the head height
    /// of a kind whose picture cannot be read (no art registered).
    static constexpr float kTallestFigureTop = 0.65f;

    static std::string CreatureKey(int kind);
    static std::string ProjectileKey(int projectileId);
    static std::string EffectKey(int index);

    /// The action holder template of a unit kind (shared by every creature of the kind).
    static std::shared_ptr<ActionHolderSO> ActionHolder(int kind);
    static Template Creature(int kind);
    /// The skeleton of a unit kind with its pictures in both skins; null outside 0-19.
    static std::shared_ptr<const SkeletonData> Figure(int kind);
    /// How far the top of a kind's figure (its highest visible row of pixels) stands above the
    /// creature's origin, in the creature's own units; kTallestFigureTop without its picture.
    static float FigureTop(int kind);
    static Template Projectile(int projectileId);
    static Template HealthBar();
    /// Effect pool template `index`: the damage number, a flash, or an empty effect for the
    /// indexes the battle does not use.
    static Template Effect(int index);
};

}  // namespace fg
