/*
 * Joins the world draw list while enabled and works out the drawn size, from the slot's sprite
 * unless one was set.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/render/GfxRuntime.hpp"
#include "engine/render/WorldDrawList.hpp"

namespace fg {

SpriteRenderer::SpriteRenderer() : seq(GfxRuntime::NextSequence()) {}

void SpriteRenderer::Awake() { GfxRuntime::Ensure(); }

void SpriteRenderer::OnEnable() { listing.Join(); }

void SpriteRenderer::OnDisable() { listing.Leave(); }

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> s) { slot.Set(std::move(s)); }

void SpriteRenderer::SetSprite(const std::string& name) { slot.Set(name); }


Vec2 SpriteRenderer::size() const {
    if (hasSize) return explicitSize;
    const Sprite* s = sprite().get();
    // Guards the division below: 200 pixels at 100 per unit give 2 units, while 0 per unit gives
    // the default Vec2.
    if (!s || s->pixelsPerUnit <= 0) return {};
    return s->Size() / s->pixelsPerUnit;
}

void SpriteRenderer::SetSize(Vec2 worldSize) {
    explicitSize = worldSize;
    hasSize = true;
}

}  // namespace fg
