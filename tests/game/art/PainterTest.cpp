// The painter's anti-aliased shapes and straight-alpha blending.
#include <gtest/gtest.h>

#include "game/art/Painter.hpp"

namespace fg::art {
namespace {

using namespace sdf;

TEST(PainterTest, CircleEdgeIsAntiAliased) {
    Painter p(40, 40);
    p.Fill(Circle{{20.5f, 20.5f}, 10.0f}, Color::White());
    const Image& img = p.Peek();
    EXPECT_EQ(img.Pixel(20, 20)[3], 255);
    EXPECT_EQ(img.Pixel(2, 2)[3], 0);
    // The pixel whose centre lies on the edge is half covered.
    EXPECT_NEAR(img.Pixel(30, 20)[3], 128, 2);
    EXPECT_NEAR(img.Pixel(10, 20)[3], 128, 2);
}

TEST(PainterTest, HalfCoverOverTransparentKeepsTheColour) {
    Painter p(4, 4);
    p.Fill(RoundBox{0, 0, 4, 4, 0}, Color{1, 0, 0, 0.5f});
    const uint8_t* px = p.Peek().Pixel(1, 1);
    EXPECT_EQ(px[0], 255);  // straight alpha: the colour is not darkened by its own coverage
    EXPECT_NEAR(px[3], 128, 1);
}

TEST(PainterTest, HalfCoverOverOpaqueMixes) {
    Painter p(4, 4);
    p.Fill(RoundBox{0, 0, 4, 4, 0}, Color::Rgb(255, 0, 0));
    p.Fill(RoundBox{0, 0, 4, 4, 0}, Color{1, 1, 1, 0.5f});
    const uint8_t* px = p.Peek().Pixel(1, 1);
    EXPECT_EQ(px[0], 255);
    EXPECT_NEAR(px[1], 128, 1);
    EXPECT_EQ(px[3], 255);
}

TEST(PainterTest, PieCoversOnlyItsWedge) {
    Painter p(100, 100);
    // 45 degrees centred straight up (screen angles run clockwise from +x).
    p.Fill(Pie{{50, 50}, 40, -90 - 22.5f, 45}, Color::White());
    const Image& img = p.Peek();
    EXPECT_EQ(img.Pixel(50, 20)[3], 255);  // up
    EXPECT_EQ(img.Pixel(80, 50)[3], 0);    // right
    EXPECT_EQ(img.Pixel(50, 80)[3], 0);    // down
    EXPECT_EQ(img.Pixel(30, 30)[3], 0);    // up-left, outside 22.5 degrees
}

TEST(PainterTest, PolygonOfEitherWindingFillsItsInside) {
    for (bool reversed : {false, true}) {
        Painter p(50, 50);
        Polygon tri{{{10, 40}, {25, 10}, {40, 40}}};
        if (reversed) std::swap(tri.v[0], tri.v[2]);
        p.Fill(tri, Color::White());
        EXPECT_EQ(p.Peek().Pixel(25, 30)[3], 255);
        EXPECT_EQ(p.Peek().Pixel(12, 12)[3], 0);
    }
}

TEST(PainterTest, FlipMirrorsLeftAndRight) {
    Painter p(10, 2);
    p.Fill(RoundBox{0, 0, 3, 2, 0}, Color::White());
    p.FlipX();
    EXPECT_EQ(p.Peek().Pixel(0, 0)[3], 0);
    EXPECT_EQ(p.Peek().Pixel(9, 0)[3], 255);
}

}  // namespace
}  // namespace fg::art
