#include "engine/backend/sdl/SdlRasterRenderer.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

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
bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.dest.x == b.dest.x && a.dest.y == b.dest.y && a.dest.width == b.dest.width &&
           a.dest.height == b.dest.height && a.pivot.x == b.pivot.x && a.pivot.y == b.pivot.y &&
           a.rotation == b.rotation && SameColor(a.color, b.color) && a.spriteId == b.spriteId &&
           a.flipX == b.flipX && a.fill == b.fill && a.fillAmount == b.fillAmount && a.text == b.text &&
           a.fontSize == b.fontSize && a.align == b.align && a.outline == b.outline &&
           SameColor(a.outlineColor, b.outlineColor);
}

Rasterizer::Box Intersect(Rasterizer::Box a, Rasterizer::Box b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The target pixels a command may touch, with a margin for rounding and smoothing. A turned
// command is bounded by the circle its corners sweep about the pivot; a text line may run past
// its rectangle (world text has none), so it is taken across the whole width, a line high above
// and below its middle.
Rasterizer::Box BoundsOf(const DrawCommand& c, float scale, Vec2 offset) {
    float x0 = c.dest.x, y0 = c.dest.y, x1 = c.dest.x + c.dest.width, y1 = c.dest.y + c.dest.height;
    if (c.kind == DrawCommand::Kind::Text) {
        const float mid = c.dest.y + c.dest.height * 0.5f;
        const float reach = std::max(c.fontSize, c.dest.height) * 1.5f;
        x0 = -1e6f;
        x1 = 1e6f;
        y0 = mid - reach;
        y1 = mid + reach;
    } else if (c.rotation != 0.0f) {
        const float px = c.dest.x + c.pivot.x * c.dest.width, py = c.dest.y + c.pivot.y * c.dest.height;
        const float r = std::hypot(std::max(std::abs(x0 - px), std::abs(x1 - px)),
                                   std::max(std::abs(y0 - py), std::abs(y1 - py)));
        x0 = px - r;
        x1 = px + r;
        y0 = py - r;
        y1 = py + r;
    }
    const auto px = [&](float v, float o) { return static_cast<int>(std::clamp(v * scale + o, -1e7f, 1e7f)); };
    return {px(x0, offset.x) - 2, px(y0, offset.y) - 2, px(x1, offset.x) + 3, px(y1, offset.y) + 3};
}

// Adds a box to the list, merged with any it overlaps, so no pixel is drawn twice.
void AddBox(std::vector<Rasterizer::Box>& boxes, Rasterizer::Box b) {
    if (b.Empty()) return;
    for (size_t i = 0; i < boxes.size();) {
        const Rasterizer::Box& o = boxes[i];
        if (o.x0 < b.x1 && b.x0 < o.x1 && o.y0 < b.y1 && b.y0 < o.y1) {
            b = {std::min(o.x0, b.x0), std::min(o.y0, b.y0), std::max(o.x1, b.x1), std::max(o.y1, b.y1)};
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;  // the grown box may now meet one seen before
        } else {
            ++i;
        }
    }
    boxes.push_back(b);
}

}  // namespace

// Whether `cmd`, drawn as the rasterizer draws it, covers every pixel of `box` with alpha 255,
// so nothing drawn before it shows there. Only a sprite at its own size, neither turned,
// mirrored nor cut by a fill, is judged; anything else is taken to let what is below show.
bool SdlRasterRenderer::Hides(const DrawCommand& cmd, Rasterizer::Box box, float scale, Vec2 offset) {
    if (cmd.kind != DrawCommand::Kind::Sprite || cmd.spriteId == 0 || cmd.rotation != 0.0f || cmd.flipX ||
        !(cmd.color.a >= 1.0f) || (cmd.fill != FillMethod::None && !(cmd.fillAmount >= 1.0f)))
        return false;
    const float fx = cmd.dest.x * scale + offset.x, fy = cmd.dest.y * scale + offset.y;
    const float fw = cmd.dest.width * scale, fh = cmd.dest.height * scale;
    const auto near = [](float v) { return std::abs(v) < 1e6f; };  // false for NaN
    if (!near(fx) || !near(fy) || !near(fw) || !near(fh) || !(fw > 0.0f && fh > 0.0f)) return false;
    const RasterImage* image =
        sprites.Get(cmd.spriteId, static_cast<int>(std::lround(fw)), static_cast<int>(std::lround(fh)));
    if (!image || image->Empty()) return false;
    // The placement of Rasterizer::Stretch for an image within a pixel of its drawn size.
    const int x0 = static_cast<int>(std::lround(fx)), y0 = static_cast<int>(std::lround(fy));
    const int w = static_cast<int>(std::lround(fx + fw)) - x0, h = static_cast<int>(std::lround(fy + fh)) - y0;
    if (std::abs(w - image->Width()) > 1 || std::abs(h - image->Height()) > 1) return false;
    if (box.y0 < y0 || box.y1 > y0 + image->Height()) return false;
    for (int y = box.y0; y < box.y1; ++y) {
        const RasterImage::Span& span = image->RowSpan(y - y0);
        if (x0 + span.solidBegin > box.x0 || x0 + span.solidEnd < box.x1) return false;
    }
    return true;
}

SdlRasterRenderer::SdlRasterRenderer(std::string fontPath) : text(nullptr, std::move(fontPath)) {}

const RasterImage* SdlRasterRenderer::SpriteImage(uint32_t spriteId, int width, int height) {
    return sprites.Get(spriteId, width, height);
}

const RasterImage* SdlRasterRenderer::TextImage(const DrawCommand& cmd, float scale) {
    return text.LineImage(cmd, scale);
}

bool SdlRasterRenderer::Draw(const RenderList& list, SDL_Surface* surface, float scale, Vec2 offset) {
    last.valid = false;
    return DrawChanges(list, surface, scale, offset);
}

bool SdlRasterRenderer::DrawChanges(const RenderList& list, SDL_Surface* surface, float scale, Vec2 offset) {
    FG_FAIL_IF_RETURN(!surface || surface->w <= 0 || surface->h <= 0, false, "no surface to draw into");
    const std::vector<DrawCommand>& now = list.Commands();
    const bool comparable = last.valid && last.surface == surface && last.width == surface->w &&
                            last.height == surface->h && last.scale == scale && last.offset.x == offset.x &&
                            last.offset.y == offset.y && SameColor(last.clear, list.clearColor) &&
                            last.commands.size() == now.size();
    frameSprites.resize(now.size());
    for (size_t i = 0; i < now.size(); ++i) {
        std::shared_ptr<Sprite> sprite =
            now[i].kind == DrawCommand::Kind::Sprite ? SpriteRegistry::GetById(now[i].spriteId) : nullptr;
        frameSprites[i] = sprite ? sprite->Revision() : 0;
    }
    boxes.clear();
    bool whole = !comparable;
    const size_t builtBefore = sprites.Builds();
    if (comparable) {
        const Rasterizer::Box frame{0, 0, surface->w, surface->h};
        changed.assign(now.size(), false);
        for (size_t i = 0; i < now.size(); ++i)
            changed[i] = !SameCommand(now[i], last.commands[i]) || frameSprites[i] != last.sprites[i];
        // A change wholly under a later command that stayed as it was and hides every pixel
        // of it (a unit moving under a pop-up's card) changes no pixel of either frame.
        const auto hidden = [&](size_t i, Rasterizer::Box box) {
            for (size_t j = i + 1; j < now.size(); ++j)
                if (!changed[j] && Hides(now[j], box, scale, offset)) return true;
            return false;
        };
        for (size_t i = 0; i < now.size(); ++i) {
            if (!changed[i]) continue;
            for (const DrawCommand* c : {&std::as_const(last.commands[i]), &now[i]}) {
                const Rasterizer::Box box = Intersect(BoundsOf(*c, scale, offset), frame);
                if (!box.Empty() && !hidden(i, box)) AddBox(boxes, box);
            }
        }
        // An image made while judging that means the covering sprite's look is new: all is drawn.
        if (sprites.Builds() != builtBefore) boxes.assign(1, frame);
        long long area = 0;
        for (const Rasterizer::Box& b : boxes) area += static_cast<long long>(b.x1 - b.x0) * (b.y1 - b.y0);
        // Past half the window one whole pass is cheaper than boxes drawn over each other.
        whole = area * 2 > static_cast<long long>(surface->w) * surface->h;
    }
    if (!whole && boxes.empty()) {
        change = Change::Nothing;
        return true;
    }
    change = whole ? Change::Whole : Change::Boxes;
    if (whole) boxes.clear();
    const bool ok = DrawInto(list, surface, scale, offset, whole ? nullptr : &boxes);
    // A sprite image made during this frame (a first draw, a draw much larger than before) can
    // change what earlier commands of the same sprite get next frame: that one is drawn whole.
    last.valid = ok && sprites.Builds() == builtBefore;
    last.surface = surface;
    last.width = surface->w;
    last.height = surface->h;
    last.scale = scale;
    last.offset = offset;
    last.clear = list.clearColor;
    std::swap(last.sprites, frameSprites);
    last.commands.resize(now.size());
    for (size_t i = 0; i < now.size(); ++i) {
        // Assigned field by field into the kept commands, so their text buffers are reused.
        last.commands[i] = now[i];
    }
    return ok;
}

bool SdlRasterRenderer::DrawInto(const RenderList& list, SDL_Surface* surface, float scale, Vec2 offset,
                                 const std::vector<Rasterizer::Box>* regions) {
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
    if (regions)
        for (const Rasterizer::Box& b : *regions) rasterizer.DrawRegion(list, target, scale, offset, *this, b);
    else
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
