#pragma once
// What the projectile pool needs of a projectile: the key it was handed out under (stamped by
// the pool) and the projectile's own way of going back, which the pool's Clear calls.
#include "engine/core/Component.hpp"

namespace fg {

class PooledProjectile : public Component {
public:
    /// The projectile id the projectile was requested with.
    int id = 0;
    /// Gives the projectile back to its pool and hides it.
    virtual void Deactive() = 0;
};

}  // namespace fg
