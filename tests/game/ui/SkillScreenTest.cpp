// The skill screen's rows: what a row shows for each kind of value and cost, and what a press
// pays and raises.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "framework/core/GameUtility.hpp"
#include "game/ui/SkillItemUI.hpp"
#include "game/ui/SkillPanel.hpp"
#include "tests/game/ui/ScreenWorld.hpp"

namespace fg::test {
namespace {

// One state of a row and the look it must give. The level counts from 0 and indexes both lists: at
// level 1 the hp buff shows values[1], 0.25, as "25%" and asks costs[1], 2 coins, while the label
// reads "LEVEL 2".
struct RowCase {
    const char* what;
    SkillMech mech;
    std::vector<float> values;
    std::vector<SkillData::SkillUpgradeCost> costs;
    int level;
    // Ads already watched towards the cost of the current level; 1 against a cost of 3 reads
    // "1/3".
    int totalAds;
    const char* valueText;
    const char* valueIcon;
    const char* buttonText;
    bool coinLook;
    bool adLook;
    const char* priceText;  // the coin price or the ad progress, by look
    // Compared only when adLook is set; the other rows carry -1 as a filler.
    float fill;
};

// The index is checked by at(), which throws when there are fewer rows, so a missing row fails the
// test at once.
SkillItemUI* Row(int i) {
    return SkillPanel::instance->items.at(static_cast<size_t>(i)).Get();
}

TEST(SkillScreenTest, RowTable) {
    using C = SkillUpgradeCostType;
    // The length of the value list decides the top level, not the cost list: level 2 of three
    // values is "MAX" although a third cost exists. A level past the end shows the last value, so
    // level 7 of two values gives "80", while its label still reads "LEVEL 8". An ad cost of 0
    // must give a full bar, not the result of dividing 0 by 0.
    const RowCase cases[] = {
        {"attack, locked, coins",
         SkillMech::attack,
         {50, 80},
         {{500, C::coin}},
         0,
         0,
         "50",
         "icon_attack",
         "UNLOCK",
         true,
         false,
         "500",
         -1},
        {"hp buff",
         SkillMech::buffHP,
         {0.1f, 0.25f, 0.5f},
         {{1, C::coin}, {2, C::coin}},
         1,
         0,
         "25%",
         "icon_hp",
         "UPGRADE",
         true,
         false,
         "2",
         -1},
        {"damage buff",
         SkillMech::buffDmg,
         {0.15f, 0.3f},
         {{1, C::coin}},
         0,
         0,
         "15%",
         "icon_attack",
         "UNLOCK",
         true,
         false,
         "1",
         -1},
        {"freeze, one of three ads",
         SkillMech::effective,
         {1.0f, 2.5f, 3.0f},
         {{1, C::coin}, {3, C::ads}},
         1,
         1,
         "2.5s",
         "icon_freeze",
         "UPGRADE",
         false,
         true,
         "1/3",
         1.0f / 3},
        {"two of three ads",
         SkillMech::effective,
         {1.0f, 2.5f, 3.0f},
         {{1, C::coin}, {3, C::ads}},
         1,
         2,
         "2.5s",
         "icon_freeze",
         "UPGRADE",
         false,
         true,
         "2/3",
         2.0f / 3},
        {"an ad count of 0 shows a full bar",
         SkillMech::attack,
         {5, 6},
         {{0, C::ads}},
         0,
         0,
         "5",
         "icon_attack",
         "UNLOCK",
         false,
         true,
         "0/0",
         1.0f},
        {"the top level",
         SkillMech::attack,
         {50, 80, 120},
         {{1, C::coin}, {1, C::coin}, {1, C::coin}},
         2,
         0,
         "120",
         "icon_attack",
         "MAX",
         false,
         false,
         "",
         -1},
        {"a level saved past a shortened list",
         SkillMech::attack,
         {50, 80},
         {{1, C::coin}},
         7,
         0,
         "80",
         "icon_attack",
         "MAX",
         false,
         false,
         "",
         -1},
    };
    ScreenWorld s;
    SkillPanel::instance->SetUp();
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both references point into the live design data and save, so the row sees each case
        // without the screen being rebuilt. Row 0 is the one that shows this skill.
        SkillData& design = *s.Config().GetSkillData("CALL DOWN");
        design.mech = c.mech;
        design.value = c.values;
        design.cost = c.costs;
        SkillSaveData& saved = *s.User().GetSkillSaveData("CALL DOWN");
        saved.level = c.level;
        saved.totalAds = c.totalAds;
        SkillItemUI* row = Row(0);
        // The same row is set up again for each case and starts from the look the last one left.
        // SetUp must therefore also hide what no longer applies, such as the ad price when the
        // next case is at the top level.
        row->SetUp();
        EXPECT_EQ(ScreenWorld::TextOf(row->valueText), c.valueText);
        EXPECT_EQ(ScreenWorld::SpriteOf(row->valueIcon), c.valueIcon);
        EXPECT_EQ(ScreenWorld::TextOf(row->buttonText), c.buttonText);
        EXPECT_EQ(ScreenWorld::TextOf(row->skillLevelText), "LEVEL " + std::to_string(c.level + 1));
        EXPECT_EQ(row->priceObj->activeSelf(), c.coinLook);
        EXPECT_EQ(row->adsPriceObj->activeSelf(), c.adLook);
        if (c.coinLook) {
            EXPECT_EQ(ScreenWorld::TextOf(row->priceText), c.priceText);
        }
        if (c.adLook) {
            EXPECT_EQ(ScreenWorld::TextOf(row->priceAdsText), c.priceText);
            // The bar holds a fraction such as 1/3, which a float can only approximate, so the
            // comparison allows for rounding.
            EXPECT_FLOAT_EQ(row->fillAdsImg->fillAmount, c.fill);
        }
    }
}

TEST(SkillScreenTest, AnUnlockDebitsItsCostAndTheDebitAndTheLevelAreSavedTogether) {
    ScreenWorld s;
    SkillPanel::instance->SetUp();
    s.world->Save()->userData.currency.coin = 507;  // the design's unlock price of call down, and 7
    s.world->Click(&Row(0)->buttonImg->gameObject());
    // 507 less the price of 500 leaves 7, too little for the next level, which sets up the refused
    // press below.
    EXPECT_EQ(s.User().currency.coin, 7);
    EXPECT_EQ(s.User().GetSkillSaveData("CALL DOWN")->level, 1);
    EXPECT_EQ(ScreenWorld::TextOf(Row(0)->buttonText), "UPGRADE");
    // Short of coins: nothing happens.
    s.world->Click(&Row(0)->buttonImg->gameObject());
    EXPECT_EQ(s.User().GetSkillSaveData("CALL DOWN")->level, 1);
    EXPECT_EQ(s.User().currency.coin, 7);
    s.Relaunch();
    // The user data is fetched again after the relaunch. Coins and level are both checked because
    // keeping only one would lose the player's payment or give the level away.
    EXPECT_EQ(s.User().currency.coin, 7);
    EXPECT_EQ(s.User().GetSkillSaveData("CALL DOWN")->level, 1);
}

// Skills are found by comparing strings, and a name that differs in one place gives a null lookup.
// Renaming a skill means changing the constant, the design data and the saved record together.
TEST(SkillScreenTest, TheNamesTheGameLooksSkillsUpByAreThoseOfTheDesignDataAndTheSave) {
    ScreenWorld s;
    for (const std::string& name :
         {std::string(GameUtility::skillCallDownName), std::string(GameUtility::skillFreezingFieldName)}) {
        SCOPED_TRACE(name);
        EXPECT_NE(s.Config().GetSkillData(name), nullptr);
        EXPECT_NE(s.User().GetSkillSaveData(name), nullptr);
    }
}

TEST(SkillScreenTest, EachTabShowsItsOwnPage) {
    ScreenWorld s;
    SkillPanel* panel = SkillPanel::instance.Get();
    panel->SetUp();
    // Each check looks at both pages, since showing one is not enough: the other must be hidden as
    // well.
    EXPECT_TRUE(panel->activeTab->activeSelf());
    EXPECT_FALSE(panel->passiveTab->activeSelf());
    s.world->Click(&panel->passiveBtn->gameObject());
    EXPECT_FALSE(panel->activeTab->activeSelf());
    EXPECT_TRUE(panel->passiveTab->activeSelf());
    s.world->Click(&panel->activeBtn->gameObject());
    EXPECT_TRUE(panel->activeTab->activeSelf());
    EXPECT_FALSE(panel->passiveTab->activeSelf());
}

TEST(SkillScreenTest, ThreeWatchedAdsRaiseTheLevelAndResetTheCount) {
    ScreenWorld s;
    SkillData& design = *s.Config().GetSkillData("FREEZING FIELD");
    // Replaces the first cost with three ads, so the count of 3 used below does not depend on the
    // design data.
    design.cost.at(0) = {3, SkillUpgradeCostType::ads};
    SkillPanel::instance->SetUp();
    SkillItemUI* row = Row(1);
    SkillSaveData* saved = s.User().GetSkillSaveData("FREEZING FIELD");
    for (int watched = 1; watched <= 3; ++watched) {
        ASSERT_TRUE(s.AdReady());
        s.world->Click(&row->buttonImg->gameObject());
        const int before = saved->level;
        ASSERT_TRUE(s.Until([&] {
            // The count must run 1, 2 and then 0, which is what watched % 3 gives. On the third ad
            // the level must have risen too, so the wait does not end between the reset and the
            // raise.
            return saved->totalAds == watched % 3 && (watched < 3 || saved->level > before);
        })) << "ad "
            << watched;
    }
    // Exactly one level for three ads; the saved pointer is last used before the relaunch, after
    // which the record is looked up again.
    EXPECT_EQ(saved->level, 1);
    EXPECT_EQ(saved->totalAds, 0);
    // The next level's cost is in coins in the design data.
    EXPECT_TRUE(row->priceObj->activeSelf());
    s.Relaunch();
    EXPECT_EQ(s.User().GetSkillSaveData("FREEZING FIELD")->level, 1);
}

TEST(SkillScreenTest, TheTopLevelIgnoresPresses) {
    ScreenWorld s;
    SkillData& design = *s.Config().GetSkillData("CALL DOWN");
    SkillSaveData* saved = s.User().GetSkillSaveData("CALL DOWN");
    saved->level = static_cast<int>(design.value.size()) - 1;
    // Far more coins than needed, so a lack of money cannot be the reason why the press does
    // nothing.
    s.User().currency.coin = 1000000;
    SkillPanel::instance->SetUp();
    s.world->Click(&Row(0)->buttonImg->gameObject());
    EXPECT_EQ(saved->level, static_cast<int>(design.value.size()) - 1);
    EXPECT_EQ(s.User().currency.coin, 1000000);
    EXPECT_EQ(ScreenWorld::TextOf(Row(0)->buttonText), "MAX");
}

TEST(SkillScreenTest, ARowWithoutASavedRecordStaysAsLaidOut) {
    ScreenWorld s;
    // With no records the row has no level to show. SetUp must leave the laid-out text alone, and
    // a press must end in a warning and not in a crash.
    s.User().skillSaveDatas.clear();
    SkillPanel::instance->SetUp();
    EXPECT_EQ(ScreenWorld::TextOf(Row(0)->buttonText), "UNLOCK");
    s.world->Click(&Row(0)->buttonImg->gameObject());
    // At least one, because the count does not separate a warning from SetUp from one raised by
    // the press.
    EXPECT_GE(s.Log().Count(LogLevel::Warning, "no saved record of \"CALL DOWN\""), 1);
}

}  // namespace
}  // namespace fg::test
