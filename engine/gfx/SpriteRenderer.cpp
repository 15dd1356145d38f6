/*
 * Holds a sprite given directly or by name; a name not yet registered is kept and looked up again
 * on each read until it resolves.
 */
#include "engine/gfx/SpriteRenderer.hpp"

#include "engine/gfx/GfxRuntime.hpp"

namespace fg {

SpriteRenderer::SpriteRenderer() : seq(GfxRuntime::NextSequence()) {}
// Runs even if Awake never did, so Remove must accept a pointer that was never added.
SpriteRenderer::~SpriteRenderer() { GfxRuntime::Remove(this); }

void SpriteRenderer::Awake() {
    GfxRuntime::Add(this);
    GfxRuntime::Ensure();
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> s) {
    current = std::move(s);
    pendingName.clear();
}

void SpriteRenderer::SetSprite(const std::string& name) {
    current = SpriteRegistry::Has(name) ? SpriteRegistry::Get(name) : nullptr;
    pendingName = current ? std::string() : name;
    if (!current) SpriteRegistry::Get(name);  // logs the missing name once
}

std::shared_ptr<Sprite> SpriteRenderer::sprite() const {
    if (!current && !pendingName.empty() && SpriteRegistry::Has(pendingName)) current = SpriteRegistry::Get(pendingName);
    return current;
}

Vec2 SpriteRenderer::size() const {
    if (hasSize) return explicitSize;
    auto s = sprite();
    // Guards the division below: 200 pixels at 50 per unit give 4 world units.
    if (!s || s->pixelsPerUnit <= 0) return {};
    return s->Size() / s->pixelsPerUnit;
}

void SpriteRenderer::SetSize(Vec2 worldSize) {
    explicitSize = worldSize;
    hasSize = true;
}

}  // namespace fg
