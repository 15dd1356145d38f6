#pragma once
// The merge board's grid, plain: its cells and where they stand in the world, which unit stands
// where, the lookups of a press and of a drag, and which cells are free. The component on top
// (MergeController) adds the pointer, the placements and the merges.
//
// Two placements never choose one cell: a cell is reserved when a placement or a merge chooses
// it, and a free cell is one with no unit, no reservation and no saved unit that failed to load.
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Vec.hpp"
#include "game/data/GridSize.hpp"

namespace fg {

class Mergable;

class BoardGrid {
public:
    int rows = GridSize::boardRows;
    int cols = GridSize::boardCols;
    /// Cell size in world units: x for columns, y for rows.
    Vec3 tileSize{1, 1, 0};
    /// World position of the outer corner of cell (0, 0); its z is every unit's z.
    Vec3 startPosition{};
    /// The grid, [row][col]: -1 for an empty cell, else the level of the unit standing there.
    std::vector<std::vector<int>> tables;
    /// The units on the board, in the order they were put there.
    std::vector<Ref<Mergable>> listMergeAbles;

    /// Sizes the grid to rows x cols (at least 1 x 1), every cell empty; forgets the cells held
    /// for saved units that failed to load. Reservations of placements still on their way stay.
    void BuildGrid();

    /// The centre of cell (r, c); every placement on the board uses it.
    Vec3 CalculatePosition(int r, int c) const;
    /// The strict lookup of a press: (-1, -1, -1) outside the board; a point on the lines
    /// through `startPosition` is inside.
    void GetCoordinatesByPosition(Vec3 position, int& r, int& c, int& valueHit) const;
    /// The clamped lookup of a drag: always a cell of the board.
    void GetCoordinatesByPositionMove(Vec3 position, int& r, int& c, int& valueHit) const;
    /// The first unit on (r, c), or nullptr.
    Mergable* GetMergable(int r, int c) const;
    /// The first free cell, row 0 first, then column; (-1, -1) when none is free.
    void GetEmptySlotCoord(int& r, int& c) const;
    /// Whether one more unit fits: units and reserved cells together fewer than the cells.
    bool IsAnySlot() const;
    int GetMaxSlot() const { return rows * cols; }
    /// A unit, a reservation or a saved unit that failed to load holds the cell.
    bool IsTileTaken(int r, int c) const;
    /// A placement or a merge has chosen the cell and its unit has not arrived yet.
    bool IsTileReserved(int r, int c) const;
    bool IsInside(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < cols; }

    /// A placement or a merge chose (r, c); each reservation is released once.
    void ReserveTile(int r, int c);
    void ReleaseTile(int r, int c);
    /// A saved unit of (r, c) failed to load: the cell stays taken until the next BuildGrid.
    void HoldTile(int r, int c);

protected:
    /// The level on (r, c), -1 for an empty cell or one outside the grid.
    int TableAt(int r, int c) const;

    /// Per cell, [row * cols + col]: placements and merges on their way there.
    std::vector<int> reservedTiles;
    /// Cells of saved units that failed to load in this generation.
    std::vector<std::pair<int, int>> heldTiles;
};

}  // namespace fg
