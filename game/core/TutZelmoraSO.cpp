/*
 * Runs one tutorial step on the home screen. Step 0 swaps the normal buy buttons for the
 * tutorial's own, step 1 takes that button away after the purchase, and other numbers go to the
 * shared LaterStep. No progress is kept here, so the caller supplies the step number; without a
 * home panel nothing happens.
 */
#include "game/core/TutZelmoraSO.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIButton.hpp"
#include "game/core/TutSteps.hpp"
#include "game/merge/MergeController.hpp"
#include "game/ui/HomePanel.hpp"

namespace fg {

void TutZelmoraSO::NextStep(int i) {
    HomePanel* home = HomePanel::instance.Get();
    if (!home) return;
    switch (i) {
        case 0:
            tut::HidePlay(*home);
            tut::SetShown(home->tutFilter, true);
            tut::EnableBoard(false);
            // Both normal buy buttons stay hidden until step 10 shows them again.
            if (UIButton* b = home->buyRangeBtn.Get()) b->gameObject().SetActive(false);
            if (UIButton* b = home->buyMeleeBtn.Get()) b->gameObject().SetActive(false);
            tut::SetShown(home->buyMeleeTutBtn, true);
            if (MergeController* board = MergeController::instance.Get()) board->SortForTut();
            break;
        case 1:
            if (UIButton* b = home->buyMeleeBtn.Get()) b->gameObject().SetActive(false);
            tut::SetShown(home->buyMeleeTutBtn, false);
            tut::Purchased(*home);
            break;
        default:
            tut::LaterStep(*home, i, "finish zelmora tut");
            break;
    }
}

}  // namespace fg
