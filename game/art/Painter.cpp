/*
 * Composites single pixels source-over in straight alpha and builds the soft glow on that, while
 * the mirror swaps whole pixels in place. Fill clips to the image first, because Blend itself
 * checks no bounds.
 */
#include "game/art/Painter.hpp"

#include <utility>

namespace fg::art {

void Painter::Blend(int x, int y, Color c, float coverage) {
    uint8_t* p = img.Pixel(x, y);
    float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    if (sa >= 1.0f) {
        // Fully covered by an opaque colour: nothing below shows through.
        p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
        p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
        p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
        p[3] = 255;
        return;
    }
    float da = p[3] / 255.0f;
    // Positive here because sa is, so the division below is defined. Half-covered white over
    // opaque black gives oa 1 and channels of 128.
    float oa = sa + da * (1.0f - sa);
    float keep = da * (1.0f - sa);
    auto channel = [&](float s, uint8_t d) {
        float v = (s * sa + (d / 255.0f) * keep) / oa;
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    p[0] = channel(c.r, p[0]);
    p[1] = channel(c.g, p[1]);
    p[2] = channel(c.b, p[2]);
    p[3] = static_cast<uint8_t>(std::clamp(oa, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Painter::Glow(Vec2 centre, float radius, Color c) {
    Color edge = c;
    // Keeping the colour and dropping just alpha stops the fade from drifting toward another hue.
    edge.a = 0;
    Fill(sdf::Circle{centre, radius}, Paint::Radial(centre, radius, c, edge));
}

void Painter::FlipX() {
    for (int y = 0; y < img.height; ++y) {
        // Half the width suffices: going further would swap pixels back. An odd width leaves its
        // middle column alone.
        for (int x = 0; x < img.width / 2; ++x) {
            uint8_t* a = img.Pixel(x, y);
            uint8_t* b = img.Pixel(img.width - 1 - x, y);
            for (int k = 0; k < 4; ++k) std::swap(a[k], b[k]);
        }
    }
}

}  // namespace fg::art
