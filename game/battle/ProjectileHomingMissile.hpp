#pragma once
// A projectile variant that flies and hits like every projectile; the template picks it.
#include "game/battle/Projectile.hpp"

namespace fg {

class ProjectileHomingMissile : public Projectile {};

}  // namespace fg
