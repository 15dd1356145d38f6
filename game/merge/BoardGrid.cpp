/*
 * Keeps track of which board cells are occupied and converts between cells and world points. A
 * cell can be taken in three ways that are stored apart: a level in tables, a count in
 * reservedTiles or an entry in heldTiles. IsTileTaken combines them, and both searches for room
 * rely on it. BuildGrid must run before cells are reserved or looked up, and again after rows or
 * cols change, since it sizes the lists they index.
 */
#include "game/merge/BoardGrid.hpp"

#include <algorithm>
#include <cmath>

#include "game/merge/Mergable.hpp"

namespace fg {

void BoardGrid::BuildGrid() {
    // At least one row and column keep the upper bounds of the drag lookup's clamp from falling
    // below 0.
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    tables.assign(static_cast<size_t>(rows), std::vector<int>(static_cast<size_t>(cols), -1));
    // Reservations outlive a rebuild: a placement of the past generation that is still on its
    // way gives its cell back when it arrives.
    if (reservedTiles.size() != static_cast<size_t>(rows * cols))
        reservedTiles.assign(static_cast<size_t>(rows * cols), 0);
    heldTiles.clear();
}

Vec3 BoardGrid::CalculatePosition(int r, int c) const {
    return {startPosition.x + (static_cast<float>(c) + 0.5f) * tileSize.x,
            startPosition.y + (static_cast<float>(r) + 0.5f) * tileSize.y, startPosition.z};
}

int BoardGrid::TableAt(int r, int c) const {
    if (r < 0 || c < 0 || static_cast<size_t>(r) >= tables.size() ||
        static_cast<size_t>(c) >= tables[r].size())
        return -1;
    return tables[r][c];
}

void BoardGrid::GetCoordinatesByPosition(Vec3 position, int& r, int& c, int& valueHit) const {
    r = c = valueHit = -1;
    const float dx = position.x - startPosition.x;
    const float dy = position.y - startPosition.y;
    // The negated comparisons also reject NaN, which a plain dx < 0 would let through.
    if (!(dx >= 0) || !(dy >= 0) || !(tileSize.x > 0) || !(tileSize.y > 0)) return;
    const float fr = dy / tileSize.y;
    const float fc = dx / tileSize.x;
    // Compared as floats first: a point far away must not overflow the conversion.
    if (fr >= static_cast<float>(rows) || fc >= static_cast<float>(cols)) return;
    r = static_cast<int>(fr);
    c = static_cast<int>(fc);
    valueHit = TableAt(r, c);
}

void BoardGrid::GetCoordinatesByPositionMove(Vec3 position, int& r, int& c, int& valueHit) const {
    // A cell size of 0 or less is replaced by 1, so the drag lookup never divides by zero.
    const float sy = tileSize.y > 0 ? tileSize.y : 1;
    const float sx = tileSize.x > 0 ? tileSize.x : 1;
    float fr = (position.y - startPosition.y) / sy;
    float fc = (position.x - startPosition.x) / sx;
    // clamp passes NaN on unchanged, and converting NaN to int is undefined.
    if (std::isnan(fr)) fr = 0;
    if (std::isnan(fc)) fc = 0;
    // Clamped before the conversion, so far points cannot overflow: with 5 rows, 7.2 gives row 4
    // and -3 gives row 0.
    r = static_cast<int>(std::clamp(fr, 0.0f, static_cast<float>(rows - 1)));
    c = static_cast<int>(std::clamp(fc, 0.0f, static_cast<float>(cols - 1)));
    valueHit = TableAt(r, c);
}

Mergable* BoardGrid::GetMergable(int r, int c) const {
    for (const Ref<Mergable>& ref : listMergeAbles) {
        Mergable* m = ref.Get();
        if (m && m->row == r && m->col == c) return m;
    }
    return nullptr;
}

bool BoardGrid::IsTileReserved(int r, int c) const {
    return IsInside(r, c) && reservedTiles[static_cast<size_t>(r * cols + c)] > 0;
}

bool BoardGrid::IsTileTaken(int r, int c) const {
    // Cells outside the board count as taken, so a bad coordinate is never offered as free.
    if (!IsInside(r, c)) return true;
    if (TableAt(r, c) != -1 || IsTileReserved(r, c)) return true;
    return std::find(heldTiles.begin(), heldTiles.end(), std::make_pair(r, c)) != heldTiles.end();
}

void BoardGrid::GetEmptySlotCoord(int& r, int& c) const {
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            if (!IsTileTaken(i, j)) {
                r = i;
                c = j;
                return;
            }
    r = c = -1;
}

bool BoardGrid::IsAnySlot() const {
    // Units are counted, as the buy buttons expect; a cell kept for a unit on its way (or for a
    // saved unit that did not load) counts as a unit.
    size_t taken = listMergeAbles.size();
    // Only cells without a level in tables are added, since the units standing on the others are
    // already in the list's size.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            if (TableAt(i, j) == -1 && IsTileTaken(i, j)) ++taken;
    return taken < static_cast<size_t>(rows * cols);
}

void BoardGrid::ReserveTile(int r, int c) {
    // A count, not a flag: after two reservations of one cell, it stays reserved until both are
    // released.
    if (IsInside(r, c)) ++reservedTiles[static_cast<size_t>(r * cols + c)];
}

void BoardGrid::ReleaseTile(int r, int c) {
    if (!IsInside(r, c)) return;
    int& n = reservedTiles[static_cast<size_t>(r * cols + c)];
    if (n > 0) --n;
}

void BoardGrid::HoldTile(int r, int c) {
    if (IsInside(r, c)) heldTiles.emplace_back(r, c);
}

}  // namespace fg
