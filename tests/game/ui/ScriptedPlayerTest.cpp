// A player's first launch through the real screens and the real pointer path: both tutorials,
// then levels 1 to 3 won by buying and merging, and a restart that finds everything as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/io/Prefs.hpp"
#include "engine/io/SaveFile.hpp"
#include "game/core/TutBuyMonster.hpp"
#include "game/core/TutZelmoraSO.hpp"
#include "game/data/MergableData.hpp"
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
        ASSERT_TRUE(w.ReachHome());
    }

    GameWorld& w;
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
}

}  // namespace fg::test
