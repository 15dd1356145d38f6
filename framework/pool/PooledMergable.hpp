#pragma once
// What the board-unit pool needs of a board unit: the level and kind under which it files the
// unit when the unit comes back. The board unit itself derives from this and adds the rest.
#include "engine/core/Component.hpp"
#include "framework/core/TypeAttack.hpp"

namespace fg {

class PooledMergable : public Component {
public:
    /// The unit's level, 0 to 9: its key in the pool.
    int value = 0;
    /// The unit's kind: which template set of the pool it belongs to.
    TypeAttack type = TypeAttack::normal;
};

}  // namespace fg
