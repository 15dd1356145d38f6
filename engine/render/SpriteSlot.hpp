#pragma once
// The sprite a renderer draws, set directly or by registry name. A name not registered yet is
// kept and looked up again on each read, so art registered after the scene is built still shows.
#include <memory>
#include <string>

#include "engine/render/Sprite.hpp"

namespace fg {

class SpriteSlot {
public:
    /// Holds `s` (nullptr for none) and forgets any pending name.
    void Set(std::shared_ptr<Sprite> s);
    /// Looks `name` up in the SpriteRegistry; a missing name is logged once and kept pending.
    void Set(const std::string& name);
    /// The sprite held, or the pending name's sprite once it is registered, or nullptr.
    std::shared_ptr<Sprite> Get() const;

private:
    mutable std::shared_ptr<Sprite> current;
    std::string pendingName;
};

}  // namespace fg
