#pragma once
// The drop marker: a tinted tile that follows the dragged unit from cell to cell and shows, by
// its colour, what a release there would do.
#include "engine/core/Component.hpp"
#include "engine/core/Vec.hpp"
#include "game/merge/TickState.hpp"

namespace fg {

class SpriteRenderer;

class TileTick : public Component {
public:
    /// The marker's sprite; its colour shows the verdict.
    Ref<SpriteRenderer> sr;
    /// Added to every position the marker is given.
    Vec3 tileTickOffset{};
    /// The verdict of the last drag step.
    TickState state = TickState::Change;

    /// Places the marker at `position` + `tileTickOffset`. The flag changes nothing: the marker
    /// always jumps.
    void SetPosition(Vec3 position, bool isImediately = true);
    void Active();
    void Deactive();
    /// Places the marker and takes the verdict for a unit of level `value` over a cell holding
    /// `tileValue` (-1 when empty); `isCorrectType` tells whether the two are of one kind.
    void UpdateState(int value, int tileValue, Vec3 position, bool isCorrectType);
    /// The verdict rule on its own: empty -> Change; equal level and kind below the top -> Merge;
    /// anything else -> Nothing.
    static TickState Verdict(int value, int tileValue, bool isCorrectType);
    /// The colour the match controller gives a verdict (fixed defaults without one).
    static Color ColorOf(TickState state);
};

}  // namespace fg
