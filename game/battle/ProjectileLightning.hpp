#pragma once
// A projectile that faces its direction before the push, which acts at its centre.
#include "game/battle/Projectile.hpp"

namespace fg {

class ProjectileLightning : public Projectile {
public:
    void Launch(Vec2 dir) override;
};

}  // namespace fg
