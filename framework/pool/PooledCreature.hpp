#pragma once
// What the battle-unit pool needs of a creature: the key it was handed out under, stamped by
// the pool at every hand-out and used to file the creature when it comes back.
#include "engine/core/Component.hpp"

namespace fg {

class PooledCreature : public Component {
public:
    /// The unit kind index (or the layout's unit id) the creature was requested with.
    int id = 0;
};

}  // namespace fg
