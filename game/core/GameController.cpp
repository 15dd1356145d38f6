#include "game/core/GameController.hpp"

#include "engine/io/Prefs.hpp"

namespace fg {

Ref<GameController> GameController::instance;

void GameController::Awake() {
    instance = Ref<GameController>(this);
    currentLevel = Prefs::GetInt("CurrentLevel", 1);
}

}  // namespace fg
