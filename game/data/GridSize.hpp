#pragma once
// The sizes of the two grids that design data and saves address. The board's scene object and the
// enemy team's placement use the same numbers, so a saved unit or an imported enemy that passes
// the checks here always lands on a real cell.

namespace fg {

struct GridSize {
    /// The merge board: the tutorial placements need at least 3 rows and 5 columns.
    static constexpr int boardRows = 3;
    static constexpr int boardCols = 5;
    /// The enemy grid of a level layout (`yCoord` counts rows, `xCoord` columns).
    static constexpr int enemyRows = 4;
    static constexpr int enemyCols = 5;
};

}  // namespace fg
