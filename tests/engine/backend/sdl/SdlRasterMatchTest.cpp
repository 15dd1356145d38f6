// Our rasterizer against SDL's software renderer: the same lists drawn by both into offscreen
// targets must look the same, within a few steps per channel, with only a small share of
// pixels (edges, where the two sample a little differently) further apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/FontLookup.hpp"
#include "engine/backend/sdl/SdlPlatform.hpp"
#include "engine/render/Image.hpp"
#include "tests/testkit/DrawCommands.hpp"

namespace fg {
namespace {

/// A colourful image with soft, transparent margins: a gradient disc.
Image Disc(int size) {
    Image img(size, size);
    const float c = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = img.Pixel(x, y);
            const float d = std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c) / c;
            p[0] = static_cast<uint8_t>(255 * x / size);
            p[1] = static_cast<uint8_t>(255 * y / size);
            p[2] = 160;
            p[3] = static_cast<uint8_t>(std::clamp((0.9f - d) * 4.0f, 0.0f, 1.0f) * 255.0f);
        }
    return img;
}

/// An opaque image in four coloured quarters, so mirroring and turns show.
Image Quarters(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.Pixel(x, y);
            const bool right = x >= w / 2, bottom = y >= h / 2;
            p[0] = right ? 230 : 30;
            p[1] = bottom ? 200 : 60;
            p[2] = right != bottom ? 220 : 40;
            p[3] = 255;
        }
    return img;
}

struct Difference {
    double mean = 0;       // mean of the largest channel difference per pixel
    double farShare = 0;   // share of pixels whose largest channel difference is above kFar
    static constexpr int kFar = 24;
};

Difference Compare(const Image& a, const Image& b) {
    Difference d;
    if (a.width != b.width || a.height != b.height || a.width == 0) {
        d.mean = d.farShare = 1e9;
        return d;
    }
    size_t far = 0;
    double sum = 0;
    const size_t n = static_cast<size_t>(a.width) * static_cast<size_t>(a.height);
    for (size_t i = 0; i < n; ++i) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])));
        sum += worst;
        far += worst > Difference::kFar;
    }
    d.mean = sum / static_cast<double>(n);
    d.farShare = static_cast<double>(far) / static_cast<double>(n);
    return d;
}

class SdlRasterMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpriteRegistry::Clear();
        disc = SpriteRegistry::Register("disc", Disc(96))->id;
        quarters = SpriteRegistry::Register("quarters", Quarters(120, 80))->id;
        // A recipe sprite, drawn at half its own size at the default window.
        big = SpriteRegistry::RegisterRecipe("big", [] { return Quarters(400, 400); })->id;
        font = FontLookup::Find(true, "", FontLookup::DefaultRoots());
    }
    void TearDown() override { SpriteRegistry::Clear(); }

    /// The list drawn by one drawer at `w` x `h`, after a few frames (SDL's path makes its
    /// drawn-size copies on the second frame).
    Image Draw(bool sdlSoftwareRenderer, const RenderList& list, int w, int h) {
        SdlPlatformOptions o;
        o.offscreen = true;
        o.sdlSoftwareRenderer = sdlSoftwareRenderer;
        o.width = w;
        o.height = h;
        o.fontPath = font.empty() ? "/nonexistent/font.ttf" : font;
        auto p = SdlPlatform::Create(o);
        Image out;
        if (!p) return out;
        p->SetFrameSource([&list] { return &list; });
        for (int i = 0; i < 3; ++i) p->Render();
        p->ReadPixels(out);
        return out;
    }

    static DrawCommand Sprite(uint32_t id, Rect dest, Color tint = Color::White()) {
        return test::SpriteAt(id, dest, tint);
    }
    static DrawCommand Box(Rect dest, Color color) { return test::RectAt(dest, color); }
    DrawCommand Label(const char* text, Rect dest, TextAlign align, float rotation = 0, bool outline = false) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Text;
        c.text = text;
        c.dest = dest;
        c.align = align;
        c.fontSize = 72;
        c.color = Color::Rgb(250, 240, 120);
        c.rotation = rotation;
        c.outline = outline;
        return c;
    }

    uint32_t disc = 0, quarters = 0, big = 0;
    std::string font;
};

TEST_F(SdlRasterMatchTest, EachKindOfCommandLooksAsSdlDrawsIt) {
    auto with = [](DrawCommand c, auto change) {
        change(c);
        return c;
    };
    struct Case {
        const char* name;
        std::vector<DrawCommand> commands;
    };
    const Rect spot{300, 600, 480, 320};
    const std::vector<Case> cases = {
        {"opaque sprite", {Sprite(quarters, spot)}},
        {"translucent sprite with margins", {Sprite(disc, {340, 560, 400, 400})}},
        {"sprite at its drawn size", {Sprite(disc, {100, 100, 192, 192}), Sprite(quarters, {500, 100, 240, 160})}},
        {"recipe sprite drawn at half its size", {Sprite(big, {200, 400, 400, 400})}},
        {"tinted, part alpha", {Sprite(disc, {340, 560, 400, 400}, Color{1, 0.5f, 0.2f, 0.6f})}},
        {"turned 30 degrees", {with(Sprite(quarters, spot), [](DrawCommand& c) { c.rotation = 30; })}},
        {"turned a quarter about a corner",
         {with(Sprite(quarters, spot), [](DrawCommand& c) {
             c.rotation = 90;
             c.pivot = {0, 0};
         })}},
        {"turned a half", {with(Sprite(quarters, spot), [](DrawCommand& c) { c.rotation = 180; })}},
        {"mirrored", {with(Sprite(quarters, spot), [](DrawCommand& c) { c.flipX = true; })}},
        {"mirrored and turned",
         {with(Sprite(disc, {340, 560, 400, 400}), [](DrawCommand& c) {
             c.flipX = true;
             c.rotation = -20;
         })}},
        {"horizontal fill",
         {with(Sprite(quarters, spot), [](DrawCommand& c) {
             c.fill = FillMethod::Horizontal;
             c.fillAmount = 0.4f;
         })}},
        {"vertical fill",
         {with(Sprite(quarters, spot), [](DrawCommand& c) {
             c.fill = FillMethod::Vertical;
             c.fillAmount = 0.7f;
         })}},
        {"radial fill",
         {with(Sprite(quarters, spot), [](DrawCommand& c) {
             c.fill = FillMethod::Radial360;
             c.fillAmount = 0.6f;
         })}},
        {"opaque and translucent rectangles",
         {Box({100, 200, 600, 300}, Color::Rgb(200, 40, 40)), Box({300, 300, 600, 500}, Color{0.1f, 0.3f, 0.9f, 0.5f})}},
        {"turned rectangle", {with(Box(spot, Color::Rgb(90, 220, 90)), [](DrawCommand& c) { c.rotation = -35; })}},
        {"filled rectangle",
         {with(Box(spot, Color::Rgb(90, 220, 90)), [](DrawCommand& c) {
             c.fill = FillMethod::Horizontal;
             c.fillAmount = 0.3f;
         })}},
        {"sprites across every canvas edge",
         {Sprite(quarters, {-60, 900, 240, 160}), Sprite(quarters, {960, 900, 240, 160}),
          Sprite(disc, {400, -100, 240, 240}), Sprite(disc, {400, 1800, 240, 240})}},
        {"sprite larger than the target", {with(Sprite(big, {-600, -400, 2400, 2800}), [](DrawCommand& c) {
             c.rotation = 10;
         })}},
    };
    std::vector<Case> all = cases;
    if (!font.empty()) {
        all.push_back({"text aligned left, centre and right",
                       {Label("Coins 1250", {100, 200, 880, 100}, TextAlign::Left),
                        Label("Coins 1250", {100, 400, 880, 100}, TextAlign::Center),
                        Label("Coins 1250", {100, 600, 880, 100}, TextAlign::Right, 0, true)}});
        all.push_back({"turned text", {Label("Level 3", {200, 800, 680, 120}, TextAlign::Center, 15)}});
    }
    RenderList everything;
    for (const Case& c : all)
        for (const DrawCommand& cmd : c.commands) everything.Add(cmd);
    all.push_back({"everything at once", {}});

    struct Size {
        int w, h;
    };
    for (Size size : {Size{540, 960}, Size{700, 700}, Size{300, 900}}) {
        for (const Case& c : all) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << size.w << " x " << size.h);
            RenderList list;
            list.clearColor = Color::Rgb(40, 44, 62);
            if (c.commands.empty()) {
                list = everything;
                list.clearColor = Color::Rgb(40, 44, 62);
            }
            for (const DrawCommand& cmd : c.commands) list.Add(cmd);
            const Image ours = Draw(false, list, size.w, size.h);
            const Image sdl = Draw(true, list, size.w, size.h);
            const Difference d = Compare(ours, sdl);
            EXPECT_LT(d.mean, 1.0);
            EXPECT_LT(d.farShare, 0.01);
        }
    }
}

// A window without a GPU draws only what changed since the frame before: frame after frame, the
// window must hold exactly what drawing each list whole gives, whatever moved, turned, faded,
// changed its text, or went away.
TEST_F(SdlRasterMatchTest, AFrameDrawnFromItsChangesIsTheFrameDrawnWhole) {
    constexpr int kW = 270, kH = 480;
    SdlPlatformOptions o;
    o.offscreen = true;
    o.width = kW;
    o.height = kH;
    o.fontPath = font.empty() ? "/nonexistent/font.ttf" : font;
    auto p = SdlPlatform::Create(o);
    ASSERT_NE(p, nullptr);
    RenderList list;
    p->SetFrameSource([&list] { return &list; });
    // A home screen under a pop-up: the background, units, a dim over all, the card, a label.
    auto scene = [&](float unitX, float turn, float dim, const char* title, bool badge) {
        list.Clear();
        list.Add(Box({0, 0, 1080, 1920}, Color::Rgb(60, 90, 70)));
        list.Add(Sprite(quarters, {unitX, 1300, 240, 160}));
        DrawCommand turned = Sprite(disc, {600, 1250, 200, 200});
        turned.rotation = turn;
        list.Add(turned);
        list.Add(Box({0, 0, 1080, 1920}, Color{0, 0, 0, dim}));
        list.Add(Sprite(big, {140, 400, 800, 800}));
        list.Add(Label(title, {140, 420, 800, 120}, TextAlign::Center));
        if (badge) list.Add(Sprite(disc, {860, 380, 90, 90}));
    };
    struct Step {
        const char* what;
        std::function<void()> make;
        SdlRasterRenderer::Change change;
    };
    const std::vector<Step> steps = {
        {"the first frame", [&] { scene(100, 0, 0.6f, "DAILY", true); }, SdlRasterRenderer::Change::Whole},
        {"nothing moved", [&] { scene(100, 0, 0.6f, "DAILY", true); }, SdlRasterRenderer::Change::Nothing},
        {"a unit under the dim moved", [&] { scene(130, 0, 0.6f, "DAILY", true); }, SdlRasterRenderer::Change::Boxes},
        {"a unit turned", [&] { scene(130, 33, 0.6f, "DAILY", true); }, SdlRasterRenderer::Change::Boxes},
        {"the title changed", [&] { scene(130, 33, 0.6f, "MISSIONS", true); }, SdlRasterRenderer::Change::Boxes},
        {"the dim faded", [&] { scene(130, 33, 0.3f, "MISSIONS", true); }, SdlRasterRenderer::Change::Whole},
        {"the badge went", [&] { scene(130, 33, 0.3f, "MISSIONS", false); }, SdlRasterRenderer::Change::Whole},
        {"the unit moved back", [&] { scene(100, 33, 0.3f, "MISSIONS", false); }, SdlRasterRenderer::Change::Boxes},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.make();
        p->Render();
        EXPECT_EQ(p->Raster().Changed(), step.change);
        Image shown;
        ASSERT_TRUE(p->ReadPixels(shown));
        const Image whole = Draw(false, list, kW, kH);
        const Difference d = Compare(shown, whole);
        EXPECT_EQ(d.mean, 0.0) << "the window differs from the frame drawn whole";
    }
}

}  // namespace
}  // namespace fg
