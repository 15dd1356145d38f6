/*
 * Turns each drag step into a marker placement, a stored verdict and a tint: UpdateState runs
 * SetPosition, Verdict and ColorOf in that order.
 */
#include "game/merge/TileTick.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/core/TypeAttack.hpp"
#include "game/core/GameController.hpp"

namespace fg {

void TileTick::SetPosition(Vec3 position, bool /*isImediately*/) {
    // Built from the given position, not the current one, so the offset does not add up over
    // repeated calls.
    transform().SetPosition(position + tileTickOffset);
}

void TileTick::Active() {
    gameObject().SetActive(true);
}

void TileTick::Deactive() {
    gameObject().SetActive(false);
}

TickState TileTick::Verdict(int value, int tileValue, bool isCorrectType) {
    if (tileValue == -1) return TickState::Change;
    // Level 0 over level 0 of another kind falls through to Nothing, as do two equal units at
    // kMaxUnitLevel.
    if (tileValue == value && isCorrectType && value < kMaxUnitLevel) return TickState::Merge;
    return TickState::Nothing;
}

Color TileTick::ColorOf(TickState s) {
    const GameController* gc = GameController::instance.Get();
    switch (s) {
        case TickState::Change:
            return gc ? gc->changeColor : GameController::kChangeColor;
        case TickState::Merge:
            return gc ? gc->mergeColor : GameController::kMergeColor;
        case TickState::Nothing:
            break;
    }
    // Also reached by a value outside the enum, so every path returns a colour.
    return gc ? gc->nothingColor : GameController::kNothingColor;
}

void TileTick::UpdateState(int value, int tileValue, Vec3 position, bool isCorrectType) {
    SetPosition(position);
    state = Verdict(value, tileValue, isCorrectType);
    // Without a sprite only the tint is skipped; position and state are already updated.
    if (SpriteRenderer* s = sr.Get()) s->color = ColorOf(state);
}

}  // namespace fg
