// The home screen's buy buttons on the real screen: which look a price shows, what a coin
// purchase and a rewarded purchase pay and grant, and what reaches the save.
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/Prefs.hpp"
#include "engine/io/SaveFile.hpp"
#include "game/core/TutBuyMonster.hpp"
#include "game/core/TutZelmoraSO.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "game/ui/SaveNotice.hpp"
#include "tests/game/ui/GameWorld.hpp"
#include "tests/testkit/RefusingStorage.hpp"

namespace fg::test {
namespace {

int Price(int index) {
    return SheetDataManager::Instance->GetPrice(index);
}

void SetCoins(GameWorld& w, int coins) {
    w.Save()->userData.currency.coin = coins;
    w.Home()->UpdateBuyButton();
}

void FillBoard(GameWorld& w) {
    MergeController* board = w.Board();
    int level = 0;
    while (board->IsAnySlot()) {
        Task<void> add = board->AddMergable(TypeAttack::normal, level++ % 9);
        Forget(std::move(add));
        w.harness->Step(5);
    }
    w.harness->Step(20);
}

TEST(HomePanelTest, PriceTable) {
    struct Case {
        const char* what;
        int coinsOverPrice;
        bool fullBoard;
        bool coinLook;
        bool interactable;
    };
    const std::vector<Case> cases = {
        {"coins equal to the price: the ad look", 0, false, false, true},
        {"one coin more: the coin look", 1, false, true, true},
        {"coins below the price: the ad look", -1, false, false, true},
        {"a full board: no purchase", 1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld w;
        GameWorld::SkipTutorials();
        ASSERT_TRUE(w.ReachHome());
        HomePanel* home = w.Home();
        w.Save()->userData.rangePriceIndex = 3;
        if (c.fullBoard) FillBoard(w);
        SetCoins(w, Price(3) + c.coinsOverPrice);
        EXPECT_EQ(home->coinRangePrice->activeSelf(), c.coinLook);
        EXPECT_EQ(home->adsRangePrice->activeSelf(), !c.coinLook);
        EXPECT_EQ(home->rangePriceTmp->text, std::to_string(Price(3)));
        EXPECT_EQ(home->buyRangeBtn->interactable, c.interactable);
        EXPECT_EQ(home->buyMeleeBtn->interactable, c.interactable);
    }
}

TEST(HomePanelTest, ACoinPurchasePaysTheOldPriceAndSavesEverythingInOneStep) {
    GameWorld w;
    GameWorld::SkipTutorials();
    ASSERT_TRUE(w.ReachHome());
    HomePanel* home = w.Home();
    const int coins = w.Coins();
    const int price = Price(0);
    ASSERT_GT(coins, price);
    const size_t units = w.Board()->listMergeAbles.size();
    home->BuyMelee();
    // In the same frame, before the unit stands: the debit, the advanced index and the unit (as
    // a waiting reward) are in the save together.
    nlohmann::json user = SaveFile::Load("UserData", nlohmann::json::object());
    EXPECT_EQ(user["currency"]["coin"].get<int>(), coins - price);
    EXPECT_EQ(user["meleePriceIndex"].get<int>(), 1);
    const size_t saved = SaveFile::Load<std::vector<MergableData>>("MergeData", {}).size();
    const size_t waiting = SaveFile::Load("StoreRewards", nlohmann::json::array()).size();
    EXPECT_EQ(saved + waiting, units + 1);
    w.harness->Step(40);
    EXPECT_EQ(w.Board()->listMergeAbles.size(), units + 1);
    EXPECT_EQ(SaveFile::Load("StoreRewards", nlohmann::json::array()).size(), 0u);
    EXPECT_EQ(home->meleePriceTmp->text, std::to_string(Price(1)));
    EXPECT_EQ(home->rangePriceTmp->text, std::to_string(Price(0)));
}

TEST(HomePanelTest, TheTutorialBuyNeverTakesMoreCoinsThanThePlayerHas) {
    // The merge tutorial hides the kind's own buy button (and with it both price looks) and
    // shows its own; short of the price its buy is an ad, one coin over it pays.
    struct Case {
        const char* what;
        int coinsOverPrice;
        bool paysCoins;
    };
    const Case cases[] = {{"10 coins, far below the price", -1, false},
                          {"exactly the price", 0, false},
                          {"one coin over the price", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld w;
        GameWorld::SkipTutorials();
        ASSERT_TRUE(w.ReachHome());
        HomePanel* home = w.Home();
        const int price = Price(0);
        const int coins = c.coinsOverPrice < 0 ? 10 : price + c.coinsOverPrice;
        ASSERT_LT(10, price);
        SetCoins(w, coins);
        home->buyMeleeBtn->gameObject().SetActive(false);
        home->buyMeleeTutBtn->SetActive(true);
        home->BuyMeleeTut();
        w.harness->Step(40);
        EXPECT_EQ(w.Coins(), c.paysCoins ? coins - price : coins);
        if (c.paysCoins) {
            EXPECT_EQ(SaveFile::Load("UserData", nlohmann::json::object())["currency"]["coin"].get<int>(), w.Coins());
        }
    }
}

TEST(HomePanelTest, ARewardedPurchaseGivesTwiceTheUnitsAndCostsNothing) {
    GameWorld w;
    GameWorld::SkipTutorials();
    ASSERT_TRUE(w.ReachHome());
    HomePanel* home = w.Home();
    SetCoins(w, Price(0));
    ASSERT_TRUE(home->adsRangePrice->activeSelf());
    int steps = 0;
    w.Game()->actionOnTut = [&steps](int) { ++steps; };
    const size_t units = w.Board()->listMergeAbles.size();
    w.Click(home->buyRangeBtn.Get());
    w.harness->StepSeconds(2);
    EXPECT_EQ(w.Board()->listMergeAbles.size(), units + 2);
    EXPECT_EQ(w.Coins(), Price(0));
    EXPECT_EQ(w.Save()->userData.rangePriceIndex, 0);
    EXPECT_EQ(steps, 0) << "outside the buy tutorial a rewarded purchase advances nothing";
}

// With too few coins the buy tutorial's only button asks for an ad; the purchase it pays for
// moves the tutorial on as a coin purchase does.
TEST(HomePanelTest, ARewardedPurchaseDuringTheBuyTutorialAdvancesIt) {
    GameWorld w;
    ASSERT_TRUE(w.ReachHome());
    HomePanel* home = w.Home();
    ASSERT_TRUE(w.Game()->actionOnTut);
    SetCoins(w, 10);
    ASSERT_TRUE(home->adsRangePrice->activeInHierarchy());
    w.Click(home->buyRangeBtn.Get());
    w.harness->StepSeconds(2);
    EXPECT_EQ(w.Board()->listMergeAbles.size(), 4u);
    EXPECT_FALSE(home->tutFilter->activeSelf());
    EXPECT_TRUE(home->tutDrag->activeSelf());
    EXPECT_TRUE(home->startBtn->activeSelf());
    EXPECT_EQ(w.Coins(), 10);
}

TEST(HomePanelTest, NoRewardedAdReadyBuysNothing) {
    GameWorld w;
    GameWorld::SkipTutorials();
    ASSERT_TRUE(w.ReachHome());
    SetCoins(w, 0);
    w.mediation->ScriptShow(RewardedAdOutcome::ClosedEarly);
    const size_t units = w.Board()->listMergeAbles.size();
    w.Click(w.Home()->buyMeleeBtn.Get());
    w.harness->StepSeconds(2);
    EXPECT_EQ(w.Board()->listMergeAbles.size(), units);
    EXPECT_EQ(w.Coins(), 0);
}

TEST(HomePanelTest, BuyMeleeWorksWhileClosingBuyRangeDoesNot) {
    GameWorld w;
    GameWorld::SkipTutorials();
    ASSERT_TRUE(w.ReachHome());
    HomePanel* home = w.Home();
    home->isClosing = true;
    const int coins = w.Coins();
    home->BuyRange();
    EXPECT_EQ(w.Coins(), coins);
    home->BuyMelee();
    EXPECT_EQ(w.Coins(), coins - Price(0));
    home->isClosing = false;
}

TEST(HomePanelTest, TheSecondLaunchAsksNoTutorial) {
    GameWorld w;
    ASSERT_TRUE(w.ReachHome());
    EXPECT_TRUE(w.Home()->isFirstPlay);
    w.Relaunch();
    ASSERT_TRUE(w.ReachHome());
    EXPECT_FALSE(w.Home()->isFirstPlay);
    EXPECT_FALSE(w.Game()->actionOnTut);
    EXPECT_EQ(Prefs::GetInt(TutZelmoraSO::kPrefKey, 0), 0) << "the merge tutorial never started";
}

}  // namespace
}  // namespace fg::test

namespace fg::test {
namespace {

// What the save holds, as the next start reads it.
struct Saved {
    int coins, meleeIndex, level;
    size_t units;
    bool operator==(const Saved&) const = default;
};

Saved ReadSave(GameWorld& w) {
    w.Relaunch();
    EXPECT_TRUE(w.ReachHome());
    return {w.Coins(), w.Save()->userData.meleePriceIndex, w.Game()->currentLevel, w.Board()->listMergeAbles.size()};
}

// The disk refuses writes for a while (full, or an I/O error), then takes them again. Whatever
// failed, and everything after it in the session, stays out of the save: it never holds the price
// of a unit without the unit, or a win's coins without the next level. The player is told.
TEST(HomePanelTest, AFailedWriteLeavesTheSaveWholeAndThePlayerIsTold) {
    struct Case {
        const char* what;
        bool purchaseRefused;  // else the win is refused
    };
    for (const Case c : {Case{"a refused purchase, then a win", true}, Case{"a refused win, then a purchase", false}}) {
        SCOPED_TRACE(c.what);
        RefusingStorage disk;
        GameWorld w;
        GameWorld::SkipTutorials();
        ASSERT_TRUE(w.ReachHome());
        w.Home()->BuyMelee();  // saved: the save holds one purchase
        w.harness->Step(40);
        SaveNotice* shown = GameObject::FindFirstObjectOfType<SaveNotice>();
        ASSERT_NE(shown, nullptr);
        GameObject* notice = shown->line.Get();
        ASSERT_NE(notice, nullptr);
        EXPECT_FALSE(notice->activeSelf());

        LogCapture cap;
        disk.Refuse(c.purchaseRefused);
        w.Home()->BuyMelee();
        w.harness->Step(40);
        disk.Refuse(!c.purchaseRefused);
        w.Game()->Win();
        w.harness->Step(90);
        disk.Refuse(false);
        if (!c.purchaseRefused) {
            w.Home()->BuyMelee();
            w.harness->Step(40);
        }
        // The session plays on in memory, says so on screen, and no line reports a saved success.
        EXPECT_EQ(w.Game()->currentLevel, 2);
        EXPECT_TRUE(notice->activeSelf());
        EXPECT_EQ(cap.Count(LogLevel::Error, "progress is not being saved"), 3);
        EXPECT_EQ(cap.Count(LogLevel::Info, "level 1 won"), 0);
        EXPECT_EQ(cap.Count(LogLevel::Error, fmt::format("level 1 won, {} coins, not saved", w.Game()->CoinRewardFor(1))), 1);

        // The purchase before the refusal is kept; the refused write and all after it are not.
        const Saved kept = c.purchaseRefused ? Saved{750 - Price(0), 1, 1, 3}
                                             : Saved{750 - Price(0) - Price(1), 2, 1, 4};
        EXPECT_EQ(ReadSave(w), kept);
        EXPECT_FALSE(GameObject::FindFirstObjectOfType<SaveNotice>()->line->activeSelf());
    }
}

}  // namespace
}  // namespace fg::test
