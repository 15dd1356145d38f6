// Render lists as any scene might hand them to the window's software drawer: every field of
// every command taken from the input (any float, NaN, infinity and huge values included), drawn
// into a target of a size also taken from it. The drawer must never read or write outside its
// images and target, nor convert a float to an int out of range.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/RasterImage.hpp"
#include "engine/render/Rasterizer.hpp"

namespace {

/// Reads the input front to back; past its end every read gives zeros.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : at(data), left(size) {}
    bool Empty() const { return left == 0; }
    uint8_t Byte() {
        if (left == 0) return 0;
        --left;
        return *at++;
    }
    /// Half of the floats are raw bits (NaN, infinities, huge and tiny values); the others are
    /// of the sizes a scene uses, so most commands land on the canvas.
    float Float() {
        const uint8_t how = Byte();
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits = (bits << 8) | Byte();
        if (how & 1) {
            float f;
            std::memcpy(&f, &bits, sizeof f);
            return f;
        }
        return static_cast<float>(static_cast<int32_t>(bits % 6000u) - 2000) * 0.5f;
    }

private:
    const uint8_t* at;
    size_t left;
};

fg::RasterImage Image(int w, int h, uint32_t seed) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < px.size(); ++i) {
        const uint32_t v = (seed + static_cast<uint32_t>(i)) * 2654435761u;
        // Transparent margins on some images, so the visible spans and bounds have something to skip.
        const bool clear = (seed & 1) && (i % static_cast<size_t>(w) == 0 || i < static_cast<size_t>(w));
        px[i] = clear ? 0 : (v | 0x40000000u);
    }
    return fg::RasterImage::FromArgb(px.data(), w, h, w);
}

class Images : public fg::RasterImageSource {
public:
    Images() {
        sprites.push_back(Image(1, 1, 2));
        sprites.push_back(Image(3, 2, 3));
        sprites.push_back(Image(17, 9, 4));
        sprites.push_back(Image(40, 40, 5));
        line = Image(23, 7, 7);
    }
    const fg::RasterImage* SpriteImage(uint32_t id, int, int) override {
        return id >= 1 && id <= sprites.size() ? &sprites[id - 1] : nullptr;
    }
    const fg::RasterImage* TextImage(const fg::DrawCommand&, float) override { return &line; }

private:
    std::vector<fg::RasterImage> sprites;
    fg::RasterImage line;
};

Images* images = nullptr;
fg::Rasterizer* rasterizer = nullptr;
std::vector<uint32_t> pixels;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    images = new Images();
    rasterizer = new fg::Rasterizer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    const int w = 1 + in.Byte() % 160, h = 1 + in.Byte() % 160;
    const float scale = std::min(static_cast<float>(w) / fg::kCanvasWidth, static_cast<float>(h) / fg::kCanvasHeight);
    const fg::Vec2 offset{(static_cast<float>(w) - fg::kCanvasWidth * scale) * 0.5f,
                          (static_cast<float>(h) - fg::kCanvasHeight * scale) * 0.5f};
    fg::RenderList list;
    for (int n = 0; n < 16 && !in.Empty(); ++n) {
        fg::DrawCommand& c = list.Next();
        const uint8_t kind = in.Byte();
        c.kind = static_cast<fg::DrawCommand::Kind>(kind % 3);
        c.spriteId = (kind >> 2) % 6;
        c.flipX = (kind >> 5) & 1;
        const uint8_t fill = in.Byte();
        c.fill = static_cast<fg::FillMethod>(fill % 4);
        c.align = static_cast<fg::TextAlign>((fill >> 2) % 3);
        c.dest = {in.Float(), in.Float(), in.Float(), in.Float()};
        c.rotation = in.Float();
        c.pivot = {in.Float() / 1000.0f, in.Float() / 1000.0f};
        c.fillAmount = in.Float() / 1000.0f;
        c.color = {in.Byte() / 255.0f, in.Byte() / 255.0f, in.Byte() / 255.0f, in.Byte() / 255.0f};
        if (c.kind == fg::DrawCommand::Kind::Text) c.text = "x";
    }
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    rasterizer->Draw(list, fg::PixelTarget{pixels.data(), w, h, w}, scale, offset, *images);
    return 0;
}
