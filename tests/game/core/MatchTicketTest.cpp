// Work that comes back after the match moved on is dropped through one ticket: taken when the
// wait starts, current until the match controller clears the match.
#include <gtest/gtest.h>

#include "game/core/GameController.hpp"
#include "game/core/MatchTicket.hpp"
#include "game/ui/ResultPanel.hpp"
#include "tests/game/ui/GameWorld.hpp"

namespace fg::test {
namespace {

TEST(MatchTicketTest, ATicketIsCurrentUntilTheMatchIsCleared) {
    GameWorld w;
    ASSERT_TRUE(w.ReachHome());
    const MatchTicket before = MatchTicket::Now();
    EXPECT_TRUE(before.IsCurrent());
    w.Game()->Clear();
    EXPECT_FALSE(before.IsCurrent()) << "a wait of the cleared match comes back too late";
    const MatchTicket after = MatchTicket::Now();
    EXPECT_TRUE(after.IsCurrent());
    w.Game()->Clear();
    EXPECT_FALSE(after.IsCurrent());
    EXPECT_FALSE(before.IsCurrent()) << "an old ticket never comes back";
}

// The result screen waits a second after the battle ends; a player who went home meanwhile (the
// match cleared) never sees it, and the next match's own result still comes.
TEST(MatchTicketTest, AResultOfAClearedMatchNeverOpens) {
    GameWorld w;
    GameWorld::SkipTutorials();
    ASSERT_TRUE(w.ReachHome());
    auto shown = [] { return ResultPanel::instance && ResultPanel::instance->gameObject().activeInHierarchy(); };
    w.Game()->Win();
    w.harness->StepSeconds(0.5);
    w.Game()->Clear();
    w.harness->StepSeconds(2);
    EXPECT_FALSE(shown());

    w.Game()->Lose();
    w.harness->StepSeconds(1.2);
    EXPECT_TRUE(shown());
}

}  // namespace
}  // namespace fg::test
