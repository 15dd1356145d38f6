/*
 * Checks ProjectileMath's launch angle, launch speed, flight time and arc points against the
 * closed formula of a parabola. ArcHeight computes that formula independently, so angles and
 * speeds are judged by whether the shot passes through the target. Angles are in radians, written
 * as degrees times kDeg. LogCapture separates invalid arguments, which log an error, from targets
 * that are merely out of reach.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.hpp"
#include "framework/core/ProjectileMath.hpp"

namespace fg {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg = kPi / 180;

// Height of the arc of (speed, angle) at horizontal distance x.
float ArcHeight(float speed, float angle, float gravity, float x) {
    // The time to reach x is x / (speed * c). Putting it into the height speed * sin(angle) * t -
    // gravity * t * t / 2 gives the line below.
    float c = std::cos(angle);
    return x * std::tan(angle) - gravity * x * x / (2 * speed * speed * c * c);
}

// On level ground the range is speed² * sin(2 * angle) / gravity. Here 5 = 10 * sin(2 * angle), so
// twice the angle is 30 or 150 degrees. The steep arc comes first.
TEST(ProjectileMathTest, LaunchAngleGivesTheHighAndLowArcs) {
    float a0 = -1, a1 = -1;
    ASSERT_TRUE(ProjectileMath::LaunchAngle(10, 5, 0, 10, a0, a1));
    EXPECT_NEAR(a0, 75 * kDeg, 1e-4);
    EXPECT_NEAR(a1, 15 * kDeg, 1e-4);
}

TEST(ProjectileMathTest, LaunchAnglesReachTheTarget) {
    struct Case {
        float speed, distance, yOffset, gravity;
    } cases[] = {{10, 5, 0, 10}, {12, 8, 3, 9.81f}, {12, 8, -4, 9.81f}, {30, 40, 10, 9.81f}};
    for (const auto& c : cases) {
        float a0 = 0, a1 = 0;
        ASSERT_TRUE(ProjectileMath::LaunchAngle(c.speed, c.distance, c.yOffset, c.gravity, a0, a1));
        EXPECT_GE(a0, a1);
        // For LaunchAngle a positive yOffset is a target above the launch point.
        EXPECT_NEAR(ArcHeight(c.speed, a0, c.gravity, c.distance), c.yOffset, 1e-2);
        EXPECT_NEAR(ArcHeight(c.speed, a1, c.gravity, c.distance), c.yOffset, 1e-2);
    }
}

TEST(ProjectileMathTest, LaunchAngleOutOfReachLeavesBothAnglesZero) {
    LogCapture cap;
    float a0 = 1, a1 = 1;
    // The farthest shot at 10 with gravity 10 lands at 10.
    EXPECT_FALSE(ProjectileMath::LaunchAngle(10, 10.5f, 0, 10, a0, a1));
    EXPECT_EQ(a0, 0);
    EXPECT_EQ(a1, 0);
    // Straight up, the shot climbs to 10² / (2 * 10) = 5, so a height of 6 is out of reach at any
    // distance.
    EXPECT_FALSE(ProjectileMath::LaunchAngle(10, 1, 6, 10, a0, a1));  // above the highest point
    EXPECT_EQ(cap.Count(LogLevel::Error, "ProjectileMath"), 0);  // out of reach is an answer, not a fault
}

TEST(ProjectileMathTest, LaunchAngleRefusesZeroGravityAndZeroDistance) {
    // Negative gravity or distance is refused just like zero.
    struct Case {
        float distance, gravity;
    } cases[] = {{5, 0}, {0, 10}, {5, -10}, {-5, 10}};
    for (const auto& c : cases) {
        // A new capture for each case keeps the error counts from adding up.
        LogCapture cap;
        float a0 = 1, a1 = 1;
        EXPECT_FALSE(ProjectileMath::LaunchAngle(10, c.distance, 0, c.gravity, a0, a1));
        EXPECT_EQ(a0, 0);
        EXPECT_EQ(a1, 0);
        EXPECT_EQ(cap.Count(LogLevel::Error, "LaunchAngle"), 1);
    }
}

TEST(ProjectileMathTest, LaunchSpeedReachesTheTarget) {
    // On the level the speed is sqrt(gravity * distance / sin(2 * angle)), and the sine is 1 at 45
    // degrees.
    EXPECT_NEAR(ProjectileMath::LaunchSpeed(10, 0, 9.81f, 45 * kDeg), std::sqrt(98.1f), 1e-4);
    // A target 3 above the launch point is a yOffset of -3; the angle found for that speed
    // with the height-up convention of LaunchAngle is the one thrown.
    float speed = ProjectileMath::LaunchSpeed(8, -3, 9.81f, 60 * kDeg);
    ASSERT_GT(speed, 0);
    EXPECT_NEAR(ArcHeight(speed, 60 * kDeg, 9.81f, 8), 3, 1e-3);
    float a0 = 0, a1 = 0;
    ASSERT_TRUE(ProjectileMath::LaunchAngle(speed, 8, 3, 9.81f, a0, a1));
    // The two angles to one target add up to 90 degrees plus its elevation, here about 110.6. The
    // other angle is thus about 50.6, which makes 60 the high arc, returned first.
    EXPECT_NEAR(a0, 60 * kDeg, 1e-3);
}

TEST(ProjectileMathTest, LaunchSpeedHasNoResultWhereNoSpeedReaches) {
    LogCapture cap;
    EXPECT_EQ(ProjectileMath::LaunchSpeed(10, 0, 0, 45 * kDeg), 0);
    EXPECT_EQ(ProjectileMath::LaunchSpeed(0, 0, 9.81f, 45 * kDeg), 0);
    // Counted before the two shots below, so it covers only the zero gravity and the zero
    // distance.
    EXPECT_EQ(cap.Count(LogLevel::Error, "LaunchSpeed"), 2);
    // Too flat to climb to a target 20 up at 10 away, and straight up never goes sideways.
    EXPECT_EQ(ProjectileMath::LaunchSpeed(10, -20, 9.81f, 30 * kDeg), 0);
    EXPECT_EQ(ProjectileMath::LaunchSpeed(10, 0, 9.81f, 90 * kDeg), 0);
}

TEST(ProjectileMathTest, TimeOfFlight) {
    // The upward speed is 10 * sin(30°) = 5, so the shot is back at launch height after 2 * 5 / 10
    // = 1.
    EXPECT_NEAR(ProjectileMath::TimeOfFlight(10, 30 * kDeg, 0, 10), 1, 1e-5);
    // Here a positive yOffset puts the landing below the launch, the opposite of LaunchAngle. From
    // 15 + 5t - 5t² = 0 follows t² - t - 3 = 0, whose positive root is about 2.3.
    EXPECT_NEAR(ProjectileMath::TimeOfFlight(10, 30 * kDeg, 15, 10), (1 + std::sqrt(13.0f)) / 2, 1e-4);
    // The top of this arc is 1.25 up: a landing 2 up is never reached.
    EXPECT_EQ(ProjectileMath::TimeOfFlight(10, 30 * kDeg, -2, 10), 0);
    LogCapture cap;
    EXPECT_EQ(ProjectileMath::TimeOfFlight(10, 30 * kDeg, 0, 0), 0);
    EXPECT_EQ(cap.Count(LogLevel::Error, "TimeOfFlight"), 1);
}

TEST(ProjectileMathTest, ArcPointsSpreadTheDistance) {
    // Four steps over a distance of 8 give five points, both ends included, 2 apart. At 45 degrees
    // the squared cosine is 1/2, so the drop is 10x² / (2 * 100 * 1/2) = x² / 10.
    auto points = ProjectileMath::ProjectileArcPoints(4, 10, 8, 10, 45 * kDeg);
    ASSERT_EQ(points.size(), 5u);
    for (size_t i = 0; i < points.size(); ++i) {
        float x = 2.0f * static_cast<float>(i);
        EXPECT_NEAR(points[i].x, x, 1e-5);
        EXPECT_NEAR(points[i].y, x - x * x / 10, 1e-4);
    }
}

TEST(ProjectileMathTest, ArcPointsHaveNoResultForDegenerateInput) {
    struct Case {
        const char* name;
        int iterations;
        float angle;
    } cases[] = {{"negative iterations", -1, 45 * kDeg},
                 {"zero iterations", 0, 45 * kDeg},
                 {"straight up", 4, 90 * kDeg}};
    for (const auto& c : cases) {
        LogCapture cap;
        EXPECT_TRUE(ProjectileMath::ProjectileArcPoints(c.iterations, 10, 8, 10, c.angle).empty()) << c.name;
        EXPECT_EQ(cap.Count(LogLevel::Error, "ProjectileArcPoints"), 1) << c.name;
    }
}

// The spacing is power / 50, held between 0.01 and 1.8: power 10 gives 0.2, while 100 would give 2
// and is cut to 1.8. No distance is passed, so the reach follows from the spacing and the number
// of steps.
TEST(ProjectileMathTest, NewArcPointsStepWithPowerWithinLimits) {
    struct Case {
        int power;
        float step;
    } cases[] = {{0, 0.01f}, {-5, 0.01f}, {10, 0.2f}, {90, 1.8f}, {100, 1.8f}};
    for (const auto& c : cases) {
        auto points = ProjectileMath::NewProjectileArcPoints(3, 10, 45 * kDeg, 10, c.power);
        ASSERT_EQ(points.size(), 4u);
        for (size_t i = 1; i < points.size(); ++i)
            EXPECT_NEAR(points[i].x - points[i - 1].x, c.step, 1e-5) << c.power;
        EXPECT_NEAR(points[3].y, ArcHeight(10, 45 * kDeg, 10, points[3].x), 1e-4);
    }
}

TEST(ProjectileMathTest, NewArcPointsDegenerateInput) {
    // Zero iterations are valid here and give just the launch point, whereas ProjectileArcPoints
    // treats them as an error.
    auto single = ProjectileMath::NewProjectileArcPoints(0, 10, 45 * kDeg, 10, 50);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0], (Vec2{0, 0}));
    LogCapture cap;
    EXPECT_TRUE(ProjectileMath::NewProjectileArcPoints(-2, 10, 45 * kDeg, 10, 50).empty());
    EXPECT_TRUE(ProjectileMath::NewProjectileArcPoints(3, 0, 45 * kDeg, 10, 50).empty());
    EXPECT_EQ(cap.Count(LogLevel::Error, "NewProjectileArcPoints"), 2);
}

}  // namespace
}  // namespace fg
