#include "game/merge/Mergable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/pool/MergableAddressable.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/merge/MergeController.hpp"

namespace fg {

void Mergable::OnMerge(Mergable* m, std::function<void()> action) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SFX::mergeSfx, 1, 0);
    Forget(Merge(m));
    if (action) action();
}

Task<void> Mergable::Merge(Mergable* toM) {
    MergeController* board = MergeController::instance.Get();
    if (!board) {
        Log::Error("board: a merge without a board");
        co_return;
    }
    Task<void> merging = board->MergeUnits(this, toM);
    co_await merging;
}

Task<void> Mergable::SetUp() { co_return; }

void Mergable::Deactive() {
    if (!onBoard) {
        Log::Warningf("board: {} is not on the board; it is not taken off again", gameObject().name());
        return;
    }
    if (MergeController* board = MergeController::instance.Get()) board->RemoveFromBoard(this);
    onBoard = false;
    ++placement;
    Hide();
    if (MergableAddressable* pool = MergableAddressable::instance.Get()) {
        pool->Recal(this);
    } else {
        Log::Errorf("board: no board-unit pool to take {} back; it is removed", gameObject().name());
        GameObject::Destroy(&gameObject());
    }
}

void Mergable::Active() { gameObject().SetActive(true); }

void Mergable::Hide() { gameObject().SetActive(false); }

void Mergable::ActiveCanMerge() {
    if (GameObject* fx = mergeEffectObj.Get()) fx->SetActive(true);
}

void Mergable::DeactiveCanMergable() {
    if (GameObject* fx = mergeEffectObj.Get()) fx->SetActive(false);
}

MergableData Mergable::GetData() const {
    MergableData d;
    d.SetValue(row, col, value, type);
    return d;
}

void Mergable::ChangeCoordinate(int r, int c) {
    row = r;
    col = c;
}

void Mergable::SetPosition(Vec3 position, bool /*isImediately*/) { transform().SetPosition(position); }

}  // namespace fg
