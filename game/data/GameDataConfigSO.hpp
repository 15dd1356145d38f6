#pragma once
// The holder of the three design data assets.
#include <memory>

#include "game/data/ConfigSO.hpp"
#include "game/data/LevelDataSO.hpp"
#include "game/data/ObjectStatSO.hpp"

namespace fg {

class GameDataConfigSO {
public:
    std::shared_ptr<LevelDataSO> levelData;
    std::shared_ptr<ObjectStatSO> characterStat;
    std::shared_ptr<ConfigSO> gameConfig;

    /// A new holder that refers to the same three assets; their contents are not copied, so a
    /// change made through the clone is seen by every holder of the assets.
    std::shared_ptr<GameDataConfigSO> Clone() const;
};

}  // namespace fg
