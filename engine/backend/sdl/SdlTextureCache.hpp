#pragma once
// GPU (or software) textures for registered sprites, uploaded the first time a sprite is drawn
// and again whenever its pixels are replaced (a new registration). A recipe sprite's pixels are
// freed once its texture holds them, so they are not kept twice.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Image.hpp"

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
    SDL_Texture* Get(Sprite& sprite);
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
    };
    SDL_Renderer* renderer;
    std::unordered_map<uint32_t, Entry> entries;
    size_t uploads = 0;
};

}  // namespace fg
