#pragma once
// Paints anti-aliased shapes into an RGBA image. Every shape is a signed-distance function
// (game/art/Sdf.hpp); a pixel's coverage is how far its centre lies inside the edge, which
// gives smooth one-pixel edges at any size without supersampling. Composition is "over" in
// straight alpha, the format SpriteRegistry images use.
#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.hpp"
#include "game/art/Sdf.hpp"

namespace fg::art {

/// Where a shape takes its colour from: one colour, or a two-stop linear or radial gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
    Color a = Color::White(), b = Color::White();
    Vec2 p0, p1;
    float radius = 1;

    static Paint Solid(Color c) { return {Kind::Solid, c, c, {}, {}, 1}; }
    /// `a` at `from`, `b` at `to`, clamped beyond.
    static Paint Linear(Vec2 from, Color a, Vec2 to, Color b) { return {Kind::Linear, a, b, from, to, 1}; }
    /// `inner` at `centre`, `outer` at `radius` and beyond.
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
        return {Kind::Radial, inner, outer, centre, {}, radius};
    }
    /// Vertical gradient from `top` at y0 to `bottom` at y1, the most common case.
    static Paint Vertical(float y0, Color top, float y1, Color bottom) {
        return Linear({0, y0}, top, {0, y1}, bottom);
    }

    Color At(float x, float y) const {
        float t = 0;
        switch (kind) {
            case Kind::Solid:
                return a;
            case Kind::Linear: {
                Vec2 d = p1 - p0;
                float len2 = Vec2::Dot(d, d);
                t = len2 > 0 ? Vec2::Dot(Vec2{x, y} - p0, d) / len2 : 0.0f;
                break;
            }
            case Kind::Radial:
                t = sdf::Len(x - p0.x, y - p0.y) / radius;
                break;
        }
        t = std::clamp(t, 0.0f, 1.0f);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

class Painter {
public:
    Painter(int width, int height) : img(width, height) {}

    int Width() const { return img.width; }
    int Height() const { return img.height; }
    float W() const { return static_cast<float>(img.width); }
    float H() const { return static_cast<float>(img.height); }

    /// Paints `shape` with `paint`, scaled by `opacity`.
    template <class S>
    void Fill(const S& shape, const Paint& paint, float opacity = 1.0f) {
        sdf::Bounds b = shape.Box().Grown(1.5f);
        int x0 = std::max(0, static_cast<int>(std::floor(b.x0)));
        int y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
        int x1 = std::min(img.width, static_cast<int>(std::ceil(b.x1)));
        int y1 = std::min(img.height, static_cast<int>(std::ceil(b.y1)));
        for (int y = y0; y < y1; ++y) {
            float py = static_cast<float>(y) + 0.5f;
            for (int x = x0; x < x1; ++x) {
                float px = static_cast<float>(x) + 0.5f;
                float coverage = std::clamp(0.5f - shape(px, py), 0.0f, 1.0f);
                if (coverage <= 0.0f) continue;
                Blend(x, y, paint.At(px, py), coverage * opacity);
            }
        }
    }
    template <class S>
    void Fill(const S& shape, Color c, float opacity = 1.0f) {
        Fill(shape, Paint::Solid(c), opacity);
    }

    /// Paints an outline of `width` around the outside of `shape`, then the shape itself: the
    /// cartoon look every unit and icon shares.
    template <class S>
    void FillOutlined(const S& shape, const Paint& paint, Color outline, float width) {
        Fill(sdf::Grow(shape, width), outline);
        Fill(shape, paint);
    }
    template <class S>
    void FillOutlined(const S& shape, Color c, Color outline, float width) {
        FillOutlined(shape, Paint::Solid(c), outline, width);
    }

    /// A band of `width` centred on the edge of `shape`.
    template <class S>
    void Stroke(const S& shape, Color c, float width) {
        struct Band {
            const S& s;
            float half;
            float operator()(float x, float y) const { return std::abs(s(x, y)) - half; }
            sdf::Bounds Box() const { return s.Box().Grown(half); }
        };
        Fill(Band{shape, width * 0.5f}, c);
    }

    /// A soft round glow fading from `c` at the centre to nothing at `radius`.
    void Glow(Vec2 centre, float radius, Color c);

    /// Mirrors the image left to right (an enemy faces the other way).
    void FlipX();

    const Image& Peek() const { return img; }
    Image Take() { return std::move(img); }

private:
    void Blend(int x, int y, Color c, float coverage);
    Image img;
};

}  // namespace fg::art
