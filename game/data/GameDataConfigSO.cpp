/*
 * Copies the three shared pointers, so the clone keeps the assets alive even without the original
 * holder.
 */
#include "game/data/GameDataConfigSO.hpp"

namespace fg {

std::shared_ptr<GameDataConfigSO> GameDataConfigSO::Clone() const {
    auto clone = std::make_shared<GameDataConfigSO>();
    clone->levelData = levelData;
    clone->characterStat = characterStat;
    clone->gameConfig = gameConfig;
    return clone;
}

}  // namespace fg
