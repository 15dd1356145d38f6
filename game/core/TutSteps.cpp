#include "game/core/TutSteps.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIButton.hpp"
#include "game/core/GameController.hpp"
#include "game/merge/MergeController.hpp"
#include "game/ui/HomePanel.hpp"

namespace fg::tut {

void SetShown(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* go = obj.Get()) go->SetActive(shown);
}

void HidePlay(HomePanel& home) { SetShown(home.startBtn, false); }

void ShowPlayInactive(HomePanel& home) {
    SetShown(home.startBtn, true);
    if (GameObject* go = home.startBtn.Get())
        if (UIButton* b = go->GetComponent<UIButton>()) b->interactable = false;
}

void ActivatePlay(HomePanel& home) {
    if (GameObject* go = home.startBtn.Get())
        if (UIButton* b = go->GetComponent<UIButton>()) b->interactable = true;
    SetShown(home.tutDrag, false);
}

void Finish(HomePanel& home) {
    if (UIButton* b = home.buyMeleeBtn.Get()) b->gameObject().SetActive(true);
    if (UIButton* b = home.buyRangeBtn.Get()) b->gameObject().SetActive(true);
    if (GameController* gc = GameController::instance.Get()) gc->actionOnTut = nullptr;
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
