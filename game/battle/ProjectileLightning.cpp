/*
 * Rotates the shot to its flight angle in degrees, so {0, 1} becomes 90, before pushing it once.
 */
#include "game/battle/ProjectileLightning.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace fg {

void ProjectileLightning::Launch(Vec2 dir) {
    transform().SetRotation(std::atan2(dir.y, dir.x) * 57.29578f);
    if (rb) rb->AddForce(Force(dir), ForceMode2D::Force);
}

}  // namespace fg
