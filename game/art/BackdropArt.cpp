/*
 * Paints two fixed scenes from shapes and gradients, each on a fresh Painter. Later fills cover
 * earlier ones, so the calls run from the sky forward to the ground and their order is part of the
 * picture. Ridge is a shape Painter can fill and forms the hills of both scenes, while Cloud
 * serves the home sky. Most positions are fractions of the image size, but radii and wave heights
 * are plain pixels.
 */
#include "game/art/BackdropArt.hpp"

#include <cmath>

#include "game/art/ArtColor.hpp"
#include "game/art/Painter.hpp"

namespace fg::art {
namespace {

using namespace sdf;

/// A rolling ridge: the area below a sum of two sine waves.
struct Ridge {
    float base, amp1, freq1, amp2, freq2, phase, width, height;
    float operator()(float x, float y) const {
        float top = base + amp1 * std::sin(x * freq1 + phase) + amp2 * std::sin(x * freq2 + phase * 1.7f);
        // Negative below the ridge line, where the fill goes, since y grows downward. The gap is
        // measured vertically, which on a slope is longer than the distance to the nearest point
        // of the line, so 0.8 shortens it.
        return (top - y) * 0.8f;
    }
    // Each sine stays within -1..1, so no crest rises above base - amp1 - amp2: with base 432 and
    // waves of 40 and 18 the box starts at 374.
    Bounds Box() const { return {0, base - amp1 - amp2, width, height}; }
};

void Cloud(Painter& p, Vec2 c, float s, float opacity) {
    // The puffs are joined into one shape before filling, because separate translucent fills would
    // show denser patches where they overlap.
    auto puff = Or(Or(Ellipse{c, s * 1.6f, s * 0.55f}, Circle{{c.x - s * 0.6f, c.y - s * 0.25f}, s * 0.55f}),
                   Circle{{c.x + s * 0.3f, c.y - s * 0.45f}, s * 0.7f});
    p.Fill(puff, Paint::Vertical(c.y - s, Color::White(), c.y + s * 0.5f, Color::Rgb(220, 232, 250)),
           opacity);
}

}  // namespace

Image BackdropArt::Home() {
    Painter p(kWidth, kHeight);
    const float w = p.W(), h = p.H();
    p.Fill(RoundBox{0, 0, w, h, 0},
           Paint::Vertical(0, Color::Rgb(96, 170, 240), h * 0.62f, Color::Rgb(200, 232, 250)));
    p.Glow({w * 0.78f, h * 0.12f}, 170, Color::Rgb(255, 250, 210, 200));
    p.Fill(Circle{{w * 0.78f, h * 0.12f}, 42}, Color::Rgb(255, 246, 200));
    Cloud(p, {w * 0.22f, h * 0.10f}, 46, 0.9f);
    Cloud(p, {w * 0.62f, h * 0.25f}, 34, 0.8f);
    Cloud(p, {w * 0.15f, h * 0.34f}, 28, 0.7f);
    p.Fill(Ridge{h * 0.45f, 40, 0.012f, 18, 0.031f, 1.0f, w, h},
           Paint::Vertical(h * 0.38f, Color::Rgb(150, 170, 220), h * 0.6f, Color::Rgb(170, 196, 226)));
    p.Fill(Ridge{h * 0.53f, 26, 0.016f, 10, 0.05f, 2.3f, w, h},
           Paint::Vertical(h * 0.5f, Color::Rgb(126, 200, 120), h, Color::Rgb(70, 150, 90)));
    p.Fill(Ridge{h * 0.60f, 20, 0.02f, 8, 0.045f, 4.1f, w, h},
           Paint::Vertical(h * 0.58f, Color::Rgb(110, 190, 96), h, Color::Rgb(50, 120, 70)));
    // Round trees along the near hill.
    for (int i = 0; i < 6; ++i) {
        float x = w * (0.06f + 0.18f * static_cast<float>(i)) + (i % 2) * 14.0f;
        // Repeats the first wave of the near ridge (amplitude 20, frequency 0.02, phase 4.1) so
        // the trees follow its slope; change both together. The i % 3 term sets the larger trees
        // lower.
        float y = h * 0.58f + std::sin(x * 0.02f + 4.1f) * 20 + (i % 3) * 6.0f;
        float r = 22.0f + static_cast<float>((i * 7) % 3) * 6.0f;
        p.Fill(RoundBox{x - 4, y, 8, r * 0.9f, 2}, Color::Rgb(110, 76, 56));
        p.Fill(Circle{{x, y - r * 0.2f}, r},
               Paint::Radial({x - r * 0.3f, y - r * 0.6f}, r * 1.6f, Color::Rgb(120, 200, 100),
                             Color::Rgb(40, 110, 60)));
    }
    // The meadow darkens toward the bottom, where the board and buttons sit.
    p.Fill(RoundBox{0, h * 0.62f, w, h * 0.38f, 0},
           Paint::Vertical(h * 0.62f, Color::Rgb(40, 90, 64, 0), h, Color::Rgb(36, 84, 60)));
    for (int i = 0; i < 28; ++i) {
        // Flowers on a fixed scatter (a small integer hash keeps them the same on every run).
        unsigned k = static_cast<unsigned>(i) * 2654435761u;
        // The product wraps as unsigned arithmetic. For i = 1 it is 2654435761, giving x = 421
        // and, from the higher bits, 222 pixels below the 66% line. The 540 matches kWidth.
        float x = static_cast<float>(k % 540u);
        float y = h * 0.66f + static_cast<float>((k >> 10) % 300u);
        Color petal = (i % 3 == 0)   ? Color::Rgb(255, 240, 120)
                      : (i % 3 == 1) ? Color::Rgb(255, 180, 210)
                                     : Color::White();
        p.Fill(Circle{{x, y}, 3.0f}, petal, 0.8f);
    }
    return p.Take();
}

Image BackdropArt::Battle() {
    Painter p(kWidth, kHeight);
    const float w = p.W(), h = p.H();
    p.Fill(RoundBox{0, 0, w, h, 0},
           Paint::Vertical(0, Color::Rgb(64, 48, 110), h * 0.42f, Color::Rgb(250, 150, 110)));
    p.Glow({w * 0.5f, h * 0.40f}, 260, Color::Rgb(255, 210, 140, 160));
    p.Fill(Ridge{h * 0.36f, 30, 0.015f, 14, 0.04f, 0.5f, w, h}, Color::Rgb(110, 76, 130));
    // Distant towers: one side for each team.
    for (float x : {w * 0.14f, w * 0.86f}) {
        p.Fill(RoundBox{x - 22, h * 0.22f, 44, h * 0.2f, 4}, Color::Rgb(84, 58, 104));
        p.Fill(Triangle({x - 30, h * 0.22f + 2}, {x + 30, h * 0.22f + 2}, {x, h * 0.16f}),
               Color::Rgb(84, 58, 104));
        p.Fill(RoundBox{x - 6, h * 0.27f, 12, 18, 6}, Color::Rgb(255, 200, 120));
    }
    p.Fill(Ridge{h * 0.42f, 14, 0.02f, 6, 0.06f, 3.0f, w, h},
           Paint::Vertical(h * 0.4f, Color::Rgb(170, 150, 110), h, Color::Rgb(110, 90, 70)));
    // The arena: a sandy field with a lighter centre line and scattered stones.
    RoundBox field{24, h * 0.46f, w - 48, h * 0.5f, 40};
    p.Fill(field, Paint::Radial({w * 0.5f, h * 0.7f}, w * 0.8f, Color::Rgb(226, 200, 150),
                                Color::Rgb(170, 140, 100)));
    p.Stroke(field, Color::Rgb(120, 96, 70, 140), 4);
    // The field spans 46% to 96% of the height, so its middle is at 71%; subtracting 3 centres the
    // 6-pixel line there.
    p.Fill(RoundBox{40, h * 0.71f - 3, w - 80, 6, 3}, Color::Rgb(255, 240, 210, 120));
    const float stones[6][3] = {{0.12f, 0.52f, 9}, {0.85f, 0.56f, 7}, {0.2f, 0.9f, 11},
                                {0.78f, 0.88f, 8}, {0.5f, 0.6f, 5},   {0.4f, 0.84f, 6}};
    // Each row holds x and y as fractions of the image and a size in pixels. The shadow goes first
    // and sits lower, so only its rim shows under the stone.
    for (const auto& s : stones) {
        Vec2 c{w * s[0], h * s[1]};
        p.Fill(Ellipse{{c.x, c.y + s[2] * 0.4f}, s[2] * 1.3f, s[2] * 0.5f}, Color::Rgb(0, 0, 0, 50));
        p.Fill(Ellipse{c, s[2] * 1.2f, s[2] * 0.8f},
               Paint::Vertical(c.y - s[2], Color::Rgb(170, 160, 150), c.y + s[2], Color::Rgb(110, 100, 96)));
    }
    return p.Take();
}

}  // namespace fg::art
