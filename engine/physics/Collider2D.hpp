#pragma once
// Base of the 2D collider shapes. A collider moves with the Rigidbody2D on its own object; an
// object without one gets a static body of the collider's own. The shape is scaled by the object's
// world scale. The fixture exists while the collider is active and enabled (and its body, if any,
// is simulated); a collider without a fixture touches nothing and hears of nothing.
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Vec.hpp"
#include "engine/physics/Physics2D.hpp"

class b2Fixture;
class b2Shape;

namespace fg {

class Rigidbody2D;

class Collider2D : public Component {
public:
    /// A trigger overlaps instead of colliding and raises the trigger notices.
    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    /// Centre of the shape in the object's local space.
    Vec2 offset() const { return shapeOffset; }
    void SetOffset(Vec2 value);
    /// Which groups this collider belongs to (`category`, bits) and which groups it may touch
    /// (`mask`): two colliders meet only when each one's mask has a bit of the other's
    /// category. Both default to every bit. Any time; a change applies from the next step.
    void SetCollisionFilter(uint16_t category, uint16_t mask);
    uint16_t categoryBits() const { return category; }
    uint16_t maskBits() const { return mask; }
    /// The body this collider moves with, or nullptr for a static collider or one not in the world.
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by Physics2D and Rigidbody2D ----
    /// Drops the fixture and makes it again on the right body (or none).
    void Rebuild();
    /// Forgets the fixture without touching Box2D (its body is being destroyed).
    void ForgetFixture() { fixture = nullptr; }
    /// Updates the shape in place after the object's world scale changed; contacts are kept.
    void RefreshShape();
    /// True while this fixture (numbered `serial`) is in the world and the collider enabled.
    bool InWorld(uint32_t serial) const;
    uint32_t Serial() const { return serial; }

protected:
    /// The shape in body space: a circle (centre, radius) or an upright box (centre, half extents).
    struct ShapeDesc {
        bool circle = true;
        Vec2 center{};
        float radius = 0;
        Vec2 halfExtents{};
        bool operator==(const ShapeDesc&) const = default;
    };
    /// This collider's shape for the object's world scale `scale`.
    virtual ShapeDesc Describe(Vec3 scale) const = 0;
    /// Subclasses call this when their size changes.
    void GeometryChanged() { RefreshShape(); }

private:
    static void WriteShape(const ShapeDesc& d, b2Shape& shape);
    void DropFixture();

    b2Fixture* fixture = nullptr;
    Physics2D::BodyLink ownBody;  // only for a collider without a Rigidbody2D
    ShapeDesc applied;
    uint32_t serial = 0;
    bool inWorld = false;  // OnEnable ran, OnDisable has not
    bool trigger = false;
    Vec2 shapeOffset{};
    uint16_t category = 0xFFFF;
    uint16_t mask = 0xFFFF;
};

}  // namespace fg
