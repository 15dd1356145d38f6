#include "game/core/GameController.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/ui/EventSystem.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/merge/MergeController.hpp"

namespace fg {

Ref<GameController> GameController::instance;

void GameController::Awake() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
    currentLevel = Prefs::GetInt("CurrentLevel", 1);
}

void GameController::Start() {
    instance = Ref<GameController>(this);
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

bool GameController::IsPointerOverUIObject() { return EventSystem::IsPointerOverUI(); }

}  // namespace fg
