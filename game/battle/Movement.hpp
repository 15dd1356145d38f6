#pragma once
// Moves a unit through its kinematic body: a velocity from a direction and the speed, and the
// facing, which flips the x scale only when the horizontal direction changes sign.
#include "engine/core/Component.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class Rigidbody2D;

class Movement : public Component {
public:
    Rigidbody2D* rb = nullptr;
    /// World units per second.
    float movementSpeed = 0;
    /// Only x counts: 1 facing right, -1 left, 0 not yet set.
    Vec2 lookDir{};

    /// Takes the current x scale as the facing scale, the speed, and forgets the facing.
    void SetUp(float ms);
    void Move(Vec2 dir);
    void Stop();
    void Look(Vec2 dir);

private:
    float scaleValue = 1;
};

}  // namespace fg
