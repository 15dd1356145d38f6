#pragma once
// A circle collider; the radius scales with the larger of the object's |x| and |y| world scale.
#include "engine/physics/Collider2D.hpp"

namespace fg {

class CircleCollider2D final : public Collider2D {
public:
    /// Radius in local units; default 0.5.
    float radius() const { return circleRadius; }
    /// A radius of 0 or less (or not a number) is a mistake: logged and kept as before.
    void SetRadius(float value);

protected:
    ShapeDesc Describe(Vec3 scale) const override;

private:
    float circleRadius = 0.5f;
};

}  // namespace fg
