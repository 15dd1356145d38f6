#pragma once
// The fighting units, drawn by code: melee monsters and ranged robots of levels 0 to 9 and the
// robots' projectiles. Each level adds features (ears, horns, spikes, wings; wheels, legs,
// cannons, jetpacks) and grows the sprite, so the board reads at a glance. Allies face right;
// enemies use a darker palette, red eyes, and face left.
#include "engine/render/Image.hpp"

namespace fg::art {

class UnitArt {
public:
    static constexpr int kLevels = 10;
    /// Side of the square sprite of a unit of `level` (grows with the level).
    static int UnitSize(int level);
    static Image Monster(int level, bool enemy);
    static Image Robot(int level, bool enemy);
    /// The shot of a ranged unit of `level`, pointing right.
    static Image Projectile(int level);
};

}  // namespace fg::art
