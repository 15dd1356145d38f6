// A steady battle must step its physics without touching the heap: the world steps at every
// fixed step.
#include <gtest/gtest.h>

#include "tests/testkit/CountingAllocator.hpp"


#include "engine/core/GameObject.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/ITriggerHandler.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/testkit/EngineHarness.hpp"


using namespace fg;

namespace {

// The handler only bumps an int, so a notice that arrives during the measured steps adds no
// allocation of its own to the count.
struct Listener : Component, ITriggerHandler {
    int enters = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
};

TEST(PhysicsAllocationTest, SteadyStepsWithRestingOverlapsDoNotAllocate) {
    test::EngineHarness h;
    for (int i = 0; i < 10; ++i) {
        GameObject* unit = GameObject::Create("unit");
        unit->transform().SetPosition({static_cast<float>(i) * 3, 0, 0});
        unit->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        unit->AddComponent<CircleCollider2D>();
        unit->AddComponent<Listener>();
        GameObject* zone = GameObject::Create("zone");
        // 0.2 above its unit, so each pair overlaps from the start and stays overlapped, while the
        // spacing of 3 keeps neighbouring pairs apart.
        zone->transform().SetPosition({static_cast<float>(i) * 3, 0.2f, 0});
        zone->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    }
    // Ten units above the row, it keeps one body moving through the measured steps without ever
    // starting a new contact.
    GameObject* mover = GameObject::Create("mover");
    mover->transform().SetPosition({0, 10, 0});
    mover->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    mover->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    mover->AddComponent<CircleCollider2D>();
    h.Step(30);  // warm-up: contacts made and announced, Box2D's pools at their size

    // Only the difference between two readings counts, so allocations from the setup and warm-up
    // do not matter.
    long before = test::Allocations();
    h.Step(120);
    EXPECT_EQ(test::Allocations() - before, 0) << "heap allocations in 120 steady frames";
}

}  // namespace
