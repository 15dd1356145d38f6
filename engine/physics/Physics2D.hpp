#pragma once
// The 2D physics world: one Box2D world stepped at every fixed step of the frame loop.
//
// Each step, in this order:
//  1. transform -> body: a body whose object was moved, rotated or rescaled by game code since the
//     last step is moved there (teleported, velocity kept);
//  2. the world steps by the fixed step;
//  3. body -> transform: bodies that moved in the step (or were moved to the object in 1) write
//     their position and z rotation back (z is kept);
//  4. trigger notices recorded during the step are delivered to the colliders' objects.
// Notices are never delivered inside Box2D's callbacks, so handlers may create, disable and destroy
// bodies and objects freely. Box2D only tracks contacts where at least one body is dynamic.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Vec.hpp"

class b2Body;
class b2World;

namespace fg {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;

class Physics2D final : public EngineSystem {
public:
    /// Ties a Box2D body to the object it moves. Owned by the component that made the body.
    struct BodyLink {
        GameObject* go = nullptr;
        b2Body* body = nullptr;
        Rigidbody2D* rigidbody = nullptr;  // nullptr for a collider's own static body
        Vec2 syncedPosition{};             // the object's pose as the world last saw it
        float syncedRotation = 0;
        Vec3 syncedScale{1, 1, 1};
        // The body's pose when it was last written to the object; a body that has not moved
        // since (a unit standing to attack) is not written again. Unset (NaN) until the first.
        Vec2 writtenPosition{std::numeric_limits<float>::quiet_NaN(), 0};
        float writtenAngle = 0;
    };

    explicit Physics2D(Vec2 gravity = {0, -9.81f});
    ~Physics2D() override;

    /// The physics of the running engine, registered on first use when the app did not add one.
    /// Main thread, while an Engine exists.
    static Physics2D& Get();

    /// World gravity in units per second squared; default (0, -9.81).
    Vec2 Gravity() const;
    /// Changes the gravity for every body from the next step on. Any time.
    void SetGravity(Vec2 gravity);

    void FixedStep(float dt) override;

    // ---- used by Rigidbody2D and the colliders ----
    /// Creates a body of Box2D type `type` at the link's object pose and records that pose.
    b2Body* CreateBody(BodyLink& link, int type);
    /// Destroys the link's body (and every fixture on it) and clears the link.
    void DestroyBody(BodyLink& link);
    b2World& World() { return *world; }

private:
    struct ContactEvent {
        Ref<Collider2D> a, b;
        uint32_t serialA = 0, serialB = 0;
        bool enter = true;
    };
    class Listener;

    void SyncTransformsToBodies();
    void SyncBodiesToTransforms();
    void DeliverContacts();
    void Notify(Collider2D& self, Collider2D& other, uint32_t selfSerial, uint32_t otherSerial, bool enter);

    std::unique_ptr<b2World> world;
    std::unique_ptr<Listener> listener;
    std::vector<ContactEvent> pending;
    std::vector<ContactEvent> delivering;
    std::vector<Ref<Component>> handlerScratch;
};

}  // namespace fg
