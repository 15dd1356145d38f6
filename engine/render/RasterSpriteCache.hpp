#pragma once
// The software rasterizer's sprite images, made the first time a sprite is drawn at the size it
// is drawn (ahead of need: at the window's scale), never above the sprite's own size, and again
// when its pixels are replaced or it is drawn much larger than its image. A recipe sprite's
// full-size pixels are freed once its image exists (the recipe draws them again when they are
// needed), so only the drawn-size copy stays in memory.
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>

#include "engine/render/RasterImage.hpp"
#include "engine/render/Sprite.hpp"

namespace fg {

class RasterSpriteCache {
public:
    /// A sprite drawn larger than its image by less than this share is stretched from it: a
    /// size that animates, or a window resized a little, does not run the recipe again (a
    /// smaller draw always shrinks the image it has).
    static constexpr float kGrowShare = 0.15f;

    /// The image of sprite `spriteId` for a draw of `width` x `height` target pixels; nullptr
    /// when there is no such sprite (a warning once per id) or it has no pixels (an error once
    /// per sprite). Main thread.
    const RasterImage* Get(uint32_t spriteId, int width, int height);
    /// The same for a sprite at hand.
    const RasterImage* Get(Sprite& sprite, int width, int height);
    /// The image of a sprite at its own size times `scale` (made ahead of its first draw).
    const RasterImage* AtScale(Sprite& sprite, float scale);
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
        bool failed = false;
    };
    std::unordered_map<uint32_t, Entry> entries;
    std::set<uint32_t> missing;
    size_t builds = 0;
};

}  // namespace fg
