#pragma once
// GPU (or software) textures for registered sprites, uploaded the first time a sprite is drawn
// and again whenever its pixels are replaced (a new registration). A recipe sprite's pixels are
// freed once its texture holds them, so they are not kept twice.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Sprite.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace fg {

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    /// The texture of `sprite`, uploading it (drawing it first when it is a recipe) when it is
    /// new or changed; nullptr (logged once per sprite) when it has no pixels or the upload fails.
    /// `opaque`, when given, tells whether every pixel is fully opaque (it may be drawn without
    /// blending).
    SDL_Texture* Get(Sprite& sprite, bool* opaque = nullptr);
    /// A copy of the sprite's texture `native` (just returned by Get) scaled to `w` x `h`, for a
    /// renderer that scales in software: copying an image of the drawn size costs far less than
    /// filtering it down on every frame. Made once the sprite was asked for at that size in two
    /// frames running (`frame` counts the caller's frames), so a size that animates keeps the
    /// native texture; nullptr until then or when it cannot be made. One size per sprite.
    SDL_Texture* AtDrawnSize(const Sprite& sprite, SDL_Texture* native, int w, int h, uint64_t frame);
    /// Frees every texture (they are re-uploaded on demand).
    void Clear();
    size_t Count() const { return entries.size(); }
    /// Number of uploads so far (tests check that an unchanged sprite is not uploaded again).
    size_t Uploads() const { return uploads; }

    /// A texture of any Image (straight alpha), linear filtering, alpha blending. The caller
    /// owns it.
    static SDL_Texture* Upload(SDL_Renderer* renderer, const Image& image);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t revision = 0;
        bool failed = false;
        bool opaque = false;
        SDL_Texture* scaled = nullptr;  // the native one at the drawn size
        int scaledW = 0, scaledH = 0;
        int wantW = 0, wantH = 0;  // the size asked for last, and in which frame
        uint64_t wantFrame = 0;
    };
    SDL_Renderer* renderer;
    std::unordered_map<uint32_t, Entry> entries;
    size_t uploads = 0;
};

}  // namespace fg
