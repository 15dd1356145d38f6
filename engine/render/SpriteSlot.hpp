#pragma once
// The sprite a renderer draws, set directly or by registry name. The name is resolved when it is
// set; a name not registered yet is kept and looked up again only once the registry has gained a
// name, so art registered after the scene is built still shows and a read costs no look-up.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Image.hpp"

namespace fg {

class SpriteSlot {
public:
    /// Holds `s` (nullptr for none) and forgets any pending name.
    void Set(std::shared_ptr<Sprite> s);
    /// Looks `name` up in the SpriteRegistry; a missing name is logged once and kept pending.
    void Set(const std::string& name);
    /// The sprite held, or the pending name's sprite once it is registered, or nullptr.
    const std::shared_ptr<Sprite>& Get() const {
        if (!current && !pendingName.empty() && checkedAt != SpriteRegistry::NamesVersion()) Resolve();
        return current;
    }

private:
    void Resolve() const;
    mutable std::shared_ptr<Sprite> current;
    std::string pendingName;
    mutable uint64_t checkedAt = 0;  // the registry's NamesVersion when the pending name was looked up
};

}  // namespace fg
