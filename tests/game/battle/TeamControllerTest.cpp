/*
 * Checks the link between a team and its creatures: Spawn registers a unit ready for battle,
 * Deregister takes it off the list, and Deactive returns it to the pool. The link runs both ways,
 * so the tests look at armyLists as well as teamController.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.hpp"
#include "framework/battle/HealthBar.hpp"
#include "game/battle/ActionHolderSO.hpp"
#include "game/battle/AnimControl.hpp"
#include "tests/game/battle/BattleWorld.hpp"

namespace fg::test {
namespace {

TEST(TeamControllerTest, RegisterLinksTheCreatureAndDeregisterUnlinksItsFirstListing) {
    BattleWorld w;
    Creature* a = w.Spawn(0, false, {0, 0});
    Creature* b = w.Spawn(1, false, {1, 0});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->teamController, Ref<TeamController>(w.player));
    ASSERT_EQ(w.player->armyLists.size(), 2u);
    w.player->Deregister(a);
    EXPECT_FALSE(a->teamController);
    ASSERT_EQ(w.player->armyLists.size(), 1u);
    EXPECT_EQ(w.player->armyLists[0], Ref<Creature>(b));
    // An unlisted creature only loses its link.
    w.player->Deregister(a);
    EXPECT_EQ(w.player->armyLists.size(), 1u);
}

TEST(TeamControllerTest, SetUpPreparesTheCreatureForBattle) {
    // The first number is the health each creature starts with, so both the current and the
    // maximum value must be 150.
    BattleWorld w(150, 12);
    Creature* c = w.Spawn(3, false, {1.5f, -2});
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->gameObject().activeSelf());
    EXPECT_FALSE(c->isDead);
    EXPECT_EQ(c->currentHp, 150);
    EXPECT_EQ(c->GetMaxHealth(), 150);
    EXPECT_EQ(c->transform().localPosition(), (Vec3{1.5f, -2, 0}));
    EXPECT_EQ(c->transform().parent(), &w.player->transform());
    EXPECT_NE(c->actionHolder, nullptr);
    EXPECT_EQ(c->actionHolder->o, c);
    EXPECT_TRUE(c->hb);
    EXPECT_TRUE(c->anim->isIdling);
}

TEST(TeamControllerTest, DeactiveGivesTheCreatureBackOnce) {
    BattleWorld w;
    Creature* c = w.Spawn(2, false, {0, 0});
    ASSERT_TRUE(c);
    c->Deactive();
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_FALSE(c->hb);
    // Were the unit put in the pool twice, both requests below would receive it and two owners
    // would share one creature. That is why the second request must yield a different one.
    c->Deactive();  // not active any more: nothing
    // The next request of the kind gets it back; a second one is a new creature.
    Creature* again = w.Spawn(2, false, {0, 0});
    Creature* other = w.Spawn(2, false, {0, 0});
    EXPECT_EQ(again, c);
    EXPECT_NE(other, c);
}

}  // namespace
}  // namespace fg::test
