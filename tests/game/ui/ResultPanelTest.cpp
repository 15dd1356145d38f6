// The result screen and its multiplier wheel: which segment an angle selects, what a claim pays,
// and one outcome per result.
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/Prefs.hpp"
#include "game/core/TutBuyMonster.hpp"
#include "game/core/TutZelmoraSO.hpp"
#include "game/ui/LuckyWheel.hpp"
#include "game/ui/LuckyWheelItem.hpp"
#include "tests/game/ui/GameWorld.hpp"

namespace fg::test {
namespace {

TEST(LuckyWheelTest, IndexTable) {
    struct Case {
        float angle;
        int index;
    };
    const std::vector<Case> cases = {
        {0, 0},   {22, 0},  {23, 1},       {45, 1},  {337.4f, 7}, {337.5f, 0}, {350, 0},  {359.9f, 0},
        {360, 0}, {405, 1}, {720 + 90, 2}, {-10, 0}, {-30, 7},    {-90, 6},    {-360, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(LuckyWheel::IndexForAngle(c.angle), c.index) << c.angle;
}

struct ResultWorld {
    ResultWorld() {
        GameWorld::SkipTutorials();
        EXPECT_TRUE(w.ReachHome());
    }
    /// A win of the current level, then the result screen.
    ResultPanel* Win() {
        w.Game()->Win();
        w.harness->StepSeconds(1.1);
        EXPECT_TRUE(ResultPanel::instance->gameObject().activeInHierarchy());
        return ResultPanel::instance.Get();
    }
    /// Steps until the result screen has closed and home is set up again.
    bool BackHome() {
        bool closed = w.harness->StepUntil(
            [] { return !ResultPanel::instance->gameObject().activeInHierarchy(); }, 600);
        return closed && w.ReachHome();
    }
    GameWorld w;
};

TEST(ResultPanelTest, TheWheelsFirstStepSelectsTheStartSegmentQuietly) {
    ResultWorld r;
    ResultPanel* result = r.Win();
    LuckyWheel* wheel = result->luckyWheel.Get();
    ASSERT_TRUE(wheel->isRotating);
    // The bonus label follows the selected segment as the wheel turns.
    for (int i = 0; i < 30; ++i) {
        r.w.harness->Step();
        EXPECT_EQ(result->coinBonusText->text,
                  std::to_string(r.w.Game()->coinEarn * wheel->GetCurrentValue()));
        const float a = wheel->wheelTrans->transform().localRotation();
        // The selection lags the turn by one frame: it is the segment of the angle before it.
        EXPECT_EQ(wheel->prevIndex, LuckyWheel::IndexForAngle(a - wheel->speed.z));
    }
    EXPECT_EQ(result->coinText->text, "COLLECT +" + std::to_string(r.w.Game()->coinEarn));
}

TEST(ResultPanelTest, AClaimPaysTheMultipleAndGoesHome) {
    ResultWorld r;
    const int before = r.w.Coins();
    ResultPanel* result = r.Win();
    const int earned = r.w.Game()->coinEarn;
    result->ClaimReward();
    EXPECT_FALSE(result->luckyWheel->isRotating);
    EXPECT_FALSE(result->claimRewardBtn->interactable);
    const int multiplier = result->luckyWheel->GetCurrentValue();
    ASSERT_TRUE(r.BackHome());
    EXPECT_EQ(r.w.Coins(), before + earned * multiplier);
    EXPECT_EQ(r.w.Game()->currentLevel, 2);
}

TEST(ResultPanelTest, HomeRightAfterAClaimPaysNoBonusAndGoesHomeOnce) {
    ResultWorld r;
    const int before = r.w.Coins();
    ResultPanel* result = r.Win();
    const int earned = r.w.Game()->coinEarn;
    result->ClaimReward();
    result->ToHome();
    result->ToHome();
    ASSERT_TRUE(r.BackHome());
    r.w.harness->StepSeconds(3);  // the claim's wait and its ad have long ended
    EXPECT_EQ(r.w.Coins(), before + earned);
    EXPECT_EQ(r.w.harness->log.Count("a set-up is already running"), 0);
    EXPECT_TRUE(r.w.Home()->gameObject().activeInHierarchy());
    EXPECT_FALSE(result->gameObject().activeInHierarchy());
}

TEST(ResultPanelTest, AClaimWhoseAdEndsAfterHomeDoesNothing) {
    ResultWorld r;
    const int before = r.w.Coins();
    ResultPanel* result = r.Win();
    const int earned = r.w.Game()->coinEarn;
    result->ClaimReward();
    r.w.harness->StepSeconds(0.34);  // the ad has been asked for and not ended yet
    result->ToHome();
    ASSERT_TRUE(r.BackHome());
    r.w.harness->StepSeconds(3);
    EXPECT_EQ(r.w.Coins(), before + earned);
}

TEST(ResultPanelTest, ALossShowsTheLossAndKeepsTheLevel) {
    ResultWorld r;
    r.w.Game()->Lose();
    r.w.harness->StepSeconds(1.1);
    ResultPanel* result = ResultPanel::instance.Get();
    ASSERT_TRUE(result->gameObject().activeInHierarchy());
    EXPECT_FALSE(result->isWin);
    result->ToHome();
    ASSERT_TRUE(r.BackHome());
    EXPECT_EQ(r.w.Game()->currentLevel, 1);
}

}  // namespace
}  // namespace fg::test
