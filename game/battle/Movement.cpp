/*
 * Drives the body by velocity and mirrors the unit on x.
 */
#include "game/battle/Movement.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace fg {

void Movement::SetUp(float ms) {
    scaleValue = transform().localScale().x;
    movementSpeed = ms;
    lookDir = {0, 0};
}

void Movement::Move(Vec2 dir) {
    if (rb) rb->SetVelocity(dir * movementSpeed);
    Look(dir);
}

void Movement::Stop() {
    if (rb) rb->SetVelocity({0, 0});
}

void Movement::Look(Vec2 dir) {
    // SetUp leaves lookDir.x at 0, so the product is 0 and the first Move always sets a facing.
    if (dir.x * lookDir.x > 0) return;
    lookDir.x = dir.x < 0 ? -1.0f : 1.0f;
    transform().SetLocalScale({scaleValue * lookDir.x, scaleValue, 0});
}

}  // namespace fg
