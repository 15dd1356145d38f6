#include "engine/physics/CircleCollider2D.hpp"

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
// A shape scaled to nothing (an object squashed to zero scale) would give Box2D a zero mass and
// NaN motion; keep a sliver instead.
constexpr float kMinExtent = 1e-3f;
}  // namespace

void CircleCollider2D::SetRadius(float value) {
    FG_WARN_IF(!(value > 0) || !std::isfinite(value),
               "{}: CircleCollider2D radius {} is not positive; keeping {}", gameObject().name(), value,
               circleRadius);
    circleRadius = value;
    GeometryChanged();
}

Collider2D::ShapeDesc CircleCollider2D::Describe(Vec3 scale) const {
    ShapeDesc d;
    d.circle = true;
    d.center = {offset().x * scale.x, offset().y * scale.y};
    d.radius = std::max(kMinExtent, circleRadius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    return d;
}

}  // namespace fg
