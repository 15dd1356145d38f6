#pragma once
// The software rasterizer's sprite images, made the first time a sprite is drawn (or ahead of
// need) at the size the window draws it, and again when its pixels are replaced or the window's
// scale moves far from the one it was made for. A recipe sprite's full-size pixels are freed
// once its image exists (the recipe draws them again when they are needed), so only the
// window-sized copy stays in memory.
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>

#include "engine/render/Image.hpp"
#include "engine/render/RasterImage.hpp"

namespace fg {

class RasterSpriteCache {
public:
    /// A window resized by less than this share keeps the images it has (they are stretched
    /// a little when drawn) instead of running every recipe again at each step of a drag.
    static constexpr float kRescaleShare = 0.15f;

    /// The image of sprite `spriteId` for a canvas drawn at `scale`; nullptr when there is no
    /// such sprite (a warning once per id) or it has no pixels (an error once per sprite).
    /// Main thread.
    const RasterImage* Get(uint32_t spriteId, float scale);
    /// The same for a sprite at hand.
    const RasterImage* Get(Sprite& sprite, float scale);
    /// Frees every image (they are made again on demand).
    void Clear();
    size_t Count() const { return entries.size(); }
    /// How many images were made so far (tests check that an unchanged sprite is not made again).
    size_t Builds() const { return builds; }
    /// Memory held by the images, in bytes.
    size_t Bytes() const;

private:
    struct Entry {
        RasterImage image;
        uint64_t revision = 0;
        float scale = 0;
        bool failed = false;
    };
    std::unordered_map<uint32_t, Entry> entries;
    std::set<uint32_t> missing;
    size_t builds = 0;
};

}  // namespace fg
