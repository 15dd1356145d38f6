#pragma once
// What a drop on the cell under the pointer would do, as the drop marker shows it while dragging.

namespace fg {

enum class TickState : int {
    /// The cell is empty: the unit moves there.
    Change = 0,
    /// An equal unit (same kind, same level, below the top level) stands there: the two merge.
    Merge = 1,
    /// Any other unit stands there: the two swap cells.
    Nothing = 2,
};

}  // namespace fg
