#include "game/core/GameController.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/ui/EventSystem.hpp"
#include "framework/core/SceneInstance.hpp"
#include "framework/pool/ProjectileAddressable.hpp"
#include "game/battle/EnemyController.hpp"
#include "game/battle/PlayerController.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/merge/MergeController.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace fg {

Ref<GameController> GameController::instance;

void GameController::Awake() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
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
    if (MergeController* board = mergeController.Get()) board->Clear();
    if (ProjectileAddressable* projectiles = ProjectileAddressable::instance.Get()) projectiles->Clear();
    if (PlayerController* player = PlayerController::instance.Get()) player->Clear();
    if (EnemyController* enemy = EnemyController::instance.Get()) enemy->Clear();
}

void GameController::Start() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
    StartRoutine([](GameController* self) -> Task<void> {
        co_await Delay(0.2);
        Task<void> setUp = self->SetUp();
        co_await setUp;
    }(this));
}

Task<void> GameController::SetUp() {
    Ref<MergeController> board = mergeController;
    if (!board) {
        Log::Error("match: no board in the home scene; nothing to set up");
        co_return;
    }
    Forget(board->Init());
    auto ready = WaitUntil([board] { return !board || board->isReady; });
    co_await ready;
    if (MergeController* b = board.Get()) b->Enable();
}

bool GameController::IsPointerOverUIObject() {
    return EventSystem::IsPointerOverUI();
}

}  // namespace fg
