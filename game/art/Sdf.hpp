#pragma once
// Signed-distance shapes for the sprite painter: each gives, for a pixel centre, the distance in
// pixels to its edge (negative inside) and a bounding box, so the painter can anti-alias every
// edge the same way and only visit the pixels a shape can touch. Coordinates are image pixels,
// origin top left, y down.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Vec.hpp"

namespace fg::sdf {

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
/// Length of (x, y). std::hypot guards against overflow we never meet and is many times slower.
inline float Len(float x, float y) {
    return std::sqrt(x * x + y * y);
}

struct Bounds {
    float x0, y0, x1, y1;
    static Bounds Around(Vec2 c, float rx, float ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }
    Bounds Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    Bounds Union(const Bounds& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    Bounds Intersect(const Bounds& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

struct Circle {
    Vec2 c;
    float r;
    float operator()(float x, float y) const { return Len(x - c.x, y - c.y) - r; }
    Bounds Box() const { return Bounds::Around(c, r, r); }
};

/// An axis-aligned ellipse; the distance is the usual first-order estimate, exact enough for a
/// one-pixel anti-aliased edge.
struct Ellipse {
    Vec2 c;
    float rx, ry;
    float operator()(float x, float y) const {
        float px = (x - c.x), py = (y - c.y);
        float k0 = Len(px / rx, py / ry);
        float k1 = Len(px / (rx * rx), py / (ry * ry));
        if (k1 < 1e-6f) return -std::min(rx, ry);
        return k0 * (k0 - 1.0f) / k1;
    }
    Bounds Box() const { return Bounds::Around(c, rx, ry); }
};

/// A rectangle with rounded corners (radius clamped to half the short side).
struct RoundBox {
    float x, y, w, h, radius = 0;
    float operator()(float px, float py) const {
        float r = std::min(radius, std::min(w, h) * 0.5f);
        float cx = x + w * 0.5f, cy = y + h * 0.5f;
        float qx = std::abs(px - cx) - (w * 0.5f - r);
        float qy = std::abs(py - cy) - (h * 0.5f - r);
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return Len(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
    }
    Bounds Box() const { return {x, y, x + w, y + h}; }
};

/// A line segment with round ends and a thickness of 2 * r.
struct Capsule {
    Vec2 a, b;
    float r;
    float operator()(float x, float y) const {
        Vec2 pa{x - a.x, y - a.y}, ba = b - a;
        float len2 = Vec2::Dot(ba, ba);
        float h = len2 > 0 ? Clamp01(Vec2::Dot(pa, ba) / len2) : 0.0f;
        return (pa - ba * h).Length() - r;
    }
    Bounds Box() const {
        return Bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Grown(
            r);
    }
};

/// Any simple polygon (convex or not), points in either winding.
struct Polygon {
    std::vector<Vec2> v;
    float operator()(float x, float y) const {
        Vec2 p{x, y};
        Vec2 d0 = p - v[0];
        float d = Vec2::Dot(d0, d0);
        float s = 1.0f;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            Vec2 e = v[j] - v[i];
            Vec2 w = p - v[i];
            float ee = Vec2::Dot(e, e);
            Vec2 b = w - e * (ee > 0 ? Clamp01(Vec2::Dot(w, e) / ee) : 0.0f);
            d = std::min(d, Vec2::Dot(b, b));
            bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    }
    Bounds Box() const {
        Bounds b{v[0].x, v[0].y, v[0].x, v[0].y};
        for (Vec2 p : v) b = b.Union({p.x, p.y, p.x, p.y});
        return b;
    }
};

/// A gear outline: `teeth` flat-topped teeth between radius `inner` and `outer`.
inline Polygon Gear(Vec2 c, float inner, float outer, int teeth, float phaseDeg = 0) {
    Polygon g;
    const float step = 2 * 3.14159265f / static_cast<float>(teeth);
    const float phase = phaseDeg * 3.14159265f / 180.0f;
    for (int i = 0; i < teeth; ++i) {
        float a = phase + step * static_cast<float>(i);
        const float t[4] = {a - step * 0.30f, a - step * 0.18f, a + step * 0.18f, a + step * 0.30f};
        const float r[4] = {inner, outer, outer, inner};
        for (int k = 0; k < 4; ++k) g.v.push_back({c.x + std::cos(t[k]) * r[k], c.y + std::sin(t[k]) * r[k]});
    }
    return g;
}

/// A star with `points` tips between radius `inner` and `outer`, the first tip straight up.
inline Polygon Star(Vec2 c, float inner, float outer, int points = 5) {
    Polygon s;
    for (int i = 0; i < points * 2; ++i) {
        float a = -3.14159265f / 2 + 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
        float r = (i % 2 == 0) ? outer : inner;
        s.v.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return s;
}

inline Polygon Triangle(Vec2 a, Vec2 b, Vec2 c) {
    return Polygon{{a, b, c}};
}

/// A band of `width` centred on a circle of radius r.
struct Ring {
    Vec2 c;
    float r, width;
    float operator()(float x, float y) const { return std::abs(Len(x - c.x, y - c.y) - r) - width * 0.5f; }
    Bounds Box() const { return Bounds::Around(c, r + width * 0.5f, r + width * 0.5f); }
};

/// A wedge of a circle from `startDeg` sweeping `sweepDeg` clockwise on screen (0 = pointing
/// right). The angular edges are exact distances to the two bounding rays.
struct Pie {
    Vec2 c;
    float r, startDeg, sweepDeg;
    float operator()(float x, float y) const {
        float px = x - c.x, py = y - c.y;
        float disc = Len(px, py) - r;
        const float toRad = 3.14159265f / 180.0f;
        float mid = (startDeg + sweepDeg * 0.5f) * toRad;
        float half = sweepDeg * 0.5f * toRad;
        // Rotate so the wedge is symmetric about +x, then fold the lower half up.
        float cm = std::cos(-mid), sm = std::sin(-mid);
        float qx = px * cm - py * sm, qy = std::abs(px * sm + py * cm);
        float cs = std::cos(half), sn = std::sin(half);
        // Distance to the ray at angle `half` (points beyond its start measured to the centre).
        float t = std::max(qx * cs + qy * sn, 0.0f);
        float rx = qx - cs * t, ry = qy - sn * t;
        float rayDist = Len(rx, ry);
        bool inside = (qy * cs - qx * sn) < 0;
        float wedge = inside ? -rayDist : rayDist;
        return std::max(disc, wedge);
    }
    Bounds Box() const { return Bounds::Around(c, r, r); }
};

/// The shape grown (positive) or shrunk (negative) by `by` pixels.
template <class S>
struct Offset {
    S s;
    float by;
    float operator()(float x, float y) const { return s(x, y) - by; }
    Bounds Box() const { return s.Box().Grown(std::max(by, 0.0f)); }
};

template <class A, class B>
struct Union {
    A a;
    B b;
    float operator()(float x, float y) const { return std::min(a(x, y), b(x, y)); }
    Bounds Box() const { return a.Box().Union(b.Box()); }
};

template <class A, class B>
struct Intersect {
    A a;
    B b;
    float operator()(float x, float y) const { return std::max(a(x, y), b(x, y)); }
    Bounds Box() const { return a.Box().Intersect(b.Box()); }
};

/// A with B cut away.
template <class A, class B>
struct Subtract {
    A a;
    B b;
    float operator()(float x, float y) const { return std::max(a(x, y), -b(x, y)); }
    Bounds Box() const { return a.Box(); }
};

template <class S>
Offset<S> Grow(S s, float by) {
    return {std::move(s), by};
}
template <class A, class B>
Union<A, B> Or(A a, B b) {
    return {std::move(a), std::move(b)};
}
template <class A, class B>
Intersect<A, B> And(A a, B b) {
    return {std::move(a), std::move(b)};
}
template <class A, class B>
Subtract<A, B> Minus(A a, B b) {
    return {std::move(a), std::move(b)};
}

}  // namespace fg::sdf
