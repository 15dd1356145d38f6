#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.hpp"
#include "engine/core/Log.hpp"
#include "tests/testkit/TempDir.hpp"
#include "game/data/DesignData.hpp"
#include "game/data/GridSize.hpp"
#include "framework/core/TypeAttack.hpp"

namespace fg {
namespace {

constexpr int kStartCoins = 750;
constexpr int kBoardTiles = GridSize::boardRows * GridSize::boardCols;

class ShippedData : public ::testing::Test {
protected:
    void SetUp() override {
        LogCapture log;
        data = DesignData::Load();
        ASSERT_EQ(log.Count(LogLevel::Error, ""), 0) << "the shipped design files load without a fault";
    }
    const ConfigSO& config() const { return *data->gameConfig; }
    const std::vector<ObjectStat>& stats() const { return data->characterStat->stats; }
    const std::vector<LevelData>& levels() const { return data->levelData->levelDatas; }
    int64_t Strength(int kind) const { return int64_t{stats()[kind].hp} * stats()[kind].atk; }
    int Price(int index) const {
        const auto& p = config().prices;
        return index < static_cast<int>(p.size()) ? p[index] : p.back();
    }
    std::shared_ptr<GameDataConfigSO> data;
};

TEST_F(ShippedData, CoversEveryLevelUnitKindAndScreenList) {
    ASSERT_GE(levels().size(), 60u);
    EXPECT_GE(config().coinRewards.size(), levels().size());
    ASSERT_EQ(stats().size(), static_cast<size_t>(kUnitKindCount));
    ASSERT_FALSE(config().prices.empty());
    for (size_t i = 1; i < config().prices.size(); ++i) EXPECT_GE(config().prices[i], config().prices[i - 1]);
    for (int reward : config().coinRewards) EXPECT_GT(reward, 0);
    EXPECT_GE(config().gachaValues.size(), 8u);
    for (int level : config().gachaValues) {
        EXPECT_LT(level, static_cast<int>(config().iconGachaMelee.size()));
        EXPECT_LT(level, static_cast<int>(config().iconGachaRange.size()));
        EXPECT_GE(level, 0);
    }
    EXPECT_GE(config().sumRewards.size(), 8u);
    EXPECT_FALSE(config().coinShopRewards.empty());
    EXPECT_GT(config().movementSpeed, 0);
    EXPECT_GT(config().projectileSpeed, 0);
    for (const ObjectStat& s : stats()) EXPECT_GT(s.hp * s.atk, 0);

    const SkillData* callDown = config().GetSkillData("CALL DOWN");
    const SkillData* freeze = config().GetSkillData("FREEZING FIELD");
    ASSERT_TRUE(callDown && freeze);
    EXPECT_EQ(callDown->mech, SkillMech::attack);
    EXPECT_EQ(freeze->mech, SkillMech::effective);
    for (const SkillData* s : {callDown, freeze}) {
        ASSERT_GE(s->value.size(), 2u);
        EXPECT_EQ(s->cost.size(), s->value.size());
        for (size_t i = 1; i < s->value.size(); ++i) EXPECT_GT(s->value[i], s->value[i - 1]);
        for (const auto& c : s->cost) EXPECT_GE(c.num, 0);
    }
}

TEST_F(ShippedData, LayoutsFitTheEnemyGridWithABossInEverySevenLevels) {
    for (size_t n = 0; n < levels().size(); ++n) {
        SCOPED_TRACE("level " + std::to_string(n + 1));
        std::string error;
        EXPECT_TRUE(LevelDataSO::CheckLevel(levels()[n], error)) << error;
        std::set<std::pair<int, int>> cells;
        for (const SpawnerData& s : levels()[n].spawnerDatas) {
            EXPECT_TRUE(cells.insert({s.yCoord, s.xCoord}).second) << "two enemies on one cell";
            EXPECT_TRUE(s.size == 1 || s.size == 2);
        }
    }
    for (size_t group = 0; group + 7 <= levels().size(); group += 7) {
        bool boss = false;
        for (size_t n = group; n < group + 7; ++n) {
            for (const SpawnerData& s : levels()[n].spawnerDatas) boss = boss || s.size == 2;
        }
        EXPECT_TRUE(boss) << "levels " << group + 1 << " to " << group + 7 << " have no boss";
    }
}

TEST_F(ShippedData, TheTutorialPurchasesArePayableFromTheStartingCoins) {
    // The buy tutorial buys a ranged unit at price index 0, the merge tutorial a melee unit at
    // index 0; a purchase needs more coins than the price.
    const int price = Price(0);
    EXPECT_GT(kStartCoins, price);
    EXPECT_GT(kStartCoins - price, price);
}

// How the battle weighs an army: its hit points times its attack, both summed over its units.
// Every unit fights every turn, so two units are worth four times one (the shipped stats make a
// merged unit 1.6 times a unit of the level below, not twice); the scripted strategies'
// results follow this measure closely.
int64_t ArmyStrength(const std::vector<int>& kinds, const std::vector<ObjectStat>& stats) {
    int64_t hp = 0, atk = 0;
    for (int k : kinds) {
        hp += stats[k].hp;
        atk += stats[k].atk;
    }
    return hp * atk;
}

// The strongest board `coins` buy for a player who merges well: each purchase takes the kind with
// the lower price index (ranged first) and puts a level-0 unit on the board; only a full board
// merges, its lowest equal pair, to make room. Buying stops when the coins do not exceed the
// price, or the board is full with no pair to merge.
std::vector<int> AffordableBoard(int64_t coins, const std::function<int(int)>& price) {
    std::vector<int> board{0, 10};  // the first launch's board
    std::array<int, 2> index{0, 0};
    for (;;) {
        const int kind = index[1] <= index[0] ? 1 : 0;
        const int p = price(index[kind]);
        if (!(coins > p)) break;
        if (static_cast<int>(board.size()) >= kBoardTiles) {
            std::sort(board.begin(), board.end(), [](int a, int b) { return a % 10 != b % 10 ? a % 10 < b % 10 : a < b; });
            size_t pair = board.size();
            for (size_t i = 0; i + 1 < board.size() && pair == board.size(); ++i)
                if (board[i] == board[i + 1] && board[i] % 10 < kMaxUnitLevel) pair = i;
            if (pair == board.size()) break;
            board[pair] += 1;
            board.erase(board.begin() + static_cast<std::ptrdiff_t>(pair) + 1);
        }
        board.push_back(10 * kind);
        coins -= p;
        ++index[kind];
    }
    return board;
}

TEST_F(ShippedData, EnemiesGrowAndTheEarnedCoinsKeepPaceOnlyForAPlayerWhoMerges) {
    std::vector<int64_t> enemy;
    int64_t coins = kStartCoins;
    // The strongest board that never merges: level-0 units on every tile but the two level-1
    // units the tutorials' merges leave, in the best mix of the two kinds.
    int64_t neverMerged = 0;
    for (int melee = 0; melee <= kBoardTiles - 2; ++melee) {
        std::vector<int> board(static_cast<size_t>(kBoardTiles - 2), 10);
        std::fill(board.begin(), board.begin() + melee, 0);
        board.push_back(1);
        board.push_back(11);
        neverMerged = std::max(neverMerged, ArmyStrength(board, stats()));
    }
    for (size_t n = 0; n < levels().size(); ++n) {
        SCOPED_TRACE("level " + std::to_string(n + 1));
        std::vector<int> kinds;
        for (const SpawnerData& s : levels()[n].spawnerDatas) kinds.push_back(s.id);
        enemy.push_back(ArmyStrength(kinds, stats()));
        if (n >= 7) {
            EXPECT_GT(enemy[n], enemy[n - 7]) << "not harder than the same place seven levels before";
        }
        if (n >= 3) {
            EXPECT_LE(enemy[n], enemy[n - 1] * 2) << "a wall: more than twice the level before";
            EXPECT_GE(enemy[n] * 4, enemy[n - 1] * 3) << "a breather of more than a quarter";
        }
        // From level 9 on, buying alone can no longer win.
        if (n >= 8) {
            EXPECT_GT(enemy[n], neverMerged) << "a board that never merges is as strong";
        }
        // The board of a player who merges well, with what every level before paid.
        const int64_t board = ArmyStrength(AffordableBoard(coins, [this](int i) { return Price(i); }), stats());
        EXPECT_GE(board * 23, enemy[n] * 20) << "the coins earned so far buy no board near as strong";
        coins += config().coinRewards[n];
    }
}

}  // namespace
}  // namespace fg

namespace fg {
namespace {

TEST(DesignDataTest, AFaultyBuiltInLayoutIsReported) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "data");
    auto write = [&](const char* name, const char* text) { std::ofstream(dir.Path() / "data" / name) << text; };
    write("GameDataConfig.json",
          R"({"levelData": "LevelData.json", "characterStat": "ObjectStats.json", "gameConfig": "GameConfig.json"})");
    write("LevelData.json", R"({"levelDatas": [{"spawnerDatas": [{"id": 0, "xCoord": 0, "yCoord": 0, "size": 1}]},
                                               {"spawnerDatas": [{"id": 99, "xCoord": 0, "yCoord": 0, "size": 1}]}]})");
    write("ObjectStats.json", R"({"stats": []})");
    write("GameConfig.json", "{}");
    const auto previous = Assets::Root();
    Assets::SetRoot(dir.Path());
    LogCapture log;
    auto data = DesignData::Load();
    Assets::SetRoot(previous);
    EXPECT_EQ(data->levelData->levelDatas.size(), 2u);
    EXPECT_EQ(log.Count("built-in level 2"), 1);
    EXPECT_EQ(log.Count("built-in level 1"), 0);
}

}  // namespace
}  // namespace fg
