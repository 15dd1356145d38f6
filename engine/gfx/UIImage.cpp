/*
 * Keeps an image's sprite, retrying an unregistered name on each read, and can size its UINode to
 * fit that sprite.
 */
#include "engine/gfx/UIImage.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/gfx/UINode.hpp"

namespace fg {

std::shared_ptr<Sprite> UIImage::sprite() const {
    // Caches the first hit, so later reads skip the registry.
    if (!current && !pendingName.empty() && SpriteRegistry::Has(pendingName)) current = SpriteRegistry::Get(pendingName);
    return current;
}

void UIImage::SetSprite(std::shared_ptr<Sprite> s) {
    current = std::move(s);
    pendingName.clear();
}

void UIImage::SetSprite(const std::string& name) {
    current = SpriteRegistry::Has(name) ? SpriteRegistry::Get(name) : nullptr;
    pendingName = current ? std::string() : name;
    if (!current) SpriteRegistry::Get(name);  // logs the missing name once
}

void UIImage::SetNativeSize() {
    auto s = activeSprite();
    if (!s) return;
    UINode* node = gameObject().GetComponent<UINode>();
    if (!node) {
        Log::Warningf("{}: SetNativeSize needs a UINode", gameObject().name());
        return;
    }
    // Sizes are normalised to 100 pixels per unit: 64 pixels at 50 per unit become 128, while a
    // zero or negative ratio leaves 64.
    float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100.0f;
    node->SetSizeDelta(s->Size() * (100.0f / ppu));
}

}  // namespace fg
