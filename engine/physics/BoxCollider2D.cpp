#include "engine/physics/BoxCollider2D.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"physics"};
}  // namespace
namespace {
// A box scaled to nothing would give Box2D a zero-area polygon (NaN mass); keep a sliver instead.
constexpr float kMinHalfExtent = 5e-4f;
}  // namespace

void BoxCollider2D::SetSize(Vec2 value) {
    FG_WARN_IF(!(value.x > 0) || !(value.y > 0) || !std::isfinite(value.x) || !std::isfinite(value.y),
               "{}: BoxCollider2D size ({}, {}) is not positive; keeping ({}, {})", gameObject().name(),
               value.x, value.y, boxSize.x, boxSize.y);
    boxSize = value;
    GeometryChanged();
}

Collider2D::ShapeDesc BoxCollider2D::Describe(Vec3 scale) const {
    ShapeDesc d;
    d.circle = false;
    d.center = {offset().x * scale.x, offset().y * scale.y};
    d.halfExtents = {std::max(kMinHalfExtent, boxSize.x * 0.5f * std::fabs(scale.x)),
                     std::max(kMinHalfExtent, boxSize.y * 0.5f * std::fabs(scale.y))};
    return d;
}

}  // namespace fg
