// Text through SDL2_ttf and the font lookup, including what happens without a usable font.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/backend/sdl/FontLookup.hpp"
#include "engine/backend/sdl/SdlPlatform.hpp"
#include "engine/backend/sdl/SdlRasterRenderer.hpp"
#include "engine/backend/sdl/SdlRenderer.hpp"
#include "engine/core/Log.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg {
namespace {

// Outline settings keep their DrawCommand defaults, so a test that needs an outline sets it on the
// returned command.
DrawCommand TextAt(std::string text, Rect dest, Color color = Color::White(), float size = 64) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = std::move(text);
    c.dest = dest;
    c.color = color;
    c.fontSize = size;
    return c;
}

/// The parameter: whether SDL's software renderer draws (else our rasterizer).
class SdlTextTest : public ::testing::TestWithParam<bool> {
protected:
    // Builds an offscreen platform whose drawer is chosen by the test parameter. A failed creation
    // is recorded as a test failure and a null pointer comes back.
    std::unique_ptr<SdlPlatform> Open(const std::string& font, int w = 1080, int h = 1920) {
        SdlPlatformOptions o;
        o.offscreen = true;
        o.sdlSoftwareRenderer = GetParam();
        o.width = w;
        o.height = h;
        o.fontPath = font;
        auto p = SdlPlatform::Create(o);
        EXPECT_NE(p, nullptr);
        // The lambda hands out the address of the fixture's list, not a copy, so each Render draws
        // whatever the test has put in the list by then. The platform must therefore not outlive
        // the fixture; the tests keep it in a local variable, which dies first.
        if (p) p->SetFrameSource([this] { return &list; });
        return p;
    }
    // Either drawer has its own text cache, so the cache tests ask for the one that is really
    // drawing.
    static SdlTextCache& TextOf(SdlPlatform& p) { return p.HasSdlRenderer() ? p.Renderer().Text() : p.Raster().Text(); }
    /// Pixels brighter than the dark background inside `r`.
    int BrightPixels(SdlPlatform& p, Rect r) {
        // Renders first, so the count always belongs to the list as it stands now. The rectangle
        // is read in window pixels, which match the canvas units of the commands only at the
        // default 1080 x 1920 window.
        p.Render();
        Image img;
        EXPECT_TRUE(p.ReadPixels(img));
        // Only the red channel is compared. White text reaches 255 there and the background set in
        // SetUp has 10, so a smoothed edge pixel counts once it is about half covered.
        int n = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x)
                if (img.Pixel(x, y)[0] > 128) ++n;
        return n;
    }
    /// Leftmost and rightmost columns holding bright pixels in `r`.
    std::pair<int, int> BrightSpan(SdlPlatform& p, Rect r) {
        p.Render();
        Image img;
        p.ReadPixels(img);
        // Both start outside any image, so an area with no bright pixel returns lo = 1 << 30 and
        // hi = -1. A caller can spot that case by lo being greater than hi.
        int lo = 1 << 30, hi = -1;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x)
                if (img.Pixel(x, y)[0] > 128) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        return {lo, hi};
    }
    // A red value of 10 stays far below the threshold of 128, so background pixels are never taken
    // for text.
    void SetUp() override { list.clearColor = Color::Rgb(10, 10, 20); }

    // Shared between the test body, which fills it, and the platform's frame source, which reads
    // it on every Render. It is not emptied between renders: commands pile up until a test calls
    // Clear.
    RenderList list;
};

TEST(SdlFontLookupTest, SystemFontIsFoundUnderTheFontFolders) {
    std::string font = FontLookup::Find(true, "", FontLookup::DefaultRoots());
    if (font.empty()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    // A substring check, so any file of that family passes, whichever folder it was found in.
    EXPECT_NE(font.find("DejaVuSans"), std::string::npos);
}

// Probes two areas of equal size: the label's own rows 100 to 219 must hold plenty of ink, and
// rows 300 to 419 must hold none, which catches text drawn at a wrong offset.
TEST_P(SdlTextTest, LabelDrawsInsideItsRectangle) {
    std::string font = FontLookup::Find(true, "", FontLookup::DefaultRoots());
    if (font.empty()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    auto p = Open(font);
    list.Add(TextAt("HELLO", {100, 100, 600, 120}));
    EXPECT_GT(BrightPixels(*p, {100, 100, 600, 120}), 500);
    EXPECT_EQ(BrightPixels(*p, {100, 300, 600, 120}), 0);
}

// Font sizes are given in canvas units on a canvas 1080 wide, so measured pixels are divided by
// the window scale before comparing. At width 540 the scale is 0.5: size 60 may span 43.2 to 54
// canvas units, which is 21.6 to 27 pixels on screen.
TEST_P(SdlTextTest, FontSizeIsTheHeightOfALineAtEveryWindowScale) {
    std::string font = FontLookup::Find(true, "", FontLookup::DefaultRoots());
    if (font.empty()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    for (int width : {1080, 540}) {
        // The multiplication comes first, so the integer division is exact: 540 * 16 / 9 gives 960
        // and 1080 gives 1920, both with the canvas's own proportions and no bars.
        auto p = Open(font, width, width * 16 / 9);
        const float scale = float(width) / 1080.0f;
        for (float size : {60.0f, 120.0f}) {
            SCOPED_TRACE(testing::Message() << width << " " << size);
            list.Clear();
            list.Add(TextAt("Hg", {100, 100, 600, 300}, Color::White(), size));
            p->Render();
            Image img;
            p->ReadPixels(img);
            // The whole image is scanned instead of the command's rectangle, because that
            // rectangle is in canvas units and would be wrong at half scale.
            int top = 1 << 30, bottom = -1;
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x)
                    if (img.Pixel(x, y)[0] > 128) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            // From the top of the H to the foot of the g is most of a line.
            float span = float(bottom - top + 1) / scale;
            EXPECT_GT(span, size * 0.72f);
            EXPECT_LT(span, size * 0.90f);
            // The rectangle covers y 100 to 400, so its middle is 250. The tolerance grows with
            // the font: 7.2 units at size 60 and 14.4 at size 120.
            EXPECT_NEAR((top + bottom) / 2.0f / scale, 250, size * 0.12f);  // centred in its rectangle
        }
    }
}

// The rectangle runs from x = 100 to 900 with its middle at 500. Left text must start within 20
// pixels of the edge and right text must end within 30, which leaves room for the blank margin
// fonts put beside a glyph.
TEST_P(SdlTextTest, AlignmentPlacesTheTextInItsRectangle) {
    std::string font = FontLookup::Find(true, "", FontLookup::DefaultRoots());
    if (font.empty()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    auto p = Open(font);
    const Rect r{100, 100, 800, 100};
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        list.Clear();
        DrawCommand t = TextAt("MM", r);
        t.align = align;
        list.Add(t);
        auto [lo, hi] = BrightSpan(*p, r);
        // Stops here if nothing was drawn; the start values from BrightSpan would otherwise be
        // compared as if they were columns.
        ASSERT_LT(lo, hi);
        if (align == TextAlign::Left) {
            EXPECT_LT(lo, 120);
        }
        if (align == TextAlign::Right) {
            EXPECT_GT(hi, 870);
        }
        if (align == TextAlign::Center) {
            EXPECT_NEAR((lo + hi) / 2, 500, 12);
        }
    }
}

// Counts cache entries to show what tells two labels apart. Two equal texts at different positions
// share one entry, and the second Render shows that it is reused across frames as well as within
// one.
TEST_P(SdlTextTest, SameLabelReusesItsTextureAndColourMakesANewOne) {
    std::string font = FontLookup::Find(true, "", FontLookup::DefaultRoots());
    if (font.empty()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    auto p = Open(font);
    list.Add(TextAt("coins", {0, 0, 400, 100}));
    list.Add(TextAt("coins", {0, 200, 400, 100}));
    p->Render();
    p->Render();
    EXPECT_EQ(TextOf(*p).Count(), 1u);
    // The two white labels stay in the list, so the expected total is their one entry plus one for
    // the red text and one for the outlined text.
    list.Add(TextAt("coins", {0, 400, 400, 100}, Color::Rgb(255, 0, 0)));
    DrawCommand outlined = TextAt("coins", {0, 600, 400, 100});
    outlined.outline = true;
    list.Add(outlined);
    p->Render();
    EXPECT_EQ(TextOf(*p).Count(), 3u);
}

TEST_P(SdlTextTest, OutlineDrawsAroundTheGlyphs) {
    std::string font = FontLookup::Find(true, "", FontLookup::DefaultRoots());
    if (font.empty()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    auto p = Open(font);
    list.clearColor = Color::Black();
    DrawCommand plain = TextAt("I", {100, 100, 200, 200}, Color::Black(), 120);
    // The copy keeps text, size and x. Moving only y to 400 keeps the two areas apart: rows 100 to
    // 299 and 400 to 599.
    DrawCommand outlined = plain;
    outlined.dest.y = 400;
    outlined.outline = true;
    outlined.outlineColor = Color::White();
    list.Add(plain);
    list.Add(outlined);
    // Black on black shows nothing; the white outline shows.
    EXPECT_EQ(BrightPixels(*p, {100, 100, 200, 200}), 0);
    EXPECT_GT(BrightPixels(*p, {100, 400, 200, 200}), 100);
}

// The window is a tenth of the canvas in each direction, so even the largest font size of 610
// units is drawn at about 61 pixels and the many renders stay cheap.
TEST_P(SdlTextTest, CachesStayBoundedWhileTextAndSizesKeepChanging) {
    std::string font = FontLookup::Find(true, "", FontLookup::DefaultRoots());
    if (font.empty()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    auto p = Open(font, 108, 192);
    // Every pass uses a text not seen before, so running 50 past the limit forces the cache to
    // drop entries. The sizes cycle through 60 values, from 20 to 610, to put pressure on the font
    // cache too.
    for (size_t i = 0; i < SdlTextCache::kMaxEntries + 50; ++i) {
        // A popping damage number: new text and a new size every frame.
        list.Clear();
        list.Add(TextAt(std::to_string(i), {0, 0, 200, 60}, Color::White(), 20.0f + 10.0f * float(i % 60)));
        p->Render();
    }
    // One entry above the limit is accepted, for the font cache as well.
    EXPECT_LE(TextOf(*p).Count(), SdlTextCache::kMaxEntries + 1);
    EXPECT_LE(TextOf(*p).FontCount(), SdlTextCache::kMaxFonts + 1);
}

TEST_P(SdlTextTest, MissingFontLogsAnErrorAndSkipsTextWithoutCrashing) {
    test::TempDir empty;
    LogCapture cap;
    // The override names a file that does not exist and the only search root is an empty folder,
    // so both ways of finding a font fail. The first is logged as a warning, the second as an
    // error.
    std::string font = FontLookup::Find(true, (empty / "nope.ttf").string(), {empty.Path().string()});
    EXPECT_TRUE(font.empty());
    EXPECT_EQ(cap.Count(LogLevel::Warning, "nope.ttf"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "no font found"), 1);

    // The platform only lends its target; the renderer under test has no font.
    auto p = Open("");
    list.Add(TextAt("HELLO", {100, 100, 600, 120}));
    // A plain rectangle in the same frame shows that skipping the text does not abandon the
    // commands after it.
    DrawCommand bar;
    bar.kind = DrawCommand::Kind::Rect;
    bar.dest = {100, 400, 100, 100};
    bar.color = Color::White();
    list.Add(bar);
    Image img;
    // Starts as true so that the final check passes only if the renderer under test really
    // reported having no font.
    bool hasFont = true;
    if (p->HasSdlRenderer()) {
        // Borrows the platform's SDL renderer. The inner scope ends this object before the
        // platform that owns the borrowed one.
        SdlRenderer renderer(p->Renderer().Raw(), font);
        renderer.Draw(list, 1080, 1920);
        ASSERT_TRUE(renderer.ReadPixels(img));
        hasFont = renderer.Text().HasFont();
    } else {
        // The rasterizer draws into a surface supplied by the caller, so the test creates one at
        // canvas size, reads the pixels back and frees it itself.
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target, nullptr);
        SdlRasterRenderer renderer(font);
        EXPECT_TRUE(renderer.Draw(list, target, 1, {}));
        EXPECT_TRUE(SdlRasterRenderer::ReadPixels(target, img));
        SDL_FreeSurface(target);
        hasFont = renderer.Text().HasFont();
    }
    int bright = 0;
    for (int y = 100; y < 220; ++y)
        for (int x = 100; x < 700; ++x)
            if (img.Pixel(x, y)[0] > 128) ++bright;
    EXPECT_EQ(bright, 0);
    EXPECT_GT(img.Pixel(150, 450)[0], 200);  // the rest of the frame is drawn
    EXPECT_FALSE(hasFont);
}

TEST_P(SdlTextTest, UnreadableFontFileIsReportedOnceAndTextIsSkipped) {
    test::TempDir dir;
    std::string bogus = (dir / "broken.ttf").string();
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // platform opens the font.
    std::ofstream(bogus) << "not a font";
    LogCapture cap;
    // Opened after the log capture starts, so the error is counted whether it is logged at opening
    // or at the first draw.
    auto p = Open(bogus);
    list.Add(TextAt("HELLO", {100, 100, 600, 120}));
    list.Add(TextAt("AGAIN", {100, 300, 600, 120}));
    EXPECT_EQ(BrightPixels(*p, {100, 100, 600, 320}), 0);
    // With the render inside BrightPixels this makes two frames of two labels each, four attempts
    // to draw text, yet a single error is expected.
    p->Render();
    EXPECT_EQ(cap.Count(LogLevel::Error, "broken.ttf"), 1);
}

TEST(SdlFontLookupTest, OverrideWinsAndAnUnreadableOneFallsBackToTheSystemFont) {
    std::string system = FontLookup::Find(true, "", FontLookup::DefaultRoots());
    if (system.empty()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    std::string regular = FontLookup::Find(false, "", FontLookup::DefaultRoots());
    // The override is the path found with false while this call passes true, so getting it back
    // shows that the override is used as it is and not swapped for the searched font.
    EXPECT_EQ(FontLookup::Find(true, regular, FontLookup::DefaultRoots()), regular);
    // SDL_ttf opens any file and then draws no text: each of these falls back with a warning.
    test::TempDir dir;
    // These bytes are long enough to get past the length check that stops short.ttf, so the
    // content itself has to be rejected.
    std::ofstream(dir / "words.ttf") << "not a font, only words";
    std::ofstream(dir / "short.ttf") << "ab";
    std::filesystem::create_directories(dir / "folder.ttf");
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {"/no/such/font.ttf", "no such file"},
        {(dir / "words.ttf").string(), "not a TrueType or OpenType font"},
        {(dir / "short.ttf").string(), "too short"},
        {(dir / "folder.ttf").string(), "it is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh capture for each case, so the counts of one do not include the warnings of the
        // cases before it.
        LogCapture cap;
        EXPECT_EQ(FontLookup::Find(true, c.path, FontLookup::DefaultRoots()), system);
        EXPECT_EQ(cap.Count(LogLevel::Warning, c.path), 1);
        EXPECT_EQ(cap.Count(LogLevel::Warning, c.why), 1);
    }
}

TEST(SdlFontLookupTest, SettingBeatsTheEnvironmentVariable) {
    // The environment variable and the setting both belong to the whole process, so the test
    // clears them before it ends; leftovers would still be there for tests that run later.
    setenv(FontLookup::kEnvVar, "/from/env.ttf", 1);
    EXPECT_EQ(FontLookup::Override(), "/from/env.ttf");
    FontLookup::SetOverride("/from/setting.ttf");
    EXPECT_EQ(FontLookup::Override(), "/from/setting.ttf");
    FontLookup::SetOverride("");
    unsetenv(FontLookup::kEnvVar);
    EXPECT_EQ(FontLookup::Override(), "");
}

// Runs each TEST_P twice, once per drawer, with the drawer's name in the test name. The plain TEST
// cases of the font lookup do not depend on a drawer and run once.
INSTANTIATE_TEST_SUITE_P(Drawers, SdlTextTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "SdlSoftwareRenderer" : "OurRasterizer";
});

}  // namespace
}  // namespace fg
