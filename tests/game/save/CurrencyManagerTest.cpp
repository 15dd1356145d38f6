/*
 * Checks the wallet in a fresh world per case: the balance in memory, the signals raised and the
 * record stored must agree after each change. The batch tests close the storage before a batch
 * ends and open it again, so that they read what was really committed and not what memory still
 * holds. The last tests cover a second wallet and the flag behind the rate prompt.
 */
#include <gtest/gtest.h>

#include "engine/io/Prefs.hpp"
#include "engine/io/SaveFile.hpp"
#include "engine/io/Storage.hpp"
#include "game/data/PrefInfo.hpp"
#include "tests/game/data/DataWorld.hpp"

namespace fg {
namespace {

using test::DataWorld;

// The fallback is a balance no case expects, so a missing record fails the comparison and cannot
// pass for a real zero.
int SavedCoins() { return SaveFile::Load("UserData", {{"currency", {{"coin", -999999}}}})["currency"]["coin"]; }

TEST(CurrencyManagerTest, ChangeCoinValueRefreshesRaisesWhenAskedAndSaves) {
    struct Case {
        const char* name;
        int change;
        bool isUpdate;
        int start;
        bool subscribed;
        int coins;
        // What subscribers must receive is the change as asked for, not the part that was applied:
        // -900 on a balance of 750 leaves 0 but still reports -900.
        std::vector<int> events;
    };
    const Case cases[] = {
        {"zero with the event still raises and saves", 0, true, 750, true, 750, {0}},
        {"a spend below zero is held at zero", -900, true, 750, true, 0, {-900}},
        {"a level payment raises no event", 70, false, 750, true, 820, {}},
        {"no subscriber is fine", 35, true, 750, false, 785, {}},
        // A balance at the limit wrapped negative on the next win.
        {"a win at the int limit stays at the limit", 75, false, 2147483647, true, 2147483647, {}},
        {"a win near the limit fills up to it", 75, false, 2147483600, true, 2147483647, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataWorld world;
        world.save->userData.currency.coin = c.start;
        int refreshes = 0;
        // Counted apart from the currency event, because the buy buttons are refreshed once per
        // change even when `isUpdate` is false.
        auto refresh = world.wallet->updateBuyButton.Connect([&] { ++refreshes; });
        std::vector<int> events;
        // Declared outside the `if` so that the subscription is still alive when the coins change
        // below.
        ScopedConnection handler;
        if (c.subscribed) {
            handler = world.wallet->onCurrencyChange.Connect([&](CurrencyType type, int v) {
                EXPECT_EQ(type, CurrencyType::coin);
                // Handlers run before the save.
                EXPECT_FALSE(SaveFile::KeyExists("UserData"));
                events.push_back(v);
            });
        }
        world.wallet->ChangeCoinValue(c.change, c.isUpdate);
        EXPECT_EQ(world.wallet->currency().coin, c.coins);
        EXPECT_EQ(world.save->userData.currency.coin, c.coins);
        EXPECT_EQ(refreshes, 1);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(SavedCoins(), c.coins);
    }
}

TEST(CurrencyManagerTest, GemAndSoulChangesSaveWithoutEvents) {
    DataWorld world;
    int events = 0;
    auto handler = world.wallet->onCurrencyChange.Connect([&](CurrencyType, int) { ++events; });
    int refreshes = 0;
    auto refresh = world.wallet->updateBuyButton.Connect([&] { ++refreshes; });
    world.wallet->ChangeGemValue(5, "gems_small");
    world.wallet->ChangeSoulValue(2, "");
    // Both counters only go up, so a sum of zero proves that neither signal was raised.
    EXPECT_EQ(events + refreshes, 0);
    EXPECT_EQ(SaveFile::Load("UserData", {})["currency"]["gem"], 5);
    EXPECT_EQ(SaveFile::Load("UserData", {})["currency"]["soul"], 2);
}

TEST(CurrencyManagerTest, LevelCoinsAndLevelCounterCommitTogetherInABatch) {
    DataWorld world;
    {
        StorageBatch batch;
        world.wallet->ChangeCoinValue(70, false);
        Prefs::SetInt("CurrentLevel", 2);
    }
    {
        // The first batch ended normally with 750 + 70 = 820 coins and level 2. This one would
        // make it 895 and level 3, but is cut off, so both values must fall back together.
        StorageBatch batch;
        world.wallet->ChangeCoinValue(75, false);
        Prefs::SetInt("CurrentLevel", 3);
        Storage::Close();  // the process dies before the batch ends
    }
    Storage::Open(world.dir.Path());
    EXPECT_EQ(SavedCoins(), 820);
    EXPECT_EQ(Prefs::GetInt("CurrentLevel", 1), 2);
}

TEST(CurrencyManagerTest, APurchaseAndItsPriceIndexCommitTogetherInABatch) {
    DataWorld world;
    {
        StorageBatch batch;
        // The price is read at the current index before the index goes up; the other way round,
        // the next unit's price would be charged.
        world.wallet->ChangeCoinValue(-world.sheets->GetPrice(world.save->userData.rangePriceIndex), true);
        ++world.save->userData.rangePriceIndex;
        Storage::Close();
    }
    Storage::Open(world.dir.Path());
    EXPECT_FALSE(SaveFile::KeyExists("UserData"));
    {
        StorageBatch batch;
        world.wallet->ChangeCoinValue(-100, true);
        // In memory the index already went up in the batch that was cut off, so it is set here and
        // not raised a second time.
        world.save->userData.rangePriceIndex = 1;
        world.save->SaveUserData();
    }
    nlohmann::json saved = SaveFile::Load("UserData", {});
    EXPECT_EQ(saved["rangePriceIndex"], 1);
}

TEST(CurrencyManagerTest, ALaterWalletDestroysItsOwnObject) {
    DataWorld world;
    GameObject* other = GameObject::Create("SecondWallet");
    other->AddComponent<CurrencyManager>();
    // The later object is marked at once, while the step below lets the destruction run; the first
    // wallet must still be the instance after it.
    EXPECT_TRUE(other->IsDestroying());
    world.harness->Step();
    EXPECT_EQ(CurrencyManager::Instance.Get(), world.wallet);
}

TEST(PrefInfoTest, RatedOnlyWhenTheFlagIsOne) {
    DataWorld world;
    EXPECT_FALSE(PrefInfo::IsRated());
    // Any value other than 1 counts as not rated, so a plain test for nonzero would fail here.
    // SetRated then replaces the 2 with 1.
    Prefs::SetInt("Rate", 2);
    EXPECT_FALSE(PrefInfo::IsRated());
    PrefInfo::SetRated();
    EXPECT_TRUE(PrefInfo::IsRated());
    EXPECT_EQ(Prefs::GetInt("Rate", 0), 1);
}

}  // namespace
}  // namespace fg
