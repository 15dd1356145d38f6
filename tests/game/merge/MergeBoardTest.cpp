// The board's grid, pointer handling and drop verdicts, driven through the scripted pointer.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UINode.hpp"
#include "game/merge/TileTick.hpp"
#include "tests/game/merge/BoardWorld.hpp"

namespace fg {
namespace {

using test::BoardWorld;
using test::Unit;

// Short names for the two unit kinds, so that the boards below read as tables of row, column,
// level and kind.
constexpr TypeAttack M = TypeAttack::normal;
constexpr TypeAttack R = TypeAttack::range;

// Strict lookup treats a cell as half open: its lower and left lines belong to it, its upper and
// right lines do not. Outside the grid row, column and value are all -1, while an empty cell gives
// a real row and column with value -1, so the value alone can't tell the two apart.
TEST(MergeBoardTest, StrictLookupTakesTheCornerLinesAndNothingOutside) {
    BoardWorld w({Unit(0, 0, 3, M)});
    const Vec3 s = w.board->startPosition;
    const Vec3 t = w.board->tileSize;
    struct Case {
        const char* what;
        Vec3 p;
        int r, c, v;
    };
    // Rows grow with y and columns with x from startPosition. For example, 2.5 tiles right of the
    // corner on the bottom line is row 0, column 2, which is empty here and so reads -1. The 1e30
    // point is far beyond what an int can hold, so the range has to be settled before a quotient
    // is turned into an index.
    const Case cases[] = {
        {"the corner itself", s, 0, 0, 3},
        {"on the row line", {s.x + 2.5f * t.x, s.y}, 0, 2, -1},
        {"on the column line", {s.x, s.y + 1.5f * t.y}, 1, 0, -1},
        {"left of the board", {s.x - 0.01f, s.y + 0.5f * t.y}, -1, -1, -1},
        {"below the board", {s.x + 0.5f * t.x, s.y - 0.01f}, -1, -1, -1},
        {"the far edge of the last column", {s.x + 5 * t.x, s.y + 0.5f * t.y}, -1, -1, -1},
        {"the far edge of the last row", {s.x + 0.5f * t.x, s.y + 3 * t.y}, -1, -1, -1},
        {"inside the last cell", {s.x + 4.99f * t.x, s.y + 2.99f * t.y}, 2, 4, -1},
        {"very far away", {1e30f, 1e30f}, -1, -1, -1},
    };
    for (const Case& k : cases) {
        // 7 is neither an expected result nor a valid row or column, so an output the lookup
        // leaves unwritten fails the comparison.
        int r = 7, c = 7, v = 7;
        w.board->GetCoordinatesByPosition(k.p, r, c, v);
        EXPECT_EQ(r, k.r) << k.what;
        EXPECT_EQ(c, k.c) << k.what;
        EXPECT_EQ(v, k.v) << k.what;
    }
}

// Each axis is clamped by itself: 1.5 tiles right and 40 units up keeps column 1 and only pulls
// the row back to 2. The value is then read from the clamped cell, which is why a point far past
// the top right corner reports the level 5 unit at (2, 4).
TEST(MergeBoardTest, DragLookupIsClampedToTheNearestEdgeCell) {
    BoardWorld w({Unit(2, 4, 5, R)});
    const Vec3 s = w.board->startPosition;
    const Vec3 t = w.board->tileSize;
    struct Case {
        Vec3 p;
        int r, c, v;
    };
    const Case cases[] = {
        {{s.x - 50, s.y - 50}, 0, 0, -1},
        {{s.x + 100, s.y + 100}, 2, 4, 5},
        {{s.x + 1.5f * t.x, s.y + 40}, 2, 1, -1},
        {{s.x - 3, s.y + 1.5f * t.y}, 1, 0, -1},
        {{-1e30f, 1e30f}, 2, 0, -1},
    };
    for (const Case& k : cases) {
        int r = 7, c = 7, v = 7;
        w.board->GetCoordinatesByPositionMove(k.p, r, c, v);
        EXPECT_EQ(r, k.r);
        EXPECT_EQ(c, k.c);
        EXPECT_EQ(v, k.v);
    }
}

// An empty tile (-1) gives Change whatever the kind flag says. Merge needs equal levels, the same
// kind and a level below 9, so 8 over 8 merges and 9 over 9 does not. The remaining pairs give
// Nothing.
TEST(MergeBoardTest, VerdictTable) {
    struct Case {
        int value, tileValue;
        bool sameKind;
        TickState state;
    };
    const Case cases[] = {
        {3, -1, false, TickState::Change}, {3, -1, true, TickState::Change}, {3, 3, true, TickState::Merge},
        {3, 3, false, TickState::Nothing}, {3, 4, true, TickState::Nothing}, {0, 0, true, TickState::Merge},
        {8, 8, true, TickState::Merge},    {9, 9, true, TickState::Nothing}, {9, -1, true, TickState::Change},
    };
    BoardWorld w({Unit(0, 0, 0, M)});
    TileTick* tick = w.board->tileTick.Get();
    ASSERT_NE(tick, nullptr);
    // A non-zero offset shows that the marker stands at the given position plus the offset: (1, 2)
    // becomes (1.1, 1.8).
    tick->tileTickOffset = {0.1f, -0.2f, 0};
    for (const Case& k : cases) {
        tick->UpdateState(k.value, k.tileValue, {1, 2, 0}, k.sameKind);
        EXPECT_EQ(tick->state, k.state) << k.value << " over " << k.tileValue;
        EXPECT_EQ(tick->sr->color, TileTick::ColorOf(k.state));
        EXPECT_EQ(tick->transform().position(), (Vec3{1.1f, 1.8f, 0}));
    }
    EXPECT_EQ(TileTick::ColorOf(TickState::Merge), w.gc->mergeColor);
}

// The board every release case starts from.
std::vector<MergableData> ReleaseBoard() {
    // (0,0) and (0,1) can merge, (0,2) differs in level, (1,0) differs only in kind, and (1,1)
    // with (1,2) is an equal pair already at the top level. Row 2 and columns 3 and 4 are free.
    return {Unit(0, 0, 1, M), Unit(0, 1, 1, M), Unit(0, 2, 2, M),
            Unit(1, 0, 1, R), Unit(1, 1, 9, M), Unit(1, 2, 9, M)};
}

TEST(MergeBoardTest, ReleaseTable) {
    struct Case {
        const char* what;
        int r, c, toR, toC;  // toC 99: far past the right edge
        std::vector<MergableData> after;
        int tutSteps;
    };
    // tutSteps follows the hover verdict: 1 for Merge or Change, 0 for Nothing, which on another
    // unit's cell means a swap. On its own cell a unit is compared with itself, so level 1 over
    // level 1 counts as Merge and gives 1, while level 9 gives 0.
    const Case cases[] = {
        {"move to an empty cell",
         0,
         0,
         2,
         4,
         {Unit(0, 1, 1, M), Unit(0, 2, 2, M), Unit(1, 0, 1, R), Unit(1, 1, 9, M), Unit(1, 2, 9, M),
          Unit(2, 4, 1, M)},
         1},
        {"merge two equal units",
         0,
         0,
         0,
         1,
         {Unit(0, 1, 2, M), Unit(0, 2, 2, M), Unit(1, 0, 1, R), Unit(1, 1, 9, M), Unit(1, 2, 9, M)},
         1},
        {"swap with another level",
         0,
         0,
         0,
         2,
         {Unit(0, 0, 2, M), Unit(0, 1, 1, M), Unit(0, 2, 1, M), Unit(1, 0, 1, R), Unit(1, 1, 9, M),
          Unit(1, 2, 9, M)},
         0},
        {"swap with another kind",
         0,
         0,
         1,
         0,
         {Unit(0, 0, 1, R), Unit(0, 1, 1, M), Unit(0, 2, 2, M), Unit(1, 0, 1, M), Unit(1, 1, 9, M),
          Unit(1, 2, 9, M)},
         0},
        {"back on its own cell", 0, 0, 0, 0, ReleaseBoard(), 1},
        {"two top-level units swap", 1, 1, 1, 2, ReleaseBoard(), 0},
        {"a top-level unit on its own cell", 1, 1, 1, 1, ReleaseBoard(), 0},
        {"past the right edge",
         0,
         2,
         0,
         99,
         {Unit(0, 0, 1, M), Unit(0, 1, 1, M), Unit(0, 4, 2, M), Unit(1, 0, 1, R), Unit(1, 1, 9, M),
          Unit(1, 2, 9, M)},
         1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        BoardWorld w(ReleaseBoard());
        int steps = 0;
        w.gc->actionOnTut = [&steps](int i) {
            EXPECT_EQ(i, 2);
            ++steps;
        };
        // Both units are looked up before the drag, since afterwards the cells may have other
        // occupants. The target is read again only for swaps, where both units survive; a merge
        // leaves one fewer.
        Mergable* dragged = w.board->GetMergable(k.r, k.c);
        Mergable* target = k.toC == 99 ? nullptr : w.board->GetMergable(k.toR, k.toC);
        // 99 is a marker, not a column, so it must not reach the cell lookups. The release point
        // is 30 units right of (0, 4), which the clamped lookup brings back to column 4.
        const Vec3 to = k.toC == 99 ? w.board->CalculatePosition(k.toR, 4) + Vec3{30, 0, 0}
                                    : w.board->CalculatePosition(k.toR, k.toC);
        w.Harness().Drag(w.ScreenOf(k.r, k.c), w.ScreenOf(to));
        w.Step(3);
        // The unit list, the save file and the grid of levels hold the same board separately, so a
        // release has to update all three.
        EXPECT_EQ(w.Units(), test::Sorted(k.after));
        EXPECT_EQ(BoardWorld::SavedBoard(), test::Sorted(k.after));
        EXPECT_TRUE(w.GridAgrees());
        EXPECT_EQ(steps, k.tutSteps);
        EXPECT_FALSE(w.board->isClick);
        EXPECT_FALSE(w.board->tileTick->gameObject().activeSelf());
        EXPECT_EQ(w.Complaints(LogLevel::Warning), 0);
        EXPECT_EQ(w.Complaints(LogLevel::Error), 0);
        // Every unit stands on its own cell's centre, the swapped partner included.
        for (const auto& ref : w.board->listMergeAbles)
            EXPECT_EQ(ref->transform().position(), w.board->CalculatePosition(ref->row, ref->col));
        // A swap must move the partner itself to the cell the dragged unit left. For the two level
        // 9 units the records are equal before and after, so only this check shows that they
        // changed places.
        if (target && target != dragged && k.tutSteps == 0) {
            EXPECT_EQ(target->row, k.r);
            EXPECT_EQ(target->col, k.c);
        }
    }
}

// While a unit is held, its transform jumps to the centre of the cell under the pointer instead of
// following the pointer.
TEST(MergeBoardTest, HoveringShowsTheVerdictAndTheUnitSnapsFromCellToCell) {
    BoardWorld w({Unit(0, 0, 1, M), Unit(0, 1, 1, M), Unit(0, 2, 1, R)});
    Mergable* m = w.board->GetMergable(0, 0);
    auto& h = w.Harness();
    h.PointerDown(w.ScreenOf(0, 0));
    w.Step();
    // The press alone starts the drag, with no movement needed. The marker already compares the
    // unit with its own cell, equal level and kind, hence Merge.
    EXPECT_TRUE(w.board->isDragging);
    EXPECT_EQ(w.board->tileTick->state, TickState::Merge) << "over its own cell";
    struct Hover {
        int r, c;
        TickState state;
    };
    // In order: an equal unit, the same level in another kind, and an empty cell.
    for (Hover k :
         {Hover{0, 1, TickState::Merge}, Hover{0, 2, TickState::Nothing}, Hover{1, 3, TickState::Change}}) {
        // Off the cell centre: the unit still stands on the centre.
        h.PointerMove(w.ScreenOf(w.board->CalculatePosition(k.r, k.c) + Vec3{0.3f, -0.4f, 0}));
        w.Step();
        EXPECT_EQ(w.board->tileTick->state, k.state);
        EXPECT_EQ(m->transform().position(), w.board->CalculatePosition(k.r, k.c));
    }
    // The unit was last over the empty (1, 3), so the release makes that its cell.
    h.PointerUp(w.ScreenOf(1, 3));
    w.Step();
    EXPECT_EQ(m->row, 1);
    EXPECT_EQ(m->col, 3);
}

TEST(MergeBoardTest, HighlightsMarkEveryUnitWithAnEqualPartnerBelowTheTop) {
    BoardWorld w({Unit(0, 0, 1, M), Unit(0, 1, 1, M), Unit(0, 2, 1, M), Unit(0, 3, 1, R), Unit(0, 4, 9, M),
                  Unit(1, 0, 9, M), Unit(1, 1, 2, R), Unit(1, 2, 3, M)});
    // Looks the unit up anew on each call and uses the result at once, so the cell asked about
    // must hold a unit.
    auto lit = [&](int r, int c) { return w.board->GetMergable(r, c)->mergeEffectObj->activeSelf(); };
    EXPECT_TRUE(lit(0, 0));
    EXPECT_TRUE(lit(0, 1));
    EXPECT_TRUE(lit(0, 2)) << "a third equal unit is lit too";
    EXPECT_FALSE(lit(0, 3)) << "same level, other kind";
    EXPECT_FALSE(lit(0, 4)) << "a top-level pair is never lit";
    EXPECT_FALSE(lit(1, 0));
    EXPECT_FALSE(lit(1, 1));
    EXPECT_FALSE(lit(1, 2));
    // The units stay in the grid after Disable, so the lookup still works and only the highlight
    // has changed.
    w.board->Disable();
    EXPECT_FALSE(lit(0, 0)) << "Disable turns every highlight off";
}

TEST(MergeBoardTest, PointerIsIgnoredWhilePlayingWhileRebuildingAndOverUi) {
    struct Case {
        const char* what;
        std::function<void(BoardWorld&)> arrange;
    };
    // Init is started without waiting for it, so the press arrives in the middle of the rebuild.
    // The overlay is an image stretched over its whole canvas, so the press lands on UI wherever
    // the unit is drawn.
    const Case cases[] = {
        {"while a battle runs", [](BoardWorld& w) { w.gc->isPlaying = true; }},
        {"while the board rebuilds", [](BoardWorld& w) { Forget(w.board->Init()); }},
        {"over a UI element",
         [](BoardWorld&) {
             auto* canvas = GameObject::Create("Overlay");
             canvas->AddComponent<Canvas>();
             auto* img = GameObject::Create("Filter", canvas);
             img->AddComponent<UINode>()->Stretch();
             img->AddComponent<UIImage>();
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        BoardWorld w({Unit(0, 0, 1, M)});
        k.arrange(w);
        // One frame passes before the press so that the arranged state is in place.
        w.Step();
        w.Harness().PointerDown(w.ScreenOf(0, 0));
        w.Step();
        EXPECT_FALSE(w.board->isClick);
        EXPECT_FALSE(w.board->isDragging);
        // The rest of the gesture is played too: a press that was refused must not turn into a
        // drag on a later move or release.
        w.Harness().PointerMove(w.ScreenOf(2, 4));
        w.Step();
        w.Harness().PointerUp(w.ScreenOf(2, 4));
        w.Step();
        // The rebuild may still be running, so wait for it before comparing.
        w.Settle();
        EXPECT_EQ(BoardWorld::SavedBoard(), (std::vector<MergableData>{Unit(0, 0, 1, M)}));
    }
}

// isClick records that the pointer is down; isDragging also needs a unit under the press.
TEST(MergeBoardTest, APressOutsideOrOnAnEmptyCellHoldsNothing) {
    BoardWorld w({Unit(0, 0, 1, M)});
    // The second point lies left of and below the corner. Clamped lookup would turn it into (0, 0)
    // and pick up the unit there, so a press has to use the strict one.
    for (Vec3 p : {w.board->CalculatePosition(1, 1), w.board->startPosition - Vec3{1, 1, 0}}) {
        w.Harness().PointerDown(w.ScreenOf(p));
        w.Step();
        EXPECT_TRUE(w.board->isClick);
        EXPECT_FALSE(w.board->isDragging);
        // Released over the unit, which must stay untouched because nothing was held.
        w.Harness().PointerUp(w.ScreenOf(0, 0));
        w.Step();
        EXPECT_FALSE(w.board->isClick);
    }
    EXPECT_EQ(w.Units(), (std::vector<MergableData>{Unit(0, 0, 1, M)}));
}

TEST(MergeBoardTest, EveryWayOfStoppingTheBoardCancelsADragInProgress) {
    struct Case {
        const char* what;
        std::function<void(BoardWorld&)> stop;
    };
    const Case cases[] = {
        {"Disable", [](BoardWorld& w) { w.board->Disable(); }},
        {"Clear", [](BoardWorld& w) { w.board->Clear(); }},
        {"Init", [](BoardWorld& w) { Forget(w.board->Init()); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        BoardWorld w({Unit(0, 0, 1, M), Unit(0, 1, 1, M)});
        Mergable* m = w.board->GetMergable(0, 0);
        w.Harness().PointerDown(w.ScreenOf(0, 0));
        w.Step();
        w.Harness().PointerMove(w.ScreenOf(2, 3));
        w.Step();
        ASSERT_TRUE(w.board->isDragging);
        // The checks follow without a frame in between: the drag has to be cancelled inside the
        // call itself.
        k.stop(w);
        EXPECT_FALSE(w.board->isClick);
        EXPECT_FALSE(w.board->isDragging);
        EXPECT_FALSE(w.board->mergable);
        EXPECT_FALSE(w.board->tileTick->gameObject().activeSelf());
        // Clear and Init may take the unit off the board. If it is still there, it must be back on
        // (0, 0), although the drag had carried it to (2, 3).
        if (m->IsOnBoard()) {
            EXPECT_EQ(m->transform().position(), w.board->CalculatePosition(0, 0));
        }
        w.board->Enable();
        // The release of the cancelled drag does nothing; the board rebuilds or stays as it was.
        w.Harness().PointerMove(w.ScreenOf(0, 1));
        w.Step();
        w.Harness().PointerUp(w.ScreenOf(0, 1));
        w.Step();
        w.Settle();
        // The pointer is released over (0, 1), which held an equal unit. A drag that survived
        // would merge the two and change the save.
        const std::vector<MergableData> before{Unit(0, 0, 1, M), Unit(0, 1, 1, M)};
        EXPECT_EQ(BoardWorld::SavedBoard(), before);
        // The list may be empty after a stop such as Clear; the save must keep both units all the
        // same.
        if (!w.board->listMergeAbles.empty()) {
            EXPECT_EQ(w.Units(), before);
            // And the next drag works.
            w.Drag(0, 0, 0, 1);
            w.Step(3);
            EXPECT_EQ(BoardWorld::SavedBoard(), (std::vector<MergableData>{Unit(0, 1, 2, M)}));
        }
        EXPECT_TRUE(w.GridAgrees());
    }
}

TEST(MergeBoardTest, IsAnySlotCountsUnitsAndCellsKeptForUnitsOnTheirWay) {
    std::vector<MergableData> full;
    // Fills 14 of the 15 cells, leaving (2, 4) free. Levels stay within 0 to 8 and kinds alternate
    // like a chessboard: (2, 3) gets 13 % 9 = 4 and, as 2 + 3 is odd, the range kind.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            if (!(r == 2 && c == 4)) full.push_back(Unit(r, c, (r * 5 + c) % 9, (r + c) % 2 ? R : M));
    BoardWorld w(full);
    EXPECT_TRUE(w.board->IsAnySlot());
    int r = 0, c = 0;
    w.board->GetEmptySlotCoord(r, c);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 4);
    EXPECT_EQ(w.board->GetMaxSlot(), 15);
    // The returned task is not waited for, and no frame runs before the next check, so the cell
    // has to be reserved during the call. Otherwise a second unit could be given the same cell.
    Forget(w.board->AddMergable(TypeAttack::normal, 0));
    // The unit is on its way: its cell is taken already.
    EXPECT_FALSE(w.board->IsAnySlot());
    // With no cell free, both outputs are set to -1, so a caller has to check them before using
    // them as indices.
    w.board->GetEmptySlotCoord(r, c);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(c, -1);
    // After a few frames the unit is in the list, 14 + 1 = 15, and its cell remains taken as it
    // passes from reserved to occupied.
    w.Step(5);
    EXPECT_FALSE(w.board->IsAnySlot());
    EXPECT_EQ(w.board->listMergeAbles.size(), 15u);
}

}  // namespace
}  // namespace fg
