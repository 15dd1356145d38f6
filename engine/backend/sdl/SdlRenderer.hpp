#pragma once
// Draws a RenderList with an SDL_Renderer: the canvas scaled into the target with bars around
// it, sprites (tint, rotation about a pivot, mirroring, horizontal, vertical and radial fills),
// filled rectangles and text. Works on a window's renderer and on a software renderer drawing
// into memory, which is what the tests and benchmarks use.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/backend/sdl/SdlTextCache.hpp"
#include "engine/backend/sdl/SdlTextureCache.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderList.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace fg {

class SdlRenderer {
public:
    /// Colour of the bars beside (or above and below) the canvas.
    static constexpr Color kBarColor = Color{0, 0, 0, 1};

    /// Draws with `renderer` (borrowed; it must outlive this object). `fontPath` empty: no text.
    SdlRenderer(SDL_Renderer* renderer, std::string fontPath);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Clears the whole target to the bar colour and the canvas area to the list's clear colour,
    /// then draws every command in order. Canvas pixel p lands at `p * scale + offset`.
    void Draw(const RenderList& list, float scale, Vec2 offset);
    /// Draws with the letterbox of a `width` x `height` target (the gfx Screen's rule).
    void Draw(const RenderList& list, int width, int height);

    /// Draws and uploads sprites that were registered as recipes and never drawn, for about
    /// `budgetSeconds` (at least one sprite), so a screen opened later finds its textures ready.
    /// False once none is left. Main thread, between frames.
    bool MakeTexturesAhead(double budgetSeconds);
    /// The target's current pixels as RGBA. False (logged) when they cannot be read.
    bool ReadPixels(Image& out) const;
    /// Writes `image` as a PNG. False (logged) on failure.
    static bool SavePng(const Image& image, const std::string& path);
    /// Draws `list` into a `width` x `height` software target and writes it as a PNG: a
    /// screenshot of a headless run, which has no window. False (logged) on failure.
    static bool RenderToPng(const RenderList& list, int width, int height, const std::string& fontPath,
                            const std::string& path);

    SdlTextureCache& Textures() { return textures; }
    SdlTextCache& Text() { return text; }
    SDL_Renderer* Raw() const { return renderer; }

private:
    void DrawSprite(const DrawCommand& cmd, SDL_Texture* tex, int texW, int texH, float scale, Vec2 offset);
    void DrawRadial(const DrawCommand& cmd, SDL_Texture* tex, float scale, Vec2 offset);

    SDL_Renderer* renderer;
    SdlTextureCache textures;
    SdlTextCache text;
    SDL_Texture* white = nullptr;  // 1 x 1 white, for rotated or partly filled rectangles
    std::set<uint32_t> missingSprites;
    bool software = false;  // SDL's software renderer: scaling costs CPU on every frame
    uint64_t frameNumber = 1;
};

}  // namespace fg
