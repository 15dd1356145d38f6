#include "game/core/GameController.hpp"

#include "engine/io/Prefs.hpp"
#include "framework/core/SceneInstance.hpp"

namespace fg {

Ref<GameController> GameController::instance;

void GameController::Awake() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
    currentLevel = Prefs::GetInt("CurrentLevel", 1);
}

}  // namespace fg
