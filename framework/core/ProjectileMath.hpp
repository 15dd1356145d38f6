#pragma once
// Ballistic formulas for a projectile under constant gravity, in the vertical plane of the
// shot: x is the horizontal distance, y the height. Angles are radians; gravity is a positive
// magnitude. Inputs with no meaningful answer (no gravity, no distance, no horizontal speed,
// no steps) are logged and give the "no result" value each function names, never a division
// by zero.
#include <vector>

#include "engine/core/Vec.hpp"

namespace fg {

class ProjectileMath {
public:
    ProjectileMath() = delete;

    /// The two launch angles that reach `distance` at `yOffset` with `speed`: angle0 the high
    /// arc, angle1 the low arc (angle0 >= angle1). False with both angles 0 when the target is
    /// out of reach, or when gravity or distance is not positive.
    static bool LaunchAngle(float speed, float distance, float yOffset, float gravity, float& angle0,
                            float& angle1);
    /// Launch speed that reaches `distance` at `yOffset` when thrown at `angle` (a target above
    /// the launch point has a negative yOffset). 0, the no-result value, when no speed does:
    /// gravity or distance not positive, or an angle too flat to climb to the target.
    static float LaunchSpeed(float distance, float yOffset, float gravity, float angle);
    /// Time until the projectile comes down `yOffset` below its launch height. 0, the no-result
    /// value, when gravity is not positive or the arc never gets there.
    static float TimeOfFlight(float speed, float angle, float yOffset, float gravity);
    /// iterations + 1 points of the arc, evenly spaced in x over `distance`. Empty when
    /// iterations is not positive or the shot has no horizontal speed.
    static std::vector<Vec2> ProjectileArcPoints(int iterations, float speed, float distance, float gravity,
                                                 float angle);
    /// As ProjectileArcPoints, with points power x 0.02 apart in x, held within 0.01..1.8.
    /// Empty when iterations is negative or the shot has no horizontal speed.
    static std::vector<Vec2> NewProjectileArcPoints(int iterations, float speed, float angle, float gravity,
                                                    int power);
};

}  // namespace fg
