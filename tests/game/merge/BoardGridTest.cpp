// The merge board's grid on its own, without a scene: where a press and a drag land, and which
// cells are free while placements are on their way.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/merge/BoardGrid.hpp"

namespace fg {
namespace {

BoardGrid SmallGrid() {
    BoardGrid g;
    g.rows = 2;
    g.cols = 3;
    g.tileSize = {2, 1, 0};
    g.startPosition = {10, 20, 0};
    g.BuildGrid();
    return g;
}

TEST(BoardGridTest, APressLandsOnItsCellOrNowhereAndADragAlwaysOnACell) {
    BoardGrid g = SmallGrid();
    g.tables[1][2] = 4;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Vec3 at;
        int r, c, value;           // the strict lookup of a press
        int dragR, dragC, dragV;   // the clamped lookup of a drag
    };
    const std::vector<Case> cases = {
        {"the corner of cell (0, 0)", {10, 20, 0}, 0, 0, -1, 0, 0, -1},
        {"inside the unit's cell", {15.5f, 21.5f, 0}, 1, 2, 4, 1, 2, 4},
        {"on the far edge", {16, 21, 0}, -1, -1, -1, 1, 2, 4},
        {"left of the board", {9.9f, 20.5f, 0}, -1, -1, -1, 0, 0, -1},
        {"far away", {1e30f, 1e30f, 0}, -1, -1, -1, 1, 2, 4},
        {"not a number", {nan, nan, 0}, -1, -1, -1, 0, 0, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        int r = 7, c = 7, v = 7;
        g.GetCoordinatesByPosition(k.at, r, c, v);
        EXPECT_EQ((std::vector<int>{r, c, v}), (std::vector<int>{k.r, k.c, k.value}));
        g.GetCoordinatesByPositionMove(k.at, r, c, v);
        EXPECT_EQ((std::vector<int>{r, c, v}), (std::vector<int>{k.dragR, k.dragC, k.dragV}));
    }
    EXPECT_EQ(g.CalculatePosition(1, 2).x, 15);
    EXPECT_EQ(g.CalculatePosition(1, 2).y, 21.5f);
}

TEST(BoardGridTest, UnitsReservationsAndFailedUnitsTakeCellsAndTheFirstFreeCellIsRowFirst) {
    BoardGrid g = SmallGrid();
    int r = 9, c = 9;
    g.GetEmptySlotCoord(r, c);
    EXPECT_EQ(r * 10 + c, 0);

    g.tables[0][0] = 1;  // a unit
    g.ReserveTile(0, 1);  // two placements on their way to one cell...
    g.ReserveTile(0, 1);
    g.ReleaseTile(0, 1);  // ...one arrived: the cell is still kept for the other
    g.HoldTile(0, 2);     // a saved unit that did not load
    EXPECT_TRUE(g.IsTileReserved(0, 1));
    EXPECT_TRUE(g.IsTileTaken(0, 2));
    EXPECT_TRUE(g.IsTileTaken(-1, 0)) << "outside the board is never free";
    EXPECT_TRUE(g.IsTileTaken(0, 3));
    g.GetEmptySlotCoord(r, c);
    EXPECT_EQ(r * 10 + c, 10) << "row 0 is full, so row 1 first";
    EXPECT_TRUE(g.IsAnySlot());

    // A rebuild forgets the failed units but keeps what is still on its way.
    g.BuildGrid();
    EXPECT_EQ(g.tables[0][0], -1);
    EXPECT_FALSE(g.IsTileTaken(0, 2));
    EXPECT_TRUE(g.IsTileReserved(0, 1));

    for (int i = 0; i < g.rows; ++i)
        for (int j = 0; j < g.cols; ++j)
            if (!g.IsTileTaken(i, j)) g.ReserveTile(i, j);
    g.GetEmptySlotCoord(r, c);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(c, -1);
    EXPECT_FALSE(g.IsAnySlot()) << "reserved cells count as units";
    g.ReleaseTile(1, 1);
    EXPECT_TRUE(g.IsAnySlot());
    g.ReleaseTile(5, 5);  // outside: nothing to release, nothing breaks
}

}  // namespace
}  // namespace fg
