/*
 * Runs the buy tutorial's steps on the home screen: step 0 narrows it to buying a ranged unit,
 * step 1 opens the board for dragging, and other numbers go to the shared tut::LaterStep.
 */
#include "game/core/TutBuyMonster.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIButton.hpp"
#include "game/core/TutSteps.hpp"
#include "game/ui/HomePanel.hpp"

namespace fg {

void TutBuyMonster::NextStep(int i) {
    HomePanel* home = HomePanel::instance.Get();
    if (!home) return;
    switch (i) {
        case 0:
            tut::HidePlay(*home);
            tut::SetShown(home->tutFilter, true);
            tut::EnableBoard(false);
            // Stays hidden until step 10 in LaterStep, which shows both buy buttons again.
            if (UIButton* b = home->buyMeleeBtn.Get()) b->gameObject().SetActive(false);
            tut::SetShown(home->tutBuyRange, true);
            break;
        case 1:
            tut::SetShown(home->tutBuyRange, false);
            if (UIButton* b = home->buyRangeBtn.Get()) b->gameObject().SetActive(false);
            tut::Purchased(*home);
            break;
        default:
            tut::LaterStep(*home, i, "finish buy monster tut");
            break;
    }
}

}  // namespace fg
