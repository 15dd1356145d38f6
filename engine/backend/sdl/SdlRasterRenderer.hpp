#pragma once
// Draws a RenderList with our own software rasterizer into an SDL surface: a window's surface
// where the machine has no GPU (shown with SDL_UpdateWindowSurface, no SDL_Renderer at all) or
// a memory surface in the tests and benchmarks. Sprites are kept as images at the size the
// window draws them; text lines come from SDL_ttf as images.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlTextCache.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RasterSpriteCache.hpp"
#include "engine/render/Rasterizer.hpp"

struct SDL_Surface;

namespace fg {

class SdlRasterRenderer : public RasterImageSource {
public:
    /// `fontPath` empty: no text.
    explicit SdlRasterRenderer(std::string fontPath);

    /// Clears `surface` to the bars and the canvas to the list's clear colour, then draws every
    /// command; canvas pixel p lands at `p * scale + offset`. A 32-bit RGB surface is drawn into
    /// directly, any other through a buffer converted at the end. False (logged) when the
    /// surface cannot be written.
    bool Draw(const RenderList& list, SDL_Surface* surface, float scale, Vec2 offset);
    /// Makes the images of sprites that were registered as recipes and never drawn, for about
    /// `budgetSeconds` (at least one sprite), at `scale`. False once none is left. Main thread.
    bool MakeImagesAhead(double budgetSeconds, float scale);
    /// `surface`'s pixels as RGBA. False (logged) when they cannot be read.
    static bool ReadPixels(SDL_Surface* surface, Image& out);

    RasterSpriteCache& Sprites() { return sprites; }
    SdlTextCache& Text() { return text; }

    const RasterImage* SpriteImage(uint32_t spriteId, int width, int height) override;
    const RasterImage* TextImage(const DrawCommand& cmd, float scale) override;

private:
    Rasterizer rasterizer;
    RasterSpriteCache sprites;
    SdlTextCache text;
    std::vector<uint32_t> buffer;  // for a surface in another pixel format
};

}  // namespace fg
