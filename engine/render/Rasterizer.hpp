#pragma once
// Draws a RenderList into 32-bit 0xAARRGGBB pixels on the CPU, for a window without a GPU: the
// canvas scaled into the target with bars around it, sprites (tint, rotation about a pivot,
// mirroring, horizontal, vertical and radial fills), filled and rotated rectangles, and text
// lines, with the placement rules of the SDL renderer (PixelRect rounding, the letterbox fit,
// counter-clockwise turns, fills from the left, from the bottom and clockwise from the top).
//
// Images come premultiplied at the size they are drawn (RasterImage), so an upright sprite is
// a row copy or a blend over its visible span only; anything stretched, turned or mirrored is
// sampled through the inverse of its mapping over the rows and spans it covers, with no
// scratch image.
#include <cstdint>
#include <vector>

#include "engine/render/RasterImage.hpp"
#include "engine/render/RenderList.hpp"

namespace fg {

/// The pixels drawn into: `stride` pixels from one row to the next. Borrowed for one Draw.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;
};

/// Where the rasterizer gets the images of sprites and text lines.
class RasterImageSource {
public:
    virtual ~RasterImageSource() = default;
    /// Sprite `spriteId` for a draw `width` x `height` target pixels large (the image may be
    /// of another size; it is stretched to fit); nullptr: not drawn (the source reports why).
    virtual const RasterImage* SpriteImage(uint32_t spriteId, int width, int height) = 0;
    /// The line of a Text command, in its colour at full alpha, rasterised for `scale`;
    /// nullptr: nothing to draw.
    virtual const RasterImage* TextImage(const DrawCommand& cmd, float scale) = 0;
};

class Rasterizer {
public:
    /// Colour of the bars beside (or above and below) the canvas.
    static constexpr Color kBarColor = Color{0, 0, 0, 1};

    /// Clears the target to the bar colour outside the canvas and to the list's clear colour
    /// inside it, then draws every command in order, clipped to the canvas. Canvas pixel p
    /// lands at `p * scale + offset`. Allocates nothing once it has drawn a frame as large.
    void Draw(const RenderList& list, const PixelTarget& target, float scale, Vec2 offset,
              RasterImageSource& images);

    /// An integer rectangle of target pixels, right and bottom edges excluded.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
    };
    /// Draw, touching only the pixels inside `region`: they come out as a whole Draw makes
    /// them, the rest of the target keeps what it holds. For redrawing the part of a frame that
    /// changed.
    void DrawRegion(const RenderList& list, const PixelTarget& target, float scale, Vec2 offset,
                    RasterImageSource& images, Box region);
    /// Where a canvas rectangle lands on the target: each edge rounded to the nearest pixel
    /// (a negative size gives an empty box).
    static Box PixelRect(const Rect& r, float scale, Vec2 offset);
    /// Where a Text command's line of `width` x `height` pixels lands, upright: vertically
    /// centred in its rectangle and aligned in it, at whole pixels.
    static Rect TextBox(const DrawCommand& cmd, float scale, Vec2 offset, int width, int height);

private:
    /// Colour modulation of premultiplied pixels, as 0..256 factors.
    struct Tint {
        uint32_t r = 256, g = 256, b = 256, a = 256;
        bool Identity() const { return (r & g & b & a) == 256; }
    };
    /// Part of an image drawn into a (float) target rectangle, turned about `pivot` (target
    /// pixels) by `radians` counter-clockwise, mirrored, and cut to a radial sweep.
    struct Placement {
        int sx = 0, sy = 0, sw = 0, sh = 0;  // source pixels
        float dx = 0, dy = 0, dw = 0, dh = 0;
        float px = 0, py = 0;
        float radians = 0;
        bool flipX = false;
        float sweepDegrees = 360;  // below 360: a radial fill's visible fan
    };
    static Tint TintOf(Color c, bool colourBaked);

    void DrawSpriteLike(const DrawCommand& cmd, const RasterImage& image, float scale, Vec2 offset);
    void DrawText(const DrawCommand& cmd, const RasterImage& image, float scale, Vec2 offset);
    void FillBox(Box box, uint32_t premultiplied);
    void Blit(const RasterImage& image, int x, int y, Tint tint);
    void Stretch(const RasterImage& image, const Placement& at, Tint tint);
    void Transform(const RasterImage& image, const Placement& at, Tint tint);

    PixelTarget target;
    Box clip;
    RasterImage white;  // 1 x 1, for turned or partly filled rectangles
    std::vector<int> columnIndex;
    std::vector<uint32_t> columnFraction;
};

}  // namespace fg
