#include "engine/render/Rasterizer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fg {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

uint32_t Byte(float v) {
    return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// A colour as a premultiplied pixel.
uint32_t Premultiplied(Color c) {
    const uint32_t a = Byte(c.a);
    auto mul = [a](float v) { return (Byte(v) * a + 127) / 255; };
    return (a << 24) | (mul(c.r) << 16) | (mul(c.g) << 8) | mul(c.b);
}

/// `s` over `d`, premultiplied: d * (255 - alpha of s) / 255 + s, two channels per multiply,
/// rounded exactly.
inline uint32_t Over(uint32_t s, uint32_t d) {
    const uint32_t ia = 255 - (s >> 24);
    uint32_t rb = (d & 0x00FF00FFu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((d >> 8) & 0x00FF00FFu) * ia + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return s + rb + ag;
}

/// p + (q - p) * f / 256 on every channel, f in 0..256, rounded.
inline uint32_t Lerp(uint32_t p, uint32_t q, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((p & 0x00FF00FFu) * g + (q & 0x00FF00FFu) * f + 0x00800080u) >> 8) & 0x00FF00FFu;
    const uint32_t ag = (((p >> 8) & 0x00FF00FFu) * g + ((q >> 8) & 0x00FF00FFu) * f + 0x00800080u) & 0xFF00FF00u;
    return rb | ag;
}


/// The bilinear blend of four neighbours with fractions fu, fv in 0..255: the four weights
/// add up to 256, so two channels share each multiply.
inline uint32_t Bilinear(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t fu, uint32_t fv) {
    const uint32_t w11 = (fu * fv + 128) >> 8, w01 = fu - w11, w10 = fv - w11, w00 = 256 - fu - fv + w11;
    constexpr uint32_t m = 0x00FF00FFu;
    const uint32_t rb =
        (((p00 & m) * w00 + (p01 & m) * w01 + (p10 & m) * w10 + (p11 & m) * w11 + 0x00800080u) >> 8) & m;
    const uint32_t ag = (((p00 >> 8) & m) * w00 + ((p01 >> 8) & m) * w01 + ((p10 >> 8) & m) * w10 +
                         ((p11 >> 8) & m) * w11 + 0x00800080u) &
                        ~m;
    return rb | ag;
}

Rasterizer::Box Intersect(Rasterizer::Box a, Rasterizer::Box b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

/// Narrows [first, last) to the integers X for which lo < a + k * X < hi: all of them and a
/// few more (`inner` false), or only such X (`inner` true).
void Solve(float a, float k, float invK, float lo, float hi, int& first, int& last, bool inner) {
    if (std::abs(k) < 1e-6f) {
        if (a <= lo || a >= hi) last = first;
        return;
    }
    float x0 = (lo - a) * invK, x1 = (hi - a) * invK;
    if (x0 > x1) std::swap(x0, x1);
    // Bounded first: a nearly level edge puts the far ends beyond what an int holds.
    x0 = std::clamp(x0, static_cast<float>(first) - 2.0f, static_cast<float>(last) + 2.0f);
    x1 = std::clamp(x1, static_cast<float>(first) - 2.0f, static_cast<float>(last) + 2.0f);
    // Truncation, a pixel wider (or narrower) than floor and ceil would give, and cheaper:
    // without SSE4.1 those are calls.
    if (inner) {
        first = std::max(first, static_cast<int>(x0) + 2);
        last = std::min(last, static_cast<int>(x1) - 1);
    } else {
        first = std::max(first, static_cast<int>(x0) - 2);
        last = std::min(last, static_cast<int>(x1) + 2);
    }
    if (last < first) last = first;
}

/// `v` (already times 65536) as 16.16 fixed point, held within 2^40 either way (NaN as 0): a
/// position stepped by it across any row of the target stays far inside 64 bits. A sprite
/// drawn a tiny fraction of a pixel wide steps through its image that fast.
int64_t Fixed(float v) {
    constexpr float kCap = 1099511627776.0f;  // 2^40
    if (!(std::abs(v) <= kCap)) v = std::isnan(v) ? 0.0f : std::copysign(kCap, v);
    return std::llround(v);
}

/// Beyond this many canvas pixels from the origin (or this large) nothing can land on a
/// window, and the pixel bounds worked out from it would not fit an int.
constexpr float kFarCanvas = 1e7f;

/// A command whose place, size, pivot, turn or fill is not a finite number, or lies far beyond
/// any window, cannot be drawn: it is skipped rather than turned into pixel bounds.
bool Drawable(const DrawCommand& cmd) {
    const auto near = [](float v) { return std::abs(v) < kFarCanvas; };  // false for NaN
    return near(cmd.dest.x) && near(cmd.dest.y) && near(cmd.dest.width) && near(cmd.dest.height) &&
           near(cmd.pivot.x) && near(cmd.pivot.y) && std::isfinite(cmd.rotation) && std::isfinite(cmd.fillAmount);
}

}  // namespace

Rasterizer::Box Rasterizer::PixelRect(const Rect& r, float scale, Vec2 offset) {
    const int x0 = static_cast<int>(std::lround(r.x * scale + offset.x));
    const int y0 = static_cast<int>(std::lround(r.y * scale + offset.y));
    const int x1 = static_cast<int>(std::lround((r.x + r.width) * scale + offset.x));
    const int y1 = static_cast<int>(std::lround((r.y + r.height) * scale + offset.y));
    return {x0, y0, x1, y1};
}

Rect Rasterizer::TextBox(const DrawCommand& cmd, float scale, Vec2 offset, int width, int height) {
    const float x = cmd.dest.x * scale + offset.x, y = cmd.dest.y * scale + offset.y;
    const float w = cmd.dest.width * scale, h = cmd.dest.height * scale;
    const float tw = static_cast<float>(width), th = static_cast<float>(height);
    float dx = x;
    if (cmd.align == TextAlign::Center)
        dx = x + (w - tw) * 0.5f;
    else if (cmd.align == TextAlign::Right)
        dx = x + w - tw;
    return {std::round(dx), std::round(y + (h - th) * 0.5f), tw, th};
}

Rasterizer::Tint Rasterizer::TintOf(Color c, bool colourBaked) {
    // The same byte steps as a texture's colour and alpha modulation.
    const uint32_t a = Byte(c.a);
    Tint t;
    t.a = (a * 256 + 127) / 255;
    auto channel = [&](float v) { return colourBaked ? t.a : (Byte(v) * a * 256 + 32512) / 65025; };
    t.r = channel(c.r);
    t.g = channel(c.g);
    t.b = channel(c.b);
    return t;
}

namespace {
inline uint32_t Modulate(uint32_t p, uint32_t tr, uint32_t tg, uint32_t tb, uint32_t ta) {
    const uint32_t a = ((p >> 24) * ta + 128) >> 8;
    const uint32_t r = std::min(a, (((p >> 16) & 255u) * tr + 128) >> 8);
    const uint32_t g = std::min(a, (((p >> 8) & 255u) * tg + 128) >> 8);
    const uint32_t b = std::min(a, ((p & 255u) * tb + 128) >> 8);
    return (a << 24) | (r << 16) | (g << 8) | b;
}
}  // namespace

void Rasterizer::Draw(const RenderList& list, const PixelTarget& to, float scale, Vec2 offset,
                      RasterImageSource& images) {
    target = to;
    if (!target.pixels || target.width <= 0 || target.height <= 0) return;
    if (white.Empty()) {
        const uint32_t px = 0xFFFFFFFFu;
        white = RasterImage::FromArgb(&px, 1, 1, 1);
    }
    const Box whole{0, 0, target.width, target.height};
    const int cx = static_cast<int>(std::lround(offset.x)), cy = static_cast<int>(std::lround(offset.y));
    const Box canvas{cx, cy, cx + static_cast<int>(std::lround(kCanvasWidth * scale)),
                     cy + static_cast<int>(std::lround(kCanvasHeight * scale))};
    clip = whole;
    if (canvas.x0 > 0 || canvas.y0 > 0 || canvas.x1 < whole.x1 || canvas.y1 < whole.y1)
        FillBox(whole, Premultiplied(kBarColor) | 0xFF000000u);
    Color bg = list.clearColor;
    bg.a = 1;
    FillBox(canvas, Premultiplied(bg));
    // Nothing drawn may spill into the bars.
    clip = Intersect(canvas, whole);
    if (clip.Empty()) return;

    for (const DrawCommand& cmd : list.Commands()) {
        if (cmd.color.a <= 0.0f || !Drawable(cmd)) continue;
        switch (cmd.kind) {
            case DrawCommand::Kind::Sprite: {
                if (cmd.spriteId == 0 || !(cmd.dest.width > 0.0f && cmd.dest.height > 0.0f)) break;
                const RasterImage* image =
                    images.SpriteImage(cmd.spriteId, static_cast<int>(std::lround(cmd.dest.width * scale)),
                                       static_cast<int>(std::lround(cmd.dest.height * scale)));
                if (image && !image->Empty()) DrawSpriteLike(cmd, *image, scale, offset);
                break;
            }
            case DrawCommand::Kind::Rect:
                if (cmd.rotation == 0.0f && cmd.fill == FillMethod::None)
                    FillBox(PixelRect(cmd.dest, scale, offset), Premultiplied(cmd.color));
                else
                    DrawSpriteLike(cmd, white, scale, offset);
                break;
            case DrawCommand::Kind::Text: {
                if (cmd.text.empty()) break;
                const RasterImage* image = images.TextImage(cmd, scale);
                if (image && !image->Empty()) DrawText(cmd, *image, scale, offset);
                break;
            }
        }
    }
}

void Rasterizer::FillBox(Box box, uint32_t colour) {
    box = Intersect(box, clip);
    if (box.Empty() || (colour >> 24) == 0) return;
    const int n = box.x1 - box.x0;
    for (int y = box.y0; y < box.y1; ++y) {
        uint32_t* d = target.pixels + static_cast<size_t>(y) * static_cast<size_t>(target.stride) + box.x0;
        if ((colour >> 24) == 255) {
            std::fill(d, d + n, colour);
        } else {
            for (int i = 0; i < n; ++i) d[i] = Over(colour, d[i]);
        }
    }
}

void Rasterizer::DrawSpriteLike(const DrawCommand& cmd, const RasterImage& image, float scale, Vec2 offset) {
    const float amount = std::clamp(cmd.fillAmount, 0.0f, 1.0f);
    if (cmd.fill != FillMethod::None && amount <= 0.0f) return;
    Placement at;
    const float fx = cmd.dest.x * scale + offset.x, fy = cmd.dest.y * scale + offset.y;
    const float fw = cmd.dest.width * scale, fh = cmd.dest.height * scale;
    if (!(fw > 0.0f && fh > 0.0f)) return;
    const int w = image.Width(), h = image.Height();
    at.sw = w;
    at.sh = h;
    at.dx = fx;
    at.dy = fy;
    at.dw = fw;
    at.dh = fh;
    if (cmd.fill == FillMethod::Horizontal && amount < 1.0f) {
        // Fills grow from the image's left edge; a mirrored image shows that edge on the right.
        at.sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * amount)));
        at.dw = fw * amount;
        if (cmd.flipX) at.dx = fx + fw - at.dw;
    } else if (cmd.fill == FillMethod::Vertical && amount < 1.0f) {
        // Vertical fills grow from the bottom.
        at.sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * amount)));
        at.sy = h - at.sh;
        at.dh = fh * amount;
        at.dy = fy + fh - at.dh;
    } else if (cmd.fill == FillMethod::Radial360 && amount < 1.0f) {
        at.sweepDegrees = amount * 360.0f;
    }
    at.px = fx + fw * cmd.pivot.x;
    at.py = fy + fh * cmd.pivot.y;
    at.radians = cmd.rotation * kDegToRad;
    at.flipX = cmd.flipX;
    const Tint tint = TintOf(cmd.color, false);
    if (cmd.rotation == 0.0f && !cmd.flipX && at.sweepDegrees >= 360.0f)
        Stretch(image, at, tint);
    else
        Transform(image, at, tint);
}

void Rasterizer::DrawText(const DrawCommand& cmd, const RasterImage& image, float scale, Vec2 offset) {
    const Rect box = TextBox(cmd, scale, offset, image.Width(), image.Height());
    // The glyphs carry the text's colour; only its alpha modulates them.
    const Tint tint = TintOf(cmd.color, true);
    Placement at;
    at.sw = image.Width();
    at.sh = image.Height();
    at.dx = box.x;
    at.dy = box.y;
    at.dw = box.width;
    at.dh = box.height;
    if (cmd.rotation == 0.0f) {
        Stretch(image, at, tint);
        return;
    }
    at.px = cmd.dest.x * scale + offset.x + cmd.dest.width * scale * cmd.pivot.x;
    at.py = cmd.dest.y * scale + offset.y + cmd.dest.height * scale * cmd.pivot.y;
    at.radians = cmd.rotation * kDegToRad;
    Transform(image, at, tint);
}

void Rasterizer::Stretch(const RasterImage& image, const Placement& at, Tint tint) {
    Box full{static_cast<int>(std::lround(at.dx)), static_cast<int>(std::lround(at.dy)),
             static_cast<int>(std::lround(at.dx + at.dw)), static_cast<int>(std::lround(at.dy + at.dh))};
    if (full.Empty()) return;
    // A rectangle that moves by fractions of a pixel rounds to one pixel more or less now and
    // then; an image within a pixel of its drawn size is drawn at its own size instead of being
    // resampled for that pixel.
    if (std::abs(full.x1 - full.x0 - at.sw) <= 1 && std::abs(full.y1 - full.y0 - at.sh) <= 1) {
        full.x1 = full.x0 + at.sw;
        full.y1 = full.y0 + at.sh;
    }
    const Box box = Intersect(full, clip);
    if (box.Empty()) return;
    const int bw = full.x1 - full.x0, bh = full.y1 - full.y0;
    const bool plain = tint.Identity();
    if (bw == at.sw && bh == at.sh) {
        // Drawn at its own size: each row's visible span copied (opaque) or blended.
        for (int y = box.y0; y < box.y1; ++y) {
            const int sy = at.sy + (y - full.y0);
            const RasterImage::Span& span = image.RowSpan(sy);
            const int xb = std::max(box.x0, full.x0 + std::max(span.begin, at.sx) - at.sx);
            const int xe = std::min(box.x1, full.x0 + std::min(span.end, at.sx + at.sw) - at.sx);
            if (xb >= xe) continue;
            const uint32_t* s = image.Row(sy) + at.sx + (xb - full.x0);
            uint32_t* d = target.pixels + static_cast<size_t>(y) * static_cast<size_t>(target.stride) + xb;
            const int n = xe - xb;
            if (plain && span.opaque) {
                std::memcpy(d, s, static_cast<size_t>(n) * sizeof(uint32_t));
            } else if (plain) {
                for (int i = 0; i < n; ++i) d[i] = Over(s[i], d[i]);
            } else {
                for (int i = 0; i < n; ++i) d[i] = Over(Modulate(s[i], tint.r, tint.g, tint.b, tint.a), d[i]);
            }
        }
        return;
    }
    // Stretched: bilinear samples of the source at the centre of each target pixel, the
    // column positions worked out once per draw. Within a pixel or two of its own size (a size
    // that animates a little) the nearest pixel looks the same and costs a quarter.
    const auto near = [](int to, int from) { return std::abs(to - from) <= std::max(1, from / 32); };
    const bool nearest = near(bw, at.sw) && near(bh, at.sh);
    const int cols = box.x1 - box.x0;
    if (columnIndex.size() < static_cast<size_t>(cols)) {
        columnIndex.resize(static_cast<size_t>(cols));
        columnFraction.resize(static_cast<size_t>(cols));
    }
    auto position = [nearest](int i, int to, int from, int first, int& index, uint32_t& fraction) {
        // Fixed point with 16 fraction bits, pixel centres on whole numbers.
        int64_t u = ((2 * int64_t(i) + 1) * int64_t(from) << 16) / (2 * int64_t(to)) - (1 << 15);
        if (nearest) u = (u + (1 << 15)) & ~int64_t(0xFFFF);
        u = std::max<int64_t>(u, 0);
        index = first + static_cast<int>(u >> 16);
        fraction = static_cast<uint32_t>((u >> 8) & 255);
        if (index >= first + from - 1) {
            index = first + from - 1;
            fraction = 0;
        }
    };
    for (int i = 0; i < cols; ++i)
        position(box.x0 + i - full.x0, bw, at.sw, at.sx, columnIndex[size_t(i)], columnFraction[size_t(i)]);
    const int lastColumn = at.sx + at.sw - 1, lastRow = at.sy + at.sh - 1;
    for (int y = box.y0; y < box.y1; ++y) {
        int sy = 0;
        uint32_t fy = 0;
        position(y - full.y0, bh, at.sh, at.sy, sy, fy);
        const int sy1 = std::min(sy + 1, lastRow);
        const RasterImage::Span &a = image.RowSpan(sy), &b = image.RowSpan(sy1);
        const int begin = std::min(a.begin, b.begin), end = std::max(a.end, b.end);
        if (begin >= end) continue;
        // Only the columns whose two samples reach the rows' visible pixels.
        const int* columns = columnIndex.data();
        const int* first = std::lower_bound(columns, columns + cols, begin - 1);
        const int* last = std::lower_bound(first, columns + cols, end);
        const uint32_t *r0 = image.Row(sy), *r1 = image.Row(sy1);
        uint32_t* d = target.pixels + static_cast<size_t>(y) * static_cast<size_t>(target.stride) + box.x0;
        if (nearest) {
            for (int i = static_cast<int>(first - columns); i < last - columns; ++i) {
                uint32_t s = r0[columns[i]];
                if (!plain) s = Modulate(s, tint.r, tint.g, tint.b, tint.a);
                d[i] = Over(s, d[i]);
            }
            continue;
        }
        for (int i = static_cast<int>(first - columnIndex.data()); i < last - columnIndex.data(); ++i) {
            const int x0 = columnIndex[size_t(i)], x1 = std::min(x0 + 1, lastColumn);
            const uint32_t fx = columnFraction[size_t(i)];
            uint32_t s = Bilinear(r0[x0], r0[x1], r1[x0], r1[x1], fx, fy);
            if (!plain) s = Modulate(s, tint.r, tint.g, tint.b, tint.a);
            d[i] = Over(s, d[i]);
        }
    }
}

void Rasterizer::Transform(const RasterImage& image, const Placement& whole, Tint tint) {
    if (!(whole.dw > 0.0f && whole.dh > 0.0f)) return;
    Placement at = whole;
    if (at.sweepDegrees >= 360.0f) {
        // Only the part of the image with visible pixels is walked, with one transparent pixel
        // around it so its edge blends out as it would in the whole image.
        const int x0 = std::max(at.sx, image.VisibleX0() - 1), x1 = std::min(at.sx + at.sw, image.VisibleX1() + 1);
        const int y0 = std::max(at.sy, image.VisibleY0() - 1), y1 = std::min(at.sy + at.sh, image.VisibleY1() + 1);
        if (x1 <= x0 || y1 <= y0) return;
        const float kx = at.dw / static_cast<float>(at.sw), ky = at.dh / static_cast<float>(at.sh);
        const float left = static_cast<float>(x0 - at.sx) * kx, right = static_cast<float>(at.sx + at.sw - x1) * kx;
        at.dx += at.flipX ? right : left;
        at.dw -= left + right;
        at.dy += static_cast<float>(y0 - at.sy) * ky;
        at.dh = static_cast<float>(y1 - y0) * ky;
        at.sx = x0;
        at.sy = y0;
        at.sw = x1 - x0;
        at.sh = y1 - y0;
    }
    const float ca = std::cos(at.radians), sa = std::sin(at.radians);
    // The rows the turned rectangle covers: its corners mapped forward, counter-clockwise on
    // a screen whose y points down.
    float minY = 1e30f, maxY = -1e30f;
    for (float cx : {at.dx, at.dx + at.dw})
        for (float cy : {at.dy, at.dy + at.dh}) {
            const float y = at.py - (cx - at.px) * sa + (cy - at.py) * ca;
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    // Only the rows in reach: a rectangle turned far out of the target has corners beyond
    // what an int holds.
    const float top = static_cast<float>(clip.y0) - 2.0f, bottom = static_cast<float>(clip.y1) + 2.0f;
    minY = std::clamp(minY, top, bottom);
    maxY = std::clamp(maxY, top, bottom);
    const int y0 = std::max(clip.y0, static_cast<int>(std::floor(minY)) - 1);
    const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(maxY)) + 1);
    const float su = static_cast<float>(at.sw) / at.dw, sv = static_cast<float>(at.sh) / at.dh;
    // Source positions in fixed point (16 fraction bits), stepped along each row.
    constexpr float kOne = 65536.0f;
    const int32_t maxU = (at.sw - 1) << 16, maxV = (at.sh - 1) << 16;
    const float dudx = (at.flipX ? -ca : ca) * su, dvdx = sa * sv;
    const int64_t du = Fixed(dudx * kOne), dv = Fixed(dvdx * kOne);
    const bool radial = at.sweepDegrees < 360.0f;
    const bool plain = tint.Identity();
    const float invCa = std::abs(ca) < 1e-6f ? 0.0f : 1.0f / ca, invSa = std::abs(sa) < 1e-6f ? 0.0f : 1.0f / sa;
    for (int y = y0; y < y1; ++y) {
        // The pixel centres of this row in the rectangle's own frame: q = q0 + k * x.
        const float oy = static_cast<float>(y) + 0.5f - at.py;
        const float ox0 = 0.5f - at.px;
        const float qx0 = ox0 * ca - oy * sa + at.px - at.dx, qy0 = ox0 * sa + oy * ca + at.py - at.dy;
        // Half a pixel beyond each edge still gets part coverage; pixels a half pixel or more
        // inside every edge are wholly covered.
        int x0 = clip.x0, x1 = clip.x1;
        Solve(qx0, ca, invCa, -0.5f, at.dw + 0.5f, x0, x1, false);
        Solve(qy0, sa, invSa, -0.5f, at.dh + 0.5f, x0, x1, false);
        if (x0 >= x1) continue;
        int i0 = x0, i1 = x1;
        Solve(qx0, ca, invCa, 0.5f, at.dw - 0.5f, i0, i1, true);
        Solve(qy0, sa, invSa, 0.5f, at.dh - 0.5f, i0, i1, true);
        if (i0 >= i1) i0 = i1 = x0;
        const float startX = qx0 + ca * static_cast<float>(x0), startY = qy0 + sa * static_cast<float>(x0);
        const float startL = at.flipX ? at.dw - startX : startX;
        const int64_t u = Fixed((startL * su - 0.5f) * kOne);
        const int64_t v = Fixed((startY * sv - 0.5f) * kOne);
        uint32_t* row = target.pixels + static_cast<size_t>(y) * static_cast<size_t>(target.stride);
        // One bilinear sample at (u, v), scaled by `cover` (0..256) and blended in.
        auto put = [&](int x, int64_t pu, int64_t pv, uint32_t cover) {
            // Rounded to the 1/256 pixel the filter weighs by, so a sample on a pixel centre
            // takes that pixel alone.
            const int32_t cu = static_cast<int32_t>(std::clamp<int64_t>(pu + 128, 0, maxU));
            const int32_t cv = static_cast<int32_t>(std::clamp<int64_t>(pv + 128, 0, maxV));
            const int iu = cu >> 16, iv = cv >> 16;
            const uint32_t fu = static_cast<uint32_t>(cu >> 8) & 255u, fv = static_cast<uint32_t>(cv >> 8) & 255u;
            const int u0 = at.sx + iu, u1 = at.sx + std::min(iu + 1, at.sw - 1);
            const uint32_t *r0 = image.Row(at.sy + iv), *r1 = image.Row(at.sy + std::min(iv + 1, at.sh - 1));
            const uint32_t p00 = r0[u0], p01 = r0[u1], p10 = r1[u0], p11 = r1[u1];
            if ((p00 | p01 | p10 | p11) == 0) return;
            uint32_t s = Bilinear(p00, p01, p10, p11, fu, fv);
            if (!plain) s = Modulate(s, tint.r, tint.g, tint.b, tint.a);
            if (cover < 256) s = Lerp(0, s, cover);
            row[x] = Over(s, row[x]);
        };
        // Near the edges (and for a radial fill) each pixel's coverage is worked out; between
        // them every pixel is wholly inside.
        auto edge = [&](int x) {
            const float qx = qx0 + ca * static_cast<float>(x), qy = qy0 + sa * static_cast<float>(x);
            // Edge coverage in target pixels keeps a turned edge smooth.
            const uint32_t cover =
                static_cast<uint32_t>(std::clamp(std::min(qx, at.dw - qx) + 0.5f, 0.0f, 1.0f) *
                                      std::clamp(std::min(qy, at.dh - qy) + 0.5f, 0.0f, 1.0f) * 256.0f);
            if (cover == 0) return;
            if (radial) {
                // Clockwise from straight up, in the image's own square.
                const float lx = at.flipX ? at.dw - qx : qx;
                float deg = std::atan2(lx / at.dw - 0.5f, 0.5f - qy / at.dh) / kDegToRad;
                if (deg < 0) deg += 360.0f;
                if (deg >= at.sweepDegrees) return;
            }
            put(x, u + du * (x - x0), v + dv * (x - x0), cover);
        };
        if (radial) i0 = i1 = x1;
        for (int x = x0; x < i0; ++x) edge(x);
        for (int x = i0; x < i1; ++x) put(x, u + du * (x - x0), v + dv * (x - x0), 256);
        for (int x = std::max(i0, i1); x < x1; ++x) edge(x);
    }
}

}  // namespace fg
