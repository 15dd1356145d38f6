#include "engine/backend/sdl/SdlTextureCache.hpp"

#include <SDL2/SDL.h>

#include <utility>
#include <vector>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sdl"};
}  // namespace
namespace {

/// Copies the colour of opaque neighbours into fully transparent pixels. Linear filtering
/// blends a sprite's edge with the pixels next to it; without this, those are black and every
/// scaled sprite gets a dark fringe.
std::vector<uint8_t> BleedEdges(const Image& image) {
    std::vector<uint8_t> out = image.rgba;
    const int w = image.width, h = image.height;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            if (p[3] != 0) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const uint8_t* q = image.Pixel(nx, ny);
                    if (q[3] == 0) continue;
                    r += q[0];
                    g += q[1];
                    b += q[2];
                    ++n;
                }
            }
            if (n == 0) continue;
            uint8_t* o = &out[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            o[0] = static_cast<uint8_t>(r / n);
            o[1] = static_cast<uint8_t>(g / n);
            o[2] = static_cast<uint8_t>(b / n);
        }
    }
    return out;
}

}  // namespace

SdlTextureCache::~SdlTextureCache() {
    Clear();
}

void SdlTextureCache::Clear() {
    for (auto& [id, e] : entries) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        if (e.scaled) SDL_DestroyTexture(e.scaled);
    }
    entries.clear();
}

SDL_Texture* SdlTextureCache::AtDrawnSize(const Sprite& sprite, SDL_Texture* native, int w, int h, uint64_t frame) {
    auto it = entries.find(sprite.id);
    if (it == entries.end() || it->second.texture != native || w <= 0 || h <= 0) return nullptr;
    Entry& e = it->second;
    if (e.scaled && e.scaledW == w && e.scaledH == h) return e.scaled;
    const bool steady = e.wantW == w && e.wantH == h && e.wantFrame + 1 == frame;
    if (e.wantFrame != frame) {
        e.wantW = w;
        e.wantH = h;
        e.wantFrame = frame;
    }
    if (!steady) return nullptr;
    if (e.scaled) SDL_DestroyTexture(e.scaled);
    e.scaled = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, w, h);
    e.scaledW = w;
    e.scaledH = h;
    if (!e.scaled) return nullptr;
    // The same linear filter the renderer would apply each frame, applied once; the copy keeps
    // the alpha as it is, and is blended when drawn.
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped) SDL_RenderGetClipRect(renderer, &clip);
    bool ok = SDL_SetRenderTarget(renderer, e.scaled) == 0;
    if (ok) {
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        ok = SDL_RenderCopy(renderer, native, nullptr, nullptr) == 0;
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderTarget(renderer, before);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    if (!ok) {
        SDL_DestroyTexture(e.scaled);
        e.scaled = nullptr;
        return nullptr;
    }
    SDL_SetTextureBlendMode(e.scaled, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.scaled, SDL_ScaleModeLinear);
    return e.scaled;
}

SDL_Texture* SdlTextureCache::Upload(SDL_Renderer* renderer, const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        return nullptr;
    // In the byte order of the window's surface (and of SDL's software renderer), so drawing a
    // sprite blends it straight in instead of converting every pixel on every frame.
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!t) return nullptr;
    std::vector<uint8_t> pixels = BleedEdges(image);
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);
    if (SDL_UpdateTexture(t, nullptr, pixels.data(), image.width * 4) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* SdlTextureCache::Get(Sprite& sprite, bool* opaque) {
    Entry& e = entries[sprite.id];
    // The registry may be cleared and refilled (ids restart); a revision is never reused.
    if (e.revision == sprite.Revision() && (e.texture || e.failed)) {
        if (opaque) *opaque = e.opaque;
        return e.texture;
    }
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.scaled) SDL_DestroyTexture(e.scaled);
    e = Entry{};
    e.revision = sprite.Revision();
    std::shared_ptr<const Image> pixels = sprite.Pixels();
    if (pixels) {
        e.texture = Upload(renderer, *pixels);
        e.opaque = true;
        for (size_t i = 3; i < pixels->rgba.size() && e.opaque; i += 4) e.opaque = pixels->rgba[i] == 255;
    }
    if (opaque) *opaque = e.opaque && e.texture;
    ++uploads;
    if (!e.texture) {
        e.failed = true;
        const bool empty = !pixels || pixels->width <= 0 || pixels->height <= 0;
        FG_LOG_ERROR("sprite '{}' cannot be made into a texture ({}); it is not drawn", sprite.name,
                     empty ? "it has no pixels" : SDL_GetError());
        return nullptr;
    }
    sprite.ReleasePixels();
    return e.texture;
}

}  // namespace fg
