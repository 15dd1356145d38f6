/*
 * Renders text commands into finished lines and keeps them by pixel size, colours, outline,
 * alignment and string, so a line that is repeated, moved or faded is not rasterised again. Draw
 * and LineImage both go through Find, which has Make render on a miss; Make gets its fonts from
 * Font. With a renderer an entry holds a texture, which Draw copies to the target; without one it
 * holds an image, which LineImage hands out. Lookups stamp what they use with the current frame
 * number, and EndFrame, due after a frame's last command, drops unstamped items once a cache
 * exceeds its limit.
 */
#include "engine/backend/sdl/SdlTextCache.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Rasterizer.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sdl"};
}  // namespace
namespace {

// Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and values above 1 stay at 255.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
// Lines are rendered at full alpha; Draw applies the command's alpha later, so one entry serves
// every step of a fade.
SDL_Color Opaque(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), 255};
}
// Alpha is left out so that it cannot split the cache: (1, 0.5, 0) packs to 0xFF8000 at any alpha.
uint32_t Packed(Color c) {
    return (uint32_t(Byte(c.r)) << 16) | (uint32_t(Byte(c.g)) << 8) | Byte(c.b);
}
// 8% of the line height, at least one pixel: 40 gives 3.2, so 3; 5 gives 0.4, which rounds to 0
// and is raised to 1.
int OutlineWidth(int pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize * 0.08f)));
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer(renderer), fontPath(std::move(fontPath)) {
    // With no font path SDL_ttf is not started, and ttfReady stays false so the destructor does
    // not stop it either.
    if (this->fontPath.empty()) return;
    if (TTF_Init() != 0) {
        FG_LOG_ERROR("SDL_ttf cannot start ({}); text will not be drawn", TTF_GetError());
        fontFailed = true;
        return;
    }
    ttfReady = true;
}

SdlTextCache::~SdlTextCache() {
    // Destroying a renderer also frees its textures, so the renderer must still exist here.
    for (auto& [key, e] : entries)
        if (e.texture) SDL_DestroyTexture(e.texture);
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [key, f] : fonts) TTF_CloseFont(f.font);
    if (ttfReady) TTF_Quit();
}

// The font stays owned by the cache, and the pointer holds only until EndFrame closes it.
TTF_Font* SdlTextCache::Font(int lineHeight, int outline) {
    auto key = std::make_pair(lineHeight, outline);
    if (auto it = fonts.find(key); it != fonts.end()) {
        it->second.lastFrame = frame;
        return it->second.font;
    }
    if (pointsPerPixel <= 0) {
        // A command's size is the height of its line; fonts are opened by point size, so the
        // ratio of the two is measured once on this font file.
        TTF_Font* probe = TTF_OpenFont(fontPath.c_str(), 100);
        if (!probe) {
            FG_LOG_ERROR("'{}' cannot be opened ({}); text will not be drawn", fontPath, TTF_GetError());
            fontFailed = true;
            return nullptr;
        }
        int h = TTF_FontHeight(probe);
        // If 100 points measure 125 pixels high, the ratio is 0.8 and a 40-pixel line opens at 32
        // points. A height of 0 falls back to 1 instead of dividing by zero.
        pointsPerPixel = h > 0 ? 100.0f / static_cast<float>(h) : 1.0f;
        TTF_CloseFont(probe);
    }
    int points = std::max(1, static_cast<int>(std::lround(static_cast<float>(lineHeight) * pointsPerPixel)));
    TTF_Font* f = TTF_OpenFont(fontPath.c_str(), points);
    if (!f) {
        FG_LOG_ERROR("'{}' cannot be opened ({}); text will not be drawn", fontPath, TTF_GetError());
        fontFailed = true;
        return nullptr;
    }
    // Outlined and plain fonts are kept apart: changing the outline of a font throws away its
    // glyph cache.
    TTF_SetFontOutline(f, outline);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts[key] = OpenFont{f, frame};
    return f;
}

// Returns null only when the plain font cannot be opened. Later failures store an empty entry,
// which Find then returns like any other.
SdlTextCache::Entry* SdlTextCache::Make(const DrawCommand& cmd, int pixelSize, const KeyView& view) {
    const Key key{view.pixelSize, view.color, view.outlineColor, view.outline, view.align, std::string(view.text)};
    TTF_Font* font = Font(pixelSize, 0);
    if (!font) return nullptr;
    int align = cmd.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                : cmd.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_CENTER;
    TTF_SetFontWrappedAlign(font, align);
    // Wrap length 0 breaks lines at '\n' only.
    SDL_Surface* fill = TTF_RenderUTF8_Blended_Wrapped(font, cmd.text.c_str(), Opaque(cmd.color), 0);
    if (!fill) {
        // Remembered as an empty entry, so a bad string is reported once, not every frame.
        FG_LOG_ERROR("cannot draw the text '{}' ({})", cmd.text, TTF_GetError());
        return &(entries[key] = Entry{});
    }
    SDL_Surface* result = fill;
    if (cmd.outline) {
        int o = OutlineWidth(pixelSize);
        TTF_Font* outlined = Font(pixelSize, o);
        SDL_Surface* back = nullptr;
        // If the outlined font or its rendering fails, the plain fill is kept and the line appears
        // without an outline.
        if (outlined) {
            TTF_SetFontWrappedAlign(outlined, align);
            back = TTF_RenderUTF8_Blended_Wrapped(outlined, cmd.text.c_str(), Opaque(cmd.outlineColor), 0);
        }
        if (back) {
            // The outlined glyphs are `o` pixels larger on every side; the fill goes on top.
            SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
            // Blending lets the fill's soft edges mix with the outline beneath; a straight copy
            // would punch transparent pixels into it.
            SDL_Rect at{o, o, fill->w, fill->h};
            SDL_BlitSurface(fill, nullptr, back, &at);
            SDL_FreeSurface(fill);
            result = back;
        }
    }
    Entry e;
    e.width = result->w;
    e.height = result->h;
    if (!renderer) {
        // TTF_Render*_Blended makes 32-bit ARGB surfaces with straight alpha.
        SDL_Surface* argb = result->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? result
                                : SDL_ConvertSurfaceFormat(result, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            // The pitch is in bytes and is divided by 4 to give the row length in 32-bit pixels,
            // which may exceed the width.
            e.image = std::make_unique<RasterImage>(RasterImage::FromArgb(
                static_cast<const uint32_t*>(argb->pixels), argb->w, argb->h, argb->pitch / 4));
            // Only a converted copy is freed here; otherwise argb is result itself, which is freed
            // just below.
            if (argb != result) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(result);
        FG_FAIL_IF_RETURN(!e.image, &(entries[key] = Entry{}), "cannot convert the text '{}' ({})", cmd.text,
                          SDL_GetError());
        return &(entries[key] = std::move(e));
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, result);
    SDL_FreeSurface(result);
    FG_FAIL_IF_RETURN(!tex, &(entries[key] = Entry{}), "cannot make a texture for the text '{}' ({})",
                      cmd.text, SDL_GetError());
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    e.texture = tex;
    return &(entries[key] = std::move(e));
}

SdlTextCache::Entry* SdlTextCache::Find(const DrawCommand& cmd, float scale) {
    if (cmd.text.empty() || !HasFont() || cmd.color.a <= 0.0f) return nullptr;
    // Glyphs are rasterised at the size they appear in the window, so text stays sharp at any
    // window size. The size is the line height in pixels.
    int pixelSize = std::clamp(static_cast<int>(std::lround(cmd.fontSize * scale)), 1, 512);
    // An unused outline colour counts as 0, so commands differing only in that share an entry.
    // Position and rotation are not part of the key.
    const KeyView key{pixelSize, Packed(cmd.color), cmd.outline ? Packed(cmd.outlineColor) : 0u, cmd.outline,
                      static_cast<int>(cmd.align), cmd.text};
    Entry* e = nullptr;
    if (auto it = entries.find(key); it != entries.end())
        e = &it->second;
    else
        e = Make(cmd, pixelSize, key);
    // Empty entries are stamped too, so a failing string that is still on screen is not evicted
    // and tried again.
    if (e) e->lastFrame = frame;
    return e;
}

// Null for hidden text, a failed line or a cache that makes textures. The image belongs to its
// entry and goes when EndFrame drops it.
const RasterImage* SdlTextCache::LineImage(const DrawCommand& cmd, float scale) {
    Entry* e = Find(cmd, scale);
    return e ? e->image.get() : nullptr;
}

void SdlTextCache::Draw(const DrawCommand& cmd, float scale, Vec2 offset) {
    Entry* e = Find(cmd, scale);
    if (!e || !e->texture) return;
    const Rect box = Rasterizer::TextBox(cmd, scale, offset, e->width, e->height);
    SDL_FRect dst{box.x, box.y, box.width, box.height};
    const float x = cmd.dest.x * scale + offset.x, y = cmd.dest.y * scale + offset.y;
    // The pivot is a fraction of the command's rectangle, but SDL wants it relative to dst. With a
    // rectangle at 100, 200 wide, pivot 0.5 and dst.x 150, it is 100 + 100 - 150 = 50.
    SDL_FPoint centre{x + cmd.dest.width * scale * cmd.pivot.x - dst.x, y + cmd.dest.height * scale * cmd.pivot.y - dst.y};
    // Set on every draw, because commands with different alphas can share this texture.
    SDL_SetTextureAlphaMod(e->texture, Byte(cmd.color.a));
    // Upright text is a plain copy: a software renderer rotates through scratch surfaces made
    // and freed on every call.
    if (cmd.rotation == 0.0f)
        SDL_RenderCopyF(renderer, e->texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer, e->texture, nullptr, &dst, -cmd.rotation, &centre, SDL_FLIP_NONE);
}

// Counts images only; textures add nothing to the sum.
size_t SdlTextCache::ImageBytes() const {
    size_t n = 0;
    for (const auto& [key, e] : entries)
        if (e.image) n += e.image->Bytes();
    return n;
}

void SdlTextCache::EndFrame() {
    // The limit is soft: entries used in this frame stay even when they alone exceed it.
    if (entries.size() > kMaxEntries) {
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->second.lastFrame < frame) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (fonts.size() > kMaxFonts) {
        for (auto it = fonts.begin(); it != fonts.end();) {
            // Fonts are stamped only when a line is rendered, so one may be closed while its
            // cached lines are still shown. They hold finished pixels, and the next miss reopens
            // it.
            if (it->second.lastFrame < frame) {
                TTF_CloseFont(it->second.font);
                it = fonts.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Advanced after the pruning; done earlier, everything just used would look old and be
    // dropped.
    ++frame;
}

}  // namespace fg
