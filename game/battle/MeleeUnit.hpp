#pragma once
// A creature that fights in melee; only its template (skeleton, actions, attack point) differs.
#include "game/battle/Creature.hpp"

namespace fg {

class MeleeUnit : public Creature {};

}  // namespace fg
