// The shop: opened from the coin display, its offer pays the first coin amount for every ad.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/ui/UIButton.hpp"
#include "game/ui/ShopPanel.hpp"
#include "tests/game/ui/ScreenWorld.hpp"

namespace fg::test {
namespace {

// Gives the first button found with that name, so duplicates resolve by search order, and nullptr
// when there is none.
UIButton* Named(GameObject& root, const char* name) {
    for (UIButton* b : root.GetComponentsInChildren<UIButton>(true))
        if (b->gameObject().name() == name) return b;
    return nullptr;
}

TEST(ShopPanelTest, TheCoinDisplayOpensTheShopAndEachWatchedAdPaysTheFirstAmountWithOneFlight) {
    ScreenWorld s;
    GameController* gc = s.world->Game();
    s.world->Click(Named(*gc->coinPanelObj, "Back"));
    ShopPanel* shop = ShopPanel::instance.Get();
    ASSERT_TRUE(shop->gameObject().activeSelf());
    EXPECT_FALSE(shop->coinBtn->interactable);
    int flights = 0;
    // The connection is declared after the counter it captures by reference, so it is cut before
    // the counter goes out of scope.
    ScopedConnection counted = s.world->Save()->startCoinFly.Connect([&flights](CurrencyType) { ++flights; });
    const int amount = s.Config().coinShopRewards.at(0);
    for (int ad = 1; ad <= 2; ++ad) {
        // The balance is read anew for each ad, so each payout is measured alone. The flight count
        // runs on: it must be 1 after the first ad and 2 after the second, which rules out a
        // second flight for one reward.
        const int coins = s.User().currency.coin;
        ASSERT_TRUE(s.AdReady());
        s.world->Click(Named(shop->gameObject(), "BuyWithAds"));
        ASSERT_TRUE(s.Until([&] { return s.User().currency.coin > coins; }));
        EXPECT_EQ(s.User().currency.coin, coins + amount);
        EXPECT_EQ(flights, ad);
    }
}

}  // namespace
}  // namespace fg::test
