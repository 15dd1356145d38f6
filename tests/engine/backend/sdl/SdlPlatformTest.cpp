// The SDL platform inside the engine's frame loop: pointer events in screen pixels, closing the
// window, the frame cap, screenshots, and the real window path on SDL's dummy video driver.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/backend/sdl/SdlPlatform.hpp"
#include "engine/backend/sdl/SdlRenderer.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Screen.hpp"
#include "tests/engine/backend/sdl/SdlTestKit.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg {
namespace {

// Gives each test an engine on an offscreen target of 540 x 960. Tests push events into SDL's
// global queue and then step the engine, which reads them and updates Input; nothing is seen
// before that step.
class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The quit request is static state, so one left by an earlier test would reach this one.
        // TearDown clears it for the same reason.
        Application::ResetQuit();
        sdltest::OpenOffscreenEngine(540, 960, platform, engine);
    }
    void TearDown() override {
        engine.reset();
        Application::ResetQuit();
    }
    // Coordinates are in SDL's manner, with y counted down from the top; buttons go through the
    // shared helper, and only motion is built here.
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        if (type != SDL_MOUSEMOTION) {
            sdltest::PushMouseButton(type, x, y, which);
            return;
        }
        SDL_Event e{};
        e.type = type;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        SDL_PushEvent(&e);
    }
    // Touch positions are fractions of the window, from 0 to 1, with y down from the top, unlike
    // the pixels that Mouse takes.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }

    // A plain pointer that tests use only while the engine lives.
    SdlPlatform* platform = nullptr;
    std::unique_ptr<Engine> engine;
};

TEST_F(SdlPlatformTest, MouseBecomesThePointerInScreenPixelsFromTheBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 60);
    engine->Step();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    // The y axis is turned over: 960 - 60 = 900.
    EXPECT_EQ(Input::pointerPosition(), (Vec2{100, 900}));

    Mouse(SDL_MOUSEMOTION, 300, 500);
    engine->Step();
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{300, 460}));

    Mouse(SDL_MOUSEBUTTONUP, 300, 500);
    engine->Step();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(SdlPlatformTest, FirstFingerDrivesThePointerAndOthersAreIgnored) {
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f);
    engine->Step();
    EXPECT_TRUE(Input::GetPointerDown());
    // x is 0.25 x 540 = 135; y is 960 - 0.75 x 960 = 240. Finger 8 went down in the same frame and
    // must not move the pointer.
    EXPECT_EQ(Input::pointerPosition(), (Vec2{135, 240}));

    // Neither a move nor a lift of the second finger may disturb the press that finger 7 holds.
    Finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 8, 0.5f, 0.5f);
    engine->Step();
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{135, 240}));

    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    engine->Step();
    EXPECT_TRUE(Input::GetPointerUp());
    // The lift carries a position of its own, and the pointer goes there: half of 540 and half of
    // 960.
    EXPECT_EQ(Input::pointerPosition(), (Vec2{270, 480}));

    // After the first finger lifted, a new one takes over.
    Finger(SDL_FINGERDOWN, 9, 0.0f, 1.0f);
    engine->Step();
    EXPECT_TRUE(Input::GetPointerDown());
    // A touch at fraction 1 down the window is the bottom edge, which is y = 0 here.
    EXPECT_EQ(Input::pointerPosition(), (Vec2{0, 0}));
}

TEST_F(SdlPlatformTest, MouseCopiesOfTouchesAreNotCountedTwice) {
    // SDL can send a mouse event for a touch as well and marks it with this id. Counting it would
    // press the pointer twice for one tap.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    engine->Step();
    EXPECT_FALSE(Input::GetPointerDown());
}

TEST_F(SdlPlatformTest, LosingFocusMidDragReleasesThePointer) {
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
    engine->Step();
    ASSERT_TRUE(Input::GetPointer());
    // Once focus is gone the button may be let go elsewhere, with no button-up event arriving, so
    // the loss itself has to end the press.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    engine->Step();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(SdlPlatformTest, ClosingTheWindowEndsTheLoopCleanly) {
    for (Uint8 kind : {Uint8(0), Uint8(1)}) {
        SCOPED_TRACE(kind == 0 ? "quit" : "window close");
        // The first pass leaves the quit request set, which would make the second pass succeed
        // without its event.
        Application::ResetQuit();
        SDL_Event e{};
        if (kind == 0) {
            e.type = SDL_QUIT;
        } else {
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_CLOSE;
        }
        SDL_PushEvent(&e);
        long long before = engine->time().frameCount;
        engine->Run(100);
        // Run may take up to 100 frames, but the event is read in the first one, and the loop ends
        // after it.
        EXPECT_EQ(engine->time().frameCount, before + 1);
        EXPECT_TRUE(Application::quitRequested());
    }
}

TEST_F(SdlPlatformTest, FrameCapWaitsOutTheFrame) {
    // A lower bound only: the cap must hold frames back; how fast an uncapped loop runs is the
    // benchmarks' business.
    double start = platform->Now();
    // At 50 frames a second each wait lasts about 20 ms, so five take about 100 ms; the bound of
    // 80 ms leaves room for timer rounding.
    for (int i = 0; i < 5; ++i) platform->WaitForNextFrame(platform->Now(), 50);
    EXPECT_GE(platform->Now() - start, 0.08);
}

TEST_F(SdlPlatformTest, ScreenshotWritesAPngOfTheLastFrame) {
    RenderList list;
    list.clearColor = Color::Rgb(200, 30, 60);
    platform->SetFrameSource([&] { return &list; });
    // The screenshot needs a drawn frame, so the list is rendered once before saving.
    engine->Step();
    test::TempDir dir;
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(platform->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded surface may have another pixel layout; converting it fixes the byte order to red,
    // green, blue, alpha for the checks below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 540);
    EXPECT_EQ(rgba->h, 960);
    // The centre pixel, row 480 and column 270. Rows are stepped by pitch, since they can be
    // longer than width x 4 bytes.
    const uint8_t* px = static_cast<const uint8_t*>(rgba->pixels) + 480 * rgba->pitch + 270 * 4;
    EXPECT_NEAR(px[0], 200, 2);
    EXPECT_NEAR(px[1], 30, 2);
    EXPECT_NEAR(px[2], 60, 2);
    SDL_FreeSurface(rgba);
}

TEST_F(SdlPlatformTest, ScreenshotIntoAMissingFolderFailsWithAnError) {
    LogCapture cap;
    EXPECT_FALSE(platform->SaveScreenshot("/no/such/folder/shot.png"));
    // The message has to name the path, so that a failed save can be traced.
    EXPECT_EQ(cap.Count(LogLevel::Error, "/no/such/folder/shot.png"), 1);
}

TEST_F(SdlPlatformTest, ResizingTheTargetMovesTheScreen) {
    platform->Resize(800, 600);
    EXPECT_EQ(platform->Width(), 800);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    Image img;
    // A frame is drawn at the new size before the pixels are read back.
    engine->Step();
    ASSERT_TRUE(platform->ReadPixels(img));
    EXPECT_EQ(img.width, 800);
}

TEST(SdlWindowTest, RealWindowPathOpensDrawsAndClosesOnTheDummyDriver) {
    // SDL reads the hint when its video part starts, so it is set before the platform is created.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    Application::ResetQuit();
    SdlPlatformOptions o;
    auto p = SdlPlatform::Create(o);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->IsOffscreen());
    EXPECT_FALSE(p->IsHeadless());
    EXPECT_EQ(p->Width(), 540);
    EXPECT_EQ(p->Height(), 960);
    EXPECT_EQ(Screen::width(), 540);
    // The engine takes over the platform below and leaves p empty; this pointer is for use inside
    // the engine's scope only.
    SdlPlatform* raw = p.get();
    RenderList list;
    list.clearColor = Color::Rgb(0, 120, 240);
    raw->SetFrameSource([&] { return &list; });
    {
        // The inner block destroys the engine, and the platform with it, before the quit request
        // and the driver hint are reset.
        Engine engine(std::move(p));
        engine.Run(3);
        Image img;
        ASSERT_TRUE(raw->ReadPixels(img));
        EXPECT_EQ(img.width, 540);
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        // The queued quit must end this run well before 100 frames, as it does offscreen.
        engine.Run(100);
        EXPECT_TRUE(Application::quitRequested());
    }
    Application::ResetQuit();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST(SdlWindowTest, SetResolutionChangesTheWindowAndRefusesWhatNoScreenHas) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    Application::ResetQuit();
    {
        Engine engine(SdlPlatform::Create({}));
        LogCapture log;
        Platform& platform = engine.platform();
        // The dummy display has one mode, 1024 x 768: the closest one at least as large.
        platform.SetResolution(640, 480, true, 0);
        EXPECT_EQ(log.Count(LogLevel::Info, "full screen at 1024 x 768"), 1);
        EXPECT_EQ(Screen::width(), 1024);
        EXPECT_EQ(Screen::height(), 768);
        // A window need not match a display mode, so a size the dummy display does not list is
        // accepted.
        platform.SetResolution(500, 700, false, 60);
        EXPECT_EQ(Screen::width(), 500);
        EXPECT_EQ(Screen::height(), 700);
        platform.SetResolution(4000, 3000, true, 60);
        // Larger than the display's only mode, so there is nothing to switch to.
        EXPECT_EQ(log.Count(LogLevel::Error, "no mode of at least 4000 x 3000"), 1);
        platform.SetResolution(0, 700, true, 60);
        EXPECT_EQ(log.Count(LogLevel::Error, "0 x 700 at 60 Hz is not a screen mode"), 1);
        // Both refusals leave the 500 pixel window as it was, so a caller need not restore
        // anything after an error.
        EXPECT_EQ(Screen::width(), 500) << "a refused mode changes nothing";
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

TEST(SdlHeadlessShotTest, ListRendersToAPngWithoutAWindowOrPlatform) {
    test::TempDir dir;
    RenderList list;
    list.clearColor = Color::Rgb(20, 200, 40);
    const std::string path = (dir / "headless.png").string();
    // The static call needs only the list, the size and the output path, so no engine or event
    // loop is set up here.
    ASSERT_TRUE(SdlRenderer::RenderToPng(list, 270, 480, "", path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The file is read back to show that it is a real image of the requested size; its colours are
    // not checked.
    EXPECT_EQ(loaded->w, 270);
    EXPECT_EQ(loaded->h, 480);
    SDL_FreeSurface(loaded);
}

}  // namespace
}  // namespace fg
