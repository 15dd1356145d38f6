/*
 * Draws the pictures of the smaller screens in code. Most are layered with a Painter: a larger
 * shape in the outline colour, then the body with a vertical gradient, then any mark on top, so
 * the order of the fills matters. Silhouette, Scaled and BossIcon work on the pixels of a finished
 * unit picture instead, and BossIcon combines both ways.
 */
#include "framework/art/ScreenArt.hpp"

#include <algorithm>

#include "framework/art/ArtColor.hpp"
#include "framework/art/Painter.hpp"

namespace fg::art {
namespace {

using namespace sdf;

const Color kInk = Color::Rgb(34, 30, 52);

/// A rounded card with an outline, a gradient body and a light band at the top.
Image Card(int w, int h, Color base, float radius) {
    Painter p(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Inset by 5 so that the outline, grown by 4, still ends one pixel inside the image.
    RoundBox shape{5, 5, fw - 10, fh - 10, radius};
    p.Fill(Grow(shape, 4), kInk);
    p.Fill(shape, Paint::Vertical(5, Shade(base, 0.25f), fh - 5, Shade(base, -0.2f)));
    // The corner radius is half the band's height, which makes its ends round: a card 260 high
    // gets a band 41.6 high with radius 20.8.
    p.Fill(RoundBox{18, 14, fw - 36, fh * 0.16f, fh * 0.08f}, Color::Rgb(255, 255, 255, 70));
    return p.Take();
}

}  // namespace

Image ScreenArt::StripDot(DotLook look) {
    Painter p(64, 64);
    const Vec2 c{32, 32};
    // Any look other than finished or current gets the locked colour, and no mark is drawn on it
    // below.
    Color base = look == DotLook::finished  ? Color::Rgb(92, 196, 76)
                 : look == DotLook::current ? Color::Rgb(255, 196, 64)
                                            : Color::Rgb(120, 116, 150);
    // Radius 28 under radius 24 leaves a rim 4 pixels wide.
    p.Fill(Circle{c, 28}, kInk);
    p.Fill(Circle{c, 24}, Paint::Vertical(8, Shade(base, 0.3f), 56, Shade(base, -0.2f)));
    if (look == DotLook::finished) {
        Polygon tick{{{18, 33}, {27, 42}, {46, 22}, {50, 27}, {27, 50}, {14, 37}}};
        p.Fill(tick, Color::White());
    } else if (look == DotLook::current) {
        p.Fill(Star(c, 8, 17), Color::Rgb(255, 250, 220));
    }
    return p.Take();
}

Image ScreenArt::DayCell(bool today) {
    return Card(220, 260, today ? Color::Rgb(255, 186, 60) : Color::Rgb(104, 120, 214), 26);
}

Image ScreenArt::DayCorner(bool today) {
    // The box spans x from -80 to 80 and y from 0 to 160, so only its top right corner falls
    // inside this canvas, and that is the one corner of the triangle it rounds.
    Painter p(80, 80);
    // The fold follows the card's rounded corner, so the card keeps its round edge under it.
    auto fold = And(Polygon{{{0, 0}, {80, 0}, {80, 80}}}, RoundBox{-80, 0, 160, 160, 34});
    Color base = today ? Color::Rgb(230, 64, 90) : Color::Rgb(70, 80, 150);
    p.FillOutlined(fold, Paint::Vertical(0, Shade(base, 0.2f), 80, Shade(base, -0.2f)), kInk, 3);
    return p.Take();
}

Image ScreenArt::MissionRow(bool claimed) {
    return Card(900, 170, claimed ? Color::Rgb(128, 128, 146) : Color::Rgb(86, 156, 226), 30);
}

Image ScreenArt::Tick() {
    Painter p(96, 96);
    Polygon tick{{{14, 50}, {38, 72}, {82, 20}, {92, 30}, {38, 90}, {4, 60}}};
    p.Fill(Grow(tick, 5), kInk);
    p.Fill(tick, Paint::Vertical(20, Color::Rgb(170, 250, 140), 90, Color::Rgb(60, 170, 60)));
    return p.Take();
}

Image ScreenArt::StarOff() {
    Painter p(128, 128);
    // Centred slightly low: the outer radius reaches up to 68 - 56 = 12, where the gradient
    // starts.
    p.FillOutlined(Star({64, 68}, 26, 56),
                   Paint::Vertical(12, Color::Rgb(150, 150, 170), 118, Color::Rgb(90, 90, 110)), kInk, 5);
    return p.Take();
}

Image ScreenArt::Silhouette(const Image& unit) {
    // Works on a copy and leaves the alpha byte alone, so the unit's outline and soft edges
    // survive under the flat colour.
    Image out = unit;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            uint8_t* px = out.Pixel(x, y);
            px[0] = 46;
            px[1] = 42;
            px[2] = 70;
        }
    }
    return out;
}

// Averages the block of source pixels behind each target pixel. The result is square, so a source
// that is not square gets stretched.
Image ScreenArt::Scaled(const Image& src, int size) {
    Image out(size, size);
    if (src.width <= 0 || src.height <= 0) return out;
    for (int y = 0; y < size; ++y) {
        // Takes at least one source row, also when enlarging: from 50 rows to 84, target row 0
        // would otherwise cover rows 0 to 0, leaving n at zero for the division below.
        const int sy0 = y * src.height / size, sy1 = std::max(sy0 + 1, (y + 1) * src.height / size);
        for (int x = 0; x < size; ++x) {
            const int sx0 = x * src.width / size, sx1 = std::max(sx0 + 1, (x + 1) * src.width / size);
            // Colours weighted by alpha, so transparent edges do not darken the picture.
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx, ++n) {
                    const uint8_t* px = src.Pixel(sx, sy);
                    const double w = px[3] / 255.0;
                    r += px[0] * w;
                    g += px[1] * w;
                    b += px[2] * w;
                    a += px[3];
                }
            uint8_t* o = out.Pixel(x, y);
            const double alpha = a / n;
            // Equals the sum of the weights. One opaque red pixel beside one clear pixel gives red
            // 255 / 1 = 255 and alpha 255 / 2, stored as 127: the colour stays full and only the
            // alpha drops.
            const double wsum = a / 255.0;
            o[0] = static_cast<uint8_t>(wsum > 0 ? r / wsum : 0);
            o[1] = static_cast<uint8_t>(wsum > 0 ? g / wsum : 0);
            o[2] = static_cast<uint8_t>(wsum > 0 ? b / wsum : 0);
            o[3] = static_cast<uint8_t>(alpha);
        }
    }
    return out;
}

Image ScreenArt::BossIcon(const Image& enemy) {
    constexpr int kSize = 96;
    Painter p(kSize, kSize);
    p.Fill(Circle{{48, 48}, 46}, kInk);
    p.Fill(Circle{{48, 48}, 42}, Paint::Vertical(6, Color::Rgb(250, 110, 90), 90, Color::Rgb(170, 30, 40)));
    Image out = p.Take();
    // 84 pixels plus the offset of 6 on each side fill the 96 of the disc picture, so both sizes
    // and the offset must change together.
    const Image face = Scaled(enemy, 84);
    for (int y = 0; y < 84; ++y)
        for (int x = 0; x < 84; ++x) {
            const uint8_t* s = face.Pixel(x, y);
            uint8_t* d = out.Pixel(x + 6, y + 6);
            const float a = s[3] / 255.0f;
            for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(s[c] * a + d[c] * (1 - a));
            // Keeps the larger alpha, so a half-clear edge of the unit does not make a hole in the
            // disc, and parts that reach past the disc stay visible.
            d[3] = static_cast<uint8_t>(std::max<float>(d[3], s[3]));
        }
    return out;
}

}  // namespace fg::art
