#pragma once
// A 2D physics body on its object. The body exists while the component is active, enabled and
// simulated; the colliders on the same object move with it. Settings may be changed at any time
// (also while there is no body: they apply when it is created).
#include "engine/core/Component.hpp"
#include "engine/core/Vec.hpp"
#include "engine/physics/Physics2D.hpp"

namespace fg {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
    /// Acts over the next physics step: the velocity changes by force / mass x step.
    Force,
    /// Acts at once: the velocity changes by force / mass.
    Impulse,
};

class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType() const { return type; }
    void SetBodyType(RigidbodyType2D value);

    /// Linear velocity in units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 value);
    /// Angular velocity in degrees per second (counter-clockwise).
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Pushes the body at its centre of mass. Ignored without a dynamic body.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Pushes the body at a world point; off the centre of mass this also turns it.
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);

    /// Mass in kilograms, independent of the collider sizes; default 1.
    float mass() const { return massValue; }
    /// A mass of 0 or less (or not a number) is a mistake: logged and raised to a tiny positive mass.
    void SetMass(float value);
    /// Velocity damping per second: each step the velocity is divided by (1 + step x drag).
    float linearDrag() const { return drag; }
    void SetLinearDrag(float value);
    /// Multiplies the world gravity for this body; 0 makes it float.
    float gravityScale() const { return gravity; }
    void SetGravityScale(float value);
    /// Keeps the body from turning, whatever pushes it.
    bool freezeRotation() const { return frozen; }
    void SetFreezeRotation(bool value);
    /// A body that is not simulated leaves the world (with its colliders) until simulated again.
    bool simulated() const { return isSimulated; }
    void SetSimulated(bool value);

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by the colliders ----
    /// The Box2D body while one exists.
    b2Body* Body() const { return link.body; }
    Physics2D::BodyLink& Link() { return link; }
    /// Re-applies the chosen mass after the body's shapes changed.
    void ApplyMass();

private:
    void CreateBody();
    void DestroyBody();

    Physics2D::BodyLink link;
    bool inWorld = false;  // OnEnable ran, OnDisable has not
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    Vec2 storedVelocity{};
    float storedAngularVelocity = 0;
    float massValue = 1;
    float drag = 0;
    float gravity = 1;
    bool frozen = false;
    bool isSimulated = true;
};

}  // namespace fg
