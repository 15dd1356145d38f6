/*
 * Checks the conversions between window pixels, the 1080 x 1920 canvas and world units. Screen
 * fits the canvas into a window of a given size, and Camera builds on that to map world points to
 * the screen and back. The parameterized test runs the same checks for several window shapes, and
 * CameraTest looks at the camera's own numbers and at how Camera::main() follows activation.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "tests/engine/render/GfxFixture.hpp"

using namespace fg;

namespace {

struct WindowCase {
    int w, h;
    float scale;
    Vec2 offset;  // canvas top-left in window pixels (origin top left)
};

class ScreenCameraTest : public test::GfxTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ScreenCameraTest, CanvasIsLetterboxedAndRoundTrips) {
    const WindowCase& c = GetParam();
    Screen::SetSize(c.w, c.h);
    EXPECT_FLOAT_EQ(Screen::CanvasScale(), c.scale);
    EXPECT_NEAR(Screen::CanvasOffset().x, c.offset.x, 1e-3);
    EXPECT_NEAR(Screen::CanvasOffset().y, c.offset.y, 1e-3);

    // The canvas's top-left corner sits at the offset, counted from the window's top.
    Vec2 topLeft = Screen::CanvasToScreen({0, 0});
    EXPECT_NEAR(topLeft.x, c.offset.x, 1e-3);
    // Screen y counts up from the window's bottom and canvas y down from its top, hence the
    // subtraction: at 1080 x 2400 the canvas top is at screen y 2400 - 240 = 2160.
    EXPECT_NEAR(topLeft.y, static_cast<float>(c.h) - c.offset.y, 1e-3);
    Vec2 bottomRight = Screen::CanvasToScreen({1080, 1920});
    EXPECT_NEAR(bottomRight.x, static_cast<float>(c.w) - c.offset.x, 1e-3);
    EXPECT_NEAR(bottomRight.y, c.offset.y, 1e-3);

    // (-20, 2000) lies outside the canvas: neither conversion clamps.
    for (Vec2 p : {Vec2{0, 0}, Vec2{137.5f, 1503.25f}, Vec2{1080, 1920}, Vec2{-20, 2000}}) {
        Vec2 back = Screen::ScreenToCanvas(Screen::CanvasToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }

    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->orthographicSize = 7.5f;
    cam->transform().SetPosition({3, -2, -10});
    for (Vec3 w : {Vec3{0, 0, 0}, Vec3{-4.2f, 6.9f, 0}, Vec3{3, -2, 0}, Vec3{100, -50, 0}}) {
        Vec3 s = cam->WorldToScreenPoint(w);
        Vec3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, w.x, 1e-3);
        EXPECT_NEAR(back.y, w.y, 1e-3);
    }
    // The camera's position shows at the middle of the canvas, whatever the window.
    Vec3 mid = cam->WorldToScreenPoint({3, -2, 0});
    EXPECT_NEAR(mid.x, c.w * 0.5f, 1e-3);
    EXPECT_NEAR(mid.y, c.h * 0.5f, 1e-3);
}

// The scale is the smaller of w / 1080 and h / 1920, and the spare space is split evenly. For 1920
// x 1080 it is 0.5625, so the canvas is 607.5 wide and (1920 - 607.5) / 2 = 656.25 is left on
// either side.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenCameraTest,
                         ::testing::Values(WindowCase{1080, 1920, 1.0f, {0, 0}},
                                           WindowCase{540, 960, 0.5f, {0, 0}},
                                           WindowCase{1920, 1080, 0.5625f, {656.25f, 0}},  // bars left and right
                                           WindowCase{1080, 2400, 1.0f, {0, 240}},         // bars top and bottom
                                           WindowCase{1000, 1000, 1000.0f / 1920.0f, {218.75f, 0}}));

class CameraTest : public test::GfxTest {};

TEST_F(CameraTest, MapsWorldUnitsToCanvasPixels) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->orthographicSize = 5;  // 10 units tall: 192 canvas pixels per unit
    EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 192.0f);
    // The width follows from the canvas shape: 10 x 1080 / 1920 = 5.625 units.
    EXPECT_NEAR(cam->ViewSize().x, 5.625f, 1e-5);
    Vec2 p = cam->WorldToCanvas({1, 2, 0});
    EXPECT_FLOAT_EQ(p.x, 540 + 192);
    EXPECT_FLOAT_EQ(p.y, 960 - 384);  // world y up, canvas y down
    EXPECT_EQ(Camera::main(), cam);
    cam->gameObject().SetActive(false);
    // An inactive camera is not returned, so callers must be ready for null.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
