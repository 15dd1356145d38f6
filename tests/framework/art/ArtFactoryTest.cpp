// The generated sprites: every name the game asks for exists, units grow and differ by level,
// kind and team, and the pixels are the same on every run.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderList.hpp"
#include "framework/art/ArtFactory.hpp"
#include "framework/art/TestScreen.hpp"
#include "framework/art/UiArt.hpp"

namespace fg {
namespace {

// The registry is static, so what one test does to it is seen by the next. The static helpers
// below read sprites from it and reduce their pixels to numbers that can be compared.
class ArtFactoryTest : public ::testing::Test {
protected:
    // Drawing everything takes a while in a debug build, so the suite shares one registration;
    // a test that clears the registry leaves it refilled.
    static void SetUpTestSuite() { Refill(); }
    // Empties the registry so that suites running later in the same process do not find this art
    // in it.
    static void TearDownTestSuite() { SpriteRegistry::Clear(); }
    void TearDown() override {
        // Two signs of a registry that needs refilling: monster_0 is gone, or "dot" is still the 4
        // pixel wide one of EngineDotIsKept. Has() is asked first, so the dot is looked up only
        // while the art is there.
        if (!SpriteRegistry::Has("monster_0") || SpriteRegistry::Get("dot")->Width() == 4) Refill();
    }
    static void Refill() {
        // Clearing first is needed because RegisterAll() keeps a "dot" that is already registered;
        // the small one would survive the refill.
        SpriteRegistry::Clear();
        ArtFactory::RegisterAll();
    }
    // The reference leads into an image held by the registry, so it must not be kept across a
    // Clear(); copy the pixels instead.
    static const Image& Img(const std::string& name) { return *SpriteRegistry::Get(name)->Pixels(); }
    static int Opaque(const Image& img) {
        int n = 0;
        // Starts at 3 and moves by 4 to visit only the alpha bytes. Soft edges with an alpha of
        // 200 or less are not counted.
        for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 200;
        return n;
    }
    /// Share of pixels whose colour or coverage differ noticeably.
    static double Difference(const Image& a, const Image& b) {
        // Images of unequal size count as wholly different, which also keeps the shared index
        // below within both buffers.
        if (a.width != b.width || a.height != b.height) return 1.0;
        size_t differ = 0;
        for (size_t i = 0; i < a.rgba.size(); i += 4) {
            int d = 0;
            // A pixel is judged by its largest channel gap. (10, 20, 30, 255) against (10, 70, 30,
            // 255) gives d = 50, which is above 40 and counts once.
            for (int k = 0; k < 4; ++k) d = std::max(d, std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])));
            differ += d > 40;
        }
        return double(differ) / double(a.rgba.size() / 4);
    }
};

TEST_F(ArtFactoryTest, EverySpriteTheGameNamesIsRegisteredWithVisiblePixels) {
    std::vector<std::string> names = {"tile",
                                      "tile_marker",
                                      "tile_highlight",
                                      "board",
                                      "button_green",
                                      "button_blue",
                                      "button_gray",
                                      "button_red",
                                      "panel",
                                      "panel_header",
                                      "icon_coin",
                                      "icon_star",
                                      "icon_gift",
                                      "icon_lock",
                                      "icon_settings",
                                      "icon_sound",
                                      "icon_music",
                                      "icon_shop",
                                      "wheel_segment",
                                      "icon_chest",
                                      "icon_library",
                                      "skill_call_down",
                                      "skill_freezing_field",
                                      "notice_dot",
                                      "coin",
                                      "progress_back",
                                      "progress_fill",
                                      "health_back",
                                      "health_fill",
                                      "dot",
                                      "bg_home",
                                      "bg_battle"};
    // Adds 50 names, five prefixes for each of the levels 0 to 9.
    for (int l = 0; l < 10; ++l)
        for (const char* prefix : {"monster_", "robot_", "enemy_monster_", "enemy_robot_", "projectile_"})
            names.push_back(prefix + std::to_string(l));
    for (const std::string& n : names) {
        SCOPED_TRACE(n);
        auto s = SpriteRegistry::Get(n);
        ASSERT_NE(s, nullptr);
        auto image = s->Pixels();
        // A fatal check, because the image is dereferenced right after it.
        ASSERT_NE(image, nullptr);
        EXPECT_GT(image->width, 0);
        // More than a fiftieth of the area has to be nearly opaque: over 200 pixels for an image
        // of 100 by 100.
        EXPECT_GT(Opaque(*image), image->width * image->height / 50);
    }
}

TEST_F(ArtFactoryTest, NamesAreUniqueAndAllRegistered) {
    std::vector<std::string> names = ArtFactory::SpriteNames();
    std::set<std::string> unique(names.begin(), names.end());
    // A name listed twice would make the set smaller than the list.
    EXPECT_EQ(unique.size(), names.size());
    for (const std::string& n : names) EXPECT_TRUE(SpriteRegistry::Has(n)) << n;
}

TEST_F(ArtFactoryTest, UnitsAndShotsGrowWithLevel) {
    // Starts at 1 because each level is compared with the one below it.
    for (int l = 1; l < 10; ++l) {
        SCOPED_TRACE(l);
        for (auto name : {&ArtFactory::ProjectileName}) {
            EXPECT_GT(Img(name(l)).width, Img(name(l - 1)).width);
        }
        for (bool enemy : {false, true}) {
            const Image& m = Img(ArtFactory::MonsterName(l, enemy));
            const Image& pm = Img(ArtFactory::MonsterName(l - 1, enemy));
            const Image& r = Img(ArtFactory::RobotName(l, enemy));
            const Image& pr = Img(ArtFactory::RobotName(l - 1, enemy));
            EXPECT_GT(m.width, pm.width);
            EXPECT_GT(r.width, pr.width);
            // The drawn body grows too, not just the empty margin.
            EXPECT_GT(Opaque(m), Opaque(pm));
            EXPECT_GT(Opaque(r), Opaque(pr));
        }
    }
}

TEST_F(ArtFactoryTest, KindsTeamsAndLevelsLookDifferent) {
    for (int l = 0; l < 10; ++l) {
        SCOPED_TRACE(l);
        // Sprites of different sizes score 1.0 and pass at once; the pixels decide only between
        // sprites of equal size.
        EXPECT_GT(Difference(Img(ArtFactory::MonsterName(l)), Img(ArtFactory::RobotName(l))), 0.15);
        EXPECT_GT(Difference(Img(ArtFactory::MonsterName(l)), Img(ArtFactory::MonsterName(l, true))), 0.15);
        EXPECT_GT(Difference(Img(ArtFactory::RobotName(l)), Img(ArtFactory::RobotName(l, true))), 0.15);
    }
}

TEST_F(ArtFactoryTest, EnemiesFaceTheOtherWay) {
    // Allies carry more of their weight (face, arm, cannon) on the right; enemies on the left.
    auto lean = [](const Image& img) {
        double sum = 0, mass = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                double a = img.Pixel(x, y)[3];
                // Takes the distance of the pixel's centre from the middle of the image, weighted
                // by alpha. In an image 4 wide, a lone pixel at x = 3 gives 3.5 - 2 = 1.5, a lean
                // to the right.
                sum += a * (x + 0.5 - img.width / 2.0);
                mass += a;
            }
        // Dividing by the summed alpha turns the result into pixels, whatever the size of the
        // drawing. The image must have at least one visible pixel.
        return sum / mass;
    };
    // The rule is checked from level 3 up; levels 0 to 2 are not held to it here.
    for (int l = 3; l < 10; ++l) {
        SCOPED_TRACE(l);
        EXPECT_GT(lean(Img(ArtFactory::RobotName(l))), 0);
        EXPECT_LT(lean(Img(ArtFactory::RobotName(l, true))), 0);
        // Monsters need not lean to a given side, but the two teams have to mirror each other to
        // within one pixel.
        EXPECT_NEAR(lean(Img(ArtFactory::MonsterName(l))), -lean(Img(ArtFactory::MonsterName(l, true))), 1.0);
    }
}

TEST_F(ArtFactoryTest, GenerationIsDeterministic) {
    std::vector<std::vector<uint8_t>> first;
    // The bytes are copied, since Clear() below drops the sprites they come from.
    for (const std::string& n : ArtFactory::SpriteNames()) first.push_back(Img(n).rgba);
    SpriteRegistry::Clear();
    ArtFactory::RegisterAll();
    size_t i = 0;
    // Both loops rely on SpriteNames() giving the same order each time, because the first drawings
    // are matched by position.
    for (const std::string& n : ArtFactory::SpriteNames()) EXPECT_TRUE(Img(n).rgba == first[i++]) << n;
}

TEST_F(ArtFactoryTest, EngineDotIsKept) {
    SpriteRegistry::Clear();
    Image mine(4, 4);
    SpriteRegistry::Register("dot", mine);
    ArtFactory::RegisterAll();
    EXPECT_EQ(Img("dot").width, 4);
    // Together with the width this shows that the dot put in beforehand is still the one
    // registered, not a replacement of the same name.
    EXPECT_EQ(SpriteRegistry::Get("dot")->version, 1u);
    SpriteRegistry::Register("dot", art::UiArt::Dot());  // leave the suite's registry whole
}

TEST_F(ArtFactoryTest, TestScreenUsesOnlyRegisteredSpritesAndEveryKindOfFill) {
    SpriteRegistry::Clear();  // the test screen registers the art itself when it is missing
    RenderList list;
    BuildTestScreen(list);
    std::set<FillMethod> fills;
    int texts = 0, rotated = 0, flipped = 0;
    for (const DrawCommand& c : list.Commands()) {
        if (c.kind == DrawCommand::Kind::Sprite) {
            EXPECT_NE(SpriteRegistry::GetById(c.spriteId), nullptr);
            // The set keeps distinct methods, so its size tells how many kinds of fill the screen
            // uses, however often each occurs.
            fills.insert(c.fill);
            rotated += c.rotation != 0;
            flipped += c.flipX;
        }
        texts += c.kind == DrawCommand::Kind::Text;
    }
    EXPECT_EQ(fills.size(), 4u);
    EXPECT_GT(texts, 5);
    EXPECT_GT(rotated, 0);
    EXPECT_GT(flipped, 0);
}

// The result banners carry the outcome in lettering: across the band's middle row, light letter
// strokes and their dark outlines alternate many times (a plain band is one smooth gradient), and
// the two banners' letters are not the same word.
TEST_F(ArtFactoryTest, TheResultBannersCarryDifferentLetteringAcrossTheirBand) {
    auto letters = [](const Image& img) {
        // Multiplies before dividing, because 120 / 200 alone would be 0 in whole numbers. An
        // image 400 high gives row 240.
        const int y = img.height * 120 / 200;  // the band runs from 60 to 170 of 200
        std::vector<bool> light;
        // Reads the middle two thirds of the row, x from 100 to 499 in an image 600 wide, and
        // leaves the ends of the band out.
        for (int x = img.width / 6; x < img.width * 5 / 6; ++x) {
            const uint8_t* p = img.Pixel(x, y);
            light.push_back(p[0] > 180 && p[1] > 180 && p[2] > 160);
        }
        return light;
    };
    const std::vector<bool> win = letters(Img("banner_win")), lose = letters(Img("banner_lose"));
    for (const std::vector<bool>* row : {&win, &lose}) {
        int changes = 0;
        // Each light stroke inside the row makes two changes, one where it begins and one where it
        // ends, so 10 changes stand for about five strokes.
        for (size_t i = 1; i < row->size(); ++i) changes += (*row)[i] != (*row)[i - 1];
        EXPECT_GE(changes, 10);
    }
    int differ = 0;
    // Compares column by column, which needs both banners to have the same width.
    for (size_t i = 0; i < win.size(); ++i) differ += win[i] != lose[i];
    // More than a tenth of the columns must differ, so a few stray pixels are not enough.
    EXPECT_GT(differ, static_cast<int>(win.size() / 10));
}

}  // namespace
}  // namespace fg
