// Units on the board: rebuilds, grants with their waiting rewards, merges, and what arrives after
// the board moved on.
#include <gtest/gtest.h>

#include "engine/core/Assets.hpp"
#include "engine/io/Storage.hpp"
#include "framework/pool/MergableAddressable.hpp"
#include "framework/pool/UnitAddressable.hpp"
#include "game/battle/BattleTemplates.hpp"
#include "game/battle/Creature.hpp"
#include "game/battle/PlayerController.hpp"
#include "tests/game/merge/BoardWorld.hpp"

namespace fg {
namespace {

using test::BoardWorld;
using test::Grants;
using test::Sorted;
using test::Unit;

constexpr TypeAttack M = TypeAttack::normal;
constexpr TypeAttack R = TypeAttack::range;

// Every cell but the ones listed, with units that have no equal partner next to them.
std::vector<MergableData> BoardWithout(std::initializer_list<std::pair<int, int>> free) {
    std::vector<MergableData> out;
    // Counts placed units, not cells. Levels repeat after 9 units and kinds after 2, so the same
    // level and kind come back together only after 18; with at most 15 cells, no two units made
    // here can merge.
    int n = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            if (std::find(free.begin(), free.end(), std::make_pair(r, c)) != free.end()) continue;
            out.push_back(Unit(r, c, n % 9, n % 2 ? R : M));
            ++n;
        }
    return out;
}

nlohmann::json Waiting(int amount, int level, TypeAttack kind) {
    // The return type turns the reward into JSON through its own conversion, so expected entries
    // have the same fields as the saved ones.
    return test::UnitGrant(amount, level, kind);
}

// The board and the save agree, one unit per cell.
void ExpectConsistent(const BoardWorld& w) {
    EXPECT_TRUE(w.GridAgrees());
    // One side is what stands on the board and the other what is stored, so a change shown but not
    // written, or the reverse, fails here. Tests where a unit is saved but cannot be shown have to
    // compare the two separately.
    EXPECT_EQ(w.Units(), BoardWorld::SavedBoard());
}

TEST(BoardUnitsTest, ARebuildShowsTheSavedBoardAndTwoRebuildsAgree) {
    const std::vector<MergableData> saved{Unit(0, 3, 4, R), Unit(2, 0, 7, M), Unit(1, 1, 0, M)};
    BoardWorld w(saved);
    EXPECT_EQ(w.Units(), Sorted(saved));
    for (const auto& ref : w.board->listMergeAbles) {
        EXPECT_EQ(ref->transform().position(), w.board->CalculatePosition(ref->row, ref->col));
        EXPECT_TRUE(ref->gameObject().activeInHierarchy());
    }
    ExpectConsistent(w);
    // Clear takes the units off the board but leaves the save alone, which is why Init can bring
    // the same three back.
    w.board->Clear();
    EXPECT_TRUE(w.board->listMergeAbles.empty());
    EXPECT_TRUE(w.GridAgrees());
    Forget(w.board->Init());
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.Units(), Sorted(saved));
    w.Relaunch();
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.Units(), Sorted(saved));
}

TEST(BoardUnitsTest, ARewardListFillsTheFreeCellsAndTheRestWaitsSaved) {
    BoardWorld w(BoardWithout({{2, 2}, {2, 3}, {2, 4}}));
    // Six units for three cells: both of level 0 and one of level 1 land, which leaves amounts of
    // 0, 2 and 1.
    PackReward::RewardList list = Grants({{2, 0}, {3, 1}, {1, 2}});
    Forget(w.board->AddMergable(list));
    // Saved as waiting rewards in the call itself, before any unit lands.
    EXPECT_EQ(BoardWorld::SavedWaiting(),
              nlohmann::json::array({Waiting(2, 0, M), Waiting(3, 1, M), Waiting(1, 2, M)}));
    w.Step(30);
    EXPECT_EQ(w.board->GetMergable(2, 2)->value, 0);
    EXPECT_EQ(w.board->GetMergable(2, 3)->value, 0);
    EXPECT_EQ(w.board->GetMergable(2, 4)->value, 1);
    // Placement counts down the amounts in the caller's own reward objects, so the list shows what
    // is still owed. A reward that reaches 0 drops out of the waiting ones.
    EXPECT_EQ(list[0]->amount, 0);
    EXPECT_EQ(list[1]->amount, 2);
    EXPECT_EQ(list[2]->amount, 1);
    // The same reward objects wait, in list order.
    ASSERT_EQ(w.data.save->storeRewards.size(), 2u);
    EXPECT_EQ(w.data.save->storeRewards[0], list[1]);
    EXPECT_EQ(w.data.save->storeRewards[1], list[2]);
    EXPECT_EQ(BoardWorld::SavedWaiting(), nlohmann::json::array({Waiting(2, 1, M), Waiting(1, 2, M)}));
    ExpectConsistent(w);
    EXPECT_FALSE(w.board->IsAnySlot());
}

TEST(BoardUnitsTest, TwoPurchasesForTheLastFreeCellPlaceOneAndTheOtherWaits) {
    BoardWorld w(BoardWithout({{1, 4}}));
    // Neither call is awaited. The first has to claim the cell at once, before its unit has
    // loaded, or the second would choose (1, 4) as well.
    Forget(w.board->AddMergable(Grants({{1, 3}}, R)));
    Forget(w.board->AddMergable(TypeAttack::normal, 5));
    w.Step(20);
    EXPECT_EQ(w.Units().size(), 15u);
    EXPECT_EQ(w.board->GetMergable(1, 4)->GetData(), Unit(1, 4, 3, R));
    ExpectConsistent(w);
    EXPECT_EQ(BoardWorld::SavedWaiting(), nlohmann::json::array({Waiting(1, 5, M)}));
    EXPECT_EQ(w.Complaints(LogLevel::Error), 0);
}

TEST(BoardUnitsTest, OneGrantOnAFullBoardWaitsInsteadOfLandingNowhere) {
    BoardWorld w(BoardWithout({}));
    Forget(w.board->AddMergable(TypeAttack::range, 2));
    // The tutorial grant follows the same rule as a normal one: with no free cell its level-0
    // melee unit joins the end of the waiting rewards.
    Forget(w.board->AddMergableTut());
    w.Step(10);
    EXPECT_EQ(w.Units().size(), 15u);
    ExpectConsistent(w);
    EXPECT_EQ(BoardWorld::SavedWaiting(), nlohmann::json::array({Waiting(1, 2, R), Waiting(1, 0, M)}));
}

// The tutorial cell is (0, 2). When another unit stands there, the grant falls back to the first
// free cell in row order, here (0, 0). Each world has its own block so that the first is torn down
// before the second starts.
TEST(BoardUnitsTest, TheTutorialUnitTakesItsCellOnlyWhenFree) {
    {
        BoardWorld w({Unit(0, 4, 0, R)});
        Forget(w.board->AddMergableTut());
        w.Step(10);
        EXPECT_EQ(w.Units(), Sorted({Unit(0, 2, 0, M), Unit(0, 4, 0, R)}));
        ExpectConsistent(w);
    }
    {
        BoardWorld w({Unit(0, 2, 6, R)});
        Forget(w.board->AddMergableTut());
        w.Step(10);
        EXPECT_EQ(w.Units(), Sorted({Unit(0, 0, 0, M), Unit(0, 2, 6, R)}));
        ExpectConsistent(w);
    }
}

TEST(BoardUnitsTest, AMergeReplacesTwoEqualUnitsByOneOfTheNextLevelOnTheTargetCell) {
    // The unit on (1, 1) has the same level but the other kind, so it must come through the merge
    // untouched.
    BoardWorld w({Unit(0, 0, 3, R), Unit(2, 4, 3, R), Unit(1, 1, 3, M)});
    w.Drag(0, 0, 2, 4);
    w.Step(5);
    EXPECT_EQ(w.Units(), Sorted({Unit(1, 1, 3, M), Unit(2, 4, 4, R)}));
    ExpectConsistent(w);
    EXPECT_EQ(w.board->tables[0][0], -1);
    // The two old units went back to the pool before the result was asked for.
    MergableAddressable* pool = MergableAddressable::instance.Get();
    // The index is the level: both range units of level 3 are back, and the level-4 result did not
    // come from this stack.
    EXPECT_EQ(pool->stack1[3].size(), 2u);
    EXPECT_FALSE(w.board->GetMergable(1, 1)->mergeEffectObj->activeSelf());
}

TEST(BoardUnitsTest, ANewBestLevelIsReportedOnceBeforeTheResultStandsOnTheBoard) {
    BoardWorld w({Unit(0, 0, 0, M), Unit(0, 1, 0, M), Unit(0, 2, 0, M), Unit(0, 3, 0, M)});
    std::vector<int> reported;
    // Starts as true so that a report that never comes fails the test too.
    bool resultThereWhenReported = true;
    ScopedConnection c = w.board->newUnitReached.Connect([&](int kindIndex) {
        reported.push_back(kindIndex);
        // Runs inside the report. At that moment the dragged-on unit has already left (0, 1) and
        // the result has not landed, so the cell must read as empty.
        resultThereWhenReported = w.board->GetMergable(0, 1) != nullptr;
    });
    w.Drag(0, 0, 0, 1);
    w.Step(5);
    EXPECT_EQ(reported, std::vector<int>{1});
    EXPECT_FALSE(resultThereWhenReported);
    EXPECT_EQ(w.data.save->userData.currentMaxMeleeUnit, 1);
    w.Drag(0, 2, 0, 3);
    w.Step(5);
    EXPECT_EQ(reported, std::vector<int>{1}) << "level 1 was reached already";
    // Joins the two level-1 results into level 2, which is above the stored best of 1 and so is
    // reported. The second merge only equalled that best and stayed silent.
    w.Drag(0, 1, 0, 3);
    w.Step(5);
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
    EXPECT_EQ(w.Units(), std::vector<MergableData>{Unit(0, 3, 2, M)});
    ExpectConsistent(w);
}

TEST(BoardUnitsTest, ACellFreedByAMergeTakesTheFirstWaitingReward) {
    // The two cells left out get equal level-8 units, so the board is full and a merge is the only
    // way to free a cell.
    std::vector<MergableData> full = BoardWithout({{0, 0}, {0, 1}});
    full.push_back(Unit(0, 0, 8, M));
    full.push_back(Unit(0, 1, 8, M));
    BoardWorld w(full, true, true, nlohmann::json::array({Waiting(2, 5, R), Waiting(1, 1, M)}));
    EXPECT_EQ(w.Units().size(), 15u);
    // The result of level 9 takes the target (0, 1), so (0, 0) is the freed cell. One unit of the
    // first reward fills it and its amount goes from 2 to 1; the second reward keeps its turn.
    w.Drag(0, 0, 0, 1);
    w.Step(10);
    ASSERT_NE(w.board->GetMergable(0, 0), nullptr);
    EXPECT_EQ(w.board->GetMergable(0, 0)->GetData(), Unit(0, 0, 5, R));
    EXPECT_EQ(w.board->GetMergable(0, 1)->GetData(), Unit(0, 1, 9, M));
    EXPECT_EQ(BoardWorld::SavedWaiting(), nlohmann::json::array({Waiting(1, 5, R), Waiting(1, 1, M)}));
    ExpectConsistent(w);
}

TEST(BoardUnitsTest, ADropOnTheCellOfAPendingMergeIsRefused) {
    BoardWorld w({Unit(0, 0, 1, M), Unit(0, 1, 1, M), Unit(0, 3, 0, R)});
    // Makes loads slow enough to act between the moment the old units leave and the moment the
    // result arrives.
    Assets::SetLatencyFrames(20);
    w.Drag(0, 0, 0, 1);
    ASSERT_EQ(w.board->GetMergable(0, 1), nullptr) << "the result is still loading";
    // The grid alone would call this cell free; only the reservation keeps other drops and grants
    // away until the result lands.
    EXPECT_EQ(w.board->tables[0][1], -1);
    EXPECT_TRUE(w.board->IsTileReserved(0, 1));
    w.Drag(0, 3, 0, 1);
    // A refused drop puts the unit back at the centre of the cell it came from.
    EXPECT_EQ(w.board->GetMergable(0, 3)->transform().position(), w.board->CalculatePosition(0, 3));
    // A grant meanwhile does not choose the merge's cell either.
    Forget(w.board->AddMergable(TypeAttack::range, 0));
    w.Step(40);
    // The grant went to (0, 0), which the merge had emptied, and the result still reached its own
    // cell (0, 1).
    EXPECT_EQ(w.Units(), Sorted({Unit(0, 0, 0, R), Unit(0, 1, 2, M), Unit(0, 3, 0, R)}));
    ExpectConsistent(w);
}

TEST(BoardUnitsTest, AMergeResultArrivingAfterDisableKeepsItsCellUntilTheRebuildShowsIt) {
    BoardWorld w({Unit(0, 0, 1, M), Unit(0, 1, 1, M)});
    Assets::SetLatencyFrames(10);
    w.Drag(0, 0, 0, 1);
    // Disabled while the result is loading: the merge is already in the save, but its unit must
    // not be put on a board that has stopped.
    w.board->Disable();
    w.Step(20);
    EXPECT_EQ(w.board->GetMergable(0, 1), nullptr) << "too late for this board";
    w.board->Enable();
    // (0, 1) looks empty but belongs to the saved result, so the two grants have to take (0, 0)
    // and (0, 2). Landing on it would leave the save with two units on one cell.
    Forget(w.board->AddMergable(TypeAttack::normal, 2));
    Forget(w.board->AddMergable(TypeAttack::normal, 3));
    w.Step(30);
    EXPECT_EQ(w.Units(), Sorted({Unit(0, 0, 2, M), Unit(0, 2, 3, M)}));
    // Differs from the board on purpose: the level-2 unit on (0, 1) exists only in the save until
    // the rebuild below.
    EXPECT_EQ(BoardWorld::SavedBoard(), Sorted({Unit(0, 0, 2, M), Unit(0, 1, 2, M), Unit(0, 2, 3, M)}));
    w.board->Clear();
    Forget(w.gc->SetUp());
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.Units(), Sorted({Unit(0, 0, 2, M), Unit(0, 1, 2, M), Unit(0, 2, 3, M)}));
    ExpectConsistent(w);
}

TEST(BoardUnitsTest, WhatArrivesAfterClearOrDisableGoesBackToThePoolAndItsGrantWaits) {
    struct Case {
        const char* what;
        std::function<void(BoardWorld&)> stop;
    };
    const Case cases[] = {
        {"Clear", [](BoardWorld& w) { w.board->Clear(); }},
        {"Disable", [](BoardWorld& w) { w.board->Disable(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        BoardWorld w({Unit(1, 1, 2, M)});
        Assets::SetLatencyFrames(10);
        // The grant is saved as waiting before its load ends, so stopping the board now must leave
        // it there, neither lost nor written as a placed unit.
        Forget(w.board->AddMergable(TypeAttack::range, 4));
        k.stop(w);
        w.Step(20);
        EXPECT_EQ(w.board->GetMergable(0, 0), nullptr);
        EXPECT_EQ(MergableAddressable::instance->stack1[4].size(), 1u) << "the late unit is back in its pool";
        EXPECT_EQ(BoardWorld::SavedWaiting(), nlohmann::json::array({Waiting(1, 4, R)}));
        // Clear must not empty the saved board either: the unit on (1, 1) is still needed by the
        // next set-up.
        EXPECT_EQ(BoardWorld::SavedBoard(), std::vector<MergableData>{Unit(1, 1, 2, M)});
        EXPECT_TRUE(w.GridAgrees());
        // The next set-up puts it on the board.
        w.board->Clear();
        // The set-up does more than rebuild the saved units: it also places waiting rewards, so
        // the level-4 unit gets (0, 0) and the waiting list ends empty.
        Forget(w.gc->SetUp());
        ASSERT_TRUE(w.Settle());
        EXPECT_EQ(w.Units(), Sorted({Unit(0, 0, 4, R), Unit(1, 1, 2, M)}));
        EXPECT_EQ(BoardWorld::SavedWaiting(), nlohmann::json::array());
        ExpectConsistent(w);
    }
}

TEST(BoardUnitsTest, AGrantDuringARebuildNeverDoublesAUnit) {
    BoardWorld w({Unit(0, 0, 0, M), Unit(0, 1, 2, R)}, false);
    w.Launch();
    // Stops in the middle of the rebuild, after the generation has moved on but before the board
    // is ready; the check below confirms that the window was hit.
    w.Harness().StepUntil([&] { return w.board->Generation() > 1; });
    ASSERT_FALSE(w.board->isReady);
    // The saved units may not stand yet, but (0, 0) and (0, 1) are theirs, so the grant must go to
    // (0, 2).
    Forget(w.board->AddMergable(TypeAttack::range, 3));
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.Units(), Sorted({Unit(0, 0, 0, M), Unit(0, 1, 2, R), Unit(0, 2, 3, R)}));
    ExpectConsistent(w);
    // A fresh start from the save would bring out a unit that had been written twice while the
    // rebuild and the grant overlapped.
    w.Relaunch();
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.Units(), Sorted({Unit(0, 0, 0, M), Unit(0, 1, 2, R), Unit(0, 2, 3, R)}));
}

TEST(BoardUnitsTest, AUnitWhoseTemplateFailsIsSkippedAndKeptInTheSave) {
    const std::vector<MergableData> saved{Unit(0, 0, 1, M), Unit(0, 1, 0, R)};
    BoardWorld w(saved, false);
    // The failure is set inside the launch so that it is in force when the rebuild asks for its
    // templates. One failed load must not keep the board from becoming ready.
    w.Launch([] { Assets::FailLoadsOf("BoardUnit/melee/1"); });
    ASSERT_TRUE(w.Settle()) << "the set-up ends";
    EXPECT_EQ(w.Units(), std::vector<MergableData>{Unit(0, 1, 0, R)});
    // The skipped unit must stay in the save. Writing back only what stands on the board would
    // delete a unit the player owns because of one failed load.
    EXPECT_EQ(BoardWorld::SavedBoard(), Sorted(saved));
    EXPECT_GE(w.Harness().log.Count(LogLevel::Error, "BoardUnit/melee/1"), 1);
    // Its cell stays its own: a grant goes elsewhere and a drop there is refused.
    Forget(w.board->AddMergable(TypeAttack::normal, 0));
    w.Step(10);
    EXPECT_EQ(w.board->GetMergable(0, 2)->GetData(), Unit(0, 2, 0, M));
    w.Drag(0, 2, 0, 0);
    EXPECT_EQ(BoardWorld::SavedBoard(), Sorted({Unit(0, 0, 1, M), Unit(0, 1, 0, R), Unit(0, 2, 0, M)}));
    // The new launch loads the template normally, so the unit that was skipped appears on the cell
    // that was kept for it.
    w.Relaunch();
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.Units(), Sorted({Unit(0, 0, 1, M), Unit(0, 1, 0, R), Unit(0, 2, 0, M)}));
}

TEST(BoardUnitsTest, AUnitWhoseCreatureFailsStillStandsAndTheRebuildEnds) {
    BoardWorld w({Unit(0, 0, 1, M), Unit(0, 1, 0, R)}, false);
    // Only the creature of kind index 1, the melee unit of level 1, fails here; the board unit
    // itself loads.
    w.Launch([] { Assets::FailLoadsOf(BattleTemplates::CreatureKey(1)); });
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.Units(), Sorted({Unit(0, 0, 1, M), Unit(0, 1, 0, R)}));
    // A unit can stand without a creature, so code that uses this reference has to check it first.
    EXPECT_FALSE(w.board->GetMergable(0, 0)->creature);
    EXPECT_TRUE(w.board->GetMergable(0, 1)->creature);
    EXPECT_GE(w.Harness().log.Count(LogLevel::Error, BattleTemplates::CreatureKey(1)), 1);
}

TEST(BoardUnitsTest, AMergeWhoseResultFailsEndsAndTheNextLaunchShowsTheResult) {
    BoardWorld w({Unit(0, 0, 1, M), Unit(0, 1, 1, M)}, false);
    w.Launch([] { Assets::FailLoadsOf("BoardUnit/melee/2"); });
    ASSERT_TRUE(w.Settle());
    w.Drag(0, 0, 0, 1);
    w.Step(10);
    EXPECT_TRUE(w.board->listMergeAbles.empty());
    // The merge is written before its result is loaded. A failed load therefore costs only the
    // picture: the save already has one level-2 unit in place of the two old ones.
    EXPECT_EQ(BoardWorld::SavedBoard(), std::vector<MergableData>{Unit(0, 1, 2, M)});
    // The cell must stay taken although nothing stands on it, or a grant could be saved onto the
    // same cell.
    EXPECT_TRUE(w.board->IsTileTaken(0, 1));
    w.Relaunch();
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.Units(), std::vector<MergableData>{Unit(0, 1, 2, M)});
}

// The first three units go to (2, 2), (0, 0) and (0, 4), and later ones stay. The order in the
// save decides, not the cell: in the first case (2, 0) comes before (1, 4) and is the one that
// moves. A lone unit is left where it is.
TEST(BoardUnitsTest, SortForTutPutsTheFirstUnitsOnTheTutorialCells) {
    struct Case {
        std::vector<MergableData> saved, after;
    };
    const Case cases[] = {
        {{Unit(0, 1, 0, M), Unit(1, 3, 0, R), Unit(2, 0, 1, M), Unit(1, 4, 2, M)},
         {Unit(2, 2, 0, M), Unit(0, 0, 0, R), Unit(0, 4, 1, M), Unit(1, 4, 2, M)}},
        // The default board: the second unit's target holds nobody, the first moves off (0, 2).
        {{Unit(0, 2, 0, M), Unit(0, 4, 0, R)}, {Unit(2, 2, 0, M), Unit(0, 0, 0, R)}},
        // The third unit is asked onto (0, 4) where the first stood: they swap.
        {{Unit(0, 4, 0, M), Unit(1, 0, 0, R), Unit(2, 1, 3, R)},
         {Unit(2, 2, 0, M), Unit(0, 0, 0, R), Unit(0, 4, 3, R)}},
        // Already in place: nothing to do, nothing to complain about.
        {{Unit(2, 2, 0, M), Unit(0, 0, 0, R)}, {Unit(2, 2, 0, M), Unit(0, 0, 0, R)}},
        {{Unit(1, 1, 0, M)}, {Unit(1, 1, 0, M)}},
    };
    for (const Case& k : cases) {
        BoardWorld w(k.saved);
        w.board->SortForTut();
        EXPECT_EQ(w.Units(), Sorted(k.after));
        ExpectConsistent(w);
        EXPECT_EQ(w.Complaints(LogLevel::Warning), 0);
        // Starting again from the save shows that the moves were written and not just made on
        // screen.
        w.Relaunch();
        ASSERT_TRUE(w.Settle());
        EXPECT_EQ(w.Units(), Sorted(k.after));
    }
}

TEST(BoardUnitsTest, AClaimedPackWaitsInTheSameWriteAsItsClaim) {
    BoardWorld w(BoardWithout({{2, 4}}));
    PackReward pack;
    pack.rewards.push_back(test::UnitGrant(2, 6, R));
    w.data.save->userData.dailyState[0] = 1;
    w.data.save->ClaimReward(pack);
    // Read before any frame has run, so the reward must be stored by the time ClaimReward returns.
    EXPECT_EQ(BoardWorld::SavedWaiting(), nlohmann::json::array({Waiting(2, 6, R)}));
    w.Step(20);
    EXPECT_EQ(w.board->GetMergable(2, 4)->GetData(), Unit(2, 4, 6, R));
    EXPECT_EQ(BoardWorld::SavedWaiting(), nlohmann::json::array({Waiting(1, 6, R)}));
    // Unlike a list given to AddMergable, whose amounts are counted down in place, a claimed pack
    // must keep its own numbers while the waiting entry goes from 2 to 1.
    EXPECT_EQ(pack.rewards[0].amount, 2) << "the pack itself is not changed";
    ExpectConsistent(w);
}

size_t Registered() {
    // Without a player controller there is no team, which counts as 0 creatures.
    return PlayerController::instance ? PlayerController::instance->armyLists.size() : 0;
}

TEST(BoardCreaturesTest, EveryUnitCarriesItsOwnCreatureRegisteredWithThePlayerTeam) {
    {
        BoardWorld w({Unit(0, 0, 2, M), Unit(1, 3, 7, R)});
        ASSERT_EQ(Registered(), 2u);
        for (const auto& ref : w.board->listMergeAbles) {
            Creature* c = ref->creature.Get();
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->id, UnitKindIndex(ref->value, ref->type));
            EXPECT_TRUE(c->gameObject().activeInHierarchy());
            // The creature hangs under its unit, so it follows when the unit is dragged.
            EXPECT_EQ(c->transform().parent(), &ref->transform());
        }
    }
    // A merge sends both creatures back and the result brings its own.
    BoardWorld m({Unit(0, 0, 2, M), Unit(0, 1, 2, M)});
    m.Drag(0, 0, 0, 1);
    m.Step(5);
    ASSERT_EQ(Registered(), 1u);
    // This pool is indexed by kind, where a melee unit's index equals its level: both level-2
    // creatures are in slot 2 and the result carries kind 3.
    EXPECT_EQ(UnitAddressable::instance->stack[2].size(), 2u);
    EXPECT_EQ(m.board->GetMergable(0, 1)->creature->id, 3);
}

TEST(BoardCreaturesTest, ACreatureArrivingForAUnitThatLeftGoesBackToItsPool) {
    struct Case {
        const char* what;
        std::function<void(BoardWorld&, Mergable*)> leave;
    };
    const Case cases[] = {
        {"cleared", [](BoardWorld& w, Mergable*) { w.board->Clear(); }},
        {"merged again", [](BoardWorld& w, Mergable* m) { m->OnMerge(w.board->GetMergable(0, 0), {}); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        BoardWorld w({Unit(0, 0, 4, R)});
        ASSERT_EQ(Registered(), 1u);
        Forget(w.board->AddMergable(TypeAttack::range, 4));
        // A unit and its creature arrive one after the other. Stopping as soon as the unit stands
        // gives the gap in which it can leave before its creature comes.
        ASSERT_TRUE(w.Harness().StepUntil([&] { return w.board->GetMergable(0, 1) != nullptr; }, 20));
        Mergable* landed = w.board->GetMergable(0, 1);
        ASSERT_FALSE(landed->creature) << "the creature is still on its way";
        k.leave(w, landed);
        w.Step(10);
        UnitAddressable* pool = UnitAddressable::instance.Get();
        // Every creature under the pool is hidden and listed there once: none is lost, none
        // stands shown, and only the creatures of standing units are in the team.
        std::vector<Creature*> underPool = pool->gameObject().GetComponentsInChildren<Creature>(true);
        size_t listed = 0;
        for (const auto& list : pool->stack) listed += list.size();
        // A creature returned twice would make the lists longer than the number of objects, and
        // one that was never listed would make them shorter.
        EXPECT_EQ(underPool.size(), listed);
        for (Creature* c : underPool) EXPECT_FALSE(c->gameObject().activeSelf());
        // Range kinds come 10 after melee ones, so level 4 is slot 14.
        EXPECT_GE(pool->stack[14].size(), 1u);
        // After Clear both sides are 0; after the merge both are 1, the result with its own
        // creature. A late creature that joined the team would make the first number larger.
        EXPECT_EQ(Registered(), w.board->listMergeAbles.size());
        EXPECT_TRUE(w.GridAgrees());
    }
}

}  // namespace
}  // namespace fg
