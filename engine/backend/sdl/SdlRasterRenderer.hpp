#pragma once
// Draws a RenderList with our own software rasterizer into an SDL surface: a window's surface
// where the machine has no GPU (shown with SDL_UpdateWindowSurface, no SDL_Renderer at all) or
// a memory surface in the tests and benchmarks. Sprites are kept as images at the size the
// window draws them; text lines come from SDL_ttf as images.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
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
    /// Draws only what changed since the last frame drawn into the same surface at the same
    /// size and placement: the boxes of the commands that differ, where they were and where
    /// they are. A screen standing still (a pop-up being read, the dim over the home screen)
    /// then costs the few pixels that move instead of the whole window. Anything else (the
    /// first frame, another surface or size, a list of another length, a change over much of
    /// the window) draws the whole frame. `Changed()` tells the caller what to show.
    bool DrawChanges(const RenderList& list, SDL_Surface* surface, float scale, Vec2 offset);
    /// The next DrawChanges draws the whole frame (the surface's pixels were lost or are needed
    /// whole).
    void Invalidate() { last.valid = false; }
    /// What the last Draw or DrawChanges changed, in surface pixels: nothing, the whole
    /// surface, or the boxes in ChangedBoxes().
    enum class Change { Nothing, Whole, Boxes };
    Change Changed() const { return change; }
    const std::vector<Rasterizer::Box>& ChangedBoxes() const { return boxes; }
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
    bool Hides(const DrawCommand& cmd, Rasterizer::Box box, float scale, Vec2 offset);
    bool DrawInto(const RenderList& list, SDL_Surface* surface, float scale, Vec2 offset,
                  const std::vector<Rasterizer::Box>* regions);
    // The frame the surface holds, to compare the next one with.
    struct Drawn {
        bool valid = false;
        const SDL_Surface* surface = nullptr;
        int width = 0, height = 0;
        float scale = 0;
        Vec2 offset;
        Color clear;
        std::vector<DrawCommand> commands;
        // Each command's sprite revision (0: none): a sprite may get new pixels under its id.
        std::vector<uint64_t> sprites;
    } last;
    std::vector<uint64_t> frameSprites;  // this frame's
    std::vector<bool> changed;           // this frame's commands that differ from the last
    Change change = Change::Nothing;
    std::vector<Rasterizer::Box> boxes;
};

}  // namespace fg
