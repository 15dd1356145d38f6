/*
 * Resolves a sprite name at once or keeps it pending, stamped with the registry version that Get
 * compares before it retries.
 */
#include "engine/render/SpriteSlot.hpp"

namespace fg {

void SpriteSlot::Set(std::shared_ptr<Sprite> s) {
    current = std::move(s);
    pendingName.clear();
}

void SpriteSlot::Set(const std::string& name) {
    current = SpriteRegistry::Has(name) ? SpriteRegistry::Get(name) : nullptr;
    pendingName = current ? std::string() : name;
    checkedAt = SpriteRegistry::NamesVersion();
    if (!current) SpriteRegistry::Get(name);  // logs the missing name once
}

void SpriteSlot::Resolve() const {
    checkedAt = SpriteRegistry::NamesVersion();
    // pendingName stays set after a hit; a non-null current is what stops Get from calling again.
    if (SpriteRegistry::Has(pendingName)) current = SpriteRegistry::Get(pendingName);
}

}  // namespace fg
