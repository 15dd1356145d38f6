/*
 * Rewrites the label from the match controller's current level on each Update, and leaves it
 * unchanged while either is missing.
 */
#include "game/core/HomeBackdrop.hpp"

#include <string>

#include "engine/ui/UILabel.hpp"
#include "game/core/GameController.hpp"

namespace fg {

void HomeBackdrop::Update() {
    UILabel* label = levelLabel.Get();
    GameController* gc = GameController::instance.Get();
    if (label && gc) label->text = "Level " + std::to_string(gc->currentLevel);
}

}  // namespace fg
