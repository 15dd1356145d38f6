#include <gtest/gtest.h>

#include <array>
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

// The board a player can afford with `coins`: each purchase takes the kind with the lower price
// index (ranged first), puts a level-0 unit on the board and merges equal pairs; buying stops when
// the coins do not exceed the price or the board is full.
int64_t AffordableBoard(int64_t coins, const std::function<int(int)>& price,
                        const std::function<int64_t(int)>& strength) {
    std::array<std::array<int, 10>, 2> count{};
    count[0][0] = 1;  // the first launch's board
    count[1][0] = 1;
    std::array<int, 2> index{0, 0};
    for (;;) {
        const int kind = index[1] <= index[0] ? 1 : 0;
        const int p = price(index[kind]);
        if (!(coins > p)) break;
        auto next = count;
        ++next[kind][0];
        for (int l = 0; l < kMaxUnitLevel; ++l) {
            while (next[kind][l] >= 2) {
                next[kind][l] -= 2;
                ++next[kind][l + 1];
            }
        }
        int units = 0;
        for (const auto& k : next)
            for (int c : k) units += c;
        if (units > kBoardTiles) break;
        count = next;
        coins -= p;
        ++index[kind];
    }
    int64_t total = 0;
    for (int kind = 0; kind < 2; ++kind)
        for (int l = 0; l <= kMaxUnitLevel; ++l) total += count[kind][l] * strength(l + 10 * kind);
    return total;
}

TEST_F(ShippedData, EnemiesGrowSmoothlyAndTheEarnedCoinsKeepPace) {
    int64_t previous = 0;
    int64_t coins = kStartCoins;
    for (size_t n = 0; n < levels().size(); ++n) {
        SCOPED_TRACE("level " + std::to_string(n + 1));
        int64_t enemy = 0;
        for (const SpawnerData& s : levels()[n].spawnerDatas) enemy += Strength(s.id);
        if (n > 0) {
            EXPECT_GE(enemy, previous) << "a level is easier than the one before";
            EXPECT_LE(enemy * 2, previous * 3) << "a step of more than half again";
        }
        const int64_t board = AffordableBoard(
            coins, [this](int i) { return Price(i); }, [this](int k) { return Strength(k); });
        EXPECT_GE(board, enemy) << "the coins earned so far buy no board as strong as the enemies";
        previous = enemy;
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
