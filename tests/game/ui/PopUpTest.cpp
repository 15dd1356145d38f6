// One pop-up at a time: the coin display stands above every backdrop, and a tap on it opens the
// shop only when no other pop-up is open; a new best level reached while a pop-up is open opens
// no reveal over it; the rate prompt never opens over another pop-up.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/UIButton.hpp"
#include "framework/analytics/FirebaseRemoteConfig.hpp"
#include "game/data/PrefInfo.hpp"
#include "tests/game/ui/HomeRules.hpp"
#include "tests/game/ui/ScreenWorld.hpp"

namespace fg::test {
namespace {

/// The coin display's own button: the whole coin panel.
const GameObject* CoinDisplay(GameWorld& w) {
    GameObject* panel = w.Game()->coinPanelObj.Get();
    UIButton* tap = panel ? panel->GetComponentInChildren<UIButton>() : nullptr;
    return tap ? &tap->gameObject() : nullptr;
}

std::string OpenNames() {
    std::string out;
    for (const Panel* p : OpenPopUps()) out += (out.empty() ? "" : ", ") + p->gameObject().name();
    return out;
}

TEST(PopUpTest, ATapOnTheCoinDisplayDoesNothingWhileAnotherPopUpIsOpen) {
    struct Case {
        const char* what;
        std::function<Panel*()> open;
    };
    const Case cases[] = {
        {"daily rewards", [] { DailyRewardPanel::instance->SetUp(); return DailyRewardPanel::instance.Get(); }},
        {"gacha", [] { GachaPanel::instance->SetUp(); return GachaPanel::instance.Get(); }},
        {"skills", [] { SkillPanel::instance->SetUp(); return SkillPanel::instance.Get(); }},
        {"library", [] { LibraryPanel::instance->SetUp(); return LibraryPanel::instance.Get(); }},
        {"new unit", [] { NewUnitPanel::instance->SetUp(5); return NewUnitPanel::instance.Get(); }},
        {"settings", [] { SettingPanel::Instance->SetUp(); return SettingPanel::Instance.Get(); }},
        {"the result screen", [] { ResultPanel::instance->SetUp(true); return ResultPanel::instance.Get(); }},
    };
    ScreenWorld s;
    GameWorld& w = *s.world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Panel* open = c.open();
        s.Step(2);
        ASSERT_TRUE(Shown(open));
        w.Click(CoinDisplay(w));
        // The home screen's own buttons are under the backdrop; pressed anyway, still nothing.
        w.Home()->Shop();
        w.Home()->ShowUnitPanel();
        s.Step(2);
        EXPECT_FALSE(Shown(ShopPanel::instance.Get()));
        EXPECT_EQ(OpenPopUps().size(), 1u) << OpenNames();
        open->Close();
        ASSERT_TRUE(s.Until([open] { return !Shown(open); })) << "its close animation ends";
    }
    // With nothing else open the tap opens the shop.
    w.Click(CoinDisplay(w));
    s.Step(2);
    EXPECT_TRUE(Shown(ShopPanel::instance.Get()));
}

TEST(PopUpTest, ANewBestLevelReachedDuringAPopUpOpensNoRevealOverIt) {
    ScreenWorld s;
    SettingPanel::Instance->SetUp();
    s.world->Board()->newUnitReached.Raise(7);
    s.Step(2);
    EXPECT_FALSE(Shown(NewUnitPanel::instance.Get()));
    EXPECT_EQ(OpenPopUps().size(), 1u) << OpenNames();
    SettingPanel::Instance->Close();
    ASSERT_TRUE(s.Until([] { return !Shown(SettingPanel::Instance.Get()); }));
    // Nothing else open: the reveal opens.
    s.world->Board()->newUnitReached.Raise(7);
    s.Step(2);
    EXPECT_TRUE(Shown(NewUnitPanel::instance.Get()));
}

TEST(PopUpTest, TheRatePromptNeverOpensOverAnotherPopUpAndTheWayHomeStillLeads) {
    ScreenWorld s;
    FirebaseRemoteConfig::showRateLevels = {3};
    s.world->Game()->currentLevel = 4;  // level 3 was just won
    ResultPanel::instance->SetUp(true);
    SettingPanel::Instance->SetUp();
    ResultPanel::instance->ToHome();
    s.Step(20);  // the result's close animation
    EXPECT_FALSE(Shown(RatePanel::instance.Get()));
    EXPECT_FALSE(Shown(ResultPanel::instance.Get()));
    EXPECT_FALSE(PrefInfo::IsRated());
    EXPECT_TRUE(s.world->ReachHome());
}

}  // namespace
}  // namespace fg::test
