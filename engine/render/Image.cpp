#include "engine/render/Image.hpp"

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
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

std::shared_ptr<Sprite> SpriteRegistry::Register(const std::string& name, Image image, float pixelsPerUnit) {
    auto& r = R();
    auto& slot = r.byName[name];
    if (!slot) {
        slot = std::make_shared<Sprite>();
        slot->id = r.nextId++;
        slot->name = name;
        r.byId[slot->id] = slot;
    }
    slot->image = std::make_shared<const Image>(std::move(image));
    slot->pixelsPerUnit = pixelsPerUnit;
    ++slot->version;
    return slot;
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

void SpriteRegistry::Clear() { R() = Registry{}; }

}  // namespace fg
