// The match controller in the real home scene: what a win or a loss pays and stores, the set-up's
// gates, and the waits that come back after the player moved on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

#include "engine/io/Prefs.hpp"
#include "engine/io/SaveFile.hpp"
#include "engine/io/Storage.hpp"
#include "game/battle/EnemyController.hpp"
#include "game/battle/PlayerController.hpp"
#include "game/core/TutBuyMonster.hpp"
#include "game/core/TutZelmoraSO.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/data/LevelDataSO.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "tests/game/ui/GameWorld.hpp"

namespace fg::test {
namespace {

bool ResultShown() {
    return ResultPanel::instance && ResultPanel::instance->gameObject().activeInHierarchy();
}

TEST(GameControllerTest, OutcomeTable) {
    struct Case {
        const char* what;
        int level;
        bool win;
        int rewardRow;  // the coinRewards row paid from (1-based)
        int nextLevel;
    };
    const std::vector<Case> cases = {
        {"a win at level 1", 1, true, 1, 2},
        {"a win at level 4", 4, true, 4, 5},
        {"a loss at level 3 pays half, rounded down", 3, false, 3, 3},
        {"a win past the last designed level pays the last row", 1000, true, -1, 1001},
        {"a loss past the last level", 1000, false, -1, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld w;
        GameWorld::SkipTutorials();
        ASSERT_TRUE(w.ReachHome());
        GameController* gc = w.Game();
        const std::vector<int>& rewards = gc->configSO->coinRewards;
        ASSERT_FALSE(rewards.empty());
        // An odd reward shows the rounding.
        const_cast<std::vector<int>&>(rewards)[2] = 15;
        gc->currentLevel = c.level;
        Prefs::SetInt("CurrentLevel", c.level);
        const int row = c.rewardRow < 0 ? static_cast<int>(rewards.size()) : c.rewardRow;
        const int full = rewards[static_cast<size_t>(row - 1)];
        const int paid = c.win ? full : full / 2;
        const int coins = w.Coins();
        int events = 0;
        ScopedConnection listen =
            CurrencyManager::Instance->onCurrencyChange.Connect([&events](CurrencyType, int) { ++events; });

        c.win ? gc->Win() : gc->Lose();
        // Paid and stored at once, without the coin change event.
        EXPECT_EQ(gc->coinEarn, paid);
        EXPECT_EQ(w.Coins(), coins + paid);
        EXPECT_EQ(SaveFile::Load("UserData", nlohmann::json::object())["currency"]["coin"].get<int>(),
                  coins + paid);
        // A loss keeps the stored level; a win stores the next one.
        EXPECT_EQ(Prefs::GetInt("CurrentLevel", 0), c.nextLevel);
        EXPECT_EQ(gc->currentLevel, c.nextLevel);
        EXPECT_EQ(events, 0);
        EXPECT_FALSE(gc->isPlaying);
        // The result screen comes after one second of game time, not before.
        w.harness->StepSeconds(0.9);
        EXPECT_FALSE(ResultShown());
        w.harness->StepSeconds(0.2);
        ASSERT_TRUE(ResultShown());
        EXPECT_EQ(ResultPanel::instance->isWin, c.win);
        // A second report of the same match changes nothing.
        c.win ? gc->Lose() : gc->Win();
        EXPECT_EQ(w.Coins(), coins + paid);
        EXPECT_EQ(w.analytics->Count("level_finish"), 1);
        if (c.rewardRow < 0) {
            EXPECT_EQ(w.harness->log.Count("has no coin reward of its own"), 1);
        }
    }
}

// A stored level outside what the game plays is held at the nearest end: below 1 the reward and
// layout lists would be read before their start, near the int limit the level strip's sums and the
// next win overflow (2^31 read as the lowest int, 2^32 + 1 as 1).
TEST(GameControllerTest, AStoredLevelOutsideThePlayedRangeIsHeldAtItsEnd) {
    struct Case {
        long long stored;
        int played;
        const char* log;
    };
    for (const Case& c : {Case{0, 1, "the stored level 0 is below 1"},
                          Case{2147483647, 1000000, "the stored level 2147483647 is above 1000000"},
                          Case{2147483648LL, 1000000, "is above 1000000"},
                          Case{4294967297LL, 1000000, "is above 1000000"}}) {
        SCOPED_TRACE(c.stored);
        GameWorld w;
        GameWorld::SkipTutorials();
        ASSERT_TRUE(w.ReachHome());
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(Storage::Connection(),
                                     "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('CurrentLevel', 'int', ?1)",
                                     -1, &st, nullptr),
                  SQLITE_OK);
        sqlite3_bind_int64(st, 1, c.stored);
        ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        w.Relaunch();
        ASSERT_TRUE(w.ReachHome());
        EXPECT_EQ(w.Game()->currentLevel, c.played);
        EXPECT_TRUE(w.harness->log.Contains(c.log));
        w.Game()->Win();
        w.harness->Step(90);
        EXPECT_EQ(w.Game()->currentLevel, c.played + 1);
    }
}

// Each of the set-up's three waits holds the cover up and the board off by itself.
TEST(GameControllerTest, SetUpGatingTable) {
    enum class Hold { Board, Enemies, Ads };
    for (Hold hold : {Hold::Board, Hold::Enemies, Hold::Ads}) {
        SCOPED_TRACE(static_cast<int>(hold));
        GameWorldOptions o;
        o.adsNeverStart = hold == Hold::Ads;
        GameWorld w(o);
        GameWorld::SkipTutorials();
        // Up to the set-up: the home scene's first frames.
        ASSERT_TRUE(w.harness->StepUntil([&w] { return w.Game() && w.Game()->IsSettingUp(); }, 2000));
        GameController* gc = w.Game();
        MergeController* board = w.Board();
        const int holdFrames = 120;  // 2 s: far longer than the board and the enemies need
        for (int i = 0; i < holdFrames; ++i) {
            if (hold == Hold::Board) board->isReady = false;
            if (hold == Hold::Enemies) EnemyController::instance->isReady = false;
            w.harness->Step();
            ASSERT_TRUE(gc->loading->activeSelf()) << "frame " << i;
            ASSERT_FALSE(board->enabled() && board->isReady && !gc->IsSettingUp());
            ASSERT_TRUE(gc->IsSettingUp());
        }
        if (hold == Hold::Board) board->isReady = true;
        if (hold == Hold::Enemies) EnemyController::instance->isReady = true;
        // Released (the ads by their time-out): the set-up ends and the board takes the pointer.
        ASSERT_TRUE(w.ReachHome(60 * 10));
        EXPECT_TRUE(board->enabled());
        EXPECT_EQ(w.harness->log.Count("going on without ads"), hold == Hold::Ads ? 1 : 0);
    }
}

// A level without a layout does not hang the set-up.
TEST(GameControllerTest, SetUpNeverHangs) {
    {
        GameWorld w;
        GameWorld::SkipTutorials();
        ASSERT_TRUE(w.ReachHome());
        auto& layouts = SheetDataManager::Instance->levelDatas()->levelDatas;
        const auto kept = layouts;
        layouts.clear();
        w.Home()->ReplayBtn();
        const bool home = w.ReachHome(600);
        layouts = kept;
        ASSERT_TRUE(home);
        EXPECT_TRUE(EnemyController::instance->armyLists.empty());
    }
}

TEST(GameControllerTest, QuittingDuringPlaysWaitStartsNoBattle) {
    GameWorld w;
    GameWorld::SkipTutorials();
    ASSERT_TRUE(w.ReachHome());
    GameController* gc = w.Game();
    w.Click(w.Home()->startBtn.Get());
    ASSERT_TRUE(PlayPanel::instance->gameObject().activeInHierarchy());
    EXPECT_FALSE(w.Board()->enabled()) << "the board stops taking the pointer when Play begins";
    w.harness->StepSeconds(0.5);
    EXPECT_FALSE(gc->isPlaying);
    UIButton* quit = nullptr;
    for (UIButton* b : PlayPanel::instance->gameObject().GetComponentsInChildren<UIButton>())
        if (b->gameObject().name() == "Home") quit = b;
    w.Click(quit);
    ASSERT_TRUE(w.ReachHome());
    w.harness->StepSeconds(2);
    EXPECT_FALSE(gc->isPlaying) << "the wait came back after the quit and started nothing";
    EXPECT_TRUE(w.Home()->gameObject().activeInHierarchy());
    EXPECT_TRUE(w.Board()->enabled());
    EXPECT_EQ(gc->currentLevel, 1);
    EXPECT_TRUE(w.harness->log.Contains("the battle was left before it began"));
}

TEST(GameControllerTest, PlayCancelsADragInProgress) {
    GameWorld w;
    GameWorld::SkipTutorials();
    ASSERT_TRUE(w.ReachHome());
    MergeController* board = w.Board();
    Mergable* unit = board->GetMergable(0, 2);
    ASSERT_NE(unit, nullptr);
    const Vec3 home = unit->transform().position();
    w.harness->PointerDown(GameWorld::WorldToScreen(board->CalculatePosition(0, 2)));
    w.harness->Step();
    w.harness->PointerMove(GameWorld::WorldToScreen(board->CalculatePosition(1, 1)));
    w.harness->Step();
    ASSERT_TRUE(board->isDragging);
    w.Game()->Play();
    EXPECT_FALSE(board->isDragging);
    EXPECT_FALSE(board->enabled());
    EXPECT_EQ(unit->transform().position(), home);
}

TEST(GameControllerTest, OneSetUpAtATime) {
    GameWorld w;
    GameWorld::SkipTutorials();
    ASSERT_TRUE(w.ReachHome());
    const std::vector<MergableData> saved = SaveFile::Load<std::vector<MergableData>>("MergeData", {});
    // Replay pressed twice in one frame, then once more while the set-up runs.
    w.Home()->ReplayBtn();
    w.Home()->ReplayBtn();
    w.harness->Step(3);
    w.Home()->ReplayBtn();
    ASSERT_TRUE(w.ReachHome());
    EXPECT_EQ(w.Board()->listMergeAbles.size(), saved.size());
    EXPECT_EQ(PlayerController::instance->armyLists.size(), saved.size());
    // A set-up asked for directly while one runs is refused.
    w.Home()->ReplayBtn();
    Task<void> second = w.Game()->SetUp();
    Forget(std::move(second));
    EXPECT_TRUE(w.harness->log.Contains("a set-up is already running"));
    ASSERT_TRUE(w.ReachHome());
    EXPECT_EQ(w.Board()->listMergeAbles.size(), saved.size());
}

// Quitting the first battle during the buy tutorial's run: the merge tutorial arranges the board
// once it has been rebuilt, not the board being torn down.
TEST(GameControllerTest, TheMergeTutorialStartsAfterTheRebuild) {
    GameWorld w;
    Prefs::SetInt(TutBuyMonster::kPrefKey, 1);
    ASSERT_TRUE(w.ReachHome());
    // The merge tutorial ran on the first set-up already; run it again on the quit path.
    ASSERT_TRUE(w.Game()->actionOnTut);
    w.Game()->actionOnTut = nullptr;
    Prefs::SetInt(TutZelmoraSO::kPrefKey, 0);
    w.Game()->Play();
    w.harness->StepSeconds(1.5);
    PlayPanel::instance->ToHome();
    ASSERT_TRUE(w.ReachHome());
    ASSERT_TRUE(w.Game()->actionOnTut);
    // The first launch's two units, arranged: (0, 2) -> (2, 2), (0, 4) -> (0, 0).
    EXPECT_NE(w.Board()->GetMergable(2, 2), nullptr);
    EXPECT_NE(w.Board()->GetMergable(0, 0), nullptr);
    EXPECT_EQ(w.Board()->listMergeAbles.size(), 2u);
}

}  // namespace
}  // namespace fg::test
