#include "engine/backend/sdl/SdlRenderer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Check.hpp"
#include "engine/core/FileKind.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Rasterizer.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sdl"};
}  // namespace
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Tint(SDL_Texture* tex, Color c) {
    SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(tex, Byte(c.a));
}

/// Where a canvas rectangle lands on the target, in whole pixels (the rasterizer's rule).
SDL_Rect PixelRect(const Rect& r, float scale, Vec2 offset) {
    const Rasterizer::Box b = Rasterizer::PixelRect(r, scale, offset);
    return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
}

/// The boundary of the unit square met by a ray from its centre at `deg` degrees, measured
/// clockwise on screen from straight up (the start of a radial fill).
SDL_FPoint SquareEdge(float deg) {
    float a = deg * kDegToRad;
    float dx = std::sin(a), dy = -std::cos(a);
    float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer(renderer), textures(renderer), text(renderer, std::move(fontPath)) {
    SDL_RendererInfo info{};
    software = SDL_GetRendererInfo(renderer, &info) == 0 && info.name && SDL_strcmp(info.name, "software") == 0;
    Image px(1, 1);
    px.rgba = {255, 255, 255, 255};
    white = SdlTextureCache::Upload(renderer, px);
    if (!white) FG_LOG_ERROR("cannot create a texture ({})", SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    if (white) SDL_DestroyTexture(white);
}

void SdlRenderer::Draw(const RenderList& list, int width, int height) {
    // The same fit as the gfx Screen: uniform scale, canvas centred, bars on the spare sides.
    float scale =
        std::min(static_cast<float>(width) / kCanvasWidth, static_cast<float>(height) / kCanvasHeight);
    Vec2 offset{(static_cast<float>(width) - kCanvasWidth * scale) * 0.5f,
                (static_cast<float>(height) - kCanvasHeight * scale) * 0.5f};
    Draw(list, scale, offset);
}

void SdlRenderer::Draw(const RenderList& list, float scale, Vec2 offset) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_Rect canvas{static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y)),
                    static_cast<int>(std::lround(kCanvasWidth * scale)),
                    static_cast<int>(std::lround(kCanvasHeight * scale))};
    // The bars, when the canvas leaves any (the canvas itself is filled next).
    int targetW = 0, targetH = 0;
    SDL_GetRendererOutputSize(renderer, &targetW, &targetH);
    if (canvas.x > 0 || canvas.y > 0 || canvas.w < targetW || canvas.h < targetH) {
        SDL_SetRenderDrawColor(renderer, Byte(kBarColor.r), Byte(kBarColor.g), Byte(kBarColor.b), 255);
        SDL_RenderClear(renderer);
    }
    const Color bg = list.clearColor;
    SDL_SetRenderDrawColor(renderer, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    // Opaque fills overwrite: SDL's software renderer blends every pixel of a fill in blend
    // mode, even at full alpha, at several times the cost.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &canvas);
    // Nothing drawn may spill into the bars.
    SDL_RenderSetClipRect(renderer, &canvas);

    for (const DrawCommand& cmd : list.Commands()) {
        if (cmd.color.a <= 0.0f) continue;
        switch (cmd.kind) {
            case DrawCommand::Kind::Sprite: {
                if (cmd.spriteId == 0) break;
                std::shared_ptr<Sprite> sprite = SpriteRegistry::GetById(cmd.spriteId);
                if (!sprite) {
                    if (missingSprites.insert(cmd.spriteId).second)
                        FG_LOG_WARNING("no sprite with id {}; it is not drawn", cmd.spriteId);
                    break;
                }
                bool opaque = false;
                SDL_Texture* tex = textures.Get(*sprite, &opaque);
                if (!tex) break;
                int texW = sprite->Width(), texH = sprite->Height();
                // Drawn whole and upright, a software renderer copies an image of the drawn size
                // instead of filtering the native one down every frame.
                if (software && cmd.rotation == 0.0f && !cmd.flipX &&
                    (cmd.fill == FillMethod::None || cmd.fillAmount >= 1.0f)) {
                    const SDL_Rect at = PixelRect(cmd.dest, scale, offset);
                    if (at.w != texW || at.h != texH)
                        if (SDL_Texture* sized = textures.AtDrawnSize(*sprite, tex, at.w, at.h, frameNumber)) {
                            // An opaque image covers what is below: copying beats blending.
                            SDL_SetTextureBlendMode(sized, opaque && cmd.color.a >= 1.0f ? SDL_BLENDMODE_NONE
                                                                                         : SDL_BLENDMODE_BLEND);
                            Tint(sized, cmd.color);
                            SDL_RenderCopy(renderer, sized, nullptr, &at);
                            break;
                        }
                }
                // An opaque image drawn unrotated at full alpha covers what is below: copying beats
                // blending (a rotated one gets transparent corners from the rotation).
                const bool copy = opaque && cmd.color.a >= 1.0f && cmd.rotation == 0.0f;
                SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                DrawSprite(cmd, tex, texW, texH, scale, offset);
                break;
            }
            case DrawCommand::Kind::Rect: {
                if (cmd.rotation == 0.0f && cmd.fill == FillMethod::None) {
                    SDL_SetRenderDrawColor(renderer, Byte(cmd.color.r), Byte(cmd.color.g), Byte(cmd.color.b),
                                           Byte(cmd.color.a));
                    SDL_SetRenderDrawBlendMode(renderer,
                                               Byte(cmd.color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_FRect r{cmd.dest.x * scale + offset.x, cmd.dest.y * scale + offset.y,
                                cmd.dest.width * scale, cmd.dest.height * scale};
                    SDL_RenderFillRectF(renderer, &r);
                } else if (white) {
                    DrawSprite(cmd, white, 1, 1, scale, offset);
                }
                break;
            }
            case DrawCommand::Kind::Text:
                text.Draw(cmd, scale, offset);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    text.EndFrame();
    ++frameNumber;
}

void SdlRenderer::DrawSprite(const DrawCommand& cmd, SDL_Texture* tex, int texW, int texH, float scale,
                             Vec2 offset) {
    const float amount = std::clamp(cmd.fillAmount, 0.0f, 1.0f);
    if (cmd.fill != FillMethod::None && amount <= 0.0f) return;
    if (cmd.fill == FillMethod::Radial360 && amount < 1.0f) {
        DrawRadial(cmd, tex, scale, offset);
        return;
    }
    const SDL_FRect full{cmd.dest.x * scale + offset.x, cmd.dest.y * scale + offset.y, cmd.dest.width * scale,
                         cmd.dest.height * scale};
    SDL_Rect src{0, 0, texW, texH};
    SDL_FRect dst = full;
    if (cmd.fill == FillMethod::Horizontal && amount < 1.0f) {
        // Fills grow from the image's left edge; a mirrored image shows that edge on the right.
        src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(texW) * amount)));
        dst.w = full.w * amount;
        if (cmd.flipX) dst.x = full.x + full.w - dst.w;
    } else if (cmd.fill == FillMethod::Vertical && amount < 1.0f) {
        // Vertical fills grow from the bottom.
        src.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(texH) * amount)));
        src.y = texH - src.h;
        dst.h = full.h * amount;
        dst.y = full.y + full.h - dst.h;
    }
    Tint(tex, cmd.color);
    if (cmd.rotation == 0.0f && !cmd.flipX) {
        SDL_RenderCopyF(renderer, tex, &src, &dst);
        return;
    }
    SDL_FPoint centre{full.x + full.w * cmd.pivot.x - dst.x, full.y + full.h * cmd.pivot.y - dst.y};
    SDL_RenderCopyExF(renderer, tex, &src, &dst, -cmd.rotation, &centre,
                      cmd.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::DrawRadial(const DrawCommand& cmd, SDL_Texture* tex, float scale, Vec2 offset) {
    // The visible part of the image is a fan around its centre, starting straight up and
    // turning clockwise by fillAmount * 360 degrees; its outline runs along the image border
    // through each corner the sweep passes.
    const float sweep = std::clamp(cmd.fillAmount, 0.0f, 1.0f) * 360.0f;
    std::vector<SDL_FPoint> outline;
    outline.push_back({0.5f, 0.0f});
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        if (corner < sweep) outline.push_back(SquareEdge(corner));
    outline.push_back(SquareEdge(sweep));

    const float x = cmd.dest.x * scale + offset.x, y = cmd.dest.y * scale + offset.y;
    const float w = cmd.dest.width * scale, h = cmd.dest.height * scale;
    const float px = x + w * cmd.pivot.x, py = y + h * cmd.pivot.y;
    // Counter-clockwise on screen, where y points down.
    const float a = cmd.rotation * kDegToRad, ca = std::cos(a), sa = std::sin(a);
    const SDL_Color col{Byte(cmd.color.r), Byte(cmd.color.g), Byte(cmd.color.b), Byte(cmd.color.a)};
    auto vertex = [&](SDL_FPoint uv) {
        float u = cmd.flipX ? 1.0f - uv.x : uv.x;
        float dx = x + u * w - px, dy = y + uv.y * h - py;
        return SDL_Vertex{{px + dx * ca + dy * sa, py - dx * sa + dy * ca}, col, uv};
    };
    std::vector<SDL_Vertex> tris;
    tris.reserve((outline.size() - 1) * 3);
    const SDL_Vertex centre = vertex({0.5f, 0.5f});
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        tris.push_back(centre);
        tris.push_back(vertex(outline[i]));
        tris.push_back(vertex(outline[i + 1]));
    }
    // The tint travels in the vertex colours here.
    Tint(tex, Color::White());
    SDL_RenderGeometry(renderer, tex, tris.data(), static_cast<int>(tris.size()), nullptr, 0);
}

bool SdlRenderer::MakeTexturesAhead(double budgetSeconds) {
    const uint64_t start = SDL_GetPerformanceCounter();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency()) * budgetSeconds;
    do {
        std::shared_ptr<Sprite> next = SpriteRegistry::NextNeverDrawn();
        if (!next) return false;
        textures.Get(*next);
    } while (static_cast<double>(SDL_GetPerformanceCounter() - start) < ticks);
    return true;
}

bool SdlRenderer::ReadPixels(Image& out) const {
    int w = 0, h = 0;
    FG_FAIL_IF_RETURN(SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0, false,
                      "cannot read the frame size ({})", SDL_GetError());
    Image img(w, h);
    FG_FAIL_IF_RETURN(
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) != 0, false,
        "cannot read the frame's pixels ({})", SDL_GetError());
    out = std::move(img);
    return true;
}

bool SdlRenderer::SavePng(const Image& image, const std::string& path) {
    FG_FAIL_IF_RETURN(image.width <= 0 || image.height <= 0, false, "nothing to save to '{}'", path);
    // Opening a named pipe or a device to write the picture would wait for ever after the last frame.
    if (std::optional<std::string> why = NotAFileToWrite(path)) {
        FG_LOG_ERROR("cannot write '{}' ({})", path, *why);
        return false;
    }
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    FG_FAIL_IF_RETURN(!s, false, "cannot prepare '{}' ({})", path, SDL_GetError());
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    FG_FAIL_IF_RETURN(rc != 0, false, "cannot write '{}' ({})", path, IMG_GetError());
    return true;
}

bool SdlRenderer::RenderToPng(const RenderList& list, int width, int height, const std::string& fontPath,
                              const std::string& path) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    bool ok = false;
    if (r) {
        SdlRenderer drawer(r, fontPath);
        drawer.Draw(list, target->w, target->h);
        Image shot;
        ok = drawer.ReadPixels(shot) && SavePng(shot, path);
    } else {
        FG_LOG_ERROR("cannot create a {} x {} target for '{}' ({})", width, height, path, SDL_GetError());
    }
    if (r) SDL_DestroyRenderer(r);
    if (target) SDL_FreeSurface(target);
    if (ok) Log::Infof("screenshot: saved {} ({} x {})", path, width, height);
    return ok;
}

}  // namespace fg
