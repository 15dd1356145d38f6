// Our rasterizer against SDL's software renderer: the same lists drawn by both into offscreen
// targets must look the same over the pixels they draw, within a ceiling per case a little
// above how far apart they are now, with only a small share of pixels (edges, where the two
// sample a little differently) further apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/FontLookup.hpp"
#include "engine/backend/sdl/SdlPlatform.hpp"
#include "engine/render/Sprite.hpp"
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

/// A pop-up's card: opaque quarters with a soft edge 16 pixels wide, through which what lies
/// below shows.
Image Card(int size) {
    Image img = Quarters(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int edge = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
            if (edge < 16) img.Pixel(x, y)[3] = static_cast<uint8_t>(40 + edge * 12);
        }
    return img;
}

/// Vertical stripes 32 pixels wide over a vertical gradient: a column sampled one off, or
/// nearest sampling where bilinear belongs, shows at every stripe's edge.
Image Stripes(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.Pixel(x, y);
            const bool dark = (x / 16) % 2 == 0;
            p[0] = dark ? 40 : 240;
            p[1] = static_cast<uint8_t>(255 * y / h);
            p[2] = dark ? 200 : 30;
            p[3] = 255;
        }
    return img;
}

/// How far apart two frames are over the pixels either of them drew (those that differ from
/// the frame of the same size with nothing on it): a fault in a small drawing does not vanish
/// in the empty rest of the frame.
struct Difference {
    double mean = 0;       // mean of the largest channel difference per drawn pixel
    double farShare = 0;   // share of drawn pixels whose largest channel difference is above kFar
    size_t drawn = 0;
    static constexpr int kFar = 24;
};

int Worst(const Image& a, const Image& b, size_t i) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])));
    return worst;
}

Difference Compare(const Image& a, const Image& b, const Image& empty) {
    Difference d;
    if (a.width != b.width || a.height != b.height || a.width == 0 || empty.width != a.width ||
        empty.height != a.height) {
        d.mean = d.farShare = 1e9;
        return d;
    }
    size_t far = 0;
    double sum = 0;
    const size_t n = static_cast<size_t>(a.width) * static_cast<size_t>(a.height);
    for (size_t i = 0; i < n; ++i) {
        if (Worst(a, empty, i) == 0 && Worst(b, empty, i) == 0) continue;
        ++d.drawn;
        const int worst = Worst(a, b, i);
        sum += worst;
        far += worst > Difference::kFar;
    }
    if (d.drawn == 0) return d;
    d.mean = sum / static_cast<double>(d.drawn);
    d.farShare = static_cast<double>(far) / static_cast<double>(d.drawn);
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
        stripes = SpriteRegistry::RegisterRecipe("stripes", [] { return Stripes(400, 400); })->id;
        card = SpriteRegistry::Register("card", Card(200))->id;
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

    uint32_t disc = 0, quarters = 0, big = 0, stripes = 0, card = 0;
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
        {"tinted sprite at its own size", {Sprite(disc, {100, 100, 192, 192}, Color{1, 0.5f, 0.2f, 0.8f})}},
        // Its image is made at the first size; the second is a little larger, under 1/32.
        {"stretched under a thirty-second",
         {Sprite(stripes, {80, 1100, 400, 400}), Sprite(stripes, {560, 1100, 410, 410})}},
        {"stretched stripes", {Sprite(stripes, {200, 300, 700, 500})}},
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

    // Ceilings over the drawn pixels, for each case at each window size below: the mean of the
    // largest channel difference and the share of pixels more than kFar apart, a little above
    // what the two drawers differ by now. The small windows draw every edge at a fraction of a
    // pixel, where the two round and sample a little differently.
    struct Ceiling {
        double mean, farShare;
    };
    const std::map<std::string, std::array<Ceiling, 3>> ceilings = {
        {"opaque sprite", {{{0.06, 0.0010}, {0.08, 0.0010}, {0.09, 0.0010}}}},
        {"translucent sprite with margins", {{{1.77, 0.0010}, {1.76, 0.0010}, {1.73, 0.0010}}}},
        {"sprite at its drawn size", {{{0.44, 0.0010}, {3.91, 0.0252}, {4.92, 0.0328}}}},
        {"recipe sprite drawn at half its size", {{{0.05, 0.0010}, {0.05, 0.0010}, {2.78, 0.0216}}}},
        {"tinted, part alpha", {{{2.09, 0.0010}, {2.11, 0.0010}, {2.11, 0.0010}}}},
        {"turned 30 degrees", {{{1.98, 0.0166}, {7.19, 0.0613}, {8.09, 0.0750}}}},
        {"turned a quarter about a corner", {{{0.06, 0.0010}, {6.24, 0.0667}, {5.66, 0.0622}}}},
        {"turned a half", {{{0.06, 0.0010}, {2.67, 0.0380}, {5.57, 0.0478}}}},
        {"mirrored", {{{0.06, 0.0010}, {6.64, 0.0762}, {4.96, 0.0478}}}},
        {"mirrored and turned", {{{3.03, 0.0010}, {3.69, 0.0010}, {3.58, 0.0010}}}},
        {"horizontal fill", {{{0.05, 0.0010}, {6.36, 0.0556}, {5.09, 0.0372}}}},
        {"vertical fill", {{{0.06, 0.0010}, {9.65, 0.0732}, {10.77, 0.0810}}}},
        {"radial fill", {{{1.91, 0.0269}, {4.66, 0.0611}, {7.02, 0.0520}}}},
        {"opaque and translucent rectangles", {{{1.78, 0.0010}, {4.68, 0.0275}, {6.17, 0.0428}}}},
        {"turned rectangle", {{{2.11, 0.0213}, {5.01, 0.0414}, {6.36, 0.0521}}}},
        {"filled rectangle", {{{0.05, 0.0010}, {10.96, 0.0630}, {2.33, 0.0140}}}},
        {"sprites across every canvas edge", {{{0.86, 0.0010}, {3.42, 0.0143}, {6.69, 0.0281}}}},
        {"sprite larger than the target", {{{0.09, 0.0010}, {0.52, 0.0111}, {0.57, 0.0119}}}},
        {"tinted sprite at its own size", {{{2.11, 0.0010}, {2.30, 0.0010}, {2.32, 0.0010}}}},
        {"stretched under a thirty-second", {{{2.52, 0.0298}, {16.93, 0.1760}, {34.61, 0.2892}}}},
        {"stretched stripes", {{{0.47, 0.0010}, {4.47, 0.0522}, {4.15, 0.0722}}}},
        {"text aligned left, centre and right", {{{0.66, 0.0010}, {0.92, 0.0010}, {0.98, 0.0010}}}},
        {"turned text", {{{1.89, 0.0010}, {2.35, 0.0010}, {2.68, 0.0010}}}},
        {"everything at once", {{{0.27, 0.0010}, {3.76, 0.0403}, {11.79, 0.0978}}}},
    };
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{540, 960}, {700, 700}, {300, 900}};
    for (size_t s = 0; s < std::size(sizes); ++s) {
        const Size size = sizes[s];
        RenderList nothing;
        nothing.clearColor = Color::Rgb(40, 44, 62);
        const Image empty = Draw(false, nothing, size.w, size.h);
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
            const Difference d = Compare(ours, sdl, empty);
            ASSERT_EQ(ceilings.count(c.name), 1u);
            const Ceiling top = ceilings.at(c.name)[s];
            EXPECT_GT(d.drawn, 0u);
            EXPECT_LE(d.mean, top.mean) << d.drawn << " pixels drawn";
            EXPECT_LE(d.farShare, top.farShare) << d.drawn << " pixels drawn";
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
    // The card is opaque but for its soft edge: a unit wholly under the rest changes no pixel.
    auto scene = [&](float unitX, float turn, float dim, const char* title, bool badge, float unitY = 1300,
                     float cardX = 140) {
        list.Clear();
        list.Add(Box({0, 0, 1080, 1920}, Color::Rgb(60, 90, 70)));
        list.Add(Sprite(quarters, {unitX, unitY, 240, 160}));
        DrawCommand turned = Sprite(disc, {600, 1250, 200, 200});
        turned.rotation = turn;
        list.Add(turned);
        list.Add(Box({0, 0, 1080, 1920}, Color{0, 0, 0, dim}));
        list.Add(Sprite(card, {cardX, 400, 800, 800}));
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
        // The first frame made the sprites' images: the next is drawn whole with them.
        {"the images made", [&] { scene(100, 0, 0.6f, "DAILY", true); }, SdlRasterRenderer::Change::Whole},
        {"nothing moved", [&] { scene(100, 0, 0.6f, "DAILY", true); }, SdlRasterRenderer::Change::Nothing},
        {"a unit under the dim moved", [&] { scene(130, 0, 0.6f, "DAILY", true); }, SdlRasterRenderer::Change::Boxes},
        {"a unit turned", [&] { scene(130, 33, 0.6f, "DAILY", true); }, SdlRasterRenderer::Change::Boxes},
        {"the title changed", [&] { scene(130, 33, 0.6f, "MISSIONS", true); }, SdlRasterRenderer::Change::Boxes},
        {"the dim faded", [&] { scene(130, 33, 0.3f, "MISSIONS", true); }, SdlRasterRenderer::Change::Whole},
        {"the badge went", [&] { scene(130, 33, 0.3f, "MISSIONS", false); }, SdlRasterRenderer::Change::Whole},
        {"the unit moved back", [&] { scene(100, 33, 0.3f, "MISSIONS", false); }, SdlRasterRenderer::Change::Boxes},
        {"the unit went under the card", [&] { scene(300, 33, 0.3f, "MISSIONS", false, 600); },
         SdlRasterRenderer::Change::Boxes},
        {"the unit moved under the card", [&] { scene(420, 33, 0.3f, "MISSIONS", false, 640); },
         SdlRasterRenderer::Change::Nothing},
        {"the unit came out from under the card", [&] { scene(60, 33, 0.3f, "MISSIONS", false, 640); },
         SdlRasterRenderer::Change::Boxes},
        {"the unit went under the card's soft edge", [&] { scene(150, 33, 0.3f, "MISSIONS", false, 640); },
         SdlRasterRenderer::Change::Boxes},
        {"the unit went under the card again", [&] { scene(420, 33, 0.3f, "MISSIONS", false, 640); },
         SdlRasterRenderer::Change::Boxes},
        {"the card moved over the still unit", [&] { scene(420, 33, 0.3f, "MISSIONS", false, 640, 180); },
         SdlRasterRenderer::Change::Boxes},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.make();
        p->Render();
        EXPECT_EQ(p->Raster().Changed(), step.change);
        Image shown;
        ASSERT_TRUE(p->ReadPixels(shown));
        const Image whole = Draw(false, list, kW, kH);
        ASSERT_EQ(shown.width, whole.width);
        ASSERT_EQ(shown.height, whole.height);
        EXPECT_TRUE(shown.rgba == whole.rgba) << "the window differs from the frame drawn whole";
    }
}

}  // namespace
}  // namespace fg
