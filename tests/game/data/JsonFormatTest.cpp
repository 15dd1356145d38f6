// The saved records and the designer files keep their JSON shape: a save written by an earlier
// build reads back into the same values and is written again byte for byte.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/ConfigSO.hpp"
#include "game/data/DesignData.hpp"
#include "game/data/GameDataConfigSO.hpp"
#include "game/data/LevelDataSO.hpp"
#include "game/data/MergableData.hpp"
#include "game/data/ObjectStatSO.hpp"
#include "game/data/PackReward.hpp"
#include "game/data/SheetSourceDataSO.hpp"
#include "game/data/UserData.hpp"

namespace fg {
namespace {

// Written by the build before the field lists were declared once (see the commit that added
// this test); the values are not the defaults, so every field is read.
constexpr const char* kMergeData =
    R"([{"col":3,"row":1,"type":1,"value":7},{"col":0,"row":4,"type":0,"value":9}])";
constexpr const char* kStoreRewards = R"([{"amount":2,"id":5,"type":1,"typeAttack":1}])";
constexpr const char* kUserData =
    R"({"currency":{"coin":1234,"energy":3,"gem":4,"isRecharging":true,"limitEnergy":30,"rechargeDate":1700000000,"soul":5},)"
    R"("currentMaxMeleeUnit":6,"currentMaxRangeUnit":4,"dailyState":[1,1,2,0,0,0,0],"firstTimeLogin":"2024-03-01T10:00:00",)"
    R"("firstTimeLoginByTick":638448048000000000,"meleePriceIndex":2,"meleeSumRewardStates":[1,0,0,0,0,0,0,0],)"
    R"("rangePriceIndex":3,"rangeSumRewardStates":[0,0,0,0,0,0,0,0],)"
    R"("skillSaveDatas":[{"level":2,"name":"Meteor","totalAds":1}]})";

TEST(JsonFormatTest, SavedRecordsWrittenEarlierReadBackAndAreWrittenTheSame) {
    auto units = nlohmann::json::parse(kMergeData).get<std::vector<MergableData>>();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0], (MergableData{1, 3, 7, TypeAttack::range}));
    EXPECT_EQ(nlohmann::json(units).dump(), kMergeData);

    auto rewards = nlohmann::json::parse(kStoreRewards).get<std::vector<PackReward::Reward>>();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].type, PackReward::RewardType::unit);
    EXPECT_EQ(rewards[0].amount, 2);
    EXPECT_EQ(rewards[0].id, 5);
    EXPECT_EQ(nlohmann::json(rewards).dump(), kStoreRewards);

    std::vector<std::string> repairs;
    UserData user = UserData::FromSave(nlohmann::json::parse(kUserData), repairs);
    EXPECT_TRUE(repairs.empty());
    EXPECT_EQ(user.currency.coin, 1234);
    EXPECT_TRUE(user.currency.isRecharging);
    ASSERT_EQ(user.skillSaveDatas.size(), 1u);
    EXPECT_EQ(user.skillSaveDatas[0], (SkillSaveData{"Meteor", 2, 1}));
    EXPECT_EQ(nlohmann::json(user).dump(), kUserData);
}

// A designer file's object goes through its type and back unchanged in everything the type
// holds (the files carry nothing else).
template <class T>
void ExpectDesignerRoundTrip(const char* text) {
    nlohmann::json in = nlohmann::json::parse(text);
    T value = in.get<T>();
    nlohmann::json out = value;
    EXPECT_EQ(out, in) << out.dump();
}

TEST(JsonFormatTest, DesignerObjectsKeepTheirShape) {
    ExpectDesignerRoundTrip<ObjectStatSO>(R"({"stats":[{"atk":12,"fireResistance":3,"hp":100}]})");
    ExpectDesignerRoundTrip<LevelDataSO>(
        R"({"levelDatas":[{"spawnerDatas":[{"id":3,"size":2,"xCoord":2,"yCoord":1}]}]})");
    ExpectDesignerRoundTrip<SheetSourceDataSO>(
        R"({"isTest":true,"title":"Design","urlLevelDatas":"https://example.org/x"})");
}

}  // namespace
}  // namespace fg

namespace fg {
namespace {

TEST(JsonFormatTest, TheShippedDesignDataGoesThroughItsTypesAndBackUnchanged) {
    auto config = DesignData::Load();
    ASSERT_TRUE(config);
    nlohmann::json out = {{"config", *config->gameConfig}, {"stats", *config->characterStat}, {"levels", *config->levelData}};
    ConfigSO again = out["config"].get<ConfigSO>();
    EXPECT_EQ(nlohmann::json(again), out["config"]);
}

TEST(JsonFormatTest, AFieldMissingFromAnObjectTakesItsDefault) {
    EXPECT_EQ(nlohmann::json::parse(R"({"row":2})").get<MergableData>(), (MergableData{2, 0, 0, TypeAttack::normal}));
    ConfigSO c = nlohmann::json::parse(R"({"prices":[10,20]})").get<ConfigSO>();
    EXPECT_EQ(c.projectileSpeed, 5);
    EXPECT_EQ(c.movementSpeed, 10);
    EXPECT_EQ(c.prices, (std::vector<int>{10, 20}));
    EXPECT_EQ(nlohmann::json::parse("{}").get<Currency>().limitEnergy, 26);
}

}  // namespace
}  // namespace fg
