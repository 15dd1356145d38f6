/*
 * Holds the home screen changes that tutorial steps share; a missing object, button or controller
 * is skipped. The start button passes through three states: HidePlay removes it, Purchased shows
 * it without letting it be pressed, and step 2 of LaterStep makes it pressable.
 */
#include "game/core/TutSteps.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/UIButton.hpp"
#include "game/core/GameController.hpp"
#include "game/merge/MergeController.hpp"
#include "game/ui/HomePanel.hpp"

namespace fg::tut {

namespace {
constexpr LogTag kLogTag{"match"};
}  // namespace

void SetShown(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* go = obj.Get()) go->SetActive(shown);
}

void HidePlay(HomePanel& home) {
    SetShown(home.startBtn, false);
}

void Purchased(HomePanel& home) {
    EnableBoard(true);
    SetShown(home.tutFilter, false);
    SetShown(home.tutDrag, true);
    SetShown(home.startBtn, true);
    // Not pressable yet: the player first has to drop a unit in a move or merge, which raises step
    // 2.
    if (GameObject* go = home.startBtn.Get())
        if (UIButton* b = go->GetComponent<UIButton>()) b->interactable = false;
    if (GameController* gc = GameController::instance.Get()) gc->isPlaying = false;
}

// Acts on steps 2 and 10 only; other numbers change nothing, so callers can pass on whatever they
// don't handle.
void LaterStep(HomePanel& home, int i, const char* finishLine) {
    if (i == 2) {
        if (GameObject* go = home.startBtn.Get())
            if (UIButton* b = go->GetComponent<UIButton>()) b->interactable = true;
        SetShown(home.tutDrag, false);
    } else if (i == 10) {
        if (UIButton* b = home.buyMeleeBtn.Get()) b->gameObject().SetActive(true);
        if (UIButton* b = home.buyRangeBtn.Get()) b->gameObject().SetActive(true);
        if (GameController* gc = GameController::instance.Get()) gc->actionOnTut = nullptr;
        FG_LOG_ERROR("{}", finishLine);
    }
}

void EnableBoard(bool on) {
    MergeController* board = MergeController::instance.Get();
    if (!board) return;
    if (on)
        board->Enable();
    else
        board->Disable();
}

}  // namespace fg::tut
