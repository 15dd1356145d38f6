#include "engine/render/SpriteRenderer.hpp"

#include "engine/render/PresentationRegistry.hpp"

namespace fg {

SpriteRenderer::SpriteRenderer() : seq(PresentationRegistry::NextSequence()) {}
SpriteRenderer::~SpriteRenderer() {
    PresentationRegistry::Remove(this);
}

void SpriteRenderer::Awake() {
    PresentationRegistry::Add(this);
    PresentationRegistry::Ensure();
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> s) { slot.Set(std::move(s)); }

void SpriteRenderer::SetSprite(const std::string& name) { slot.Set(name); }

std::shared_ptr<Sprite> SpriteRenderer::sprite() const { return slot.Get(); }

Vec2 SpriteRenderer::size() const {
    if (hasSize) return explicitSize;
    auto s = sprite();
    if (!s || s->pixelsPerUnit <= 0) return {};
    return s->Size() / s->pixelsPerUnit;
}

void SpriteRenderer::SetSize(Vec2 worldSize) {
    explicitSize = worldSize;
    hasSize = true;
}

}  // namespace fg
