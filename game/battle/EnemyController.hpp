#pragma once
// The level's enemies. SetUp asks the battle-unit pool for every enemy of the current level's
// layout, registers and places each on the enemy grid as it arrives (in arrival order), and is
// ready once every request has come back. When its last creature has died while the match
// runs, the level is won.
#include <cstdint>

#include "game/battle/TeamController.hpp"

namespace fg {

struct LevelData;

class EnemyController : public TeamController {
public:
    /// The enemy team of the loaded scene.
    static inline Ref<EnemyController> instance;

    /// The enemy grid's cell size (x and y are used).
    Vec3 tileSize{1, 1, 1};
    /// The outer corner of cell (0, 0), in this object's local space.
    Vec3 startPosition{};

    void SetUp() override;
    /// Also refuses the creatures still on their way for the set-up being cleared.
    void Clear() override;
    void OnArmyDead(Creature* creature) override;
    /// The centre of cell (row r, column c) in this object's local space.
    Vec3 CalculatePosition(int r, int c) const;

    void Awake() override;

private:
    Task<void> SpawnLevel();
    // Grows with every SetUp, so arrivals for an earlier set-up are told apart.
    uint32_t setUpCount = 0;
};

}  // namespace fg
