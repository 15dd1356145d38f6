#pragma once
// A buff slot on a creature; nothing in the battle creates or reads one.
#include "engine/core/Component.hpp"

namespace fg {

class Creature;

class CharacterBuffHandler : public Component {
public:
    Creature* c = nullptr;
};

}  // namespace fg
