/*
 * Checks how a player record counts days, what it starts with and how it builds and looks up skill
 * records, and that local times survive the trip through text. Tests that need a known time
 * replace the source of LocalClock with a hand-set one for their own lifetime. That source is
 * shared by the whole process, so it has to be in place before the record is built, and it is
 * cleared afterwards.
 */
#include <gtest/gtest.h>

#include "framework/core/LocalClock.hpp"
#include "game/data/UserData.hpp"

namespace fg {
namespace {

class ManualClock {
public:
    // The lambda holds this object's address, so a clock must stay where it was built; the
    // destructor takes the lambda out before the address goes stale.
    ManualClock() { LocalClock::SetSource([this] { return now; }); }
    ~ManualClock() { LocalClock::SetSource({}); }
    int64_t now = LocalClock::FromDate(2024, 3, 1, 10, 0, 0);
};

TEST(UserDataTest, CurrentDayCountsWholeDaysFromTheFirstLoginUpToSeven) {
    struct Case {
        const char* name;
        int64_t offset;
        int day;
    };
    const int64_t h = 3600;
    // Seven days are 604800 seconds: one second less divides by 86400 to 6 whole days, while 200
    // days stop at 7 and a negative offset gives 0.
    const Case cases[] = {
        {"at the first login", 0, 0},
        {"23:59 later", 23 * h + 59 * 60, 0},
        {"24 hours later", 24 * h, 1},
        {"6 days later", 6 * 24 * h, 6},
        {"one second before 168 hours", 168 * h - 1, 6},
        {"168 hours later", 168 * h, 7},
        {"200 days later", 200 * 24 * h, 7},
        {"clock set back one hour", -h, 0},
        {"clock set back three days", -3 * 24 * h, 0},
    };
    ManualClock clock;
    UserData user;
    const int64_t first = clock.now;
    ASSERT_EQ(user.firstTimeLogin, first);
    for (const Case& c : cases) {
        clock.now = first + c.offset;
        EXPECT_EQ(user.GetCurrentDay(), c.day) << c.name;
    }
}

TEST(UserDataTest, NewRecordHas750CoinsAndEmptyStates) {
    ManualClock clock;
    UserData user;
    EXPECT_EQ(user.currency.coin, 750);
    EXPECT_EQ(user.currency.limitEnergy, 26);
    EXPECT_EQ(user.rangePriceIndex + user.meleePriceIndex + user.currentMaxMeleeUnit + user.currentMaxRangeUnit, 0);
    EXPECT_TRUE(user.skillSaveDatas.empty());
    for (int s : user.dailyState) EXPECT_EQ(s, 0);
}

TEST(UserDataTest, SkillRecordsFollowTheConfigAndAreFoundByExactName) {
    ConfigSO config;
    config.skillDatas.resize(2);
    config.skillDatas[0].name = "CALL DOWN";
    config.skillDatas[1].name = "FREEZING FIELD";
    UserData user;
    user.LoadSkillData(config);
    ASSERT_EQ(user.skillSaveDatas.size(), 2u);
    EXPECT_EQ(user.skillSaveDatas[1], (SkillSaveData{"FREEZING FIELD", 0, 0}));
    EXPECT_NE(user.GetSkillSaveData("CALL DOWN"), nullptr);
    EXPECT_EQ(user.GetSkillSaveData("call down"), nullptr);
    EXPECT_EQ(user.GetSkillSaveData("HIP POINTS"), nullptr);
}

TEST(UserDataTest, LocalTimeTextRoundTripsAndRefusesOtherText) {
    int64_t t = LocalClock::FromDate(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(LocalClock::ToText(t), "2024-02-29T23:59:58");
    EXPECT_EQ(LocalClock::FromText("2024-02-29T23:59:58"), t);
    EXPECT_EQ(LocalClock::ToStamp(t), "20240229-235958");
    for (const char* bad : {"", "2023-02-29T00:00:00", "2024-13-01T00:00:00", "yesterday", "2024-03-01 10:00:00x"}) {
        EXPECT_FALSE(LocalClock::FromText(bad)) << bad;
    }
}

}  // namespace
}  // namespace fg
