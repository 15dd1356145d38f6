/*
 * Checks Math3d's vector, line, plane, triangle and rotation functions against small cases worked
 * by hand, mostly in the plane z = 0. The geometry tests call static functions with literal values
 * and need no engine. Tests that touch game objects, the log or the pointer run on a fixture
 * holding an EngineHarness, and MouseDistanceTest extends it with a fixed screen size and a main
 * camera. There the pointer is moved and a frame stepped before a distance is measured. The last
 * test covers how CameraController publishes its shared instance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "framework/core/CameraController.hpp"
#include "framework/core/Math3d.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

constexpr float kHalfPi = 1.57079632679490f;

// Compares axis by axis, so a failure names the component that is off. Each difference may be as
// large as the tolerance, so the distance between the points can be slightly larger.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Math3dTest, VectorLength) {
    // The length grows from 5 to 10, so each component doubles.
    ExpectNear(Math3d::AddVectorLength({3, 4, 0}, 5), {6, 8, 0});
    ExpectNear(Math3d::SetVectorLength({0, 0, -2}, 7), {0, 0, -7});
    // A zero vector has no direction to scale along, so it stays exactly zero whatever length is
    // asked for.
    EXPECT_EQ(Math3d::SetVectorLength({}, 7), (Vec3{}));
    EXPECT_EQ(Math3d::AddVectorLength({}, 7), (Vec3{}));
}

TEST(Math3dTest, LinePlaneIntersection) {
    // Starts away from zero so that the failing call below is seen to reset it. The hit is at half
    // the direction: (1, 0, 1) + 0.5 * (0, 4, 2) = (1, 2, 2).
    Vec3 hit{9, 9, 9};
    // A line along a non-unit direction still lands on the plane y = 2.
    ASSERT_TRUE(Math3d::LinePlaneIntersection(hit, {1, 0, 1}, {0, 4, 2}, {0, 1, 0}, {5, 2, 5}));
    ExpectNear(hit, {1, 2, 2});
    // This direction is at right angles to the normal, so the line runs parallel to the plane and
    // never meets it.
    EXPECT_FALSE(Math3d::LinePlaneIntersection(hit, {1, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 2, 0}));
    EXPECT_EQ(hit, (Vec3{}));
}

TEST(Math3dTest, PlanePlaneIntersection) {
    Vec3 point, dir;
    // Planes x = 1 and y = 2 meet along the line x = 1, y = 2, parallel to z.
    ASSERT_TRUE(Math3d::PlanePlaneIntersection(point, dir, {1, 0, 0}, {1, 5, 5}, {0, 1, 0}, {3, 2, -1}));
    // The direction follows the cross product of the normals in argument order, x cross y = +z.
    // Swapping the two planes would turn it round.
    ExpectNear(dir, {0, 0, 1});
    // Only x and y are checked, since a point with any z lies on the line.
    EXPECT_NEAR(point.x, 1, 1e-5);
    EXPECT_NEAR(point.y, 2, 1e-5);
    // Equal normals mean parallel planes, here y = 0 and y = 3, which share no line.
    EXPECT_FALSE(Math3d::PlanePlaneIntersection(point, dir, {0, 1, 0}, {}, {0, 1, 0}, {0, 3, 0}));
}

TEST(Math3dTest, LineLineIntersectionOnlyWithinTheFirstVector) {
    Vec3 hit;
    // Each line is given as a point and a vector, not as two points. The second rises from y = -1
    // and meets the x axis at x = 1, a quarter of the way along the first vector.
    ASSERT_TRUE(Math3d::LineLineIntersection(hit, {0, 0, 0}, {4, 0, 0}, {1, -1, 0}, {0, 1, 0}));
    ExpectNear(hit, {1, 0, 0});
    // The lines cross at x = 6, beyond the end of the first vector.
    EXPECT_FALSE(Math3d::LineLineIntersection(hit, {0, 0, 0}, {4, 0, 0}, {6, -1, 0}, {0, 1, 0}));
    // Skew and parallel lines never cross.
    EXPECT_FALSE(Math3d::LineLineIntersection(hit, {0, 0, 0}, {4, 0, 0}, {1, -1, 1}, {0, 1, 0}));
    EXPECT_FALSE(Math3d::LineLineIntersection(hit, {0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {1, 0, 0}));
}

TEST(Math3dTest, ClosestPointsOnTwoSkewLines) {
    Vec3 a, b;
    // The lines are unbounded: the first point is twice its vector from the start, -3 + 2 * 2 = 1,
    // and the second 5/3 of its vector, 5 - 3 * 5/3 = 0.
    ASSERT_TRUE(Math3d::ClosestPointsOnTwoLines(a, b, {-3, 0, 0}, {2, 0, 0}, {1, 5, 2}, {0, -3, 0}));
    ExpectNear(a, {1, 0, 0});
    ExpectNear(b, {1, 0, 2});
    // Opposite directions count as parallel too. No single closest pair exists then, and the
    // output is zeroed.
    EXPECT_FALSE(Math3d::ClosestPointsOnTwoLines(a, b, {0, 0, 0}, {1, 1, 0}, {0, 0, 3}, {-2, -2, 0}));
    EXPECT_EQ(a, (Vec3{}));
}

// The side code is 0 between the ends, 1 on the side of p1 and 2 on the side of p2. Projection
// onto the segment agrees with it, giving the matching end for codes 1 and 2.
TEST(Math3dTest, PointsAgainstASegment) {
    const Vec3 p1{0, 0, 0}, p2{4, 0, 0};
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment(p1, p2, {2, 3, 0}), 0);
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment(p1, p2, {0, 3, 0}), 1);  // level with p1
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment(p1, p2, {-1, 0, 0}), 1);
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment(p1, p2, {5, 0, 0}), 2);
    ExpectNear(Math3d::ProjectPointOnLineSegment(p1, p2, {2, 3, 1}), {2, 0, 0});
    ExpectNear(Math3d::ProjectPointOnLineSegment(p1, p2, {-2, 3, 1}), p1);
    ExpectNear(Math3d::ProjectPointOnLineSegment(p1, p2, {7, 3, 1}), p2);
    // The line form takes a point and a direction and has no ends: the foot lies two units along,
    // at (1, 1, 0) + 2 * (0, 1, 0).
    ExpectNear(Math3d::ProjectPointOnLine({1, 1, 0}, {0, 1, 0}, {5, 3, 2}), {1, 3, 0});
}

TEST(Math3dTest, PlaneProjectionsAndDistances) {
    // The normal has length 2, yet the point moves by its true distance of 5, from z = 6 to z = 1.
    ExpectNear(Math3d::ProjectPointOnPlane({0, 0, 2}, {0, 0, 1}, {3, 4, 6}), {3, 4, 1});
    ExpectNear(Math3d::ProjectVectorOnPlane({0, 1, 0}, {3, 4, 5}), {3, 0, 5});
    EXPECT_FLOAT_EQ(Math3d::SignedDistancePlanePoint({0, 1, 0}, {0, 2, 0}, {9, -1, 9}), -3);
    // The angle is measured from the plane itself, not from its normal, and in radians: 0 within
    // the plane, a quarter turn along the normal.
    EXPECT_NEAR(Math3d::AngleVectorPlane({1, 0, 0}, {0, 1, 0}), 0, 1e-6);
    EXPECT_NEAR(Math3d::AngleVectorPlane({0, 3, 0}, {0, 1, 0}), kHalfPi, 1e-6);

    Vec3 normal, centre;
    Math3d::PlaneFrom3Points(normal, centre, {0, 0, 0}, {3, 0, 0}, {0, 3, 0});
    // The winding decides the sign: (3, 0, 0) cross (0, 3, 0) points to +z, so swapping the last
    // two corners would flip the normal. The centre is the mean of the corners.
    ExpectNear(normal, {0, 0, 1});
    ExpectNear(centre, {1, 1, 0});
    // Three points on one line span no plane, so the normal comes back as exactly zero.
    Math3d::PlaneFrom3Points(normal, centre, {0, 0, 0}, {1, 1, 1}, {2, 2, 2});
    EXPECT_EQ(normal, (Vec3{}));
}

// The sign tells which way the second vector lies from the first when seen from the tip of up:
// positive is counter-clockwise. SignedVectorAngle answers in degrees, unlike DotProductAngle, and
// gives 0 when a vector has no direction.
TEST(Math3dTest, SignedAngles) {
    const Vec3 up{0, 0, 1};
    EXPECT_GT(Math3d::SignedDotProduct({1, 0, 0}, {1, 1, 0}, up), 0);
    EXPECT_LT(Math3d::SignedDotProduct({1, 0, 0}, {1, -1, 0}, up), 0);
    EXPECT_NEAR(Math3d::SignedVectorAngle({1, 0, 0}, {0, 2, 0}, up), 90, 1e-3);
    EXPECT_NEAR(Math3d::SignedVectorAngle({1, 0, 0}, {1, -1, 0}, up), -45, 1e-3);
    EXPECT_EQ(Math3d::SignedVectorAngle({}, {1, 0, 0}, up), 0);
}

// Rounding can push the dot product of two unit vectors just past 1, where std::acos returns NaN.
// Inputs of length 1.0001 force that case.
TEST(Math3dTest, DotProductAngleNeverGoesNaN) {
    EXPECT_NEAR(Math3d::DotProductAngle({1, 0, 0}, {0, 1, 0}), kHalfPi, 1e-6);
    // Past either end of -1..1 the cosine is held at the end rather than giving NaN.
    EXPECT_EQ(Math3d::DotProductAngle({1.0001f, 0, 0}, {1, 0, 0}), 0);
    EXPECT_NEAR(Math3d::DotProductAngle({-1.0001f, 0, 0}, {1, 0, 0}), 2 * kHalfPi, 1e-6);
}

TEST(Math3dTest, RectanglesAndSegments) {
    // Square with consecutive corners A(0,0) B(4,0) C(4,4) D(0,4).
    const Vec3 a{0, 0, 0}, b{4, 0, 0}, c{4, 4, 0}, d{0, 4, 0};
    // IsPointInRectangle takes the corners as two diagonal pairs, A and C and then B and D, while
    // IsLineInRectangle below takes them in order round the edge. The border, corners included,
    // counts as inside.
    EXPECT_TRUE(Math3d::IsPointInRectangle({1, 3, 0}, a, c, b, d));
    EXPECT_TRUE(Math3d::IsPointInRectangle({4, 4, 0}, a, c, b, d));
    EXPECT_FALSE(Math3d::IsPointInRectangle({5, 1, 0}, a, c, b, d));
    EXPECT_FALSE(Math3d::IsPointInRectangle({1, -0.5f, 0}, a, c, b, d));

    EXPECT_TRUE(Math3d::AreLineSegmentsCrossing({0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}));
    // The unbounded lines would meet at (4, 4), past the end of the first segment at (2, 2), so
    // the segments do not cross.
    EXPECT_FALSE(Math3d::AreLineSegmentsCrossing({0, 0, 0}, {2, 2, 0}, {3, 5, 0}, {5, 3, 0}));
    EXPECT_FALSE(Math3d::AreLineSegmentsCrossing({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}));

    EXPECT_TRUE(Math3d::IsLineInRectangle({1, 1, 0}, {9, 9, 0}, a, b, c, d));   // one end inside
    // Neither end is inside, so testing the ends alone would miss this one. It is found because it
    // crosses the edges x = 0 and x = 4.
    EXPECT_TRUE(Math3d::IsLineInRectangle({-1, 2, 0}, {5, 2, 0}, a, b, c, d));  // passes through
    EXPECT_FALSE(Math3d::IsLineInRectangle({5, 0, 0}, {9, 4, 0}, a, b, c, d));  // beside it
}

TEST(Math3dTest, LineSphereIntersection) {
    float t0 = -1, t1 = -1;
    ASSERT_TRUE(Math3d::LineSphereIntersection({{0, 0, -10}, {0, 0, 2}}, {0, 0, 0}, 3, t0, t1));
    // The results are distances, not multiples of the direction: the surface is at z = -3 and z =
    // 3, 7 and 13 from the start, although the direction has length 2.
    EXPECT_NEAR(t0, 7, 1e-4);
    EXPECT_NEAR(t1, 13, 1e-4);
    ASSERT_TRUE(Math3d::LineSphereIntersection({{0, 3, -10}, {0, 0, 1}}, {0, 0, 0}, 3, t0, t1));  // grazing
    // A grazing line touches once, so both distances meet at 10. The looser tolerance allows for
    // the square root of a value near zero, which magnifies rounding.
    EXPECT_NEAR(t0, t1, 1e-3);
    EXPECT_FALSE(Math3d::LineSphereIntersection({{0, 5, -10}, {0, 0, 1}}, {0, 0, 0}, 3, t0, t1));
    EXPECT_EQ(t0, 0);
    EXPECT_EQ(t1, 0);
    // A zero direction describes no line, so there is no hit even from the centre of the sphere.
    EXPECT_FALSE(Math3d::LineSphereIntersection({{0, 0, 0}, {0, 0, 0}}, {0, 0, 0}, 3, t0, t1));
}

// The cases cover the face, all three corners and all three edges. For example, (4, 4, 0) lies
// beyond the slanted edge x + y = 4, whose nearest point is (2, 2, 0).
TEST(Math3dTest, ClosestPointOnTriangle) {
    const Vec3 a{0, 0, 0}, b{4, 0, 0}, c{0, 4, 0};
    struct Case {
        Vec3 point, nearest;
    } cases[] = {
        {{1, 1, 5}, {1, 1, 0}},                                                    // above the face
        {{-2, -3, 1}, a},                                                          // corner regions
        {{7, -1, 0}, b},         {{-1, 9, 0}, c},        {{2, -3, 0}, {2, 0, 0}},  // edge regions
        {{-3, 2, 0}, {0, 2, 0}}, {{4, 4, 0}, {2, 2, 0}},
    };
    for (const auto& k : cases) {
        Vec3 result;
        Math3d::ClosestPointOnTriangleToPoint(a, b, c, k.point, result);
        ExpectNear(result, k.nearest);
    }
    // A flat triangle still gives its nearest edge point.
    Vec3 result;
    Math3d::ClosestPointOnTriangleToPoint({0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {3, 2, 0}, result);
    ExpectNear(result, {3, 0, 0});
}

TEST(Math3dTest, RotationsAndMatrices) {
    Quaternion q = Quaternion::AngleAxis(90, {0, 1, 0});
    // A quarter turn about y carries z onto x and x onto -z, and leaves the axis itself alone.
    ExpectNear(Math3d::GetForwardVector(q), {1, 0, 0});
    ExpectNear(Math3d::GetUpVector(q), {0, 1, 0});
    ExpectNear(Math3d::GetRightVector(q), {0, 0, -1});

    Quaternion a = Quaternion::AngleAxis(30, {0, 0, 1});
    Quaternion b = Quaternion::AngleAxis(75, {0, 0, 1});
    EXPECT_NEAR(Quaternion::Angle(Math3d::SubtractRotation(b, a), Quaternion::AngleAxis(45, {0, 0, 1})), 0,
                1e-2);
    // A * (A^-1 B) is B again.
    EXPECT_NEAR(Quaternion::Angle(a * Math3d::SubtractRotation(b, a), b), 0, 1e-2);

    Quaternion r = Quaternion::AngleAxis(40, Vec3{1, 2, 3});
    Matrix4x4 m = Matrix4x4::TRS({5, -6, 7}, r, {2, 2, 2});
    // The uniform scale of 2 in the matrix must not leak into the rotation read back from it.
    EXPECT_NEAR(Quaternion::Angle(Math3d::QuaternionFromMatrix(m), r), 0, 1e-2);
    ExpectNear(Math3d::PositionFromMatrix(m), {5, -6, 7});
}

TEST(Math3dTest, TransformWithParentCarriesTheChild) {
    // Parent at (1,0,0) with the child one further along x; the parent then moves to (0,1,0)
    // and turns 90 degrees about z: the child ends up one above it, turned the same way.
    Quaternion rot;
    Vec3 pos;
    Quaternion turn = Quaternion::AngleAxis(90, {0, 0, 1});
    // After the two outputs come three poses, each rotation before position: the parent now, the
    // parent at the start, the child at the start. The starting offset (1, 0, 0) turns into (0, 1,
    // 0) and is added to the parent's new position.
    Math3d::TransformWithParent(rot, pos, turn, {0, 1, 0}, Quaternion::Identity(), {1, 0, 0},
                                Quaternion::Identity(), {2, 0, 0});
    ExpectNear(pos, {0, 2, 0});
    EXPECT_NEAR(Quaternion::Angle(rot, turn), 0, 1e-2);

    // Out of the plane too: the same pose change applied to a tilted child.
    Quaternion tilt = Quaternion::AngleAxis(30, {1, 0, 0});
    Quaternion yaw = Quaternion::AngleAxis(-50, {0, 1, 0});
    Math3d::TransformWithParent(rot, pos, yaw, {0, 0, 0}, Quaternion::Identity(), {0, 0, 0}, tilt, {0, 0, 3});
    // The parent's turn goes on the left, so it is applied after the child's own tilt. About
    // different axes the reverse order would give another rotation.
    EXPECT_NEAR(Quaternion::Angle(rot, yaw * tilt), 0, 1e-2);
    ExpectNear(pos, yaw * Vec3{0, 0, 3});
}

// GoogleTest builds a new fixture for each test, so each one starts with its own harness and its
// own captured log.
class Math3dObjectTest : public ::testing::Test {
protected:
    test::EngineHarness h{0.02};
};

// Calling Init again must keep the existing helpers, since callers may already hold pointers to
// them. The persistent scene is where they live, not the scene in use.
TEST_F(Math3dObjectTest, InitMakesTwoKeptHelpersOnce) {
    Math3d::Init();
    Transform* child = Math3d::tempChild();
    Transform* parent = Math3d::tempParent();
    ASSERT_NE(child, nullptr);
    ASSERT_NE(parent, nullptr);
    EXPECT_NE(child, parent);
    EXPECT_EQ(child->gameObject().scene(), SceneManager::PersistentScene());
    Math3d::Init();
    EXPECT_EQ(Math3d::tempChild(), child);
}

TEST_F(Math3dObjectTest, VectorsToTransformPlacesAndTurnsTheObject) {
    GameObject* go = GameObject::Create("target");
    // Looking into the screen with -x as up is a quarter turn counter-clockwise.
    Math3d::VectorsToTransform(*go, {3, 4, 0}, {0, 0, 1}, {-1, 0, 0});
    ExpectNear(go->transform().position(), {3, 4, 0});
    EXPECT_NEAR(go->transform().rotation(), 90, 1e-3);
}

// The object's own point (1, 0, 0) has to land on (5, 5, 0). The quarter turn carries that point
// to (0, 1, 0), so the position becomes (5, 5, 0) - (0, 1, 0) = (5, 4, 0), wherever the object
// stood before.
TEST_F(Math3dObjectTest, PreciseAlignPutsTheTriangleOnTheTarget) {
    GameObject* go = GameObject::Create("aligned");
    go->transform().SetPosition({-7, 2, 0});
    Math3d::PreciseAlign(*go, {0, 0, 1}, {-1, 0, 0}, {5, 5, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});
    EXPECT_NEAR(go->transform().rotation(), 90, 1e-3);
    ExpectNear(go->transform().TransformPoint({1, 0, 0}), {5, 5, 0});
    ExpectNear(go->transform().position(), {5, 4, 0});
}

TEST_F(Math3dObjectTest, LookRotationExtendedKeepsTheTurnAboutZAndWarnsOfATilt) {
    GameObject* go = GameObject::Create("turned");
    // The object's own up (its +x) is laid along world +y: a quarter turn about z.
    Math3d::LookRotationExtended(*go, {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    EXPECT_NEAR(go->transform().rotation(), 90, 1e-3);
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "tilts"), 0);

    // This forward leans away from the z axis, which a single angle about z cannot express, so a
    // warning is logged.
    Math3d::LookRotationExtended(*go, {0, 1, 1}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0});
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "tilts"), 1);
}

// The main camera at the origin, half-height 5: 192 canvas pixels per world unit, and on the
// 1080 x 1920 screen one screen pixel per canvas pixel, so the world origin is at (540, 960).
class MouseDistanceTest : public Math3dObjectTest {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = 5;
    }
    // The screen size is static state that outlives the fixture, and one test halves it. Restoring
    // it here also works after a failed assertion.
    void TearDown() override { Screen::SetSize(1080, 1920); }
    // The frame step lets the engine take in the move before a distance is read.
    void PointerAt(Vec2 screen) {
        h.PointerMove(screen);
        h.Step();
    }
};

TEST_F(MouseDistanceTest, ToALineIsTheScreenDistanceToTheNearestPointOfTheSegment) {
    struct Case {
        const char* what;
        Vec2 pointer;
        float distance;
    };
    // The segment from world (-1, 0) to (1, 0) is on screen from (348, 960) to (732, 960).
    const Case cases[] = {
        {"on the segment", {600, 960}, 0},
        {"above its middle", {540, 1060}, 100},
        {"below its middle", {500, 900}, 60},
        {"past its second end", {832, 960}, 100},
        {"beside its first end", {248, 1060}, std::sqrt(2.0f) * 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointerAt(c.pointer);
        EXPECT_NEAR(Math3d::MouseDistanceToLine({-1, 0, 0}, {1, 0, 0}), c.distance, 1e-3f);
    }
    // A segment of one point is that point.
    PointerAt({540 + 30, 960 + 40});
    EXPECT_NEAR(Math3d::MouseDistanceToLine({}, {}), 50, 1e-3f);
}

// The result is the distance to the centre less the radius in pixels. A radius of 2 is 384 pixels,
// so a pointer 500 away is 116 outside, and at the centre of a unit circle the result is -192.
TEST_F(MouseDistanceTest, ToACircleIsTheScreenDistanceToItsRimAndNegativeInside) {
    struct Case {
        const char* what;
        Vec2 pointer;
        float radius;  // world units
        float distance;
    };
    const Case cases[] = {
        {"on the rim", {540, 960 + 192}, 1, 0},
        {"outside", {540 + 292, 960}, 1, 100},
        {"at the centre", {540, 960}, 1, -192},
        {"a point circle", {540 - 30, 960 - 40}, 0, 50},
        {"a wider circle", {540, 960 + 500}, 2, 500 - 384},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointerAt(c.pointer);
        EXPECT_NEAR(Math3d::MouseDistanceToCircle({}, c.radius), c.distance, 1e-3f);
    }
    // In a half-size window everything on screen is half as far, the radius too.
    Screen::SetSize(540, 960);
    // A unit now covers 96 pixels and the origin sits at (270, 480), so the pointer is 146 - 96 =
    // 50 from the rim.
    PointerAt({270 + 146, 480});
    EXPECT_NEAR(Math3d::MouseDistanceToCircle({}, 1), 50, 1e-3f);
}

// Infinity makes any test for being near enough fail without a special case. Each call logs its
// own error, hence two.
TEST_F(Math3dObjectTest, WithoutAMainCameraTheMouseIsFarFromEverything) {
    EXPECT_TRUE(std::isinf(Math3d::MouseDistanceToLine({}, {1, 0, 0})));
    EXPECT_TRUE(std::isinf(Math3d::MouseDistanceToCircle({}, 1)));
    EXPECT_EQ(h.log.Count(LogLevel::Error, "no main camera"), 2);
}

TEST_F(Math3dObjectTest, CameraControllerRecordsItselfWhenItStarts) {
    GameObject* go = GameObject::Create("Main Camera");
    auto* cam = go->AddComponent<Camera>();
    auto* holder = go->AddComponent<CameraController>();
    // The camera is assigned before the first step, so it is already in place once the instance
    // becomes visible to others.
    holder->cam = cam;
    EXPECT_EQ(CameraController::instance.Get(), nullptr) << "not before it starts";
    h.Step();
    ASSERT_EQ(CameraController::instance.Get(), holder);
    EXPECT_EQ(CameraController::instance->cam.Get(), cam);
    // The next scene's holder takes its place.
    auto* next = GameObject::Create("Next Camera")->AddComponent<CameraController>();
    h.Step();
    EXPECT_EQ(CameraController::instance.Get(), next);
}

}  // namespace
}  // namespace fg
