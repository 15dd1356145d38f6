#pragma once
// An upright box collider; its size scales with the object's |x| and |y| world scale.
#include "engine/physics/Collider2D.hpp"

namespace fg {

class BoxCollider2D final : public Collider2D {
public:
    /// Width and height in local units; default (1, 1).
    Vec2 size() const { return boxSize; }
    /// A side of 0 or less (or not a number) is a mistake: logged and the size kept as before.
    void SetSize(Vec2 value);

protected:
    ShapeDesc Describe(Vec3 scale) const override;

private:
    Vec2 boxSize{1, 1};
};

}  // namespace fg
