// Both software drawers (our rasterizer and SDL's software renderer) drawing hand-built lists
// into an offscreen target, checked pixel by pixel: each case runs on both.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlPlatform.hpp"
#include "engine/backend/sdl/SdlRasterRenderer.hpp"
#include "engine/backend/sdl/SdlRenderer.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Sprite.hpp"
#include "tests/testkit/DrawCommands.hpp"

namespace fg {
namespace {

// Gives each case a fixture holding a draw list, an offscreen platform and the last frame read
// back. A case fills the list, calls Frame() to render it and then samples pixels with At(), which
// reads the stored frame and so shows nothing of list changes made after the last Frame(). Rects
// are given in a 1080 x 1920 canvas, which matches window pixels one to one at the default size;
// cases that open another size scale their sample points or work them out by hand. The sprite
// registry is shared global state, so it is emptied around every case, and ids are taken from what
// registration returns.
const Color kClear = Color::Rgb(10, 20, 30);

struct Rgb {
    int r, g, b;
};

// Every pixel gets the same four bytes in r, g, b, a order. The index is widened before it is
// multiplied by four, so the byte offset is computed as size_t.
Image Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    Image img(w, h);
    for (int i = 0; i < w * h; ++i) {
        img.rgba[size_t(i) * 4 + 0] = r;
        img.rgba[size_t(i) * 4 + 1] = g;
        img.rgba[size_t(i) * 4 + 2] = b;
        img.rgba[size_t(i) * 4 + 3] = a;
    }
    return img;
}

using test::RectAt;
using test::SpriteAt;

/// The parameter: whether SDL's software renderer draws (else our rasterizer).
class SdlRendererTest : public ::testing::TestWithParam<bool> {
protected:
    // The registry is emptied before the platform opens, so a case starts with none of an earlier
    // case's sprites, whatever state that one ended in.
    void SetUp() override {
        SpriteRegistry::Clear();
        list.clearColor = kClear;
        Open(1080, 1920);
    }
    void TearDown() override {
        // The platform goes first, so the drawer is gone before the sprites it drew from are
        // dropped.
        platform.reset();
        SpriteRegistry::Clear();
    }
    // May be called again within a case to change the window size. The new platform is fully
    // created before the assignment destroys the old one, and it starts with a drawer of its own.
    // A failed assertion here leaves only Open, not the calling case.
    void Open(int w, int h) {
        SdlPlatformOptions o;
        o.offscreen = true;
        o.sdlSoftwareRenderer = GetParam();
        o.width = w;
        o.height = h;
        platform = SdlPlatform::Create(o);
        ASSERT_NE(platform, nullptr);
        // The source returns the address of the fixture's own list, so edits to the list show up
        // in the next Render() without setting the source again.
        platform->SetFrameSource([this] { return &list; });
    }
    /// Renders the list and reads the frame back.
    const Image& Frame() {
        platform->Render();
        EXPECT_TRUE(platform->ReadPixels(frame));
        return frame;
    }
    Rgb At(int x, int y) const {
        const uint8_t* p = frame.Pixel(x, y);
        return {p[0], p[1], p[2]};
    }
    // Compares channel by channel with an inclusive limit, so 250 against 244 passes and 243
    // fails. Alpha is not looked at.
    static bool Near(Rgb a, Rgb b, int tolerance = 6) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    // Adding 0.5 makes the cast round to nearest for channels that are not negative: 0.5 * 255 +
    // 0.5 gives 128.
    static Rgb Of(Color c) { return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)}; }

    /// How many sprite textures (or images) the drawer has made.
    size_t Builds() {
        // Each drawer counts its own work, so the number starts afresh whenever Open makes a new
        // platform.
        return platform->HasSdlRenderer() ? platform->Renderer().Textures().Uploads()
                                          : platform->Raster().Sprites().Builds();
    }

    // Declared before platform, so it is destroyed after it: the frame source points into this
    // list.
    RenderList list;
    std::unique_ptr<SdlPlatform> platform;
    // Overwritten by each Frame(); the reference Frame() returns is to this same image.
    Image frame;
};

TEST_P(SdlRendererTest, FilledRectLandsWhereTheCanvasSaysAtEveryScale) {
    struct Case {
        int w, h;
    };
    // The three sizes keep the canvas proportions, giving scales 1, 0.5 and 0.25 with no bars, so
    // a canvas point maps to a pixel by multiplication alone.
    for (Case c : {Case{1080, 1920}, Case{540, 960}, Case{270, 480}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Open(c.w, c.h);
        // Empties the commands only; the checks below still expect kClear as the background, so
        // clearing must leave clearColor in place.
        list.Clear();
        list.Add(RectAt({200, 400, 400, 200}, Color::Rgb(250, 0, 0)));
        Frame();
        ASSERT_EQ(frame.width, c.w);
        const float s = float(c.w) / 1080.0f;
        // At 270 wide s is 0.25: the rect covers x 50 to 150 and y 100 to 150, the point (210,
        // 410) lands on pixel (52, 102) just inside, and (180, 500) on (45, 125) just outside.
        auto px = [&](float cx, float cy) { return At(int(cx * s), int(cy * s)); };
        EXPECT_TRUE(Near(px(400, 500), {250, 0, 0}));
        EXPECT_TRUE(Near(px(210, 410), {250, 0, 0}));
        EXPECT_TRUE(Near(px(180, 500), Of(kClear)));
        EXPECT_TRUE(Near(px(620, 500), Of(kClear)));
        EXPECT_TRUE(Near(px(400, 380), Of(kClear)));
        EXPECT_TRUE(Near(px(400, 620), Of(kClear)));
    }
}

TEST_P(SdlRendererTest, LaterCommandsDrawOverEarlierOnes) {
    list.Add(RectAt({100, 100, 400, 400}, Color::Rgb(250, 0, 0)));
    // The rects overlap from x 300 to 500, so x 400 tells which one was drawn last while x 200
    // lies in the first alone.
    list.Add(RectAt({300, 100, 400, 400}, Color::Rgb(0, 0, 250)));
    Frame();
    EXPECT_TRUE(Near(At(200, 300), {250, 0, 0}));
    EXPECT_TRUE(Near(At(400, 300), {0, 0, 250}));
}

TEST_P(SdlRendererTest, TranslucentRectDimsWhatIsBelow) {
    // A screen's shade is an untextured rect at part alpha: it darkens the screen behind it.
    list.Add(RectAt({100, 100, 400, 400}, Color::Rgb(200, 200, 200)));
    // Half of 200 over half of black gives 100.
    list.Add(RectAt({0, 0, 1080, 1920}, Color{0, 0, 0, 0.5f}));
    Frame();
    EXPECT_TRUE(Near(At(300, 300), {100, 100, 100}, 8));
}

TEST_P(SdlRendererTest, TintMultipliesAndAlphaBlendsOverWhatIsBelow) {
    // White pixels make the tint itself the expected colour.
    uint32_t white = SpriteRegistry::Register("white", Solid(8, 8, 255, 255, 255))->id;
    // Over black the half-transparent green comes out as 255 * 0.5, about 128, with nothing added
    // from below.
    list.clearColor = Color::Black();
    list.Add(SpriteAt(white, {100, 100, 200, 200}, Color::Rgb(255, 128, 0)));
    list.Add(SpriteAt(white, {500, 100, 200, 200}, Color{0, 1, 0, 0.5f}));
    Frame();
    EXPECT_TRUE(Near(At(200, 200), {255, 128, 0}));
    EXPECT_TRUE(Near(At(600, 200), {0, 128, 0}, 8));
}

TEST_P(SdlRendererTest, FillsShowOnlyTheirPart) {
    uint32_t white = SpriteRegistry::Register("white", Solid(64, 64, 255, 255, 255))->id;
    const Rect dest{100, 100, 400, 400};  // quarters centred at 200 / 400 on each axis
    const Rgb on{0, 0, 250};
    const Rgb off = Of(kClear);
    struct Case {
        const char* name;
        FillMethod fill;
        // None ignores the amount, zero draws nothing, and values above one act as one.
        float amount;
        bool flip;
        // Expected colour of each quarter of dest, as seen on screen after any mirroring.
        Rgb topLeft, topRight, bottomLeft, bottomRight;
    };
    // Mirroring moves the fill as well as the image: a horizontal half keeps x 100 to 300, and
    // mirrored it keeps 300 to 500. A radial quarter sweeps clockwise from the top over the top
    // right, and mirrored it takes the top left.
    const Case cases[] = {
        {"none", FillMethod::None, 0.3f, false, on, on, on, on},
        {"horizontal half: left half", FillMethod::Horizontal, 0.5f, false, on, off, on, off},
        {"horizontal half mirrored: right half", FillMethod::Horizontal, 0.5f, true, off, on, off, on},
        {"horizontal full", FillMethod::Horizontal, 1.0f, false, on, on, on, on},
        {"horizontal zero", FillMethod::Horizontal, 0.0f, false, off, off, off, off},
        {"vertical half: bottom half", FillMethod::Vertical, 0.5f, false, off, off, on, on},
        {"radial quarter: from the top, clockwise", FillMethod::Radial360, 0.25f, false, off, on, off, off},
        {"radial half: the right half", FillMethod::Radial360, 0.5f, false, off, on, off, on},
        {"radial three quarters", FillMethod::Radial360, 0.75f, false, off, on, on, on},
        {"radial quarter mirrored", FillMethod::Radial360, 0.25f, true, on, off, off, off},
        {"radial zero", FillMethod::Radial360, 0.0f, false, off, off, off, off},
        {"amount above one is full", FillMethod::Horizontal, 1.5f, false, on, on, on, on},
    };
    // A spriteless image arrives as a rectangle and fills the same way.
    for (bool rect : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (rect ? " (rectangle)" : " (sprite)"));
            list.Clear();
            DrawCommand cmd =
                rect ? RectAt(dest, Color::Rgb(0, 0, 250)) : SpriteAt(white, dest, Color::Rgb(0, 0, 250));
            cmd.fill = c.fill;
            cmd.fillAmount = c.amount;
            // The sprite is one flat colour, so mirroring can be seen only through which part of
            // the fill remains.
            cmd.flipX = c.flip;
            list.Add(cmd);
            Frame();
            // Sample well inside each quarter (radial sweeps cut quarters along their diagonals).
            EXPECT_TRUE(Near(At(180, 160), c.topLeft)) << "top left";
            EXPECT_TRUE(Near(At(420, 160), c.topRight)) << "top right";
            EXPECT_TRUE(Near(At(160, 440), c.bottomLeft)) << "bottom left";
            EXPECT_TRUE(Near(At(440, 440), c.bottomRight)) << "bottom right";
        }
}

TEST_P(SdlRendererTest, HorizontalFillIsCutAtTheRightPlace) {
    uint32_t white = SpriteRegistry::Register("white", Solid(64, 64, 255, 255, 255))->id;
    DrawCommand cmd = SpriteAt(white, {100, 100, 400, 400}, Color::Rgb(0, 250, 0));
    cmd.fill = FillMethod::Horizontal;
    cmd.fillAmount = 0.5f;
    list.Add(cmd);
    Frame();
    // The cut belongs at 100 + 400 * 0.5 = 300, and the two samples sit four pixels to either side
    // of it.
    EXPECT_TRUE(Near(At(296, 300), {0, 250, 0}));
    EXPECT_TRUE(Near(At(304, 300), Of(kClear)));
}

TEST_P(SdlRendererTest, RotationTurnsCounterClockwiseAboutThePivot) {
    const Rgb on{250, 250, 0};
    const Rgb off = Of(kClear);
    struct Case {
        const char* name;
        float rotation;
        // A fraction of the rect's size, not a canvas point: {0, 0.5} on this bar is (340, 960),
        // the middle of its left end.
        Vec2 pivot;
        // The empty points matter as much as the covered ones: turned 90 degrees about its left
        // end the bar reaches from y 960 up to 560, and a turn the wrong way would cover (340,
        // 1100) instead.
        std::vector<Vec2> covered, empty;
    };
    // A 400 x 40 bar centred on (540, 960).
    const Case cases[] = {
        {"no turn", 0, {0.5f, 0.5f}, {{400, 960}, {680, 960}}, {{540, 800}}},
        {"quarter turn about the centre stands it up",
         90,
         {0.5f, 0.5f},
         {{540, 800}, {540, 1120}},
         {{400, 960}, {680, 960}}},
        {"quarter turn about the left end points it up from there",
         90,
         {0.0f, 0.5f},
         {{340, 700}, {340, 900}},
         {{540, 960}, {340, 1100}}},
        {"minus a quarter about the left end points it down",
         -90,
         {0.0f, 0.5f},
         {{340, 1100}, {340, 1300}},
         {{540, 960}, {340, 800}}},
        {"eighth turn goes up to the right",
         45,
         {0.5f, 0.5f},
         {{540 + 100, 960 - 100}, {540 - 100, 960 + 100}},
         {{540 - 100, 960 - 100}}},
    };
    // For the eighth turn, (640, 860) lies on the bar's axis about 141 from the centre, inside its
    // half length of 200.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        DrawCommand bar = RectAt({340, 940, 400, 40}, Color::Rgb(250, 250, 0));
        bar.rotation = c.rotation;
        bar.pivot = c.pivot;
        list.Add(bar);
        Frame();
        for (Vec2 p : c.covered) EXPECT_TRUE(Near(At(int(p.x), int(p.y)), on)) << p.x << "," << p.y;
        for (Vec2 p : c.empty) EXPECT_TRUE(Near(At(int(p.x), int(p.y)), off)) << p.x << "," << p.y;
    }
}

TEST_P(SdlRendererTest, MirroringSwapsTheSidesOfAnImage) {
    Image img = Solid(2, 1, 250, 0, 0);
    // Solid made both pixels red; only red and blue change here, so the second pixel stays opaque.
    img.Pixel(1, 0)[0] = 0;
    img.Pixel(1, 0)[2] = 250;  // left red, right blue
    uint32_t id = SpriteRegistry::Register("halves", img)->id;
    DrawCommand plain = SpriteAt(id, {100, 100, 400, 100});
    DrawCommand flipped = SpriteAt(id, {100, 300, 400, 100});
    flipped.flipX = true;
    list.Add(plain);
    list.Add(flipped);
    Frame();
    // Samples stay 20 pixels from the outer ends, far from the middle where the two colours may
    // blend.
    EXPECT_TRUE(Near(At(120, 150), {250, 0, 0}, 10));
    EXPECT_TRUE(Near(At(480, 150), {0, 0, 250}, 10));
    EXPECT_TRUE(Near(At(120, 350), {0, 0, 250}, 10));
    EXPECT_TRUE(Near(At(480, 350), {250, 0, 0}, 10));
}

TEST_P(SdlRendererTest, WideWindowGetsBarsAtTheSides) {
    Open(1000, 800);  // scale 800 / 1920: the canvas is 450 wide, 275 from each side
    list.Add(RectAt({0, 0, 1080, 1920}, Color::Rgb(0, 200, 0)));
    Frame();
    // The canvas spans x 275 to 725, so the samples at 270 and 280, and at 720 and 730, straddle
    // its edges by five pixels.
    EXPECT_TRUE(Near(At(10, 400), {0, 0, 0}));
    EXPECT_TRUE(Near(At(270, 400), {0, 0, 0}));
    EXPECT_TRUE(Near(At(280, 400), {0, 200, 0}));
    EXPECT_TRUE(Near(At(500, 10), {0, 200, 0}));
    EXPECT_TRUE(Near(At(720, 400), {0, 200, 0}));
    EXPECT_TRUE(Near(At(730, 400), {0, 0, 0}));
    EXPECT_TRUE(Near(At(990, 400), {0, 0, 0}));
}

TEST_P(SdlRendererTest, TallWindowGetsBarsAboveAndBelow) {
    Open(540, 1200);  // scale 0.5: the canvas is 960 tall, 120 from top and bottom
    // The list is empty, so the clear colour alone must fill the canvas from y 120 to 1080.
    Frame();
    EXPECT_TRUE(Near(At(270, 100), {0, 0, 0}));
    // The bars are black rather than the clear colour; kClear differs from black by at least 10 in
    // each channel, more than the tolerance, so the two can't be confused.
    EXPECT_TRUE(Near(At(270, 140), Of(kClear)));
    EXPECT_TRUE(Near(At(270, 1060), Of(kClear)));
    EXPECT_TRUE(Near(At(270, 1100), {0, 0, 0}));
}

TEST_P(SdlRendererTest, NothingSpillsIntoTheBars) {
    Open(1000, 800);
    // Scaled by 800 / 1920 this reaches from about x -975 to 1975, well past both window edges, so
    // only clipping to the canvas keeps the bars black.
    list.Add(RectAt({-3000, -3000, 7080, 7920}, Color::Rgb(200, 0, 0)));
    Frame();
    EXPECT_TRUE(Near(At(10, 400), {0, 0, 0}));
    EXPECT_TRUE(Near(At(990, 400), {0, 0, 0}));
    EXPECT_TRUE(Near(At(500, 400), {200, 0, 0}));
}

TEST_P(SdlRendererTest, PlatformLetterboxMatchesTheScreen) {
    // 333 x 777 gives a scale of 333 / 1080 and bars of about 92.5 pixels, so its edges fall
    // between pixels; the checks therefore keep a margin of two or three.
    for (auto [w, h] : {std::pair{1000, 800}, std::pair{540, 1200}, std::pair{333, 777}}) {
        Open(w, h);
        EXPECT_EQ(Screen::width(), w);
        EXPECT_EQ(Screen::height(), h);
        list.Clear();
        list.Add(RectAt({0, 0, 1080, 1920}, Color::Rgb(0, 200, 0)));
        Frame();
        Rect v = Screen::CanvasViewport();
        EXPECT_TRUE(Near(At(int(v.x + 2), int(v.y + 2)), {0, 200, 0}));
        EXPECT_TRUE(Near(At(int(v.x + v.width - 3), int(v.y + v.height - 3)), {0, 200, 0}));
        // A bar exists on one axis only. At 1000 x 800 the viewport starts at y 0, and a sample
        // three pixels above it would lie outside the frame.
        if (v.x >= 3) {
            EXPECT_TRUE(Near(At(int(v.x - 3), int(v.y + 5)), {0, 0, 0}));
        }
        if (v.y >= 3) {
            EXPECT_TRUE(Near(At(int(v.x + 5), int(v.y - 3)), {0, 0, 0}));
        }
    }
}

TEST_P(SdlRendererTest, ReplacedSpritePixelsAreUploadedAgainOnlyWhenTheyChange) {
    uint32_t id = SpriteRegistry::Register("swatch", Solid(8, 8, 250, 0, 0))->id;
    list.Add(SpriteAt(id, {100, 100, 200, 200}));
    Frame();
    EXPECT_TRUE(Near(At(200, 200), {250, 0, 0}));
    // Draws the unchanged sprite again: the count must stay at one.
    Frame();
    EXPECT_EQ(Builds(), 1u);

    // Registering a known name replaces the pixels and keeps the id, so the command already in the
    // list shows the new colour.
    EXPECT_EQ(SpriteRegistry::Register("swatch", Solid(8, 8, 0, 250, 0))->id, id);
    Frame();
    EXPECT_TRUE(Near(At(200, 200), {0, 250, 0}));
    EXPECT_EQ(Builds(), 2u);
}

TEST_P(SdlRendererTest, RegistryRefilledWithTheSameIdsDrawsTheNewPixels) {
    uint32_t id = SpriteRegistry::Register("a", Solid(8, 8, 250, 0, 0))->id;
    list.Add(SpriteAt(id, {100, 100, 200, 200}));
    Frame();
    SpriteRegistry::Clear();
    // The list still names the old id, so the case means something only if the refilled registry
    // hands out that id again. A drawer trusting id and version alone would go on showing red.
    ASSERT_EQ(SpriteRegistry::Register("b", Solid(8, 8, 0, 0, 250))->id, id);  // same id and version 1
    Frame();
    EXPECT_TRUE(Near(At(200, 200), {0, 0, 250}));
}

// A recipe is drawn when the renderer first needs it; its pixels go once the texture holds them,
// and a second renderer (a screenshot's) draws the same pixels again from the recipe.
TEST_P(SdlRendererTest, RecipeSpriteIsDrawnOnFirstUseAndNotKeptBesideItsTexture) {
    int draws = 0;
    // Registering must not run the recipe; the counter shows when it does run.
    auto sprite = SpriteRegistry::RegisterRecipe("late", [&draws] {
        ++draws;
        return Solid(8, 8, 0, 250, 0);
    });
    EXPECT_EQ(draws, 0);
    list.Add(SpriteAt(sprite->id, {100, 100, 200, 200}));
    Frame();
    EXPECT_TRUE(Near(At(200, 200), {0, 250, 0}));
    EXPECT_EQ(draws, 1);
    EXPECT_FALSE(sprite->HasPixels());
    EXPECT_EQ(sprite->Size().x, 8.0f);  // the size is kept
    // The recipe's pixels are gone by now, so this frame has to come from the texture already
    // made.
    Frame();
    EXPECT_EQ(draws, 1);

    if (platform->HasSdlRenderer()) {
        // Draws through the same SDL renderer but makes its own textures, so the released pixels
        // have to be produced once more.
        SdlRenderer second(platform->Renderer().Raw(), "");
        second.Draw(list, 1080, 1920);
        EXPECT_EQ(draws, 2);
        EXPECT_TRUE(second.ReadPixels(frame));
    } else {
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target, nullptr);
        SdlRasterRenderer second("");
        EXPECT_TRUE(second.Draw(list, target, 1, {}));
        EXPECT_EQ(draws, 2);
        // Replaces the platform's frame with the second drawer's output, so the final colour check
        // below judges the second drawer in either branch.
        EXPECT_TRUE(SdlRasterRenderer::ReadPixels(target, frame));
        SDL_FreeSurface(target);
    }
    EXPECT_TRUE(Near(At(200, 200), {0, 250, 0}));
}

// Textures made ahead: every recipe nobody drew yet, a few per call, then nothing more to do;
// a sprite registered with its pixels is left to its first use.
TEST_P(SdlRendererTest, TexturesAheadCoverEveryRecipeNeverDrawn) {
    int draws = 0;
    for (int i = 0; i < 5; ++i)
        SpriteRegistry::RegisterRecipe("r" + std::to_string(i), [&draws] {
            ++draws;
            return Solid(4, 4, 9, 9, 9);
        });
    // Were this one made ahead too, Builds() would be 6 instead of 5.
    SpriteRegistry::Register("plain", Solid(4, 4, 1, 1, 1));
    // Returns whether there may be more to make.
    auto ahead = [this](double budget) {
        return platform->HasSdlRenderer() ? platform->Renderer().MakeTexturesAhead(budget)
                                          : platform->Raster().MakeImagesAhead(budget, 1.0f);
    };
    // Counts only the calls that returned true. With one sprite per call, the fifth may already
    // report that nothing is left, hence at least 4 rather than 5. The limit of 100 ends the loop
    // if the work never finishes.
    int calls = 0;
    while (ahead(1e-9) && calls < 100) ++calls;
    EXPECT_EQ(draws, 5);
    EXPECT_EQ(Builds(), 5u);
    EXPECT_GE(calls, 4);  // spread: a tiny budget makes one sprite per call
    // Even a large budget finds nothing left, and no recipe runs twice.
    EXPECT_FALSE(ahead(1.0));
    EXPECT_EQ(draws, 5);
}

TEST_P(SdlRendererTest, ScaledSpriteEdgesHaveNoDarkFringe) {
    // A white disc on transparent pixels, stretched 20 times: its blended edge must stay white.
    Image disc(8, 8);
    // Makes the middle four by four pixels opaque white; the border around them stays as the image
    // was created.
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) {
            uint8_t* p = disc.Pixel(x, y);
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    uint32_t id = SpriteRegistry::Register("disc", disc)->id;
    // White on white: any darkness mixed in from the transparent pixels shows up as a drop in red.
    list.clearColor = Color::White();
    list.Add(SpriteAt(id, {100, 100, 160, 160}));
    Frame();
    // The opaque part covers x 140 to 220 after stretching, so this row through the middle crosses
    // both of its blended edges.
    for (int x = 120; x < 240; x += 2) {
        Rgb c = At(x, 180);
        EXPECT_GE(c.r, 245) << "x " << x;
    }
}

TEST_P(SdlRendererTest, UnknownSpriteIsSkippedWithOneWarning) {
    LogCapture cap;
    list.Add(SpriteAt(4242, {100, 100, 200, 200}));
    // Comes after the unknown sprite, to show that skipping one command does not stop the rest of
    // the list.
    list.Add(RectAt({400, 100, 100, 100}, Color::Rgb(250, 0, 0)));
    Frame();
    // The second frame meets the same unknown id and must not warn again.
    Frame();
    EXPECT_EQ(cap.Count(LogLevel::Warning, "4242"), 1);
    EXPECT_TRUE(Near(At(200, 200), Of(kClear)));
    EXPECT_TRUE(Near(At(450, 150), {250, 0, 0}));
}

TEST_P(SdlRendererTest, EmptyImageIsReportedOnceAndNotDrawn) {
    LogCapture cap;
    // Registration accepts an image without pixels and still returns an id; the complaint comes as
    // an error that names the sprite, once over two frames.
    uint32_t id = SpriteRegistry::Register("empty", Image{})->id;
    list.Add(SpriteAt(id, {100, 100, 200, 200}));
    Frame();
    Frame();
    EXPECT_EQ(cap.Count(LogLevel::Error, "empty"), 1);
}

// Bool() supplies false and true, and the name function turns them into readable test name
// endings. GoogleTest needs these to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Drawers, SdlRendererTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "SdlSoftwareRenderer" : "OurRasterizer";
                         });

}  // namespace
}  // namespace fg
