/*
 * Pins down the helpers of GameUtility, from number texts and sheet parsing to angles, grid cells
 * and ballistics. They are called directly with plain values; only the launch tests need an engine
 * harness, for the Transform they fire from. Tests of random results seed Random first so that
 * they repeat, and a LogCapture has to exist before the call whose error it counts.
 * GameUtility::gravity is shared static state, which the launch fixture changes and puts back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/core/GameUtility.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

using nlohmann::json;

struct NumberCase {
    int number;
    const char* text;
};

TEST(GameUtilityTest, NumberToTextUsesStrictThresholdsAndTruncates) {
    // A unit starts above its threshold, not at it: 1000 stays "1000" and 1001 becomes "1k", while
    // 1000000 is still "1000k". One decimal is kept by cutting, not rounding, so 1999 gives
    // "1.9k", and a zero decimal is dropped. Negative numbers are written out in full.
    const NumberCase cases[] = {
        {-1500, "-1500"},   {0, "0"},        {999, "999"},      {1000, "1000"},          {1001, "1k"},
        {1099, "1k"},       {1100, "1.1k"},  {1999, "1.9k"},    {15320, "15.3k"},        {999999, "999.9k"},
        {1000000, "1000k"}, {1000001, "1M"}, {2750000, "2.7M"}, {2147483647, "2147.4M"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameUtility::NumberToText(c.number), c.text) << c.number;
}

TEST(GameUtilityTest, ToLevelPadsToThreeDigits) {
    // Three digits is the least width, not the most: 1000 comes out unchanged.
    const NumberCase cases[] = {
        {0, "000"},  {7, "007"},   {9, "009"},   {10, "010"},    {42, "042"},
        {99, "099"}, {100, "100"}, {123, "123"}, {1000, "1000"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameUtility::ToLevel(c.number), c.text) << c.number;
}

TEST(GameUtilityTest, ShuffleLeavesEmptyAndSingleListsAlone) {
    Random::InitState(1);
    std::vector<int> none;
    GameUtility::Shuffle(none);
    EXPECT_TRUE(none.empty());
    std::vector<int> one{5};
    GameUtility::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(GameUtilityTest, ShuffleSwapsTwoItemsAboutHalfTheTime) {
    Random::InitState(12345);
    int swapped = 0;
    const int runs = 2000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> pair{1, 2};
        GameUtility::Shuffle(pair);
        ASSERT_TRUE((pair == std::vector<int>{1, 2}) || (pair == std::vector<int>{2, 1}));
        if (pair[0] == 2) ++swapped;
    }
    // Of 2000 runs about 1000 should swap. The limits of 900 and 1100 lie more than four standard
    // deviations away, so a fair shuffle passes with nearly any seed.
    EXPECT_GT(swapped, runs * 45 / 100);
    EXPECT_LT(swapped, runs * 55 / 100);
}

TEST(GameUtilityTest, ShuffleKeepsEveryItemAndReachesEveryOrder) {
    Random::InitState(7);
    std::vector<std::vector<int>> seen;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> list{0, 1, 2};
        GameUtility::Shuffle(list);
        // A copy is sorted to compare the contents; the shuffled order itself is still needed for
        // the search below.
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2}));
        if (std::find(seen.begin(), seen.end(), list) == seen.end()) seen.push_back(list);
    }
    // Three items have 3 * 2 * 1 = 6 orders.
    EXPECT_EQ(seen.size(), 6u);
}

TEST(GameUtilityTest, ShuffleReplaysForTheSameSeed) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    Random::InitState(99);
    GameUtility::Shuffle(a);
    // Shuffle() draws from the shared state of Random, so without this second seeding it would
    // carry on the sequence and order b differently.
    Random::InitState(99);
    GameUtility::Shuffle(b);
    EXPECT_EQ(a, b);
}

TEST(GameUtilityTest, CalculatePointFollowsTheQuadraticCurve) {
    // The curve begins at the second argument, ends at the fourth and is only pulled towards the
    // third. The weights are (1-t)^2, 2t(1-t) and t^2: a quarter, a half and a quarter at t = 0.5,
    // and 1, -4 and 4 at t = 2, where x becomes 16.
    const Vec3 a{0, 0, 0}, b{4, 8, 0}, o{8, 0, 4};
    EXPECT_EQ(GameUtility::CalculatePoint(0, a, b, o), a);
    EXPECT_EQ(GameUtility::CalculatePoint(1, a, b, o), o);
    Vec3 mid = GameUtility::CalculatePoint(0.5f, a, b, o);
    Vec3 expected = a * 0.25f + b * 0.5f + o * 0.25f;
    EXPECT_FLOAT_EQ(mid.x, expected.x);
    EXPECT_FLOAT_EQ(mid.y, expected.y);
    EXPECT_FLOAT_EQ(mid.z, expected.z);
    // t is not clamped: past 1 the curve carries on.
    EXPECT_FLOAT_EQ(GameUtility::CalculatePoint(2, a, b, o).x, 1 * 0 + -4 * 4 + 4 * 8);
}

std::vector<std::vector<std::string>> Texts(const std::vector<RowData>& rows) {
    std::vector<std::vector<std::string>> out;
    for (const auto& r : rows) out.push_back(r.list);
    return out;
}

TEST(GameUtilityTest, SetUpTurnsCellsIntoTexts) {
    // Numbers take their shortest plain form: 150.0 loses its fraction, 1e20 is written out
    // without an exponent and -0.0 loses its sign. Texts are kept as they are, spaces and empty
    // ones included.
    json sheet =
        json::parse(R"([["id", "price", ""], [1, 150, 2.5], [-3, 0.1, " x "], [150.0, 1e20, -0.0]])");
    LogCapture cap;
    auto rows = GameUtility::SetUp(sheet);
    ASSERT_TRUE(rows.has_value());
    using Row = std::vector<std::string>;
    EXPECT_EQ(Texts(*rows), (std::vector<Row>{{"id", "price", ""},
                                              {"1", "150", "2.5"},
                                              {"-3", "0.1", " x "},
                                              {"150", "100000000000000000000", "0"}}));
    EXPECT_EQ(cap.Count(LogLevel::Error, "GameUtility.SetUp"), 0);
    // Each cell is followed by a tab, the last one too.
    EXPECT_EQ((*rows)[1].ToString(), "1\t150\t2.5\t");
}

TEST(GameUtilityTest, SetUpKeepsTheSheetShape) {
    auto none = GameUtility::SetUp(json::array());
    // An empty sheet is a success with no rows, unlike a malformed one, which gives no value at
    // all.
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());

    auto emptyRows = GameUtility::SetUp(json::parse("[[], []]"));
    ASSERT_TRUE(emptyRows.has_value());
    ASSERT_EQ(emptyRows->size(), 2u);
    EXPECT_TRUE((*emptyRows)[0].list.empty());
}

struct BadSheet {
    const char* name;
    json data;
};

TEST(GameUtilityTest, SetUpFailsAMalformedSheetWithALoggedError) {
    // One wrong row or cell fails the whole sheet, and no partial result is returned. Rows must
    // match in length, whether the odd one is shorter or longer, and a cell must be a text or a
    // number.
    const BadSheet cases[] = {
        {"null sheet", json()},
        {"object sheet", json::parse(R"({"GoogleSheetData": []})")},
        {"string sheet", json("cells")},
        {"row not an array", json::parse(R"([["a"], 5])")},
        {"ragged, shorter", json::parse(R"([["a", "b"], ["c"]])")},
        {"ragged, longer", json::parse(R"([["a"], ["b", "c"]])")},
        {"null cell", json::parse(R"([["a", null]])")},
        {"bool cell", json::parse(R"([[true, "b"]])")},
        {"nested array cell", json::parse(R"([[["x"], "b"]])")},
        {"object cell", json::parse(R"([[{"v": 1}]])")},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so the count of one error belongs to that sheet alone.
        LogCapture cap;
        EXPECT_FALSE(GameUtility::SetUp(c.data).has_value()) << c.name;
        EXPECT_EQ(cap.Count(LogLevel::Error, "GameUtility.SetUp"), 1) << c.name;
    }
}

TEST(GameUtilityTest, AngleHelpers) {
    Vec3 v = GameUtility::GetVectorFromAngle(90);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 1, 1e-6);
    // Angles are given from 0 up to 360, so straight down is 270 and not -90. The length of the
    // vector does not matter.
    EXPECT_NEAR(GameUtility::GetAngleFromVector({0, -2, 0}), 270, 1e-4);
    EXPECT_NEAR(GameUtility::GetAngleFromVector({-1, 0, 0}), 180, 1e-4);
    EXPECT_EQ(GameUtility::GetAngleFromVector({0, 0, 0}), 0);
    // Uses x and z and ignores the height of 5: (1, -1) lies at -45, given as 315.
    EXPECT_NEAR(GameUtility::GetAngleFromVectorZ({1, 5, -1}), 315, 1e-4);

    // A full turn is added below -360 or taken off above 360 before clamping: -400 becomes -40 and
    // 370 becomes 10. An angle of 200 is not turned into -160; it is clamped to 90 as it stands.
    EXPECT_EQ(GameUtility::ClampAngle(-400, -90, 90), -40);
    EXPECT_EQ(GameUtility::ClampAngle(370, -90, 90), 10);
    EXPECT_EQ(GameUtility::ClampAngle(200, -90, 90), 90);
    EXPECT_EQ(GameUtility::ClampAngle(-200, -90, 90), -90);
}

TEST(GameUtilityTest, SmallNumberHelpers) {
    EXPECT_EQ(GameUtility::Max(2, 5), 5);
    EXPECT_EQ(GameUtility::Max(-2.5f, -3.0f), -2.5f);
    EXPECT_EQ(GameUtility::Abs(-4), 4);
    EXPECT_EQ(GameUtility::Abs(-1.5f), 1.5f);
    EXPECT_EQ(GameUtility::Abs(-2.25), 2.25);
}

TEST(GameUtilityTest, RankTextFromOne) {
    EXPECT_EQ(GameUtility::GetRankText(1), "ST");
    EXPECT_EQ(GameUtility::GetRankText(2), "ND");
    EXPECT_EQ(GameUtility::GetRankText(3), "RD");
    EXPECT_EQ(GameUtility::GetRankText(4), "TH");
    // Only 1, 2 and 3 have endings of their own; the last digit of a larger rank is not looked at.
    EXPECT_EQ(GameUtility::GetRankText(21), "TH");
    LogCapture cap;
    EXPECT_EQ(GameUtility::GetRankText(0), "");
    EXPECT_EQ(cap.Count(LogLevel::Error, "GetRankText"), 1);
}

TEST(GameUtilityTest, RandomIntExceptStepsAwayFromTheExcludedValue) {
    Random::InitState(3);
    bool sawUp = false, sawDown = false;
    for (int i = 0; i < 500; ++i) {
        int v = GameUtility::randomIntExcept(0, 40, 20);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 38);  // the top of the plain range is max - 2
        ASSERT_NE(v, 20);
        sawUp |= v == 30;
        sawDown |= v == 10;
    }
    EXPECT_TRUE(sawUp);
    EXPECT_TRUE(sawDown);
    // The moved value is clamped to min..max.
    for (int i = 0; i < 50; ++i) {
        int v = GameUtility::randomIntExcept(0, 2, 0);  // the plain range holds only 0
        // A step down from 0 is clamped back to min, so the excluded value itself can come back
        // when the range is this narrow. A step up ends at max, 2.
        ASSERT_TRUE(v == 2 || v == 0) << v;
    }
}

TEST(GameUtilityTest, GridCoordinatesOnTheGroundPlane) {
    // Rows run along z and columns along x, here 3 rows of depth 2 and 4 columns of width 1. The
    // point (-0.5, 0, 4.9) is 1.5 columns and 1.95 rows from the start, cell (1, 1). The near edge
    // belongs to the grid and the far edge does not, and a point outside on one axis gives -1 for
    // both.
    const Vec3 start{-2, 0, 1};
    const Vec2 size{1, 2};
    struct Case {
        Vec3 pos;
        int row, col;
    } cases[] = {
        {{-2, 5, 1}, 0, 0},      {{-0.5f, 0, 4.9f}, 1, 1}, {{1.99f, 0, 6.99f}, 2, 3}, {{-2.1f, 0, 1}, -1, -1},
        {{-2, 0, 0.9f}, -1, -1}, {{2, 0, 1}, -1, -1},      {{-2, 0, 7}, -1, -1},      {{1e30f, 0, 1}, -1, -1},
    };
    for (const auto& c : cases) {
        // 7 is no expected result, so an output that was never written fails the check.
        int row = 7, col = 7;
        GameUtility::GetCoordinateByPosition(c.pos, start, size, 3, 4, row, col);
        EXPECT_EQ(row, c.row) << c.pos.x << "," << c.pos.z;
        EXPECT_EQ(col, c.col) << c.pos.x << "," << c.pos.z;
    }
    Vec3 pos;
    GameUtility::GetPositionByCoordinate(start, size, 2, 3, pos);
    // The result is the near corner of the cell, not its centre: x = -2 + 3 * 1 and z = 1 + 2 * 2.
    EXPECT_EQ(pos, (Vec3{1, 0, 5}));
}

TEST(GameUtilityTest, GridCoordinatesRejectAZeroCellSize) {
    LogCapture cap;
    // Start at a valid cell, so the -1 must have been written by the call.
    int row = 0, col = 0;
    GameUtility::GetCoordinateByPosition({1, 0, 1}, {}, {0, 1}, 3, 3, row, col);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(col, -1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "cell size"), 1);
}

TEST(GameUtilityTest, CatchPointWhereBothArriveTogether) {
    // Target 10 ahead on x, moving +z at 3; catcher at 5: they meet after 2.5 s.
    auto p = GameUtility::GetCatchPoint({10, 4, 0}, {0, 9, 3}, {0, 0, 0}, 5);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->x, 10, 1e-4);
    // In 2.5 s the target moves 3 * 2.5 = 7.5 along z.
    EXPECT_NEAR(p->z, 7.5f, 1e-4);
    EXPECT_EQ(p->y, 4);  // the target's height is kept; its vertical speed is ignored
    // Measured on the ground: sqrt(10 * 10 + 7.5 * 7.5) = 12.5, just what the catcher covers at
    // speed 5.
    EXPECT_NEAR(Vec3::Distance({0, 0, 0}, {p->x, 0, p->z}), 5 * 2.5f, 1e-3);
}

TEST(GameUtilityTest, CatchPointHasNoResultWhenTheyNeverMeet) {
    // Equal speeds: the meeting equation is no longer quadratic.
    EXPECT_FALSE(GameUtility::GetCatchPoint({10, 0, 0}, {0, 0, 3}, {0, 0, 0}, 3).has_value());
    // Even two points already at the same place give no result when neither moves.
    EXPECT_FALSE(GameUtility::GetCatchPoint({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0).has_value());
    // A faster target running away.
    EXPECT_FALSE(GameUtility::GetCatchPoint({10, 0, 0}, {6, 0, 0}, {0, 0, 0}, 3).has_value());
    // A faster target passing by out of reach.
    EXPECT_FALSE(GameUtility::GetCatchPoint({10, 0, -20}, {0, 0, 6}, {0, 0, 0}, 1).has_value());
    // A faster target rushing past the catcher: of the two meetings, the later one counts
    // (t = 10/3, once the catcher has turned and run 10 after it).
    auto p = GameUtility::GetCatchPoint({10, 0, 0}, {-6, 0, 0}, {0, 0, 0}, 3);
    ASSERT_TRUE(p.has_value());
    // They meet when 10 - 6t equals 3t or -3t, at t = 10/9 or 10/3. The later time puts the target
    // at 10 - 20 = -10.
    EXPECT_NEAR(p->x, -10, 1e-3);
}

class LaunchAngleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gravity is static, so the old value is saved before it is changed. TearDown() puts it
        // back even after a fatal failure in a test, and later tests see the usual value.
        saved = GameUtility::gravity;
        GameUtility::gravity = {0, -10, 0};
        firePoint = &GameObject::Create("fire point")->transform();
        firePoint->SetPosition({2, 1, 0});
    }
    void TearDown() override { GameUtility::gravity = saved; }

    test::EngineHarness h{0.02};
    Transform* firePoint = nullptr;
    Vec3 saved;
};

TEST_F(LaunchAngleTest, HighArcFourTimesInAHundred) {
    // 5 along z at speed 10 with gravity 10: the arcs are 75 and 15 degrees. The x difference
    // does not count.
    Random::InitState(42);
    int high = 0;
    const int runs = 5000;
    for (int i = 0; i < runs; ++i) {
        float angle = 0;
        Vec3 dir;
        // The angle follows from sin(2a) = g * d / v^2 = 10 * 5 / 100 = 0.5, so 2a is 30 or 150
        // degrees.
        GameUtility::GetAngleWithSpeed({-30, 1, 5}, 10, *firePoint, angle, dir);
        ASSERT_EQ(dir, (Vec3{0, 0, 5}));
        if (std::fabs(angle - 75) < 1e-2) {
            ++high;
        } else {
            ASSERT_NEAR(angle, 15, 1e-2);
        }
    }
    // Four in a hundred of 5000 runs is 200; the count has to lie between 150 and 250.
    EXPECT_GT(high, runs * 3 / 100);
    EXPECT_LT(high, runs * 5 / 100);
}

TEST_F(LaunchAngleTest, LowArcAlwaysForTheAutoVariant) {
    Random::InitState(42);
    for (int i = 0; i < 200; ++i) {
        float angle = 0;
        // The target is behind the fire point this time; only the distance counts, so the angle is
        // 15 again.
        GameUtility::GetAngleWithSpeedAutoMan({2, 1, -5}, 10, *firePoint, angle);
        ASSERT_NEAR(angle, 15, 1e-2);
    }
}

TEST_F(LaunchAngleTest, UnreachablePointFallsBackToFortyFiveDegrees) {
    float angle = 0;
    Vec3 dir;
    // At speed 10 the longest reach on level ground is v^2 / g = 10, so a point 50 away has no
    // solution. The direction is filled in all the same.
    GameUtility::GetAngleWithSpeed({2, 1, 50}, 10, *firePoint, angle, dir);
    EXPECT_EQ(angle, 45);
    EXPECT_EQ(dir, (Vec3{0, 0, 50}));
    // Cleared so that the 45 of the first call cannot pass for the result of the second.
    angle = 0;
    GameUtility::GetAngleWithSpeedAutoMan({2, 1, 50}, 10, *firePoint, angle);
    EXPECT_EQ(angle, 45);
}

// Unlike GetAngleWithSpeed(), which leaves the x difference out, this helper measures the distance
// over both ground axes.
TEST_F(LaunchAngleTest, SpeedForAnAngleUsesTheGroundDistance) {
    // 3 along x and 4 along z is 5 away on the ground; at 45 degrees on level ground that
    // takes sqrt(g * d).
    EXPECT_NEAR(GameUtility::GetSpeedWithAngleAutoMan({5, 1, 4}, 45, *firePoint), std::sqrt(50.0f), 1e-4);
    // A point 2 higher needs more.
    EXPECT_GT(GameUtility::GetSpeedWithAngleAutoMan({5, 3, 4}, 45, *firePoint), std::sqrt(50.0f));
    // Straight above: no ground distance, no speed (logged).
    LogCapture cap;
    // The fire point is at (2, 1, 0), so x and z match the target and only the height differs.
    EXPECT_EQ(GameUtility::GetSpeedWithAngleAutoMan({2, 9, 0}, 45, *firePoint), 0);
    EXPECT_EQ(cap.Count(LogLevel::Error, "LaunchSpeed"), 1);
}

}  // namespace
}  // namespace fg
