#include "game/core/GameController.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/Prefs.hpp"
#include "framework/pool/ProjectileAddressable.hpp"
#include "game/battle/EnemyController.hpp"
#include "game/battle/PlayerController.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace fg {

Ref<GameController> GameController::instance;

void GameController::Awake() {
    instance = Ref<GameController>(this);
    currentLevel = Prefs::GetInt("CurrentLevel", 1);
    if (!configSO)
        if (SheetDataManager* sheet = SheetDataManager::Instance.Get()) configSO = sheet->gameConfig();
    if (!configSO) configSO = std::make_shared<ConfigSO>();
}

uint32_t GameController::CurrentMatch() {
    GameController* gc = instance.Get();
    return gc ? gc->matchToken : 0;
}

bool GameController::IsPlaying() {
    GameController* gc = instance.Get();
    return gc && gc->isPlaying;
}

void GameController::Win() {
    isPlaying = false;
    Log::Infof("level {} won", currentLevel);
}

void GameController::Lose() {
    isPlaying = false;
    Log::Infof("level {} lost", currentLevel);
}

void GameController::Clear() {
    isPlaying = false;
    ++matchToken;
    if (ProjectileAddressable* projectiles = ProjectileAddressable::instance.Get()) projectiles->Clear();
    if (PlayerController* player = PlayerController::instance.Get()) player->Clear();
    if (EnemyController* enemy = EnemyController::instance.Get()) enemy->Clear();
}

}  // namespace fg
