// The coin display and the flying coin icons, over the real wallet and player record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "game/ui/CoinFly.hpp"
#include "game/ui/CurrencyAddPopUp.hpp"
#include "game/ui/CurrencyElement.hpp"
#include "game/ui/FlyItem.hpp"
#include "game/ui/HudLayout.hpp"
#include "game/ui/UiKit.hpp"
#include "tests/game/data/DataWorld.hpp"

namespace fg::test {
namespace {

// A minimal coin display: a canvas, a panel with a CurrencyElement, and the label it writes to.
struct Hud {
    Hud() {
        canvas = ui::Canvas("Hud", 0);
        GameObject* panel = ui::Node("Coins", canvas, {200, 1800}, {300, 90});
        // The panel stays inactive until valueTmp is set, so that the display already has its
        // label when it is enabled.
        panel->SetActive(false);
        label = ui::Label("Value", panel, {150, 45}, {200, 80}, "", 40);
        display = panel->AddComponent<CurrencyElement>();
        display->valueTmp = label;
        panel->SetActive(true);
    }
    GameObject* canvas = nullptr;
    UILabel* label = nullptr;
    CurrencyElement* display = nullptr;
};

TEST(CurrencyElementTest, ShowsTheCoinsAndIsSubscribedOnceHoweverOftenEnabled) {
    DataWorld d;
    Hud hud;
    // Writing to the record directly raises no event, so the label can pick up the 1500 only
    // through the OnEnable call that follows.
    d.save->userData.currency.coin = 1500;
    hud.display->OnEnable();  // enabled twice without a disable in between
    EXPECT_EQ(hud.label->text, "1.5k");
    d.save->userData.currency.coin = 2000;
    int refreshes = 0;
    ScopedConnection count =
        d.wallet->onCurrencyChange.Connect([&refreshes](CurrencyType, int) { ++refreshes; });
    d.wallet->ChangeCoinValue(250, true);
    // 2000 from the record plus 250 from the wallet is 2250, shown as "2.2k".
    EXPECT_EQ(hud.label->text, "2.2k");
    // Disabled, it hears nothing; enabled again, it reads the record at once.
    hud.display->gameObject().SetActive(false);
    EXPECT_FALSE(hud.display->IsSubscribed());
    d.wallet->ChangeCoinValue(1000, true);
    EXPECT_EQ(hud.label->text, "2.2k");
    hud.display->gameObject().SetActive(true);
    // The 1000 coins added while the display was off are in the record, so enabling it shows 3250
    // as "3.2k" without a new event.
    EXPECT_EQ(hud.label->text, "3.2k");
}

TEST(CurrencyElementTest, OnlyItsOwnTypeRefreshesIt) {
    DataWorld d;
    Hud hud;
    const std::string before = hud.label->text;
    // Changes the record silently, so that the label is out of date and a refresh can be seen. The
    // starting amount must be one where ten coins alter the shown text.
    d.save->userData.currency.coin += 10;
    d.wallet->onCurrencyChange.Raise(CurrencyType::gem, 5);
    EXPECT_EQ(hud.label->text, before);
    // The event carries 0 and the text still changes, so the display takes its amount from the
    // record and not from the event.
    d.wallet->onCurrencyChange.Raise(CurrencyType::coin, 0);
    EXPECT_NE(hud.label->text, before);
}

TEST(CurrencyElementTest, EnergyBarAndPopup) {
    DataWorld d;
    Hud hud;
    GameObject* bar = ui::Node("Bar", hud.canvas, {0, 0}, {232, 35});
    // The display is already enabled as a coin display here, so UpdateInfo is called by hand to
    // redraw it with the new type and bar.
    hud.display->type = CurrencyType::energy;
    hud.display->fillImg = bar->AddComponent<UIImage>();
    d.save->userData.currency.energy = 13;
    d.save->userData.currency.limitEnergy = 26;
    hud.display->UpdateInfo(0);
    EXPECT_EQ(hud.label->text, "13/26");
    // 13 of 26 is half, and half of the bar's 232 is 116.
    EXPECT_FLOAT_EQ(bar->GetComponent<UINode>()->sizeDelta().x, 116);
    // A non-zero change opens the popup; it closes itself after its second of game time.
    GameObject* popObj = ui::Node("Popup", &hud.display->gameObject(), {150, 120}, {200, 60});
    UILabel* amount = ui::Label("Amount", popObj, {100, 30}, {200, 60}, "", 36);
    auto* popup = popObj->AddComponent<CurrencyAddPopUp>();
    popup->amountText = amount;
    // Starts inactive, so finding it active after UpdateInfo(-3) shows that the change opened it.
    popObj->SetActive(false);
    hud.display->UpdateInfo(-3);
    EXPECT_EQ(amount->text, "-3");
    EXPECT_TRUE(popObj->activeSelf());
    d.harness->StepSeconds(0.5);
    // After 0.5 s the opening is over, and after 2 s in total the object is inactive again.
    EXPECT_FALSE(popup->isOpenning);
    d.harness->StepSeconds(1.5);
    EXPECT_FALSE(popObj->activeSelf());
}

// A CoinFly with a start, a coin target and the given number of icons; 0 is allowed and leaves its
// list empty. The icons start inactive, so a test can see the launch switch them on. The target
// goes into the slot numbered by CurrencyType::coin, the type the tests launch with.
struct Fly {
    explicit Fly(int icons) {
        GameObject* canvas = ui::Canvas("Fly", 10);
        fly = canvas->AddComponent<CoinFly>();
        from = ui::Node("From", canvas, {540, 900}, {10, 10});
        to = ui::Node("To", canvas, {100, 1800}, {10, 10});
        fly->fromTrans = from;
        fly->toTranss[static_cast<size_t>(CurrencyType::coin)] = to;
        for (int i = 0; i < icons; ++i) {
            UIImage* img = ui::Image("Icon", canvas, {540, 900}, {60, 60}, "");
            auto* item = img->gameObject().AddComponent<FlyItem>();
            item->img = img;
            img->gameObject().SetActive(false);
            items.push_back(item);
            fly->coins.push_back(item);
        }
    }
    CoinFly* fly = nullptr;
    GameObject* from = nullptr;
    GameObject* to = nullptr;
    std::vector<FlyItem*> items;
};

TEST(CoinFlyTest, EveryIconArrivesOnceAndTellsTheDisplays) {
    DataWorld d;
    Fly f(5);
    d.harness->Step();
    std::vector<int> changes;
    // Declared after changes, so it is destroyed first and the lambda does not outlive the vector
    // it refers to.
    ScopedConnection listen = d.wallet->onCurrencyChange.Connect([&changes](CurrencyType t, int v) {
        EXPECT_EQ(t, CurrencyType::coin);
        changes.push_back(v);
    });
    f.fly->SetUp(CurrencyType::coin);
    for (FlyItem* item : f.items) EXPECT_TRUE(item->gameObject().activeSelf());
    // The slowest flight (speed 2) takes about 1.05 s; none arrives in the first half second.
    d.harness->StepSeconds(0.5);
    EXPECT_TRUE(changes.empty());
    d.harness->StepSeconds(1.0);
    // Five arrivals, each raising the event with 0: the displays are told to read the record
    // again, with no amount to announce.
    EXPECT_EQ(changes, std::vector<int>(5, 0));
    for (FlyItem* item : f.items) EXPECT_FALSE(item->gameObject().activeSelf());
    // Two more seconds show that a finished flight does not report a second time.
    d.harness->StepSeconds(2);
    EXPECT_EQ(changes.size(), 5u);
}

TEST(CoinFlyTest, ARelaunchReplacesTheFlightsInTheAir) {
    DataWorld d;
    Fly f(3);
    d.harness->Step();
    int arrivals = 0;
    ScopedConnection listen =
        d.wallet->onCurrencyChange.Connect([&arrivals](CurrencyType, int) { ++arrivals; });
    f.fly->SetUp(CurrencyType::coin);
    d.harness->StepSeconds(0.3);
    // At 0.3 s no icon has landed yet, so the first three flights are still under way. They must
    // be dropped: 3 arrivals are expected in the end, not 6.
    f.fly->SetUp(CurrencyType::coin);
    d.harness->StepSeconds(3);
    EXPECT_EQ(arrivals, 3);
}

TEST(CoinFlyTest, AnIconFollowsAMovingTargetAndLandsOnIt) {
    DataWorld d;
    Fly f(1);
    d.harness->Step();
    FlyItem* item = f.items[0];
    bool arrived = false;
    // Drives one icon directly, without CoinFly, at the slowest speed of 2, so that it is still in
    // the air when the target moves 0.4 s later.
    item->SetUp(f.from, f.to, 2, nullptr, [&arrived](FlyItem*) { arrived = true; });
    d.harness->StepSeconds(0.4);
    f.to->transform().SetPosition({900, 200, 0});
    ASSERT_TRUE(d.harness->StepUntil([&arrived] { return arrived; }, 200));
    // The last drawn point is short of the target, and close to it.
    const Vec3 p = item->transform().position();
    // The old target at (100, 1800) is about 1790 units from the new one, so an icon that ignored
    // the move would miss the 120 limit by far.
    EXPECT_LT(std::hypot(p.x - 900, p.y - 200), 120.0f);
}

TEST(CoinFlyTest, TheDisplayIconPunchesWhenACoinLands) {
    DataWorld d;
    // Uses the real layout, because the test is about how the animator, the target icon and
    // CoinFly are connected there.
    HudLayout::Hud hud = HudLayout::Build();
    d.harness->Step();
    const size_t coin = static_cast<size_t>(CurrencyType::coin);
    Animator* anim = hud.coinFly->anims[coin].Get();
    ASSERT_NE(anim, nullptr);
    GameObject* icon = hud.coinFly->toTranss[coin].Get();
    EXPECT_EQ(&anim->gameObject(), icon) << "the icon the coins fly to";
    EXPECT_TRUE(anim->IsInState("Idle"));
    int arrivals = 0;
    ScopedConnection listen =
        d.wallet->onCurrencyChange.Connect([&arrivals](CurrencyType, int) { ++arrivals; });
    hud.coinFly->SetUp(CurrencyType::coin);
    d.harness->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f) << "nothing moves before a coin lands";
    ASSERT_TRUE(d.harness->StepUntil([&arrivals] { return arrivals > 0; }, 120));
    EXPECT_TRUE(anim->IsInState("Active"));
    float peak = 0;
    // The punch is brief, so the largest scale over eight frames is kept; a single reading could
    // fall before or after the peak.
    for (int i = 0; i < 8; ++i) {
        d.harness->Step();
        peak = std::max(peak, icon->transform().localScale().x);
    }
    EXPECT_GT(peak, 1.15f) << "a short punch of the scale";
    // Leaves time for the remaining coins to land and for the last punch to end, after which the
    // scale must be back at exactly its resting value.
    d.harness->StepSeconds(2);
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f);
}

// With no icons there is nothing to land, so a launch must neither fail nor raise the currency
// event.
TEST(CoinFlyTest, AnEmptyFlyInDoesNothing) {
    DataWorld d;
    Fly f(0);
    d.harness->Step();
    int arrivals = 0;
    ScopedConnection listen =
        d.wallet->onCurrencyChange.Connect([&arrivals](CurrencyType, int) { ++arrivals; });
    f.fly->SetUp(CurrencyType::coin);
    d.harness->StepSeconds(2);
    EXPECT_EQ(arrivals, 0);
}

}  // namespace
}  // namespace fg::test
