// The daily calendar, the mission rows and the badge that says something can be claimed.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/ui/DailyRewardItemUI.hpp"
#include "game/ui/DailyRewardPanel.hpp"
#include "game/ui/HomePanel.hpp"
#include "game/ui/MissionItemUI.hpp"
#include "game/ui/NoticeDailyReward.hpp"
#include "tests/game/ui/ScreenWorld.hpp"

namespace fg::test {
namespace {

// Finds the cell of a day counted from 0. at() throws for a day outside the list, and a negative
// day becomes a huge index and throws too. The panel instance has to exist, so a ScreenWorld must
// be alive.
DailyRewardItemUI* Cell(int day) {
    return DailyRewardPanel::instance->dailyItems.at(static_cast<size_t>(day)).Get();
}

// Searches by kind and id together, because both kinds share one list and use the same ids. It
// gives null when nothing matches; the tests use the result unchecked, so they must ask for rows
// that exist.
MissionItemUI* MissionRow(TypeAttack kind, int id) {
    for (const Ref<MissionItemUI>& r : DailyRewardPanel::instance->missionItems)
        if (r->type == kind && r->id == id) return r.Get();
    return nullptr;
}

// One row of the calendar table: the day counted from 0 and the look expected of the seven cells.
struct DayCase {
    int day;
    std::vector<int> claimable;  // cells that can be claimed
    int today;                   // the cell with the today look, or -1
};

TEST(DailyRewardTest, DayCellTable) {
    // Missed days stay open: on day 2 with nothing claimed, cells 0, 1 and 2 can be claimed. On
    // day 6 the last cell is open but has the ordinary look, hence -1, which matches no id. Day 7
    // lies past the calendar and still leaves all seven open.
    const DayCase cases[] = {
        {0, {0}, 0}, {2, {0, 1, 2}, 2}, {6, {0, 1, 2, 3, 4, 5, 6}, -1}, {7, {0, 1, 2, 3, 4, 5, 6}, -1}};
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.day);
        ScreenWorld s;
        // Puts the clock one minute into the day, clear of the boundary. It is set before SetUp,
        // which fills the cells for the current time.
        s.now = ScreenWorld::kStart + c.day * ScreenWorld::kDay + 60;
        DailyRewardPanel::instance->SetUp();
        for (int id = 0; id < 7; ++id) {
            SCOPED_TRACE(id);
            DailyRewardItemUI* cell = Cell(id);
            const bool open = std::find(c.claimable.begin(), c.claimable.end(), id) != c.claimable.end();
            EXPECT_EQ(cell->canClaim, open);
            EXPECT_FLOAT_EQ(cell->cg->alpha, open ? 1.0f : 0.7f);
            EXPECT_FALSE(cell->tickObj->activeSelf());
            if (open) {
                EXPECT_EQ(ScreenWorld::SpriteOf(cell->bg), id == c.today ? "day_cell_today" : "day_cell");
            }
        }
    }
}

TEST(DailyRewardTest, ClaimsAreMarkedSavedAndSurviveARestartAndAFutureDayPaysNothing) {
    ScreenWorld s;
    // Moves to day 2, so cells 0 to 2 are open and cell 3 is still in the future.
    s.now += 2 * ScreenWorld::kDay;
    DailyRewardPanel::instance->SetUp();
    const int coins = s.User().currency.coin;
    s.world->Click(&Cell(0)->bg->gameObject());  // 100 coins
    EXPECT_EQ(s.User().dailyState[0], 1);
    EXPECT_EQ(s.User().currency.coin, coins + 100);
    EXPECT_TRUE(Cell(0)->tickObj->activeSelf());
    s.world->Click(&Cell(0)->bg->gameObject());  // claimed: nothing more
    EXPECT_EQ(s.User().currency.coin, coins + 100);
    // A unit-only day: its flag is in the save with the unit, which stands on the board or waits.
    const size_t units = s.world->Save()->listMergables.size() + s.world->Save()->storeRewards.size();
    s.world->Click(&Cell(2)->bg->gameObject());
    s.Step(20);
    EXPECT_EQ(s.world->Save()->listMergables.size() + s.world->Save()->storeRewards.size(), units + 1);
    s.world->Click(&Cell(3)->bg->gameObject());  // day 3 has not come
    EXPECT_EQ(s.User().dailyState[3], 0);
    s.Relaunch();
    EXPECT_EQ(s.User().dailyState[0], 1);
    EXPECT_EQ(s.User().dailyState[2], 1);
    // Day 1 was open but not clicked. Its 0 between two claimed days shows that claims are kept
    // per day, not as a count of days done.
    EXPECT_EQ(s.User().dailyState[1], 0);
    EXPECT_EQ(s.User().currency.coin, coins + 100);
    EXPECT_EQ(s.world->Save()->listMergables.size() + s.world->Save()->storeRewards.size(), units + 1);
}

TEST(DailyRewardTest, AnAdDayClaimsOnlyWhenTheAdWasWatched) {
    ScreenWorld s;
    s.now += 4 * ScreenWorld::kDay;
    DailyRewardPanel::instance->SetUp();
    ASSERT_TRUE(Cell(4)->isAds);
    ASSERT_TRUE(s.AdReady());
    s.world->Click(&Cell(4)->bg->gameObject());
    // Checked right after the click, while the ad has not finished: the click alone must not mark
    // the day. The flag may turn to 1 only later, as the world runs on.
    EXPECT_EQ(s.User().dailyState[4], 0);
    ASSERT_TRUE(s.Until([&] { return s.User().dailyState[4] == 1; }));
}

// One row of the badge table: the state of a player and the two answers expected, days for the
// calendar and missions for the mission rows. The claimed numbers fill the state arrays from the
// front, so 6 claimed days leave day 6 open.
struct BadgeCase {
    const char* what;
    int day;
    int claimedDays;  // days 0 .. claimedDays-1 claimed
    int bestMelee, bestRange;
    int claimedMelee, claimedRange;  // rows 0 .. n-1 claimed
    bool days, missions;
};

TEST(DailyRewardTest, BadgeTable) {
    // A best level of 0 already opens row 0, so a new player has missions to claim. With ranged
    // level 1 and one row claimed, row 1 is open and the answer is true. With melee level 2 and
    // rows 0 to 2 claimed, row 3 is out of reach and does not count. A negative day opens nothing,
    // even with no day claimed.
    const BadgeCase cases[] = {
        {"first day, nothing claimed", 0, 0, 0, 0, 0, 0, true, true},
        {"first day claimed, row 0 of each claimed", 0, 1, 0, 0, 1, 1, false, false},
        {"a negative day", -1, 0, 0, 0, 8, 8, false, false},
        {"eighth day, all seven claimed", 7, 7, 0, 0, 8, 8, false, false},
        {"eighth day, one missed", 7, 6, 0, 0, 8, 8, true, false},
        {"best melee 9 all claimed, ranged row 1 open", 7, 7, 9, 1, 8, 1, false, true},
        {"rows above the best level do not count", 7, 7, 2, 0, 3, 1, false, false},
    };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A plain record is enough, with no world behind it, as both checks work from the values
        // passed in.
        UserData u;
        for (int i = 0; i < c.claimedDays; ++i) u.dailyState[static_cast<size_t>(i)] = 1;
        u.currentMaxMeleeUnit = c.bestMelee;
        u.currentMaxRangeUnit = c.bestRange;
        for (int i = 0; i < c.claimedMelee; ++i) u.meleeSumRewardStates[static_cast<size_t>(i)] = 1;
        for (int i = 0; i < c.claimedRange; ++i) u.rangeSumRewardStates[static_cast<size_t>(i)] = 1;
        EXPECT_EQ(NoticeDailyReward::CanClaimReward(u, c.day), c.days);
        EXPECT_EQ(NoticeDailyReward::CanClaimMission(u), c.missions);
    }
}

// A new player has three things to claim: day 0 and row 0 of each mission kind. The badge must
// stay on through the first two claims and go out with the third.
TEST(DailyRewardTest, TheBadgeGoesOutWithTheLastClaim) {
    ScreenWorld s;
    GameObject* badge = &s.world->Home()->dailyNotice->gameObject();
    EXPECT_TRUE(badge->activeSelf());
    DailyRewardPanel::instance->SetUp();
    s.world->Click(&Cell(0)->bg->gameObject());
    EXPECT_TRUE(badge->activeSelf()) << "mission rows 0 are open";
    // Switches to the tab with the mission rows before they are clicked.
    DailyRewardPanel::instance->Tab(1);
    s.world->Click(&MissionRow(TypeAttack::normal, 0)->bg->gameObject());
    EXPECT_TRUE(badge->activeSelf());
    s.world->Click(&MissionRow(TypeAttack::range, 0)->bg->gameObject());
    EXPECT_FALSE(badge->activeSelf());
}

TEST(DailyRewardTest, MissionRowsClaimOnceTheBestLevelReachesTheirRequirement) {
    ScreenWorld s;
    // Set before SetUp, so that the rows are filled from the new level. Level 2 opens ranged rows
    // 0 to 2 and leaves row 3 locked, while melee stays at its starting level with row 0 open.
    s.User().currentMaxRangeUnit = 2;
    DailyRewardPanel::instance->SetUp();
    DailyRewardPanel::instance->Tab(1);
    MissionItemUI* melee0 = MissionRow(TypeAttack::normal, 0);
    MissionItemUI* range0 = MissionRow(TypeAttack::range, 0);
    MissionItemUI* range2 = MissionRow(TypeAttack::range, 2);
    MissionItemUI* range3 = MissionRow(TypeAttack::range, 3);
    // The text counts from 1 where ids count from 0, so row 0 asks for number 1.
    EXPECT_EQ(ScreenWorld::TextOf(melee0->detailText), "Summon Monster 1");
    EXPECT_EQ(ScreenWorld::TextOf(range0->detailText), "Summon Robot 1");
    // Rows with the same id pay the same for both kinds, which fits the single sumRewards list
    // indexed by id below.
    EXPECT_EQ(ScreenWorld::TextOf(range2->valueText),
              ScreenWorld::TextOf(MissionRow(TypeAttack::normal, 2)->valueText));
    EXPECT_TRUE(melee0->canClaim);
    EXPECT_TRUE(range2->canClaim);
    EXPECT_FALSE(range3->canClaim);
    EXPECT_TRUE(range3->cantClaimObj->activeSelf());
    const int coins = s.User().currency.coin;
    s.world->Click(&range2->bg->gameObject());
    EXPECT_EQ(s.User().currency.coin, coins + s.Config().sumRewards[2]);
    EXPECT_EQ(s.User().rangeSumRewardStates[2], 1);
    EXPECT_TRUE(range2->claimedObj->activeSelf());
    s.world->Click(&range2->bg->gameObject());
    s.world->Click(&range3->bg->gameObject());
    // After a second click on the claimed row and one on the locked row, the total must still hold
    // a single reward.
    EXPECT_EQ(s.User().currency.coin, coins + s.Config().sumRewards[2]);
    s.Relaunch();
    EXPECT_EQ(s.User().rangeSumRewardStates[2], 1);
    EXPECT_EQ(s.User().currency.coin, coins + s.Config().sumRewards[2]);
}

}  // namespace
}  // namespace fg::test
