#pragma once
// The collision groups of the battle: each side's units and the projectiles. A projectile only
// meets the units of the side that did not shoot it, so the physics never even reports the
// contacts a shot must ignore.
#include <cstdint>

namespace fg {

struct BattleLayers {
    static constexpr uint16_t playerUnits = 0x0002;
    static constexpr uint16_t enemyUnits = 0x0004;
    static constexpr uint16_t projectiles = 0x0008;
    static constexpr uint16_t units = playerUnits | enemyUnits;
};

}  // namespace fg
