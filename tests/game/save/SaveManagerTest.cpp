/*
 * Checks how progress is stored, loaded and repaired, and how rewards are claimed. Tests of
 * damaged saves build the world with `false`, write the records by hand and only then call Launch,
 * so that the load meets them. Memory and storage are compared separately, because some edits
 * change the list without saving it. A text that could not be used whole is expected under its key
 * plus ".corrupt-" and a time stamp, with "-2" added when that name is already taken.
 */
#include <gtest/gtest.h>

#include "engine/io/SaveFile.hpp"
#include "engine/io/Storage.hpp"
#include "tests/game/data/DataWorld.hpp"

namespace fg {
namespace {

using test::DataWorld;

MergableData Unit(int row, int col, int level, TypeAttack kind) {
    MergableData m;
    m.SetValue(row, col, level, kind);
    return m;
}

// A missing record and an empty one both give an empty list, so a test that cares about the
// difference has to look at the key itself.
std::vector<MergableData> SavedBoard() {
    return SaveFile::Load<std::vector<MergableData>>("MergeData", {});
}

TEST(SaveManagerTest, FirstLaunchStartsWith750CoinsAndTheDefaultBoardOnly) {
    DataWorld world;
    const UserData& user = world.save->userData;
    EXPECT_TRUE(world.save->IsInit());
    EXPECT_EQ(user.currency.coin, 750);
    EXPECT_EQ(user.rangePriceIndex, 0);
    EXPECT_EQ(user.meleePriceIndex, 0);
    EXPECT_EQ(user.currentMaxMeleeUnit, 0);
    EXPECT_EQ(user.currentMaxRangeUnit, 0);
    EXPECT_EQ(user.firstTimeLogin, DataWorld::kStart);
    ASSERT_EQ(user.skillSaveDatas.size(), world.sheets->gameConfig()->skillDatas.size());
    // The order here is the one a new save gets, each skill at level 0 with no ads watched. A
    // loaded save keeps its own order instead.
    EXPECT_EQ(user.skillSaveDatas[0], (SkillSaveData{"CALL DOWN", 0, 0}));
    EXPECT_EQ(user.skillSaveDatas[1], (SkillSaveData{"FREEZING FIELD", 0, 0}));
    const std::vector<MergableData> expected = {Unit(0, 2, 0, TypeAttack::normal), Unit(0, 4, 0, TypeAttack::range)};
    EXPECT_EQ(world.save->listMergables, expected);
    EXPECT_EQ(SavedBoard(), expected);
    EXPECT_TRUE(world.save->storeRewards.empty());
    // A first launch writes the board and nothing else. Several tests below rely on this, taking a
    // "UserData" key as proof that something saved it.
    EXPECT_FALSE(SaveFile::KeyExists("UserData"));
    EXPECT_FALSE(SaveFile::KeyExists("StoreRewards"));
}

TEST(SaveManagerTest, ProgressComesBackWholeAtTheNextLaunch) {
    DataWorld world;
    UserData& user = world.save->userData;
    user.currency.coin = 40;
    user.currency.gem = 3;
    user.meleePriceIndex = 7;
    user.rangePriceIndex = 5;
    user.currentMaxMeleeUnit = 4;
    // 9 is the highest unit level, so the range check on loading has to let it through. The daily
    // flags set below are likewise the first and the last of the seven.
    user.currentMaxRangeUnit = 9;
    user.skillSaveDatas[1].level = 3;
    user.skillSaveDatas[1].totalAds = 2;
    user.dailyState[0] = 1;
    user.dailyState[6] = 1;
    user.meleeSumRewardStates[7] = 1;
    user.rangeSumRewardStates[2] = 1;
    // Taken by value, because `user` refers into the manager's data from before the relaunch and
    // could not serve as the expected result after it.
    const UserData saved = user;
    world.save->SaveUserData();
    world.save->AddMergeUnit(Unit(2, 4, 9, TypeAttack::range));
    auto waiting = std::make_shared<PackReward::Reward>();
    waiting->type = PackReward::RewardType::unit;
    waiting->amount = 2;
    waiting->id = 3;
    waiting->typeAttack = TypeAttack::range;
    world.save->StoreMergableData(waiting);
    const std::vector<MergableData> board = world.save->listMergables;

    // Three full days, 259200 seconds. The current day is counted from the first login, which the
    // relaunch must therefore restore, and the login day itself counts as 0.
    world.now += 3 * 24 * 3600;
    world.Relaunch();
    EXPECT_EQ(world.save->userData, saved);
    EXPECT_EQ(world.save->userData.GetCurrentDay(), 3);
    EXPECT_EQ(world.save->listMergables, board);
    ASSERT_EQ(world.save->storeRewards.size(), 1u);
    // Compared by value: the loaded reward is a new object, so its pointer cannot match the one
    // stored before.
    EXPECT_EQ(*world.save->storeRewards[0], *waiting);
}

TEST(SaveManagerTest, BoardEditsOnThreeRecordsWithASharedCell) {
    const MergableData a = Unit(0, 0, 1, TypeAttack::normal);
    const MergableData b = Unit(0, 1, 2, TypeAttack::range);
    const MergableData c = Unit(0, 0, 3, TypeAttack::normal);  // stands on a's cell
    using Edit = std::function<void(SaveManager&)>;
    struct Case {
        const char* name;
        Edit edit;
        std::vector<MergableData> after;
        // Whether the edit itself writes the board. If not, the stored list must still be the
        // empty one put there before the edit.
        bool saved;
    };
    // This lands on the cell that a and c share. The merge removes only the first record found
    // there, which is a, so c stays and the list becomes {c, merged}.
    const MergableData merged = Unit(0, 0, 2, TypeAttack::range);
    const MergableData moved = Unit(2, 4, 1, TypeAttack::normal);
    // In the swap case each unit keeps its place in the list and only the cells change hands:
    // entry 0 is still the level 1 normal unit, now at (0, 1), and entry 1 the level 2 ranged one,
    // now at (0, 0). Changing a coordinate works on all records of the cell, so c is replaced
    // along with a and its level 3 is gone from the result.
    const Case cases[] = {
        {"remove takes the first record of the cell, whatever its level, and does not save",
         [&](SaveManager& s) { s.RemoveMergeUnit(Unit(0, 0, 7, TypeAttack::range)); }, {b, c}, false},
        {"remove at an empty cell changes nothing", [&](SaveManager& s) { s.RemoveMergeUnit(Unit(2, 2, 0, TypeAttack::normal)); },
         {a, b, c}, false},
        {"add appends and saves", [&](SaveManager& s) { s.AddMergeUnit(moved); }, {a, b, c, moved}, true},
        {"merge removes both sources and appends the result",
         [&](SaveManager& s) { s.MergeUnit(b, a, merged); }, {c, merged}, true},
        {"swap writes each unit over the record at its new cell",
         [&](SaveManager& s) { s.SwapMergeUnit(Unit(0, 1, 1, TypeAttack::normal), Unit(0, 0, 2, TypeAttack::range)); },
         {Unit(0, 1, 1, TypeAttack::normal), Unit(0, 0, 2, TypeAttack::range), c}, true},
        {"swap with an empty cell changes nothing and does not save",
         [&](SaveManager& s) { s.SwapMergeUnit(Unit(2, 2, 1, TypeAttack::normal), Unit(0, 1, 2, TypeAttack::range)); },
         {a, b, c}, false},
        {"change coordinate replaces every record of the cell",
         [&](SaveManager& s) { s.ChangeCoordinate(a, moved); }, {moved, b, moved}, true},
        {"change coordinate without a match still saves",
         [&](SaveManager& s) { s.ChangeCoordinate(Unit(1, 1, 0, TypeAttack::normal), moved); }, {a, b, c}, true},
    };
    DataWorld world;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // One world serves all cases, so the list is put back before each edit and no case depends
        // on the one before.
        world.save->listMergables = {a, b, c};
        world.save->SaveMergeData();
        SaveFile::SaveText("MergeData", "[]");  // what "saved" means: the file holds the new list
        k.edit(*world.save);
        EXPECT_EQ(world.save->listMergables, k.after);
        // For the coordinate change without a match, the list in memory looks untouched, and only
        // the full list in the file shows that a save took place.
        EXPECT_EQ(SavedBoard(), k.saved ? k.after : std::vector<MergableData>{});
    }
}

TEST(SaveManagerTest, CheckSummonActsOnlyAboveTheBestLevelAndCallsBackFirst) {
    DataWorld world;
    UserData& user = world.save->userData;
    user.currentMaxMeleeUnit = 3;
    user.currentMaxRangeUnit = 5;
    int calls = 0;
    int bestSeen = -1;
    // Records the best level as it stands during the callback, which is how the test tells whether
    // the callback ran before or after the update.
    auto reveal = [&] {
        ++calls;
        bestSeen = user.currentMaxMeleeUnit;
    };

    // A level equal to the best is not a new one: only a strictly higher level calls back, and
    // nothing is saved otherwise.
    world.save->CheckSummon(3, TypeAttack::normal, reveal);
    world.save->CheckSummon(4, TypeAttack::range, reveal);  // below the ranged best of 5
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(SaveFile::KeyExists("UserData"));

    world.save->CheckSummon(4, TypeAttack::normal, reveal);
    EXPECT_EQ(calls, 1);
    // The callback still saw 3, so it ran before the best level became 4. Code that shows the old
    // best in a callback depends on this order.
    EXPECT_EQ(bestSeen, 3);
    EXPECT_EQ(user.currentMaxMeleeUnit, 4);
    EXPECT_EQ(user.currentMaxRangeUnit, 5);
    EXPECT_EQ(SaveFile::Load("UserData", {})["currentMaxMeleeUnit"], 4);

    // A null callback is allowed, and the best level still goes up from 5 to 6.
    world.save->CheckSummon(6, TypeAttack::range, nullptr);
    EXPECT_EQ(user.currentMaxRangeUnit, 6);
}

TEST(SaveManagerTest, WaitingRewardsAreRemovedByIdentity) {
    DataWorld world;
    auto first = std::make_shared<PackReward::Reward>();
    first->type = PackReward::RewardType::unit;
    first->amount = 1;
    // Equal in every field but a separate object. A removal by value would take `first`, the
    // earlier entry, and the pointer comparison below would then fail.
    auto twin = std::make_shared<PackReward::Reward>(*first);
    world.save->StoreMergableData(first);
    world.save->StoreMergableData(twin);
    world.save->RemoveMergableData(twin);
    ASSERT_EQ(world.save->storeRewards.size(), 1u);
    EXPECT_EQ(world.save->storeRewards[0], first);
    EXPECT_EQ(SaveFile::Load("StoreRewards", {}).size(), 1u);
}

// For a unit, `id` carries its level, which is why the parameter named `level` is stored there.
PackReward::Reward Grant(PackReward::RewardType type, int amount, int level = 0, TypeAttack kind = TypeAttack::normal) {
    PackReward::Reward r;
    r.type = type;
    r.amount = amount;
    r.id = level;
    r.typeAttack = kind;
    return r;
}

TEST(SaveManagerTest, ClaimRewardPaysCoinsOneByOneAndHandsCopiesOfUnitsToTheBoard) {
    DataWorld world;
    std::vector<int> changes;
    auto onChange = world.wallet->onCurrencyChange.Connect([&](CurrencyType, int v) { changes.push_back(v); });
    int flights = 0;
    auto onFly = world.save->startCoinFly.Connect([&](CurrencyType t) {
        EXPECT_EQ(t, CurrencyType::coin);
        ++flights;
    });
    std::vector<PackReward::RewardList> grants;
    auto onGrant = world.save->grantUnits.Connect([&](const PackReward::RewardList& l) { grants.push_back(l); });

    PackReward pack;
    // Coins stand on both sides of the unit, so the claim has to go through the whole list and
    // sort each entry by type, not stop at the first kind it meets.
    pack.rewards = {Grant(PackReward::RewardType::coin, 100),
                    Grant(PackReward::RewardType::unit, 2, 1, TypeAttack::range),
                    Grant(PackReward::RewardType::coin, 50)};
    const PackReward before = pack;
    world.save->userData.dailyState[0] = 1;
    world.save->ClaimReward(pack);

    // 750 + 100 + 50 = 900. Each coin reward raises its own change event, but the coin flight
    // starts once for the whole pack.
    EXPECT_EQ(world.save->userData.currency.coin, 900);
    EXPECT_EQ(changes, (std::vector<int>{100, 50}));
    EXPECT_EQ(flights, 1);
    ASSERT_EQ(grants.size(), 1u);
    ASSERT_EQ(grants[0].size(), 1u);
    // Only the unit is handed over, equal in value to the pack's entry. It has to be a copy, as
    // the receiver changes the amount, and a shared object would alter the pack that was claimed
    // from.
    EXPECT_EQ(*grants[0][0], pack.rewards[1]);
    grants[0][0]->SetAmount(0);  // the board counts its copy down
    EXPECT_EQ(pack.rewards, before.rewards);
    EXPECT_EQ(SaveFile::Load("UserData", {})["currency"]["coin"], 900);
}

TEST(SaveManagerTest, ClaimingOnlyUnitsSavesTheClaimFlagAtOnceAndFliesNoCoins) {
    DataWorld world;
    int flights = 0;
    auto onFly = world.save->startCoinFly.Connect([&](CurrencyType) { ++flights; });
    int grants = 0;
    auto onGrant = world.save->grantUnits.Connect([&](const PackReward::RewardList&) { ++grants; });
    PackReward pack;
    pack.rewards = {Grant(PackReward::RewardType::unit, 1, 2)};
    // The claimer sets the day's flag before calling ClaimReward, which then has to write it. No
    // coin is paid here, so no coin change saves the record on the way.
    world.save->userData.dailyState[3] = 1;
    world.save->ClaimReward(pack);
    EXPECT_EQ(flights, 0);
    EXPECT_EQ(grants, 1);
    // Without this save a crash before the next record save would offer the day again.
    EXPECT_EQ(SaveFile::Load("UserData", {})["dailyState"][3], 1);
}

TEST(SaveManagerTest, UnitsGrantedWithNoBoardWaitForAFreeTile) {
    DataWorld world;
    PackReward pack;
    pack.rewards = {Grant(PackReward::RewardType::unit, 3, 4, TypeAttack::range)};
    // Nothing is connected to `grantUnits` here, so the grant goes to the waiting list whole, with
    // its amount of 3, and one error is logged.
    world.save->ClaimReward(pack);
    ASSERT_EQ(world.save->storeRewards.size(), 1u);
    EXPECT_EQ(world.save->storeRewards[0]->amount, 3);
    EXPECT_EQ(SaveFile::Load("StoreRewards", {}).size(), 1u);
    EXPECT_EQ(world.harness->log.Count(LogLevel::Error, "no board"), 1);
}

TEST(SaveManagerTest, UnreadableSavesAreKeptAsideAndNeverOverwritten) {
    DataWorld world(false);
    // Three kinds of damage: JSON cut off in the middle, text that is no JSON at all, and valid
    // JSON of the wrong shape, an object where a list of rewards belongs.
    SaveFile::SaveText("UserData", "{\"currency\": {\"coin\": 12");
    SaveFile::SaveText("MergeData", "not json");
    SaveFile::SaveText("StoreRewards", "{\"type\": 1}");
    world.Launch();
    const std::string stamp = "20240301-100000";
    EXPECT_EQ(world.save->userData.currency.coin, 750);
    EXPECT_EQ(SaveFile::LoadText("UserData.corrupt-" + stamp), "{\"currency\": {\"coin\": 12");
    // The text also stays under its own key, as the launch writes no new record over it. That is
    // why the relaunch below meets the same damage again and needs a second name for its copy.
    EXPECT_EQ(SaveFile::LoadText("UserData"), "{\"currency\": {\"coin\": 12");
    EXPECT_EQ(SaveFile::LoadText("MergeData.corrupt-" + stamp), "not json");
    EXPECT_EQ(world.save->listMergables, SaveManager::DefaultBoard());
    EXPECT_EQ(SaveFile::LoadText("StoreRewards.corrupt-" + stamp), "{\"type\": 1}");
    EXPECT_TRUE(world.save->storeRewards.empty());
    EXPECT_EQ(world.harness->log.Count(LogLevel::Error, "kept as \"UserData.corrupt-" + stamp + "\""), 1);

    // A second unreadable launch in the same second keeps its own copy.
    world.Relaunch();
    EXPECT_EQ(SaveFile::LoadText("UserData.corrupt-" + stamp + "-2"), "{\"currency\": {\"coin\": 12");
}

TEST(SaveManagerTest, BadEntriesOfAReadableSaveAreDroppedAndMissingSkillsAdded) {
    DataWorld world(false);
    // Five things are wrong here: the level 12, the negative price index, the skill without a
    // name, the skill level of -1 and the daily entry that is text. Each must give at least one
    // warning, while the good values beside them are kept.
    nlohmann::json user = {{"currency", {{"coin", 4321}}},
                           {"currentMaxMeleeUnit", 12},
                           {"meleePriceIndex", -3},
                           {"rangePriceIndex", 6},
                           {"skillSaveDatas", {{{"name", "FREEZING FIELD"}, {"level", 2}, {"totalAds", 1}},
                                               {{"level", 5}, {"totalAds", 0}},
                                               {{"name", "CALL DOWN"}, {"level", -1}, {"totalAds", 0}}}},
                           {"dailyState", {1, 1, "x"}},
                           {"firstTimeLogin", "2024-02-20T08:00:00"}};
    SaveFile::Save("UserData", user);
    nlohmann::json board = nlohmann::json::array({
        {{"row", 0}, {"col", 0}, {"value", 3}, {"type", 0}},
        {{"row", 0}, {"col", 0}, {"value", 5}, {"type", 1}},   // a second unit on a taken tile
        {{"row", 3}, {"col", 0}, {"value", 1}, {"type", 0}},   // below the board
        {{"row", 1}, {"col", 4}, {"value", 10}, {"type", 0}},  // no level 10
        {{"row", 1}, {"col", 1}, {"value", 2}, {"type", 2}},   // no third kind
        {{"row", 2}, {"col", 4}, {"value", 9}, {"type", 1}},
    });
    SaveFile::Save("MergeData", board);
    SaveFile::Save("StoreRewards", nlohmann::json::array({{{"type", 1}, {"amount", 2}, {"id", 11}, {"typeAttack", 0}},
                                                          {{"type", 1}, {"amount", 1}, {"id", 1}, {"typeAttack", 1}}}));
    world.Launch();

    const UserData& u = world.save->userData;
    EXPECT_EQ(u.currency.coin, 4321);
    // A best level of 12 is out of range and falls back to 0; it is not lowered to 9.
    EXPECT_EQ(u.currentMaxMeleeUnit, 0);
    EXPECT_EQ(u.meleePriceIndex, 0);
    EXPECT_EQ(u.rangePriceIndex, 6);
    // The text in the third place becomes 0, and the four days absent from the short list are
    // filled with 0. The two valid flags before them survive.
    EXPECT_EQ(u.dailyState, (std::array<int, 7>{1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(u.firstTimeLogin, LocalClock::FromDate(2024, 2, 20, 8, 0, 0));
    // The nameless entry is gone, and the others stand in the order of the save, not in that of a
    // first launch, where CALL DOWN comes first.
    ASSERT_EQ(u.skillSaveDatas.size(), 2u);
    EXPECT_EQ(u.skillSaveDatas[0], (SkillSaveData{"FREEZING FIELD", 2, 1}));
    EXPECT_EQ(u.skillSaveDatas[1], (SkillSaveData{"CALL DOWN", 0, 0}));
    EXPECT_EQ(world.save->listMergables,
              (std::vector<MergableData>{Unit(0, 0, 3, TypeAttack::normal), Unit(2, 4, 9, TypeAttack::range)}));
    // The reward with `id` 11 asks for a unit level that does not exist and is dropped. The one
    // beside it stays, so one bad entry does not cost the whole list.
    ASSERT_EQ(world.save->storeRewards.size(), 1u);
    EXPECT_EQ(world.save->storeRewards[0]->id, 1);
    // One warning for each of the four bad board entries: the taken tile, row 3, level 10 and type
    // 2. Of the two records on tile (0, 0), the earlier one wins.
    EXPECT_EQ(world.harness->log.Count(LogLevel::Warning, "\"MergeData\""), 4);
    EXPECT_GE(world.harness->log.Count(LogLevel::Warning, "\"UserData\""), 5);
    // Nothing of the player's is lost: the stored texts are kept beside the repaired values.
    EXPECT_TRUE(SaveFile::KeyExists("UserData.corrupt-20240301-100000"));
    EXPECT_TRUE(SaveFile::KeyExists("MergeData.corrupt-20240301-100000"));
}

// Numbers the game cannot use are held at the nearest end it can, and logged: a balance at the
// limit wrapped negative on the next win, a skill level near it overflowed the skill screen. A
// waiting reward of coins is paid as coins (it once filled the board with monsters), and a unit
// grant of two billion units gives no more than a grant ever holds.
TEST(SaveManagerTest, NumbersBeyondWhatTheGameUsesAreHeldAndWaitingCoinsArePaid) {
    struct Case {
        const char* what;
        // Kept as JSON so that a case can hold numbers an int cannot.
        nlohmann::json coin;
        nlohmann::json skillLevel;
        int coins;
        int level;
    };
    // The range has to be checked before narrowing to 32 bits: 4294967297 is 2^32 + 1 and would
    // turn into a harmless looking 1. The waiting 1000 coins are added after the balance is held,
    // so -5 becomes 0 and then 1000, 40 becomes 1040, and a balance already at the limit stays
    // there.
    const Case cases[] = {
        {"past the int limit", 2147483648u, 4294967297u, 2147483647, 1000},
        {"below zero", -5, -1, 1000, 0},
        {"in range", 40, 3, 1040, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataWorld world(false);
        SaveFile::Save("UserData", {{"currency", {{"coin", c.coin}}},
                                    {"skillSaveDatas", {{{"name", "FREEZING FIELD"}, {"level", c.skillLevel}, {"totalAds", 0}}}}});
        SaveFile::Save("StoreRewards",
                       nlohmann::json::array({{{"type", 0}, {"amount", 1000}, {"id", 0}, {"typeAttack", 0}},
                                              {{"type", 1}, {"amount", 2147483647}, {"id", 1}, {"typeAttack", 1}}}));
        world.Launch();
        const UserData& u = world.save->userData;
        EXPECT_EQ(u.currency.coin, c.coins);
        ASSERT_FALSE(u.skillSaveDatas.empty());
        EXPECT_EQ(u.skillSaveDatas[0].level, c.level);
        // The coin reward left the list when it was paid. If it stayed, the next launch would pay
        // it again.
        ASSERT_EQ(world.save->storeRewards.size(), 1u);
        EXPECT_EQ(world.save->storeRewards[0]->type, PackReward::RewardType::unit);
        EXPECT_EQ(world.save->storeRewards[0]->amount, 20);
        EXPECT_EQ(world.harness->log.Count(LogLevel::Warning, "paid as coins"), 1);
        // The coins and the list without them are in the save together.
        EXPECT_EQ(SaveFile::Load("UserData", nlohmann::json::object())["currency"]["coin"], c.coins);
        EXPECT_EQ(SaveFile::Load("StoreRewards", nlohmann::json::array()).size(), 1u);
    }
}

// Nested far deeper than any stack allows: printing or copying it once crashed every start, so the
// player could never play again. It is refused at the parse, kept aside and replaced.
TEST(SaveManagerTest, ValuesNestedTooDeepAreKeptAsideAndTheGameStarts) {
    DataWorld world(false);
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    // The depth sits in a different place in each record: under a key, inside a list, and as the
    // whole value. None of them may get past the parse.
    const std::string deepObject = "{\"currency\": " + deep + "}";
    SaveFile::SaveText("UserData", deepObject);
    SaveFile::SaveText("MergeData", "[" + deep + "]");
    SaveFile::SaveText("StoreRewards", deep);
    world.Launch();
    const std::string stamp = "20240301-100000";
    EXPECT_EQ(world.save->userData.currency.coin, 750);
    EXPECT_EQ(world.save->listMergables, SaveManager::DefaultBoard());
    EXPECT_TRUE(world.save->storeRewards.empty());
    EXPECT_EQ(SaveFile::LoadText("UserData.corrupt-" + stamp), deepObject);
    EXPECT_EQ(SaveFile::LoadText("MergeData.corrupt-" + stamp), "[" + deep + "]");
    EXPECT_EQ(SaveFile::LoadText("StoreRewards.corrupt-" + stamp), deep);
    EXPECT_EQ(world.harness->log.Count(LogLevel::Error, "deeper than 64 levels"), 3);
    // The stored text is 600000 characters long, so a log line that quoted it whole would fail
    // here.
    for (const LogLine& line : world.harness->log.Lines()) EXPECT_LT(line.text.size(), 1000u) << line.text;
}

// A million bad entries: a handful of warnings and one count, not a line each; and a load reads no
// more of a list than a save could ever need.
TEST(SaveManagerTest, HugeBadListsWriteFewWarningsAndAreReadOnlyInPart) {
    DataWorld world(false);
    std::string rewards = "[";
    for (int i = 0; i < 1000000; ++i) rewards += i ? ",0" : "0";
    rewards += "]";
    SaveFile::SaveText("StoreRewards", rewards);
    nlohmann::json grant = {{"type", 1}, {"amount", 1}, {"id", 2}, {"typeAttack", 0}};
    SaveFile::Save("MergeData", nlohmann::json::array());
    nlohmann::json skills = nlohmann::json::array();
    // Each entry has a usable name and exactly one bad field, so it counts as one problem. Of the
    // 5000, the first 1000 are read: 4 are listed and 996 are summed up.
    for (int i = 0; i < 5000; ++i) skills.push_back({{"name", "x"}, {"level", "bad"}});
    SaveFile::Save("UserData", {{"skillSaveDatas", skills}});
    world.Launch();

    const auto& log = world.harness->log;
    EXPECT_TRUE(world.save->storeRewards.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"StoreRewards\"["), 4);  // and the length note
    EXPECT_EQ(log.Count(LogLevel::Warning, "has 1000000 entries; only the first 1000 are read"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"StoreRewards\": 996 more problems like these were not listed"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"UserData\": 996 more problems"), 1);
    // This bounds the whole log and not just the lines named above, so a flood of any other
    // message would show as well.
    EXPECT_LE(log.Lines().size(), 40u);
    EXPECT_EQ(SaveFile::LoadText("StoreRewards.corrupt-20240301-100000"), rewards);

    // Good entries past the limit are not read either: the text is kept aside whole.
    nlohmann::json many = nlohmann::json::array();
    // Valid entries this time, so the cut to 1000 comes from the length alone. The 500 left out
    // survive only in the copy kept aside, which is why a list with no bad entry still gets one.
    for (int i = 0; i < 1500; ++i) many.push_back(grant);
    SaveFile::Save("StoreRewards", many);
    world.Relaunch();
    EXPECT_EQ(world.save->storeRewards.size(), 1000u);
    // The clock has not moved since the first launch, so the plain name is taken and this copy
    // gets "-2".
    EXPECT_EQ(SaveFile::LoadText("StoreRewards.corrupt-20240301-100000-2"), many.dump());
}

TEST(SaveManagerTest, ALaterSaveManagerRemovesOnlyItself) {
    DataWorld world;
    GameObject* other = GameObject::Create("Second");
    // Here only the extra component goes and its object lives on, unlike the second wallet, which
    // takes its whole object with it. Whatever else stands on that object is left alone.
    other->AddComponent<SaveManager>();
    world.harness->Step(2);
    EXPECT_EQ(SaveManager::instance.Get(), world.save);
    EXPECT_EQ(other->GetComponent<SaveManager>(), nullptr);
    EXPECT_FALSE(other->IsDestroying());
}

}  // namespace
}  // namespace fg
