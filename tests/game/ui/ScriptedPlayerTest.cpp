// A player's first launch through the real screens and the real pointer path: both tutorials,
// then levels 1 to 3 won by buying and merging (closing each new unit screen, and rating the game
// after level 3), the first daily reward, every other screen once (a shop ad, a skill unlocked, a
// gacha spin paid by an ad), and a restart that finds everything as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/io/Prefs.hpp"
#include "engine/io/SaveFile.hpp"
#include "game/core/TutBuyMonster.hpp"
#include "game/core/TutZelmoraSO.hpp"
#include "game/data/MergableData.hpp"
#include "game/data/PrefInfo.hpp"
#include "game/ui/DailyRewardItemUI.hpp"
#include "game/ui/DailyRewardPanel.hpp"
#include "game/ui/GachaPanel.hpp"
#include "game/ui/LibraryPanel.hpp"
#include "game/ui/NewUnitPanel.hpp"
#include "game/ui/RatePanel.hpp"
#include "game/ui/SettingPanel.hpp"
#include "game/ui/ShopPanel.hpp"
#include "game/ui/SkillItemUI.hpp"
#include "game/ui/SkillPanel.hpp"
#include "tests/game/ui/GameWorld.hpp"

namespace fg::test {

namespace {

std::vector<MergableData> SortedBoard(std::vector<MergableData> v) {
    std::sort(v.begin(), v.end(), [](const MergableData& a, const MergableData& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    return v;
}

class Player {
public:
    explicit Player(GameWorld& w) : w(w) {}

    std::vector<MergableData> Units() const {
        std::vector<MergableData> out;
        for (const auto& ref : w.Board()->listMergeAbles)
            if (Mergable* m = ref.Get()) out.push_back(m->GetData());
        return SortedBoard(out);
    }
    static std::vector<MergableData> SavedBoard() {
        return SortedBoard(SaveFile::Load<std::vector<MergableData>>("MergeData", {}));
    }
    /// Waits until no placement or merge is on its way.
    void Settle() { w.harness->Step(40); }

    /// The first button named `name` under `root`.
    static UIButton* ButtonNamed(GameObject& root, const std::string& name) {
        for (UIButton* b : root.GetComponentsInChildren<UIButton>())
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }
    /// A merge that reached a new best level shows the new unit screen over the home screen.
    void DismissNewUnit() {
        NewUnitPanel* reveal = NewUnitPanel::instance.Get();
        if (!reveal || !reveal->gameObject().activeSelf()) return;
        ++newUnitsSeen;
        w.Click(ButtonNamed(reveal->gameObject(), "Ok"));
        EXPECT_TRUE(Closes(*reveal));
    }
    /// Opens a screen through its home button; false when it did not open.
    bool Open(const char* button, Panel& screen) {
        w.Click(ButtonNamed(w.Home()->gameObject(), button));
        return screen.gameObject().activeSelf();
    }
    void CloseScreen(Panel& screen) {
        w.Click(ButtonNamed(screen.gameObject(), "Close"));
        EXPECT_TRUE(Closes(screen)) << screen.gameObject().name();
    }
    /// Waits out a screen's close animation, as a player does: until then it covers the home
    /// screen. False when it does not close within a second.
    bool Closes(Panel& screen) {
        return w.harness->StepUntil([&screen] { return !screen.gameObject().activeSelf(); }, 60);
    }
    int UnitsOwned() const {
        int n = static_cast<int>(w.Save()->listMergables.size());
        for (const auto& r : w.Save()->storeRewards) n += r->amount;
        return n;
    }

    /// Drags one unit onto an equal one until no two are equal; returns the merges made.
    int MergeAll() {
        int merges = 0;
        for (int guard = 0; guard < 20; ++guard) {
            std::vector<MergableData> units = Units();
            bool merged = false;
            for (size_t i = 0; i < units.size() && !merged; ++i)
                for (size_t j = i + 1; j < units.size() && !merged; ++j) {
                    const MergableData& a = units[i];
                    const MergableData& b = units[j];
                    if (a.value == b.value && a.type == b.type && a.value < 9) {
                        w.DragUnit(a.row, a.col, b.row, b.col);
                        Settle();
                        DismissNewUnit();
                        merged = true;
                        ++merges;
                    }
                }
            if (!merged) break;
        }
        return merges;
    }
    /// Buys units of `kind` with coins while the coins exceed the price and a tile is free.
    int BuyWithCoins(TypeAttack kind, int most) {
        int bought = 0;
        HomePanel* home = w.Home();
        for (; bought < most; ++bought) {
            GameObject* coinLook =
                (kind == TypeAttack::range ? home->coinRangePrice : home->coinMeleePrice).Get();
            UIButton* button = (kind == TypeAttack::range ? home->buyRangeBtn : home->buyMeleeBtn).Get();
            if (!coinLook || !coinLook->activeInHierarchy() || !button->IsInteractable()) break;
            w.Click(button);
            Settle();
        }
        return bought;
    }
    /// Presses Play and waits for the result screen; returns whether it showed a win.
    bool PlayLevel() {
        w.Click(w.Home()->startBtn.Get());
        EXPECT_TRUE(w.harness->StepUntil([this] { return w.Game()->isPlaying; }, 200))
            << "the battle never began";
        bool shown = w.harness->StepUntil(
            [] { return ResultPanel::instance && ResultPanel::instance->gameObject().activeInHierarchy(); },
            60 * 240);
        EXPECT_TRUE(shown) << "no result screen after four minutes of battle";
        return shown && ResultPanel::instance->isWin;
    }
    void GoHome() {
        UIButton* home = nullptr;
        for (UIButton* b : ResultPanel::instance->gameObject().GetComponentsInChildren<UIButton>())
            if (b->gameObject().name() == "Home") home = b;
        w.Click(home);
        // After a listed level the rate prompt comes first, once the result has closed: five stars.
        EXPECT_TRUE(Closes(*ResultPanel::instance));
        w.harness->Step();
        RatePanel* rate = RatePanel::instance.Get();
        if (rate && rate->gameObject().activeSelf()) {
            ++ratePrompts;
            std::vector<UIButton*> stars;
            for (UIButton* b : rate->gameObject().GetComponentsInChildren<UIButton>())
                if (b->gameObject().name() == "Star") stars.push_back(b);
            ASSERT_EQ(stars.size(), 5u);
            w.Click(stars[4]);
            w.Click(ButtonNamed(rate->gameObject(), "Rate"));
        }
        ASSERT_TRUE(w.ReachHome());
    }

    GameWorld& w;
    int newUnitsSeen = 0;
    int ratePrompts = 0;
};

}  // namespace

TEST(ScriptedPlayer, FirstLaunchThroughBothTutorialsAndThreeLevels) {
    GameWorld w;
    Player p(w);
    ASSERT_TRUE(w.ReachHome());
    HomePanel* home = w.Home();
    GameController* gc = w.Game();

    // The buy tutorial: only the robot's buy button, with its hint; no Play.
    ASSERT_TRUE(gc->actionOnTut);
    EXPECT_FALSE(home->buyMeleeBtn->gameObject().activeSelf());
    EXPECT_TRUE(home->tutBuyRange->activeSelf());
    EXPECT_FALSE(home->startBtn->activeSelf());
    EXPECT_EQ(Prefs::GetInt(TutBuyMonster::kPrefKey, 0), 1);
    ASSERT_EQ(p.Units().size(), 2u);
    const int startCoins = w.Coins();
    // The overlay keeps the pointer off the board: a drag now moves nothing.
    w.DragUnit(0, 2, 1, 1);
    p.Settle();
    EXPECT_EQ(p.Units(), p.SavedBoard());
    EXPECT_EQ(p.Units()[0].col, 2);

    w.Click(home->buyRangeBtn.Get());
    p.Settle();
    EXPECT_EQ(w.Coins(), startCoins - 100);
    EXPECT_EQ(w.Save()->userData.rangePriceIndex, 1);
    ASSERT_EQ(p.Units().size(), 3u);
    EXPECT_EQ(p.Units(), p.SavedBoard());
    EXPECT_TRUE(home->tutDrag->activeSelf());
    EXPECT_TRUE(home->startBtn->activeSelf());
    EXPECT_FALSE(home->startBtn->GetComponent<UIButton>()->interactable);

    // Two equal robots now: the drag merges them and makes Play live.
    EXPECT_EQ(p.MergeAll(), 1);
    EXPECT_TRUE(home->startBtn->GetComponent<UIButton>()->interactable);
    EXPECT_FALSE(home->tutDrag->activeSelf());

    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        if (level == 3) {
            // No tutorial any more: buy what the coins pay for, then merge.
            EXPECT_FALSE(gc->actionOnTut);
            p.BuyWithCoins(TypeAttack::normal, 3);
            p.BuyWithCoins(TypeAttack::range, 3);
            p.MergeAll();
        }
        ASSERT_TRUE(home->startBtn->GetComponent<UIButton>()->IsInteractable());
        const int coinsBefore = w.Coins();
        ASSERT_TRUE(p.PlayLevel()) << "level " << level << " was lost";
        if (level == 1) {
            EXPECT_FALSE(gc->actionOnTut) << "Play ends the buy tutorial";
        }
        // The win paid its reward and moved the level on, both already in the save.
        const int reward = gc->CoinRewardFor(level);
        EXPECT_EQ(gc->coinEarn, reward);
        EXPECT_EQ(w.Coins(), coinsBefore + reward);
        EXPECT_EQ(gc->currentLevel, level + 1);
        EXPECT_EQ(Prefs::GetInt("CurrentLevel", 0), level + 1);
        EXPECT_EQ(SaveFile::Load("UserData", nlohmann::json::object())["currency"]["coin"].get<int>(),
                  w.Coins());
        EXPECT_EQ(w.analytics->Count("level_start"), level);
        EXPECT_EQ(w.analytics->Count("level_finish"), level);
        p.GoHome();

        if (level == 1) {
            // The merge tutorial: the board is arranged, only the tutorial's melee button shows.
            ASSERT_TRUE(gc->actionOnTut);
            EXPECT_EQ(Prefs::GetInt(TutZelmoraSO::kPrefKey, 0), 1);
            EXPECT_TRUE(home->buyMeleeTutBtn->activeSelf());
            EXPECT_FALSE(home->buyMeleeBtn->gameObject().activeSelf());
            EXPECT_FALSE(home->buyRangeBtn->gameObject().activeSelf());
            w.Click(home->buyMeleeTutBtn.Get());
            p.Settle();
            EXPECT_NE(w.Board()->GetMergable(0, 2), nullptr) << "the tutorial unit stands on (0, 2)";
            EXPECT_GE(p.MergeAll(), 1);
            EXPECT_TRUE(home->startBtn->GetComponent<UIButton>()->interactable);
        }
        if (level == 2) {
            EXPECT_FALSE(gc->actionOnTut) << "Play ends the merge tutorial";
            EXPECT_TRUE(home->buyMeleeBtn->gameObject().activeSelf());
            EXPECT_TRUE(home->buyRangeBtn->gameObject().activeSelf());
        }
        EXPECT_EQ(p.Units(), p.SavedBoard()) << "the rebuilt board is the saved one";
    }

    EXPECT_GE(p.newUnitsSeen, 1) << "the first robot merge reaches a new best level";
    EXPECT_EQ(p.ratePrompts, 1) << "level 3 asks for a rating";
    EXPECT_TRUE(PrefInfo::IsRated());

    // The other screens, each once through its home button.
    SaveManager* save = w.Save();
    ASSERT_TRUE(p.Open("DailyReward", *DailyRewardPanel::instance));
    const int coinsBeforeDaily = w.Coins();
    w.Click(&DailyRewardPanel::instance->dailyItems[0]->gameObject());
    EXPECT_EQ(save->userData.dailyState[0], 1);
    EXPECT_EQ(w.Coins(),
              coinsBeforeDaily + DailyRewardPanel::instance->dailyItems[0]->reward.rewards[0].amount);
    w.Click(p.ButtonNamed(DailyRewardPanel::instance->gameObject(), "MissionsTab"));
    EXPECT_TRUE(DailyRewardPanel::instance->missionsObj->activeSelf());
    p.CloseScreen(*DailyRewardPanel::instance);

    ASSERT_TRUE(p.Open("Shop", *ShopPanel::instance));
    const int coinsBeforeShop = w.Coins();
    ASSERT_TRUE(w.harness->StepUntil([] { return AdsUtility::IsRewardedAdsReady(); }, 2000));
    w.Click(p.ButtonNamed(ShopPanel::instance->gameObject(), "BuyWithAds"));
    ASSERT_TRUE(w.harness->StepUntil([&] { return w.Coins() > coinsBeforeShop; }, 600));
    EXPECT_EQ(w.Coins(), coinsBeforeShop + w.Game()->configSO->coinShopRewards.at(0));
    p.CloseScreen(*ShopPanel::instance);

    ASSERT_TRUE(p.Open("Skill", *SkillPanel::instance));
    ASSERT_GE(w.Coins(), 500) << "call down unlocks for 500 coins";
    const int coinsBeforeSkill = w.Coins();
    w.Click(p.ButtonNamed(SkillPanel::instance->items[0]->gameObject(), "Upgrade"));
    EXPECT_EQ(save->userData.GetSkillSaveData("CALL DOWN")->level, 1);
    EXPECT_EQ(w.Coins(), coinsBeforeSkill - 500);
    p.CloseScreen(*SkillPanel::instance);

    ASSERT_TRUE(p.Open("Gacha", *GachaPanel::instance));
    ASSERT_TRUE(w.Board()->IsAnySlot());
    const int unitsBeforeGacha = p.UnitsOwned();
    ASSERT_TRUE(w.harness->StepUntil([] { return AdsUtility::IsRewardedAdsReady(); }, 2000));
    w.Click(p.ButtonNamed(GachaPanel::instance->gameObject(), "Claim"));
    ASSERT_TRUE(w.harness->StepUntil([] { return !GachaPanel::instance->gameObject().activeSelf(); }, 600));
    p.Settle();
    EXPECT_EQ(p.UnitsOwned(), unitsBeforeGacha + 1);

    ASSERT_TRUE(p.Open("Library", *LibraryPanel::instance));
    w.Click(p.ButtonNamed(LibraryPanel::instance->gameObject(), "CyberTab"));
    EXPECT_FALSE(LibraryPanel::instance->cyberBtn->interactable);
    p.CloseScreen(*LibraryPanel::instance);

    ASSERT_TRUE(p.Open("Setting", *SettingPanel::Instance));
    w.Click(p.ButtonNamed(SettingPanel::Instance->gameObject(), "Vibration"));
    EXPECT_EQ(Prefs::GetInt("Vibration", 1), 0);
    p.CloseScreen(*SettingPanel::Instance);
    EXPECT_TRUE(w.Home()->gameObject().activeInHierarchy());

    // A new launch on the same data folder: everything as it was, and no tutorial.
    const std::vector<MergableData> board = p.Units();
    const int coins = w.Coins();
    const int rangeIndex = w.Save()->userData.rangePriceIndex;
    const int meleeIndex = w.Save()->userData.meleePriceIndex;
    w.Relaunch();
    ASSERT_TRUE(w.ReachHome());
    EXPECT_EQ(w.Game()->currentLevel, 4);
    EXPECT_EQ(w.Coins(), coins);
    EXPECT_EQ(w.Save()->userData.rangePriceIndex, rangeIndex);
    EXPECT_EQ(w.Save()->userData.meleePriceIndex, meleeIndex);
    EXPECT_EQ(p.Units(), board);
    EXPECT_FALSE(w.Home()->isFirstPlay);
    EXPECT_FALSE(w.Game()->actionOnTut);
    EXPECT_TRUE(w.Home()->buyMeleeBtn->gameObject().activeSelf());
    EXPECT_TRUE(w.Home()->startBtn->activeSelf());
    EXPECT_EQ(w.Save()->userData.dailyState[0], 1);
    EXPECT_EQ(w.Save()->userData.GetSkillSaveData("CALL DOWN")->level, 1);
    EXPECT_EQ(p.UnitsOwned(), unitsBeforeGacha + 1);
    EXPECT_EQ(Prefs::GetInt("Vibration", 1), 0);
    EXPECT_TRUE(PrefInfo::IsRated());
}

}  // namespace fg::test
