#pragma once
// Colour arithmetic for the generated art: mixing, shading toward white or black, and HSV, so a
// palette can be stated as a hue and the lights and shadows derived from it.
#include <algorithm>
#include <cmath>

#include "engine/core/Vec.hpp"

namespace fg::art {

inline Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// Positive amounts lighten toward white, negative ones darken toward black; alpha is kept.
inline Color Shade(Color c, float amount) {
    Color target = amount >= 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
    Color out = Mix(c, target, std::abs(amount));
    out.a = c.a;
    return out;
}

inline Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

/// Hue in degrees, saturation and value in 0..1.
inline Color Hsv(float h, float s, float v, float a = 1.0f) {
    h = std::fmod(std::fmod(h, 360.0f) + 360.0f, 360.0f) / 60.0f;
    int i = static_cast<int>(h);
    float f = h - static_cast<float>(i);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, a};
        case 1:
            return {q, v, p, a};
        case 2:
            return {p, v, t, a};
        case 3:
            return {p, q, v, a};
        case 4:
            return {t, p, v, a};
        default:
            return {v, p, q, a};
    }
}

}  // namespace fg::art
