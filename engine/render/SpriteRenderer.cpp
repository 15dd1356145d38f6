#include "engine/render/SpriteRenderer.hpp"

#include "engine/render/GfxRuntime.hpp"
#include "engine/render/WorldDrawList.hpp"

namespace fg {

SpriteRenderer::SpriteRenderer() : seq(GfxRuntime::NextSequence()) {}
SpriteRenderer::~SpriteRenderer() {
    if (drawing && Engine::HasCurrent()) WorldDrawList::Current().Leave(*this, sortingOrder, seq);
}

void SpriteRenderer::Awake() { GfxRuntime::Ensure(); }

void SpriteRenderer::OnEnable() {
    WorldDrawList::Current().Join(*this, WorldDrawList::Kind::Sprite, sortingOrder, seq);
    drawing = true;
}

void SpriteRenderer::OnDisable() {
    WorldDrawList::Current().Leave(*this, sortingOrder, seq);
    drawing = false;
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> s) { slot.Set(std::move(s)); }

void SpriteRenderer::SetSprite(const std::string& name) { slot.Set(name); }


Vec2 SpriteRenderer::size() const {
    if (hasSize) return explicitSize;
    const Sprite* s = sprite().get();
    if (!s || s->pixelsPerUnit <= 0) return {};
    return s->Size() / s->pixelsPerUnit;
}

void SpriteRenderer::SetSize(Vec2 worldSize) {
    explicitSize = worldSize;
    hasSize = true;
}

}  // namespace fg
