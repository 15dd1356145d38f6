#pragma once
// Design data for a battle that a test or a benchmark chooses: every unit kind with the same
// stats, an empty level list and the two speeds, served by a sheet data manager that imports
// nothing. Create it before the match controller, which reads the config when it wakes.
#include <memory>

#include "engine/core/GameObject.hpp"
#include "game/data/GameDataConfigSO.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace fg::test {

inline std::shared_ptr<GameDataConfigSO> InstallBattleData(int hp, int atk, float movementSpeed,
                                                           float projectileSpeed) {
    auto data = std::make_shared<GameDataConfigSO>();
    data->characterStat = std::make_shared<ObjectStatSO>();
    data->characterStat->stats.assign(20, ObjectStat{hp, atk, 0});
    data->levelData = std::make_shared<LevelDataSO>();
    data->gameConfig = std::make_shared<ConfigSO>();
    data->gameConfig->movementSpeed = movementSpeed;
    data->gameConfig->projectileSpeed = projectileSpeed;
    auto* sheetObj = GameObject::Create("SheetDataManager");
    sheetObj->SetActive(false);
    sheetObj->AddComponent<SheetDataManager>()->gameDataConfig = data;
    sheetObj->SetActive(true);
    return data;
}

}  // namespace fg::test
