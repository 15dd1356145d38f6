#pragma once
// An image ready for the software rasterizer: premultiplied 0xAARRGGBB pixels at the size the
// window draws it, with each row's run of visible pixels found once, so drawing skips the
// transparent margins of a sprite and copies the rows that are wholly opaque.
#include <cstdint>
#include <vector>

#include "engine/render/Image.hpp"

namespace fg {

class RasterImage {
public:
    /// The visible pixels of one row: [begin, end); begin == end for a row with none.
    struct Span {
        int begin = 0, end = 0;
        bool opaque = false;  // every pixel of the span has alpha 255
        // The longest run of pixels with alpha 255 in the row, [solidBegin, solidEnd): what
        // hides everything drawn before it.
        int solidBegin = 0, solidEnd = 0;
    };

    RasterImage() = default;
    /// `image` (straight alpha) shrunk to `width` x `height` (an area average, so a sprite drawn
    /// at half size keeps its detail; never enlarged, at least 1 x 1), premultiplied. An empty
    /// image stays empty.
    static RasterImage FromImage(const Image& image, int width, int height);
    static RasterImage FromImage(const Image& image) { return FromImage(image, image.width, image.height); }
    /// Straight-alpha 0xAARRGGBB pixels, `stride` pixels apart from row to row, premultiplied.
    static RasterImage FromArgb(const uint32_t* pixels, int width, int height, int stride);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    /// Every pixel has alpha 255.
    bool Opaque() const { return opaque; }
    const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
    const Span& RowSpan(int y) const { return spans[static_cast<size_t>(y)]; }
    /// The smallest rectangle holding every visible pixel, [x0, x1) x [y0, y1); empty when the
    /// image is wholly transparent.
    int VisibleX0() const { return visX0; }
    int VisibleY0() const { return visY0; }
    int VisibleX1() const { return visX1; }
    int VisibleY1() const { return visY1; }
    /// The pixels' share of memory, in bytes.
    size_t Bytes() const { return pixels.size() * sizeof(uint32_t) + spans.size() * sizeof(Span); }

private:
    void FindSpans();

    int width = 0, height = 0;
    bool opaque = false;
    int visX0 = 0, visY0 = 0, visX1 = 0, visY1 = 0;
    std::vector<uint32_t> pixels;
    std::vector<Span> spans;
};

}  // namespace fg
