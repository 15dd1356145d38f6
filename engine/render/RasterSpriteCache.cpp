#include "engine/render/RasterSpriteCache.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"render"};
}  // namespace

const RasterImage* RasterSpriteCache::Get(uint32_t spriteId, float scale) {
    std::shared_ptr<Sprite> sprite = SpriteRegistry::GetById(spriteId);
    if (!sprite) {
        if (missing.insert(spriteId).second) FG_LOG_WARNING("no sprite with id {}; it is not drawn", spriteId);
        return nullptr;
    }
    return Get(*sprite, scale);
}

const RasterImage* RasterSpriteCache::Get(Sprite& sprite, float scale) {
    // Images are never made above the sprite's own size.
    scale = std::min(scale, 1.0f);
    Entry& e = entries[sprite.id];
    // The registry may be cleared and refilled (ids restart); a revision is never reused.
    if (e.revision == sprite.Revision() && (e.failed || std::abs(scale - e.scale) <= kRescaleShare * e.scale))
        return e.failed ? nullptr : &e.image;
    e = Entry{};
    e.revision = sprite.Revision();
    e.scale = scale;
    std::shared_ptr<const Image> pixels = sprite.Pixels();
    if (pixels) e.image = RasterImage::FromImage(*pixels, scale);
    ++builds;
    if (e.image.Empty()) {
        e.failed = true;
        FG_LOG_ERROR("sprite '{}' cannot be drawn (it has no pixels); it is not drawn", sprite.name);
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
