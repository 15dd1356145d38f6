/*
 * Keeps one process-wide table of sprites, reachable by name or id, and draws recipe sprites on
 * demand. Both registration calls go through Slot, which reuses the Sprite already held under that
 * name, so pointers handed out earlier see the replacement. A fresh revision marks each
 * registration, while a width of -1 marks a recipe that has not run yet; NextNeverDrawn looks for
 * that mark.
 */
#include "engine/render/Image.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.hpp"

namespace fg {
namespace {
struct Registry {
    std::map<std::string, std::shared_ptr<Sprite>> byName;
    std::map<uint32_t, std::shared_ptr<Sprite>> byId;
    std::set<std::string> warned;
    uint32_t nextId = 1;
    /// Ids in registration order from which NextNeverDrawn looks on.
    size_t firstMaybeUndrawn = 1;
};
Registry& R() {
    static Registry r;
    return r;
}
uint64_t nextRevision = 1;  // survives Clear, so a texture of a cleared sprite never looks current
uint64_t namesVersion = 1;  // grows with every new name, also across Clear

Sprite& Slot(const std::string& name, float pixelsPerUnit) {
    auto& r = R();
    auto& slot = r.byName[name];
    if (!slot) {
        slot = std::make_shared<Sprite>();
        slot->id = r.nextId++;
        slot->name = name;
        r.byId[slot->id] = slot;
        ++namesVersion;
    }
    slot->pixelsPerUnit = pixelsPerUnit;
    ++slot->version;
    return *slot;
}
}  // namespace

std::shared_ptr<const Image> Sprite::Pixels() const {
    // Null comes back when there is neither an image nor a recipe.
    if (!image && recipe) {
        image = std::make_shared<const Image>(recipe());
        width = image->width;
        height = image->height;
    }
    return image;
}

Vec2 Sprite::Size() const {
    // ReleasePixels leaves the width in place, so asking for the size of a released sprite does
    // not run the recipe again.
    if (width < 0) Pixels();
    return width < 0 ? Vec2{} : Vec2{static_cast<float>(width), static_cast<float>(height)};
}

void Sprite::ReleasePixels() {
    if (recipe) image.reset();
}

std::shared_ptr<Sprite> SpriteRegistry::Register(const std::string& name, Image image, float pixelsPerUnit) {
    Sprite& s = Slot(name, pixelsPerUnit);
    // Drops an earlier recipe; otherwise ReleasePixels would free these pixels and the old recipe
    // would draw its own in their place.
    s.recipe = nullptr;
    s.width = image.width;
    s.height = image.height;
    s.image = std::make_shared<const Image>(std::move(image));
    s.revision = nextRevision++;
    return R().byName[name];
}

std::shared_ptr<Sprite> SpriteRegistry::RegisterRecipe(const std::string& name, SpriteRecipe recipe,
                                                       float pixelsPerUnit) {
    Sprite& s = Slot(name, pixelsPerUnit);
    s.recipe = std::move(recipe);
    s.width = s.height = -1;
    s.image.reset();
    s.revision = nextRevision++;
    auto& r = R();
    // A replaced sprite keeps its old id, so the search start moves back: from 40 to 7 when sprite
    // 7 gets a new recipe.
    r.firstMaybeUndrawn = std::min<size_t>(r.firstMaybeUndrawn, s.id);
    return r.byName[name];
}

std::shared_ptr<Sprite> SpriteRegistry::Get(const std::string& name) {
    auto& r = R();
    auto it = r.byName.find(name);
    if (it != r.byName.end()) return it->second;
    if (r.warned.insert(name).second) Log::Warningf("sprite '{}' is not registered", name);
    return nullptr;
}

std::shared_ptr<Sprite> SpriteRegistry::GetById(uint32_t id) {
    auto it = R().byId.find(id);
    return it == R().byId.end() ? nullptr : it->second;
}

bool SpriteRegistry::Has(const std::string& name) { return R().byName.count(name) != 0; }

std::shared_ptr<Sprite> SpriteRegistry::NextNeverDrawn() {
    auto& r = R();
    for (auto it = r.byId.lower_bound(static_cast<uint32_t>(r.firstMaybeUndrawn)); it != r.byId.end(); ++it) {
        // The start stays on the sprite returned, so the same one comes back until its pixels are
        // drawn.
        r.firstMaybeUndrawn = it->first;
        if (it->second->HasRecipe() && it->second->width < 0) return it->second;
    }
    r.firstMaybeUndrawn = r.nextId;
    return nullptr;
}

uint64_t SpriteRegistry::NamesVersion() { return namesVersion; }

// Ids start again at 1 and the logged names are forgotten; sprites still held elsewhere live on
// through their shared pointers.
void SpriteRegistry::Clear() { R() = Registry{}; }

}  // namespace fg
