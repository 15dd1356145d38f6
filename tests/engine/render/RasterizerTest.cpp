// The software rasterizer on its own, into a plain pixel buffer: exact pixels where the mapping
// is exact (quarter turns, mirroring, copies), clipping at the canvas edges and beyond, sizes
// that are zero, negative or larger than the target, and alpha at its ends.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <vector>

#include "engine/render/RasterImage.hpp"
#include "engine/render/Rasterizer.hpp"

namespace fg {
namespace {

constexpr uint32_t kBg = 0xFF282C3Eu;  // the list's clear colour below
constexpr uint32_t kBar = 0xFF000000u;

class Images : public RasterImageSource {
public:
    std::map<uint32_t, RasterImage> sprites;
    const RasterImage* SpriteImage(uint32_t id, int, int) override {
        auto it = sprites.find(id);
        return it == sprites.end() ? nullptr : &it->second;
    }
    const RasterImage* TextImage(const DrawCommand&, float) override { return nullptr; }
};

/// Straight-alpha pixels 0xAARRGGBB, row by row.
RasterImage Pixels(int w, int h, std::vector<uint32_t> argb) { return RasterImage::FromArgb(argb.data(), w, h, w); }

class RasterizerTest : public ::testing::Test {
protected:
    /// Draws `list` into a `w` x `h` buffer with the letterbox fit.
    void Draw(int w, int h) {
        width = w;
        height = h;
        pixels.assign(size_t(w) * size_t(h), 0x12345678u);  // garbage: every pixel must be drawn
        const float scale = std::min(float(w) / kCanvasWidth, float(h) / kCanvasHeight);
        const Vec2 offset{(float(w) - kCanvasWidth * scale) * 0.5f, (float(h) - kCanvasHeight * scale) * 0.5f};
        rasterizer.Draw(list, PixelTarget{pixels.data(), w, h, w}, scale, offset, images);
    }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    int Count(uint32_t colour) const { return int(std::count(pixels.begin(), pixels.end(), colour)); }
    DrawCommand& Sprite(uint32_t id, Rect dest) {
        DrawCommand& c = list.Next();
        c.kind = DrawCommand::Kind::Sprite;
        c.spriteId = id;
        c.dest = dest;
        return c;
    }
    DrawCommand& Box(Rect dest, Color colour) {
        DrawCommand& c = list.Next();
        c.kind = DrawCommand::Kind::Rect;
        c.dest = dest;
        c.color = colour;
        return c;
    }

    Rasterizer rasterizer;
    Images images;
    RenderList list;
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

// A 4 x 2 image of eight colours at its own size (canvas scale 1): quarter and half turns and
// mirroring move each pixel to one exact place, with nothing blended in.
TEST_F(RasterizerTest, QuarterTurnsAndMirroringMoveEveryPixelExactly) {
    const std::vector<uint32_t> src = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004,
                                       0xFF000005, 0xFF000006, 0xFF000007, 0xFF000008};
    images.sprites[1] = Pixels(4, 2, src);
    struct Case {
        const char* name;
        float rotation;
        bool flip;
        int x0, y0, w, h;                // where the image lands
        std::vector<uint32_t> expected;  // row by row
    };
    // The image sits at (100, 100)-(104, 102); it turns about its centre (102, 101).
    const Case cases[] = {
        {"upright", 0, false, 100, 100, 4, 2, src},
        {"mirrored", 0, true, 100, 100, 4, 2,
         {0xFF000004, 0xFF000003, 0xFF000002, 0xFF000001, 0xFF000008, 0xFF000007, 0xFF000006, 0xFF000005}},
        // Counter-clockwise: the top row becomes the left column, read upwards.
        {"quarter turn", 90, false, 101, 99, 2, 4,
         {0xFF000004, 0xFF000008, 0xFF000003, 0xFF000007, 0xFF000002, 0xFF000006, 0xFF000001, 0xFF000005}},
        {"quarter turn back", -90, false, 101, 99, 2, 4,
         {0xFF000005, 0xFF000001, 0xFF000006, 0xFF000002, 0xFF000007, 0xFF000003, 0xFF000008, 0xFF000004}},
        {"half turn", 180, false, 100, 100, 4, 2,
         {0xFF000008, 0xFF000007, 0xFF000006, 0xFF000005, 0xFF000004, 0xFF000003, 0xFF000002, 0xFF000001}},
        {"half turn mirrored", 180, true, 100, 100, 4, 2,
         {0xFF000005, 0xFF000006, 0xFF000007, 0xFF000008, 0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        DrawCommand& s = Sprite(1, {100, 100, 4, 2});
        s.rotation = c.rotation;
        s.flipX = c.flip;
        Draw(1080, 1920);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                EXPECT_EQ(At(c.x0 + x, c.y0 + y), c.expected[size_t(y * c.w + x)]) << x << "," << y;
        EXPECT_EQ(Count(kBg), 1080 * 1920 - 8) << "nothing else is touched";
    }
}

// Letterboxed into a square target: whatever hangs over a canvas edge is cut there, the bars
// stay black, and a sprite wholly off the canvas draws nothing.
TEST_F(RasterizerTest, DrawingIsClippedAtEveryCanvasEdge) {
    images.sprites[1] = Pixels(1, 1, {0xFFFF0000});
    struct Case {
        const char* name;
        Rect dest;
        float rotation;
        int inside;  // red pixels expected
    };
    // Target 400 x 400: the canvas is 225 x 400 at x 88..313 (scale 0.2083).
    const Case cases[] = {
        {"over the left edge", {-480, 960, 960, 96}, 0, -1},
        {"over the right edge", {600, 960, 960, 96}, 0, -1},
        {"over the top edge", {500, -480, 96, 960}, 0, -1},
        {"over the bottom edge", {500, 1440, 96, 960}, 0, -1},
        {"turned over a corner", {-200, -200, 600, 600}, 30, -1},
        {"wholly left of the canvas", {-900, 900, 400, 400}, 0, 0},
        {"wholly below the canvas, turned", {300, 2200, 400, 400}, 45, 0},
        {"far away", {1e6f, -1e6f, 400, 400}, 10, 0},
        {"larger than the target, turned", {-5000, -5000, 11080, 11920}, 20, 225 * 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        Sprite(1, c.dest).rotation = c.rotation;
        Draw(400, 400);
        const int left = 88, right = 313;
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < left; ++x) ASSERT_EQ(At(x, y), kBar) << x << "," << y;
            for (int x = right; x < 400; ++x) ASSERT_EQ(At(x, y), kBar) << x << "," << y;
        }
        const int red = Count(0xFFFF0000);
        if (c.inside < 0)
            EXPECT_GT(red, 100);
        else
            EXPECT_NEAR(red, c.inside, c.inside / 50);
    }
}

TEST_F(RasterizerTest, EmptyAndNegativeSizesDrawNothing) {
    images.sprites[1] = Pixels(2, 2, {0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000});
    for (Rect dest : {Rect{100, 100, 0, 200}, Rect{100, 100, 200, 0}, Rect{300, 300, -200, 100},
                      Rect{300, 300, 100, -200}}) {
        SCOPED_TRACE(testing::Message() << dest.width << " x " << dest.height);
        list.Clear();
        Sprite(1, dest);
        Sprite(1, dest).rotation = 30;
        Box(dest, Color::Rgb(255, 0, 0));
        Box(dest, Color::Rgb(255, 0, 0)).rotation = 30;
        DrawCommand& filled = Box(dest, Color::Rgb(255, 0, 0));
        filled.fill = FillMethod::Radial360;
        filled.fillAmount = 0.5f;
        Draw(540, 960);
        EXPECT_EQ(Count(kBg), 540 * 960);
    }
    // An image with no pixels, or none at all, is skipped the same way.
    images.sprites[2] = RasterImage{};
    list.Clear();
    Sprite(2, {100, 100, 200, 200});
    Sprite(3, {100, 100, 200, 200});
    Draw(540, 960);
    EXPECT_EQ(Count(kBg), 540 * 960);
}

// A place, size, pivot, turn or fill that is not a finite number, or a rectangle so large or so
// far that its pixel bounds do not fit an int, cannot be drawn: the command is skipped (the
// sanitizer build sees any conversion out of range) and the next one is drawn as ever.
TEST_F(RasterizerTest, CommandsThatCannotBeDrawnAreSkipped) {
    images.sprites[1] = Pixels(2, 2, {0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000});
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        void (*change)(DrawCommand&, float nan, float inf);
    };
    const Case cases[] = {
        {"rotation NaN", [](DrawCommand& c, float n, float) { c.rotation = n; }},
        {"rotation infinite", [](DrawCommand& c, float, float i) { c.rotation = i; }},
        {"x NaN", [](DrawCommand& c, float n, float) { c.dest.x = n; }},
        {"y infinite", [](DrawCommand& c, float, float i) { c.dest.y = -i; }},
        {"width infinite", [](DrawCommand& c, float, float i) { c.dest.width = i; }},
        {"height NaN", [](DrawCommand& c, float n, float) { c.dest.height = n; }},
        {"pivot NaN", [](DrawCommand& c, float n, float) {
             c.pivot.x = n;
             c.rotation = 30;
         }},
        {"fill NaN", [](DrawCommand& c, float n, float) {
             c.fill = FillMethod::Radial360;
             c.fillAmount = n;
         }},
        {"turned and 1e12 wide", [](DrawCommand& c, float, float) {
             c.dest = {-5e11f, 100, 1e12f, 200};
             c.rotation = 30;
         }},
        {"1e12 away, turned", [](DrawCommand& c, float, float) {
             c.dest.x = 1e12f;
             c.rotation = 45;
         }},
        {"pivot 1e30 away", [](DrawCommand& c, float, float) {
             c.pivot = {1e30f, -1e30f};
             c.rotation = 10;
         }},
        // Within the limits, but turned about a point 10^13 pixels away: it lands far off.
        {"turned about a pivot millions of widths away", [](DrawCommand& c, float, float) {
             c.dest.width = c.dest.height = 5e6f;
             c.pivot = {5e6f, 5e6f};
             c.rotation = 30;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        c.change(Sprite(1, {100, 100, 200, 200}), nan, inf);
        c.change(Box({100, 100, 200, 200}, Color::Rgb(255, 0, 0)), nan, inf);
        DrawCommand& text = list.Next();
        text.kind = DrawCommand::Kind::Text;
        text.text = "x";
        text.dest = {100, 100, 200, 200};
        c.change(text, nan, inf);
        Draw(540, 960);
        EXPECT_EQ(Count(kBg), 540 * 960);
        // The list goes on after it.
        Box({0, 0, 1080, 1920}, Color::Rgb(0, 0, 255));
        Draw(540, 960);
        EXPECT_EQ(Count(0xFF0000FFu), 540 * 960);
    }
}

// A turned sprite a tiny fraction of a pixel wide steps through its whole image within one
// target pixel: the stepping stays in range (the sanitizer build checks) and the sprite covers
// no more than the thin line it is.
TEST_F(RasterizerTest, AThinTurnedSpriteStaysOnItsLine) {
    images.sprites[1] = Pixels(2, 2, {0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000});
    for (float width : {1e-3f, 1e-30f, 1e-44f}) {
        SCOPED_TRACE(width);
        list.Clear();
        Sprite(1, {500, 100, width, 1600}).rotation = 40;
        Draw(540, 960);
        EXPECT_GE(Count(kBg), 540 * 960 - 2 * 800);
    }
}

// Alpha 0 leaves the frame as it was; alpha 1 on an opaque image copies it; alpha in between,
// from the image or the tint, blends premultiplied colour to within one step.
TEST_F(RasterizerTest, AlphaAtItsEndsCopiesOrSkipsAndBetweenBlends) {
    images.sprites[1] = Pixels(1, 1, {0xFF20C040});
    images.sprites[2] = Pixels(1, 1, {0x80FFFFFF});  // white at half alpha
    struct Case {
        const char* name;
        uint32_t sprite;
        Color tint;
        uint32_t expected;
    };
    const Case cases[] = {
        {"opaque at alpha 1 is copied", 1, Color::White(), 0xFF20C040},
        {"tint alpha 0 draws nothing", 1, Color{1, 1, 1, 0}, kBg},
        {"tint alpha 0.5 blends", 1, Color{1, 1, 1, 0.5f}, 0xFF24763F},
        {"half-alpha image blends", 2, Color::White(), 0xFF94969F},
        {"tint colour multiplies", 1, Color{0.5f, 0.5f, 0.5f, 1}, 0xFF106020},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        Sprite(c.sprite, {200, 200, 400, 400}).color = c.tint;
        Draw(540, 960);
        const uint32_t got = At(200, 200);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(int((got >> shift) & 255), int((c.expected >> shift) & 255), 1) << "shift " << shift;
        EXPECT_EQ(got >> 24, 255u) << "the frame stays opaque";
    }
}

// A translucent rectangle blends; an opaque one overwrites; a rectangle's fill takes its part.
TEST_F(RasterizerTest, RectanglesFillTheirPixelRect) {
    Box({100, 100, 200, 200}, Color::Rgb(255, 255, 255));
    Box({0, 0, 1080, 1920}, Color{0, 0, 0, 0.5f});
    DrawCommand& bar = Box({400, 400, 400, 100}, Color::Rgb(0, 255, 0));
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0.25f;
    Draw(540, 960);
    EXPECT_EQ(At(100, 100), 0xFF7F7F7Fu);
    EXPECT_EQ(At(49, 100), 0xFF14161Fu) << "the shade covers the rest";
    EXPECT_EQ(At(200, 200) & 0xFFFFFFu, 0x00FF00u) << "the bar's first quarter";
    EXPECT_EQ(At(251, 200), 0xFF14161Fu) << "and nothing beyond it";
}

TEST(RasterImageTest, ShrinkingAveragesAndSpansSkipTheMargins) {
    // 4 x 2: a transparent column on each side, a white and a black pixel in each row.
    const std::vector<uint32_t> src = {0, 0xFFFFFFFF, 0xFF000000, 0, 0, 0xFFFFFFFF, 0xFF000000, 0};
    const RasterImage full = RasterImage::FromArgb(src.data(), 4, 2, 4);
    EXPECT_FALSE(full.Opaque());
    EXPECT_EQ(full.RowSpan(0).begin, 1);
    EXPECT_EQ(full.RowSpan(0).end, 3);
    EXPECT_TRUE(full.RowSpan(0).opaque);
    EXPECT_EQ(full.VisibleX0(), 1);
    EXPECT_EQ(full.VisibleX1(), 3);

    Image img(4, 2);
    for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 4; ++c) img.rgba[size_t(i) * 4 + c] = uint8_t(src[size_t(i)] >> (c == 3 ? 24 : 16 - 8 * c));
    const RasterImage half = RasterImage::FromImage(img, 2, 1);
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 1);
    // Each half is one transparent and one opaque pixel: half alpha, premultiplied colour.
    EXPECT_EQ(half.Row(0)[0], 0x80808080u);
    EXPECT_EQ(half.Row(0)[1], 0x80000000u);
    EXPECT_EQ(RasterImage::FromImage(img, 40, 40).Width(), 4) << "never made larger";
    EXPECT_TRUE(RasterImage::FromImage(Image{}).Empty());
}

}  // namespace
}  // namespace fg
