#pragma once
// The battle's part of the home scene: the battle-unit pool (creatures of kinds 0-19, which
// also serve the level layouts' enemy ids), the projectile pool (ids 0-9, each with its impact
// effect), the effect pool (damage number, impacts, skill effects, melee hits), the health-bar
// spawner, and the two teams linked to each other with their colours and the enemy grid.
#include "engine/core/Vec.hpp"

namespace fg {

class EnemyController;
class PlayerController;

class BattleSceneSetup {
public:
    /// The enemy grid: cell size and the outer corner of cell (0, 0), in world units.
    static constexpr Vec3 kEnemyTileSize{1.7f, 1.5f, 1};
    static constexpr Vec3 kEnemyStartPosition{-4.25f, 2.6f, 0};

    struct Teams {
        PlayerController* player = nullptr;
        EnemyController* enemy = nullptr;
    };
    /// Builds it all in the scene being built; templates are registered on the first call.
    static Teams Build();
};

}  // namespace fg
