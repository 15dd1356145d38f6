#pragma once
// The shot of a ranged unit, from the projectile pool. It is placed at the attack point at
// rest, pushed once towards the target and then left to physics: nothing steers it and it has
// no lifetime. The first unit of the other team it touches takes the hit (the owner's attack,
// even after the owner died); the projectile then goes back to its pool at once. Contacts with
// untagged objects, objects without a creature and its own team are ignored.
#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/Vec.hpp"
#include "engine/physics/ITriggerHandler.hpp"
#include "framework/pool/PooledProjectile.hpp"

namespace fg {

class Collider2D;
class Creature;
class Rigidbody2D;
struct ComboHit;

class Projectile : public PooledProjectile, public ITriggerHandler {
public:
    // `id` (the projectile id) comes from PooledProjectile: the pool stamps it.
    Rigidbody2D* rb = nullptr;
    Ref<Creature> owner;
    /// The effect template of the impact (template value).
    int idImpactFx = 0;

    virtual void SetUp(Vec2 fromPos, Creature* creature, std::shared_ptr<const ComboHit> hit);
    virtual void Launch(Vec2 dir);
    void Deactive() override;
    virtual void Active();
    virtual void OnHit(Collider2D& collider);

    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;

protected:
    /// The push: the configured projectile speed along `dir`.
    Vec2 Force(Vec2 dir) const;

private:
    // Looked up on first use: a fresh copy is set up before it ever wakes.
    Collider2D* Collider();
    std::shared_ptr<const ComboHit> hit;
    Collider2D* collider = nullptr;
};

}  // namespace fg
