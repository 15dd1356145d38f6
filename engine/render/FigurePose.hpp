#pragma once
// The extra pose an animated figure adds on top of its object's transform when drawn: the
// skeleton stand-in writes it every frame, the renderer applies it. Offsets are fractions of
// the figure's drawn height, in the figure's own facing (x forward), so one pose fits any size.
#include "engine/core/Vec.hpp"

namespace fg {

struct FigurePose {
    Vec2 offset{0, 0};     // fractions of the drawn height; +x is forward, +y is up
    Vec2 scale{1, 1};      // squash and stretch
    float rotation = 0;    // degrees; positive leans back (counter-clockwise when facing right)
    Color tint = Color::White();
    constexpr bool operator==(const FigurePose&) const = default;
};

}  // namespace fg
