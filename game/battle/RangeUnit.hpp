#pragma once
// A creature that shoots; only its template (skeleton, actions, attack point) differs.
#include "game/battle/Creature.hpp"

namespace fg {

class RangeUnit : public Creature {};

}  // namespace fg
