#include "engine/backend/sdl/SdlRasterRenderer.hpp"

#include <SDL2/SDL.h>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sdl"};

/// 0xAARRGGBB in a 32-bit word, the rasterizer's own layout (X11's 24-bit visuals have it with
/// the top byte unused).
bool NativeLayout(const SDL_Surface* s) {
    return s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888;
}
}  // namespace

SdlRasterRenderer::SdlRasterRenderer(std::string fontPath) : text(nullptr, std::move(fontPath)) {}

const RasterImage* SdlRasterRenderer::SpriteImage(uint32_t spriteId, int width, int height) {
    return sprites.Get(spriteId, width, height);
}

const RasterImage* SdlRasterRenderer::TextImage(const DrawCommand& cmd, float scale) {
    return text.LineImage(cmd, scale);
}

bool SdlRasterRenderer::Draw(const RenderList& list, SDL_Surface* surface, float scale, Vec2 offset) {
    FG_FAIL_IF_RETURN(!surface || surface->w <= 0 || surface->h <= 0, false, "no surface to draw into");
    const bool direct = NativeLayout(surface);
    FG_FAIL_IF_RETURN(SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0, false,
                      "cannot write the frame ({})", SDL_GetError());
    PixelTarget target;
    target.width = surface->w;
    target.height = surface->h;
    if (direct) {
        target.pixels = static_cast<uint32_t*>(surface->pixels);
        target.stride = surface->pitch / 4;
    } else {
        buffer.resize(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
        target.pixels = buffer.data();
        target.stride = surface->w;
    }
    rasterizer.Draw(list, target, scale, offset, *this);
    bool ok = true;
    if (!direct)
        ok = SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, buffer.data(), surface->w * 4,
                               surface->format->format, surface->pixels, surface->pitch) == 0;
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    text.EndFrame();
    FG_FAIL_IF_RETURN(!ok, false, "cannot convert the frame to the window's format ({})", SDL_GetError());
    return true;
}

bool SdlRasterRenderer::MakeImagesAhead(double budgetSeconds, float scale) {
    const uint64_t start = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency()) * budgetSeconds;
    do {
        std::shared_ptr<Sprite> next = SpriteRegistry::NextNeverDrawn();
        if (!next) return false;
        sprites.AtScale(*next, scale);
    } while (static_cast<double>(SDL_GetPerformanceCounter() - start) < ticks);
    return true;
}

bool SdlRasterRenderer::ReadPixels(SDL_Surface* surface, Image& out) {
    FG_FAIL_IF_RETURN(!surface || surface->w <= 0 || surface->h <= 0, false, "no frame to read");
    Image img(surface->w, surface->h);
    FG_FAIL_IF_RETURN(SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                        surface->pitch, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), surface->w * 4) != 0,
                      false, "cannot read the frame's pixels ({})", SDL_GetError());
    out = std::move(img);
    return true;
}

}  // namespace fg
