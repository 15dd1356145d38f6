/*
 * Exercises the enemy side of a battle: filling it from a level layout, emptying it again, and
 * ending the match when a side has nobody left. Each test builds its own BattleWorld and passes
 * the frames through its harness, because units come from a pool that may answer some frames after
 * the request. SetUp sends the requests, arrivals are appended to armyLists, and isReady turns
 * true once no request is outstanding, a failed one included. Latency and failing loads therefore
 * have to be arranged before SetUp is called. Who won is read from the log.
 */
#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.hpp"
#include "framework/pool/UnitAddressable.hpp"
#include "game/battle/AnimControl.hpp"
#include "game/battle/BattleTemplates.hpp"
#include "tests/game/battle/BattleWorld.hpp"

namespace fg::test {
namespace {

LevelData Layout(std::vector<SpawnerData> s) {
    return LevelData{std::move(s)};
}

TEST(EnemyControllerTest, ArrivalsInAnyOrderAreListedAsTheyComeAndReadinessWaitsForTheLast) {
    BattleWorld w;
    // Kinds 2 and 5 are loaded already, kind 7 loads: it arrives after them, though asked first.
    w.Spawn(2, false, {9, 9})->Deactive();
    w.Spawn(5, false, {9, 9})->Deactive();
    // The latency is raised only after kinds 2 and 5 are back in the pool, so kind 7 alone has a
    // load to wait for. Set any earlier, it would slow the preparation as well.
    Assets::SetLatencyFrames(4);
    w.Levels() = {Layout({{7, 0, 0, 1}, {2, 1, 0, 1}, {5, 2, 0, 1}})};
    w.enemy->SetUp();
    EXPECT_FALSE(w.enemy->isReady);
    ASSERT_TRUE(w.harness.StepUntil([&] { return w.enemy->armyLists.size() == 2; }, 20));
    EXPECT_EQ(w.enemy->armyLists[0]->id, 2);
    EXPECT_EQ(w.enemy->armyLists[1]->id, 5);
    // Two of three arrived: not ready until the last one is in.
    EXPECT_FALSE(w.enemy->isReady);
    ASSERT_TRUE(w.harness.StepUntil([&] { return w.enemy->armyLists.size() == 3; }, 20));
    EXPECT_TRUE(w.enemy->isReady);
    EXPECT_EQ(w.enemy->armyLists[2]->id, 7);
}

TEST(EnemyControllerTest, ABossIsScaledAndPlacedOnItsCell) {
    BattleWorld w;
    // An entry gives the kind, column, row and scale: here kind 1 on column 1, row 0, at double
    // size. A unit stands in the middle of its cell, hence 1.5 tiles across and 0.5 tiles up from
    // startPosition.
    w.Levels() = {Layout({{1, 1, 0, 2}})};
    w.enemy->SetUp();
    ASSERT_TRUE(w.harness.StepUntil([&] { return w.enemy->isReady; }, 20));
    Creature* boss = w.enemy->armyLists.at(0).Get();
    EXPECT_EQ(boss->transform().localScale(), (Vec3{2, 2, 2}));
    const Vec3 s = w.enemy->startPosition, t = w.enemy->tileSize;
    EXPECT_EQ(boss->transform().localPosition(), (Vec3{s.x + 1.5f * t.x, s.y + 0.5f * t.y, 0}));
    EXPECT_TRUE(boss->gameObject().activeSelf());
    EXPECT_EQ(boss->anim->anim->skin(), "enemy");
}

TEST(EnemyControllerTest, SetUpNeverWaitsForEver) {
    // The expected count covers enemies that really joined, not layout entries: with ids 99 and 0
    // only the second joins, so it is 1. A null logged means that no message is checked.
    struct Case {
        const char* name;
        std::vector<LevelData> levels;
        int level;
        bool failTemplate;
        size_t expectedEnemies;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"an empty layout is ready at once", {Layout({})}, 1, false, 0, nullptr},
        {"an id outside the stats is skipped",
         {Layout({{99, 0, 0, 1}, {0, 1, 0, 1}})},
         1,
         false,
         1,
         "unit id 99"},
        {"a level past the last uses the last",
         {Layout({{0, 0, 0, 1}}), Layout({{3, 0, 0, 1}, {3, 1, 0, 1}})},
         7,
         false,
         2,
         "past the last layout"},
        {"a failed arrival still counts",
         {Layout({{4, 0, 0, 1}, {0, 1, 0, 1}})},
         1,
         true,
         1,
         "did not arrive"},
        {"no layouts at all", {}, 1, false, 0, "no level layouts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld w;
        w.Levels() = c.levels;
        w.game->currentLevel = c.level;
        if (c.failTemplate) Assets::FailLoadsOf(BattleTemplates::CreatureKey(4));
        w.enemy->SetUp();
        // The limit of 20 frames turns an endless wait into a failed assertion. The two further
        // frames below give an arrival that came after readiness the chance to spoil the count.
        ASSERT_TRUE(w.harness.StepUntil([&] { return w.enemy->isReady; }, 20));
        w.Step(2);
        EXPECT_EQ(w.enemy->armyLists.size(), c.expectedEnemies);
        if (c.logged) {
            EXPECT_TRUE(w.harness.log.Contains(c.logged));
        }
    }
}

TEST(EnemyControllerTest, ArrivalsForAClearedSetUpGoBackToThePool) {
    BattleWorld w;
    Assets::SetLatencyFrames(3);
    w.Levels() = {Layout({{6, 0, 0, 1}})};
    w.enemy->SetUp();
    // The match is cleared while kind 6 is still loading, so the unit arrives for a set-up that no
    // longer counts. Eight steps outlast the latency of 3; the unit must then lie inactive in the
    // pool and not in armyLists.
    w.game->Clear();
    w.Step(8);
    EXPECT_TRUE(w.enemy->armyLists.empty());
    ASSERT_EQ(UnitAddressable::instance->stack[6].size(), 1u);
    EXPECT_FALSE(UnitAddressable::instance->stack[6][0]->gameObject().activeSelf());
}

TEST(EnemyControllerTest, ClearReturnsTheLivingAndUnlistsAll) {
    BattleWorld w;
    Creature* a = w.Spawn(0, true, {0, 0});
    Creature* b = w.Spawn(0, true, {1, 0});
    Creature* c = w.Spawn(0, true, {2, 0});
    a->Hurt(1000, nullptr);
    b->Hurt(1000, nullptr);
    w.harness.StepSeconds(1);  // both "Die" done, both back in the pool
    EXPECT_EQ(UnitAddressable::instance->stack[0].size(), 2u);
    // Clear has just the living unit left to return, which takes the pool from 2 to 3. A larger
    // number would mean that a dead unit had been given back a second time.
    w.enemy->Clear();
    EXPECT_TRUE(w.enemy->armyLists.empty());
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_FALSE(c->teamController);
    EXPECT_EQ(UnitAddressable::instance->stack[0].size(), 3u);
    EXPECT_TRUE(w.enemy->IsDeadAll());
}

TEST(EnemyControllerTest, TheBattleIsDecidedOnce) {
    struct Case {
        const char* name;
        bool killPlayerToo;
        int playerDelayFrames;  // after the enemy's death
        const char* expected;   // nullptr: whichever "Die" completes first, once
    };
    const std::vector<Case> cases = {
        {"last enemy dies", false, 0, "won"},
        {"the player's last dies a moment later", true, 5, "won"},
        {"both last deaths land in one frame", true, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleWorld w;
        Creature* mine = w.Spawn(0, false, {0, -20});
        Creature* foe = w.Spawn(0, true, {0, 20});
        w.StartFight();
        // A side loses its last unit when the "Die" animation completes, not when the damage
        // lands. Both units are kind 0, so a player's unit hurt 5 frames later also finishes
        // later, and the win stands.
        foe->Hurt(1000, nullptr);
        if (c.killPlayerToo && c.playerDelayFrames == 0) mine->Hurt(1000, nullptr);
        if (c.killPlayerToo && c.playerDelayFrames > 0) {
            w.Step(c.playerDelayFrames);
            mine->Hurt(1000, nullptr);
        }
        w.harness.StepSeconds(2);
        const int won = w.harness.log.Count("level 1 won"), lost = w.harness.log.Count("level 1 lost");
        // The sum catches a repeated result as well as a win followed by a loss. With the sum at
        // 1, a single win also proves that there was no loss.
        EXPECT_EQ(won + lost, 1);
        if (c.expected) {
            EXPECT_EQ(won, 1);
        }
        EXPECT_FALSE(w.game->isPlaying);
    }
}

TEST(EnemyControllerTest, AnEmptySideDecidesWhenTheFightStarts) {
    {
        BattleWorld w;
        w.Spawn(0, true, {0, 0});
        w.StartFight();
        EXPECT_EQ(w.harness.log.Count("level 1 lost"), 1);
    }
    {
        BattleWorld w;
        w.Spawn(0, false, {0, 0});
        w.StartFight();
        EXPECT_EQ(w.harness.log.Count("level 1 won"), 1);
    }
    {
        BattleWorld w;
        w.StartFight();  // nobody at all: the player's side reports first
        EXPECT_EQ(w.harness.log.Count("level 1 lost"), 1);
        EXPECT_EQ(w.harness.log.Count("level 1 won"), 0);
    }
}

// The same killing blow wins in the test of a decided battle; here StartFight is left out, so the
// death must pass without a result.
TEST(EnemyControllerTest, ADeathOutsideABattleDecidesNothing) {
    BattleWorld w;
    Creature* foe = w.Spawn(0, true, {0, 0});
    w.Spawn(0, false, {0, -5});
    foe->Hurt(1000, nullptr);
    w.harness.StepSeconds(2);
    EXPECT_EQ(w.harness.log.Count("won"), 0);
}

}  // namespace
}  // namespace fg::test
