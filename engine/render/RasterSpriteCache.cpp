#include "engine/render/RasterSpriteCache.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"render"};
}  // namespace

const RasterImage* RasterSpriteCache::Get(uint32_t spriteId, int width, int height) {
    std::shared_ptr<Sprite> sprite = SpriteRegistry::GetById(spriteId);
    if (!sprite) {
        if (missing.insert(spriteId).second) FG_LOG_WARNING("no sprite with id {}; it is not drawn", spriteId);
        return nullptr;
    }
    return Get(*sprite, width, height);
}

const RasterImage* RasterSpriteCache::AtScale(Sprite& sprite, float scale) {
    const Vec2 size = sprite.Size();
    return Get(sprite, static_cast<int>(std::lround(size.x * scale)), static_cast<int>(std::lround(size.y * scale)));
}

const RasterImage* RasterSpriteCache::Get(Sprite& sprite, int width, int height) {
    Entry& e = entries[sprite.id];
    // The registry may be cleared and refilled (ids restart); a revision is never reused.
    if (e.revision == sprite.Revision()) {
        if (e.failed) return nullptr;
        const int ownW = sprite.Width(), ownH = sprite.Height();
        auto tooSmall = [](int have, int want, int own) {
            return have < own && static_cast<float>(want) > static_cast<float>(have) * (1.0f + kGrowShare);
        };
        if (!tooSmall(e.image.Width(), width, ownW) && !tooSmall(e.image.Height(), height, ownH)) return &e.image;
        // Drawn much larger than before: made again, at least twice as large (up to the sprite's
        // own size), so a size growing from nothing runs the recipe a few times, not every frame.
        width = std::min(ownW, std::max(width, 2 * e.image.Width()));
        height = std::min(ownH, std::max(height, 2 * e.image.Height()));
    }
    e = Entry{};
    e.revision = sprite.Revision();
    std::shared_ptr<const Image> pixels = sprite.Pixels();
    if (pixels) e.image = RasterImage::FromImage(*pixels, width, height);
    ++builds;
    if (e.image.Empty()) {
        e.failed = true;
        FG_LOG_ERROR("sprite '{}' has no pixels; it is not drawn", sprite.name);
        return nullptr;
    }
    pixels.reset();
    sprite.ReleasePixels();
    return &e.image;
}

void RasterSpriteCache::Clear() {
    entries.clear();
}

size_t RasterSpriteCache::Bytes() const {
    size_t n = 0;
    for (const auto& [id, e] : entries) n += e.image.Bytes();
    return n;
}

}  // namespace fg
