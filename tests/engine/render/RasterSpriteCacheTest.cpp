// Sprite images for the software rasterizer: made at the size drawn, never above the sprite's
// own, made again only when drawn much larger or when the pixels change, and a recipe's
// full-size pixels not kept beside the image.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/render/RasterSpriteCache.hpp"

namespace fg {
namespace {

class RasterSpriteCacheTest : public ::testing::Test {
protected:
    void SetUp() override { SpriteRegistry::Clear(); }
    void TearDown() override { SpriteRegistry::Clear(); }
};

TEST_F(RasterSpriteCacheTest, ImagesFollowTheDrawnSizeAndGrowInFewSteps) {
    int runs = 0;
    auto sprite = SpriteRegistry::RegisterRecipe("panel", [&runs] {
        ++runs;
        Image img(400, 200);
        for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
        return img;
    });
    RasterSpriteCache cache;
    struct Step {
        int w, h;         // drawn
        int imageW;       // the image's width after the draw
        int recipeRuns;   // so far
    };
    const Step steps[] = {
        {100, 50, 100, 1},   // first draw: at the drawn size
        {110, 55, 100, 1},   // a little larger: stretched from the image it has
        {60, 30, 100, 1},    // smaller: shrunk from it
        {150, 75, 200, 2},   // much larger: at least twice as large
        {390, 195, 400, 3},  // up to the sprite's own size
        {2000, 1000, 400, 3},  // never above it
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
        const RasterImage* img = cache.Get(sprite->id, s.w, s.h);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->Width(), s.imageW);
        EXPECT_EQ(img->Height(), s.imageW / 2);
        EXPECT_EQ(runs, s.recipeRuns);
        EXPECT_FALSE(sprite->HasPixels()) << "the full-size pixels are freed";
    }
    // New pixels: a new image, at the size asked for.
    SpriteRegistry::Register("panel", Image(40, 40));
    EXPECT_EQ(cache.Get(sprite->id, 20, 20)->Width(), 20);
    EXPECT_TRUE(sprite->HasPixels()) << "pixels registered as such are kept";
}

TEST_F(RasterSpriteCacheTest, MissingAndEmptySpritesAreReportedOnce) {
    LogCapture cap;
    RasterSpriteCache cache;
    const uint32_t empty = SpriteRegistry::Register("blank", Image{})->id;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.Get(999, 10, 10), nullptr);
        EXPECT_EQ(cache.Get(empty, 10, 10), nullptr);
    }
    EXPECT_EQ(cap.Count(LogLevel::Warning, "999"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "blank"), 1);
}

}  // namespace
}  // namespace fg
