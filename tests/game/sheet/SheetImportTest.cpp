/*
 * Checks how spreadsheet text becomes design data, with no server or request involved. A test
 * takes the fixture's JSON, often with one cell changed, and Import sends it as text through
 * ParseSheets and then to the level, config and stat assets built by BuiltIn. The three steps
 * succeed or fail separately, and what they leave behind is compared with the imported or the
 * built-in values. Smaller tests cover the cell parsers, cloning, skill and price lookup, joining
 * of addresses and the key type.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.hpp"
#include "game/data/DesignData.hpp"
#include "game/data/SheetCell.hpp"
#include "game/sheet/CredKey.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "game/sheet/UriExtensions.hpp"
#include "tests/game/sheet/SheetFixture.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

using nlohmann::json;
using Cost = SkillData::SkillUpgradeCost;

// The JSON is turned into text and parsed again, so tests take the same way in as a fetched body.
// ASSERT macros need a void function, so a refused body is recorded as a failure and an empty list
// is returned, which avoids reading an empty optional.
std::vector<GSheetData> Sheets(const json& body) {
    auto sheets = SheetDataManager::ParseSheets(body.dump());
    EXPECT_TRUE(sheets);
    return sheets ? *sheets : std::vector<GSheetData>{};
}

// Built-in assets that an import must either replace whole or leave alone.
std::shared_ptr<GameDataConfigSO> BuiltIn() {
    // The values differ from the fixture's, for example prices 1 and 2 against 100, 115 and 130,
    // so a list left alone can't be mistaken for an imported one. Each call builds new objects, so
    // two results share nothing.
    auto holder = std::make_shared<GameDataConfigSO>();
    holder->levelData = std::make_shared<LevelDataSO>();
    holder->levelData->levelDatas = {LevelData{{SpawnerData{5, 1, 1, 1}}}};
    holder->characterStat = std::make_shared<ObjectStatSO>();
    holder->characterStat->stats.assign(20, ObjectStat{7, 7, 30});
    holder->gameConfig = std::make_shared<ConfigSO>();
    holder->gameConfig->prices = {1, 2};
    holder->gameConfig->coinRewards = {3};
    // Two entries have to exist before an import: the sheet supplies values and costs by position,
    // while name and icon stay as set here.
    holder->gameConfig->skillDatas.resize(2);
    holder->gameConfig->skillDatas[0].name = "CALL DOWN";
    holder->gameConfig->skillDatas[0].value = {9};
    holder->gameConfig->skillDatas[0].cost = {Cost{9, SkillUpgradeCostType::coin}};
    holder->gameConfig->skillDatas[1].name = "FREEZING FIELD";
    holder->gameConfig->skillDatas[1].icon = "freeze";
    return holder;
}

// Holds what each ApplyData call returned: true when that step took its whole part of the sheets.
struct Applied {
    bool levels, config, stats;
};

// Which config lists an import replaced, in the order the config step reads them.
enum ConfigLists : unsigned { kNone = 0, kRewards = 1, kPrices = 2, kSkill0 = 4, kSkill1 = 8, kAll = 15 };

// All three steps run whatever the earlier ones return, so one bad sheet can be seen to leave the
// others alone.
Applied Import(const json& body, GameDataConfigSO& holder) {
    std::vector<GSheetData> sheets = Sheets(body);
    Applied a;
    a.levels = holder.levelData->ApplyData(sheets);
    a.config = holder.gameConfig->ApplyData(sheets);
    a.stats = holder.characterStat->ApplyData(sheets);
    return a;
}

TEST(SheetImportTest, AllStepsApplyTheFixtureSheet) {
    auto holder = BuiltIn();
    LogCapture log;
    Applied a = Import(test::SheetBody(), *holder);
    EXPECT_TRUE(a.levels && a.config && a.stats);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);

    const ConfigSO& config = *holder->gameConfig;
    // The cells are the number 100, the text "115" and the text " 130.9 ", which is trimmed and
    // cut to 130. Row 4 is empty and ends the list, so the 999 in row 5 is not read.
    EXPECT_EQ(config.prices, (std::vector<int>{100, 115, 130}));
    EXPECT_EQ(config.coinRewards, (std::vector<int>{70, 80, 90, 100, 110}));
    EXPECT_EQ(config.skillDatas[0].value, (std::vector<float>{40, 65.5f, 90}));
    // A bare number is a price in coins, a number with a word is a count of ads, and an empty cell
    // means 0 ads.
    EXPECT_EQ(config.skillDatas[0].cost,
              (std::vector<Cost>{{150, SkillUpgradeCostType::coin}, {2, SkillUpgradeCostType::ads}, {0, SkillUpgradeCostType::ads}}));
    EXPECT_EQ(config.skillDatas[1].value, (std::vector<float>{1.5f, 2, 2.5f}));
    EXPECT_EQ(config.skillDatas[1].cost,
              (std::vector<Cost>{{2, SkillUpgradeCostType::ads}, {0, SkillUpgradeCostType::ads}, {400, SkillUpgradeCostType::coin}}));
    EXPECT_EQ(config.skillDatas[1].name, "FREEZING FIELD");
    EXPECT_EQ(config.skillDatas[1].icon, "freeze");

    const auto& stats = holder->characterStat->stats;
    ASSERT_EQ(stats.size(), 20u);
    // Row 1 holds 10 in column 9 and "100" in column 10; the later column comes first in the
    // struct. The third field is 0 and not the built-in 30, so entries are replaced and not
    // merged.
    EXPECT_EQ(stats[0], (ObjectStat{100, 10, 0}));
    EXPECT_EQ(stats[19], (ObjectStat{2000, 200, 0}));

    const auto& levels = holder->levelData->levelDatas;
    ASSERT_EQ(levels.size(), 3u);
    // A cell counts from 1 and gives unit, row, column, size; the struct counts from 0 and puts
    // the column before the row. So "11,1,5,1" becomes 10, 4, 0, 1, with the size unchanged.
    EXPECT_EQ(levels[0].spawnerDatas, (std::vector<SpawnerData>{{2, 0, 1, 2}, {10, 4, 0, 1}}));
    // The second enemy cell is empty and ends the list, so "20,4,5,1" after it is not read.
    EXPECT_EQ(levels[1].spawnerDatas, (std::vector<SpawnerData>{{0, 0, 0, 1}}));
    // The first cell has a fifth part, which is ignored. Having fewer than four parts is an error.
    EXPECT_EQ(levels[2].spawnerDatas, (std::vector<SpawnerData>{{19, 4, 3, 3}, {0, 1, 0, 1}, {1, 1, 1, 1}}));
}

TEST(SheetImportTest, AFailingStepKeepsTheListsReadBeforeItsFaultAndTheOtherStepsApply) {
    using Edit = std::function<void(json&)>;
    // Builds an edit that overwrites one cell. It captures by copy because the returned function
    // runs long after this call has ended.
    auto cell = [](size_t sheet, size_t row, size_t col, json value) {
        return [=](json& body) { body[sheet]["GoogleSheetData"][row][col] = value; };
    };
    struct Case {
        const char* name;
        Edit edit;
        Applied applied;
        const char* error;
        // The config lists that keep what was read before the fault; the others stay built-in.
        unsigned configRead = kAll;
    };
    // The config step reads rewards, prices, skill 0 and skill 1 in that order, and a fault stops
    // it there. A negative price therefore leaves new rewards but built-in prices and skills.
    // Config and stats both read sheet 0, so a null cell there fails both, while the levels on
    // sheet 1 still apply.
    const Case cases[] = {
        {"a null cell in the level sheet", cell(1, 2, 3, nullptr), {false, true, true}, "sheet 1 cannot be read"},
        {"an enemy past the twenty kinds", cell(1, 1, 1, "21,1,1,1"), {false, true, true},
         "enemy cell \"21,1,1,1\": unit 21 is not one of the units 1..20"},
        {"an enemy far past the kinds", cell(1, 1, 1, "99,1,1,1"), {false, true, true}, "unit 99 is not one"},
        {"an enemy unit 0", cell(1, 1, 1, "0,1,1,1"), {false, true, true}, "unit 0 is not one of the units 1..20"},
        {"an enemy below the grid", cell(1, 3, 2, "1,5,1,1"), {false, true, true}, "outside the 4x5 enemy grid"},
        {"an enemy right of the grid", cell(1, 3, 2, "1,1,6,1"), {false, true, true}, "outside the 4x5 enemy grid"},
        {"an enemy of size 0", cell(1, 2, 1, "1,1,1,0"), {false, true, true}, "size 0 is below 1"},
        {"an enemy cell of three parts", cell(1, 2, 1, "1,1,1"), {false, true, true}, "has 3 parts"},
        {"an enemy cell of words", cell(1, 1, 2, "boss, 1, 1, 1"), {false, true, true}, "not a whole number"},
        {"a negative price", cell(0, 2, 1, -5), {true, false, true}, "price -5 is negative", kRewards},
        {"a negative coin reward", cell(0, 4, 5, "-1"), {true, false, true}, "coin reward -1 is negative", kNone},
        {"a price that is no number", cell(0, 1, 1, "cheap"), {true, false, true}, "price \"cheap\" is not a number", kRewards},
        {"a cost cell of only a word", cell(3, 3, 2, "ads"), {true, false, true}, "neither coins nor a number of ads", kRewards | kPrices},
        {"an empty skill value", cell(3, 4, 6, ""), {true, false, true}, "value \"\" is not a number", kRewards | kPrices | kSkill0},
        {"a null cell in the skill sheet", cell(3, 2, 7, nullptr), {true, false, true}, "sheet 3 cannot be read", kRewards | kPrices},
        {"a null cell in the economy sheet", cell(0, 7, 0, nullptr), {true, false, false}, "sheet 0 cannot be read", kNone},
        {"a stat that is no number", cell(0, 20, 10, "lots"), {true, true, false}, "are not numbers"},
        {"stats for nineteen kinds", cell(0, 20, 9, ""), {true, true, false}, "stats for 19 unit kinds"},
        {"only three sheets", [](json& b) { b.erase(static_cast<size_t>(3)); }, {true, false, true}, "sheet 3 is missing", kRewards | kPrices},
        {"one sheet", [](json& b) { b.erase(b.begin() + 1, b.end()); }, {false, false, true}, "sheet 1 is missing", kRewards | kPrices},
        {"a skill sheet too narrow for two skills",
         [](json& b) {
             // Column 7 is the cost of the second skill. Without it the first skill, in columns 1
             // and 2, can still be read. The cell goes from each row, so that the rows stay
             // equally long.
             for (auto& row : b[3]["GoogleSheetData"]) row.erase(7);
         },
         {true, false, true}, "has no column 7", kRewards | kPrices | kSkill0},
        {"a level sheet of only its header",
         [](json& b) { b[1]["GoogleSheetData"].erase(b[1]["GoogleSheetData"].begin() + 1, b[1]["GoogleSheetData"].end()); }, {false, true, true}, "sheet 1 holds no level"},
        {"a skill sheet without level rows",
         [](json& b) { b[3]["GoogleSheetData"].erase(b[3]["GoogleSheetData"].begin() + 2, b[3]["GoogleSheetData"].end()); }, {true, false, true}, "no skill level rows", kRewards | kPrices},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json body = test::SheetBody();
        c.edit(body);
        auto holder = BuiltIn();
        // A second, separate build to compare with, since the import changes the first one in
        // place.
        const auto before = BuiltIn();
        LogCapture log;
        Applied a = Import(body, *holder);
        EXPECT_EQ(a.levels, c.applied.levels);
        EXPECT_EQ(a.config, c.applied.config);
        EXPECT_EQ(a.stats, c.applied.stats);
        EXPECT_GE(log.Count(LogLevel::Error, c.error), 1);
        // A failed level step must leave the old list complete, with no levels from the rows
        // before the fault.
        if (!a.levels) {
            EXPECT_EQ(holder->levelData->levelDatas, before->levelData->levelDatas);
        }
        if (!a.stats) {
            EXPECT_EQ(holder->characterStat->stats, before->characterStat->stats);
        }
        // Each config list is either the imported one, whole, or the built-in one.
        const ConfigSO& now = *holder->gameConfig;
        const ConfigSO& was = *before->gameConfig;
        const unsigned read = a.config ? static_cast<unsigned>(kAll) : c.configRead;
        const std::vector<int> rewards{70, 80, 90, 100, 110}, prices{100, 115, 130};
        const std::vector<float> values0{40, 65.5f, 90}, values1{1.5f, 2, 2.5f};
        EXPECT_EQ(now.coinRewards, read & kRewards ? rewards : was.coinRewards);
        EXPECT_EQ(now.prices, read & kPrices ? prices : was.prices);
        EXPECT_EQ(now.skillDatas[0].value, read & kSkill0 ? values0 : was.skillDatas[0].value);
        // Sizes are enough to tell the two apart: the built-in skills have one cost and none, the
        // imported ones three each.
        EXPECT_EQ(now.skillDatas[0].cost.size(), read & kSkill0 ? 3u : was.skillDatas[0].cost.size());
        EXPECT_EQ(now.skillDatas[1].value, read & kSkill1 ? values1 : was.skillDatas[1].value);
        EXPECT_EQ(now.skillDatas[1].cost.size(), read & kSkill1 ? 3u : was.skillDatas[1].cost.size());
    }
}

// A reward near the int limit overflowed the result wheel's multiple; amounts past what the
// game can add up are held at the bound, with a warning, and the rest of the sheet applies.
TEST(SheetImportTest, AmountsAboveTheBoundAreHeldAtIt) {
    json body = test::SheetBody();
    // Still fits an int, whose largest value is 2147483647, so the cell parses and the bound of
    // 100000000 is what changes it.
    body[0]["GoogleSheetData"][4][5] = "2147483000";
    body[0]["GoogleSheetData"][2][1] = "999999999";
    auto holder = BuiltIn();
    LogCapture log;
    Applied a = Import(body, *holder);
    // Holding an amount at the bound is a warning and does not make the step fail.
    EXPECT_TRUE(a.levels && a.config && a.stats);
    EXPECT_EQ(holder->gameConfig->coinRewards, (std::vector<int>{70, 80, 90, 100000000, 110}));
    EXPECT_EQ(holder->gameConfig->prices, (std::vector<int>{100, 100000000, 130}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "coin reward 2147483000 is above 100000000"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "price 999999999 is above 100000000"), 1);
}

TEST(SheetImportTest, ALevelRowWithAnEmptyFirstEnemyCellIsALevelWithoutEnemies) {
    json body = test::SheetBody();
    // Level 2's first enemy cell is empty; the enemy in its last column is not read either.
    body[1]["GoogleSheetData"][2][1] = "";
    auto holder = BuiltIn();
    LogCapture log;
    Applied a = Import(body, *holder);
    EXPECT_TRUE(a.levels && a.config && a.stats);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    const auto& levels = holder->levelData->levelDatas;
    // The empty level keeps its place in the list. Dropping it would move level 3 to index 1.
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].spawnerDatas.size(), 2u);
    EXPECT_TRUE(levels[1].spawnerDatas.empty());
    EXPECT_EQ(levels[2].spawnerDatas.size(), 3u);
}

TEST(SheetImportTest, CellTextsReadAsTheSheetMeansThem) {
    struct CostCase {
        const char* text;
        std::optional<Cost> cost;
    };
    // The word after the number is free: "3 videos" counts as ads just like "2 ads". A cell of
    // blanks is refused although an empty one is accepted, and so are negative amounts and
    // fractions.
    const CostCase costs[] = {
        {"150", Cost{150, SkillUpgradeCostType::coin}}, {" 150 ", Cost{150, SkillUpgradeCostType::coin}},
        {" 2 ads", Cost{2, SkillUpgradeCostType::ads}}, {"3 videos", Cost{3, SkillUpgradeCostType::ads}},
        {"", Cost{0, SkillUpgradeCostType::ads}},       {"ads", std::nullopt},
        {"  ", std::nullopt},                           {"-5", std::nullopt},
        {"-2 ads", std::nullopt},                       {"1.5", std::nullopt},
    };
    for (const CostCase& c : costs) {
        std::string error;
        EXPECT_EQ(SheetCell::ParseCost(c.text, error), c.cost) << '"' << c.text << '"';
    }
    struct NumberCase {
        const char* text;
        std::optional<int> value;
    };
    // The whole text must be one number once outer blanks are gone. Fractions are cut towards
    // zero, so -12.9 gives -12, and 99999999999 is refused because it does not fit an int.
    const NumberCase numbers[] = {{"12", 12}, {" 12.9 ", 12}, {"-12.9", -12}, {"+7", 7}, {"1e3", 1000},
                                  {"", std::nullopt}, {"  ", std::nullopt}, {"12 coins", std::nullopt},
                                  {"nan", std::nullopt}, {"inf", std::nullopt}, {"1,000", std::nullopt},
                                  {"99999999999", std::nullopt}};
    for (const NumberCase& n : numbers) EXPECT_EQ(SheetCell::ParseInt(n.text), n.value) << '"' << n.text << '"';
    std::string error;
    auto enemy = SheetCell::ParseEnemy(" 3, 2 ,1, 2 ", error);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(*enemy, (SpawnerData{2, 0, 1, 2}));
    // Unlike a price, an enemy part with a fraction is refused and not cut, as 1.5 names no
    // column.
    EXPECT_FALSE(SheetCell::ParseEnemy("3,2,1.5,2", error));
    // The lowest int. Taking 1 off to count from 0 before checking the range would overflow.
    EXPECT_FALSE(SheetCell::ParseEnemy("-2147483648,1,1,1", error));
}

TEST(SheetImportTest, ABodyThatIsNotASpreadsheetIsRefused) {
    // These fail at different depths: no JSON at all, JSON that is not an array, entries that are
    // not objects, and entries whose sheet is missing or not an array. Each must log exactly one
    // error.
    for (const char* body : {"", "<html>Sign in</html>", "{\"GoogleSheetData\": []}", "[1, 2]",
                             "[{\"GoogleSheetData\": {}}]", "[{\"other\": []}]"}) {
        LogCapture log;
        EXPECT_FALSE(SheetDataManager::ParseSheets(body)) << body;
        EXPECT_EQ(log.Count(LogLevel::Error, "data:"), 1) << body;
    }
    // An empty array is a valid body with no sheets. Missing sheets are reported later, by the
    // steps that need them.
    EXPECT_EQ(SheetDataManager::ParseSheets("[]")->size(), 0u);
}

TEST(SheetImportTest, SkillsAreMatchedByPositionNotByName) {
    auto holder = BuiltIn();
    // After the swap, index 0 is FREEZING FIELD, yet it receives the values from column 1, which
    // the sheet heads CALL DOWN. Reordering the built-in skills therefore changes which numbers
    // each one gets.
    std::swap(holder->gameConfig->skillDatas[0], holder->gameConfig->skillDatas[1]);
    ASSERT_TRUE(holder->gameConfig->ApplyData(Sheets(test::SheetBody())));
    EXPECT_EQ(holder->gameConfig->skillDatas[0].name, "FREEZING FIELD");
    EXPECT_EQ(holder->gameConfig->skillDatas[0].value, (std::vector<float>{40, 65.5f, 90}));
}

TEST(SheetImportTest, CloningTheHolderSharesTheAssets) {
    auto holder = BuiltIn();
    // Stands for a holder that took the pointer before the import. The import goes through the
    // clone and still shows up here, because Clone copies the pointers and not the assets.
    std::shared_ptr<ConfigSO> keptByTheMatch = holder->gameConfig;
    auto clone = holder->Clone();
    ASSERT_TRUE(clone->gameConfig->ApplyData(Sheets(test::SheetBody())));
    EXPECT_EQ(keptByTheMatch->prices, (std::vector<int>{100, 115, 130}));
    EXPECT_EQ(clone->levelData, holder->levelData);
    // Cloning a level or stat asset itself gives an empty list, not a copy of its data.
    EXPECT_TRUE(holder->levelData->Clone()->levelDatas.empty());
    EXPECT_TRUE(holder->characterStat->Clone()->stats.empty());
}

TEST(DesignConfigTest, SkillLookupAndSkillClone) {
    ConfigSO config;
    config.skillDatas.resize(3);
    config.skillDatas[0].name = "CALL DOWN";
    config.skillDatas[0].icon = "first";
    config.skillDatas[1].name = "CALL DOWN";
    config.skillDatas[1].icon = "second";
    config.skillDatas[2].name = "FREEZING FIELD";
    // With two entries of the same name the first wins. The match is exact, including case, and a
    // name not found gives null, so callers have to check.
    EXPECT_EQ(config.GetSkillData("CALL DOWN")->icon, "first");
    EXPECT_EQ(config.GetSkillData("Call Down"), nullptr);
    EXPECT_EQ(config.GetSkillData("HIP POINTS"), nullptr);

    SkillData other;
    other.name = "other";
    other.value = {1, 2};
    other.cost = {Cost{5, SkillUpgradeCostType::ads}};
    SkillData mine = config.skillDatas[2];
    // Copies from the argument into this object, and only values and costs are checked to move:
    // the name stays.
    mine.Clone(other);
    EXPECT_EQ(mine.name, "FREEZING FIELD");
    EXPECT_EQ(mine.value, other.value);
    EXPECT_EQ(mine.cost, other.cost);
    // Changing the source afterwards must not reach the copy, so the two lists can't share
    // storage.
    other.value[0] = 9;
    EXPECT_EQ(mine.value[0], 1);
}

TEST(DesignConfigTest, PriceAtAnIndexPastTheListIsTheLastPrice) {
    test::EngineHarness harness;
    auto* manager = GameObject::Create("SheetDataManager")->AddComponent<SheetDataManager>();
    // Replaces the loaded data with the known prices 1 and 2, so index 2 is the first one past the
    // end.
    manager->gameDataConfig = BuiltIn();
    EXPECT_EQ(manager->GetPrice(0), 1);
    EXPECT_EQ(manager->GetPrice(1), 2);
    EXPECT_EQ(manager->GetPrice(2), 2);
    EXPECT_EQ(manager->GetPrice(500), 2);
}

TEST(UriExtensionsTest, JoinsPartsWithOneSlash) {
    // Extra slashes are removed from the end of the base and from both ends of the parts, while
    // the pair after "https:" stays.
    EXPECT_EQ(UriExtensions::Append("https://sheets.example//", {"/spreadsheets/", "//d", "export"}),
              "https://sheets.example/spreadsheets/d/export");
    EXPECT_EQ(UriExtensions::Append("https://a", {}), "https://a");
}

// The key is a secret: giving it a text or JSON form would let a log line or a save carry it.
static_assert(!fmt::is_formattable<CredKey>::value, "a CredKey must not be formattable");
// Both checks run at compile time, so a formatter or to_json for CredKey that is visible here
// stops the test from building. This one relies on a trait in the JSON library's detail namespace,
// which a library update may rename.
static_assert(!nlohmann::detail::has_to_json<nlohmann::json, CredKey>::value, "a CredKey must not be JSON");
TEST(CredKeyTest, StartsEmpty) { EXPECT_TRUE(CredKey{}.private_key.empty()); }

}  // namespace
}  // namespace fg
