/*
 * Turns straight-alpha pixels into the premultiplied form the rasterizer blends. Both factories
 * answer unusable input with an empty image; otherwise they set the size, fill `pixels` and finish
 * with FindSpans, which reads both and so has to come last. FromImage converts pixel for pixel at
 * full size and otherwise averages areas through one Taps table per axis, while FromArgb only
 * converts and packs the rows.
 */
#include "engine/render/RasterImage.hpp"

#include <algorithm>
#include <cmath>

namespace fg {
namespace {

/// The source pixels that cover one target pixel along an axis of `from` pixels shrunk to
/// `to`, with the share of the target pixel each covers (the shares add up to 1).
struct Taps {
    std::vector<int> first, count;
    std::vector<float> weight;  // count[t] weights from offset[t]
    std::vector<int> offset;

    // Target pixel t covers the source interval [a, b), and each source pixel weighs its overlap
    // divided by b - a. Shrinking 5 to 2 gives a step of 2.5: t = 0 takes pixels 0, 1, 2 with 0.4,
    // 0.4, 0.2, and t = 1 takes pixels 2, 3, 4 with 0.2, 0.4, 0.4, starting at offset 3.
    Taps(int from, int to) : first(size_t(to)), count(size_t(to)), offset(size_t(to)) {
        const double step = static_cast<double>(from) / static_cast<double>(to);
        for (int t = 0; t < to; ++t) {
            // Both ends are capped at `from`, so rounding in the product cannot make the last taps
            // read past the final source pixel.
            const double a = t * step, b = std::min<double>(from, (t + 1) * step);
            const int i0 = static_cast<int>(a), i1 = std::min(from, static_cast<int>(std::ceil(b)));
            first[size_t(t)] = i0;
            count[size_t(t)] = i1 - i0;
            offset[size_t(t)] = static_cast<int>(weight.size());
            for (int i = i0; i < i1; ++i)
                weight.push_back(static_cast<float>((std::min<double>(b, i + 1) - std::max<double>(a, i)) / (b - a)));
        }
    }
};

uint32_t Premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. A channel of 255
    // becomes exactly the alpha, so none exceeds it.
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (uint32_t(a) << 24) | (mul(r) << 16) | (mul(g) << 8) | mul(b);
}

}  // namespace

RasterImage RasterImage::FromImage(const Image& image, int width, int height) {
    RasterImage out;
    const int w = image.width, h = image.height;
    if (w <= 0 || h <= 0 || image.rgba.size() < size_t(w) * size_t(h) * 4) return out;
    // Never larger than the pixels: a sprite drawn above its own size is stretched when drawn.
    const int tw = std::clamp(width, 1, w), th = std::clamp(height, 1, h);
    out.width = tw;
    out.height = th;
    out.pixels.resize(size_t(tw) * size_t(th));
    if (tw == w && th == h) {
        for (size_t i = 0; i < out.pixels.size(); ++i) {
            const uint8_t* p = &image.rgba[i * 4];
            out.pixels[i] = Premultiply(p[0], p[1], p[2], p[3]);
        }
        out.FindSpans();
        return out;
    }
    // Separable area average of premultiplied colour, one target row at a time, so shrinking
    // a large image needs only a few rows of scratch memory.
    const Taps across(w, tw), down(h, th);
    std::vector<float> row(size_t(tw) * 4), acc(size_t(tw) * 4);
    for (int ty = 0; ty < th; ++ty) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        // A source row that straddles two target rows is shrunk again for the second.
        for (int k = 0; k < down.count[size_t(ty)]; ++k) {
            const int sy = down.first[size_t(ty)] + k;
            const float wy = down.weight[size_t(down.offset[size_t(ty)] + k)];
            const uint8_t* src = image.Pixel(0, sy);
            for (int tx = 0; tx < tw; ++tx) {
                float r = 0, g = 0, b = 0, a = 0;
                const int o = across.offset[size_t(tx)];
                for (int j = 0; j < across.count[size_t(tx)]; ++j) {
                    const uint8_t* p = src + size_t(across.first[size_t(tx)] + j) * 4;
                    // Weighing colour by alpha keeps the colour of transparent pixels out of the
                    // edges. Colour sums thus reach 255 * 255 but the alpha sum only 255, so only
                    // colour is divided by 255 below.
                    const float wa = across.weight[size_t(o + j)] * p[3];
                    r += wa * p[0];
                    g += wa * p[1];
                    b += wa * p[2];
                    a += wa;
                }
                float* q = &row[size_t(tx) * 4];
                q[0] = r;
                q[1] = g;
                q[2] = b;
                q[3] = a;
            }
            for (size_t i = 0; i < acc.size(); ++i) acc[i] += wy * row[i];
        }
        uint32_t* dst = out.pixels.data() + size_t(ty) * size_t(tw);
        for (int tx = 0; tx < tw; ++tx) {
            const float* q = &acc[size_t(tx) * 4];
            auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
            const uint32_t a = byte(q[3]);
            // The sums round separately, so a channel could land above alpha; blending adds packed
            // channels, and the excess could carry into a neighbour.
            const uint32_t r = std::min(a, byte(q[0] / 255.0f)), g = std::min(a, byte(q[1] / 255.0f)),
                           b = std::min(a, byte(q[2] / 255.0f));
            dst[tx] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    out.FindSpans();
    return out;
}

RasterImage RasterImage::FromArgb(const uint32_t* pixels, int width, int height, int stride) {
    RasterImage out;
    if (!pixels || width <= 0 || height <= 0) return out;
    out.width = width;
    out.height = height;
    out.pixels.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint32_t* src = pixels + size_t(y) * size_t(stride);
        uint32_t* dst = out.pixels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = src[x];
            dst[x] = Premultiply(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24));
        }
    }
    out.FindSpans();
    return out;
}

void RasterImage::FindSpans() {
    spans.assign(size_t(height), Span{});
    opaque = true;
    // The bounds start inverted so the first visible row sets them; if no row does, the check at
    // the end resets them to zero.
    visX0 = width;
    visY0 = height;
    visX1 = visY1 = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* p = Row(y);
        int b = 0, e = width;
        while (b < e && (p[b] >> 24) == 0) ++b;
        while (e > b && (p[e - 1] >> 24) == 0) --e;
        bool solid = b < e;
        for (int x = b; x < e && solid; ++x) solid = (p[x] >> 24) == 255;
        Span span{b, e, solid};
        for (int x = b; x < e;) {
            if ((p[x] >> 24) != 255) {
                ++x;
                continue;
            }
            int run = x;
            while (run < e && (p[run] >> 24) == 255) ++run;
            // Strictly longer, so the leftmost of equal runs stays. Alphas 0, 255, 255, 128, 255,
            // 0 give the span [1, 5), not opaque, with the solid run [1, 3).
            if (run - x > span.solidEnd - span.solidBegin) {
                span.solidBegin = x;
                span.solidEnd = run;
            }
            x = run;
        }
        spans[size_t(y)] = span;
        if (b < e) {
            visX0 = std::min(visX0, b);
            visX1 = std::max(visX1, e);
            visY0 = std::min(visY0, y);
            visY1 = y + 1;
        }
        opaque = opaque && b == 0 && e == width && solid;
    }
    if (visX1 <= visX0) visX0 = visY0 = visX1 = visY1 = 0;
}

}  // namespace fg
