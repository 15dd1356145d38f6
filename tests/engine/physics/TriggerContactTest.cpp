/*
 * Checks when trigger notices are sent, to whom, and what a handler may do while it receives one.
 * Shots and units are built by the fixture with a log component that stores the name of the other
 * object and can then run a reaction given by the test. Tests place or push the shot, step the
 * harness and read the logs of both sides. Sizes and speeds are chosen so that the contact falls
 * well inside the stepped time. Cases that loop destroy their objects and step once, so that
 * nothing left over meets the next shot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/ITriggerHandler.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/testkit/EngineHarness.hpp"

using namespace fg;

namespace {

// Records every notice by the other object's name; an optional reaction runs inside the notice.
struct TriggerLog : Component, ITriggerHandler {
    // Names are stored as copies, so a log stays readable after the other object has been
    // destroyed.
    std::vector<std::string> enters, exits;
    // The log itself is passed in, so one reaction can serve both sides and reach its own object
    // through it.
    std::function<void(TriggerLog&, Collider2D&)> onEnter;
    void OnTriggerEnter2D(Collider2D& other) override {
        // Recorded before the reaction runs, so the notice still counts when the reaction throws
        // or switches the object off.
        enters.push_back(other.gameObject().name());
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerExit2D(Collider2D& other) override { exits.push_back(other.gameObject().name()); }
};

class TriggerContactTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Get().AddSystem<Physics2D>();
        h.Step();  // the first frame has no time in it, hence no fixed step
    }

    // A shot as the battle makes one: a light floating body with a small trigger, pushed once.
    GameObject* MakeProjectile(Vec2 at, const char* name = "projectile") {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        // With this mass a force of 5 held for one step of 0.02 gives a speed of 5 / 0.02 * 0.02 =
        // 5 units per second.
        rb->SetMass(0.02f);
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(0.1f);
        c->SetIsTrigger(true);
        go->AddComponent<TriggerLog>();
        return go;
    }
    // A unit as the battle makes one: tagged "Unit", a floating body and a solid box.
    GameObject* MakeUnit(Vec2 at, const char* name = "unit") {
        auto* go = GameObject::Create(name);
        go->SetTag("Unit");
        go->transform().SetPosition(at);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        // Keeps the box upright, so its edges stay half a unit from the centre and the distances
        // used in the tests hold.
        rb->SetFreezeRotation(true);
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<TriggerLog>();
        return go;
    }
    // The object must carry a TriggerLog and still be alive, since the pointer is followed without
    // a check.
    static TriggerLog& LogOf(GameObject* go) { return *go->GetComponent<TriggerLog>(); }

    test::EngineHarness h{0.02};
};

TEST_F(TriggerContactTest, PushedProjectileEntersUnitOnceUnlessAColliderIsOff) {
    struct Case {
        const char* name;
        bool unitColliderOn, projectileColliderOn, unitActive;
        size_t expectedEnters;
    };
    const Case cases[] = {
        {"both on", true, true, true, 1},
        {"unit collider disabled", false, true, true, 0},
        {"projectile collider disabled", true, false, true, 0},
        {"unit object inactive", true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* shot = MakeProjectile({0, 0});
        auto* unit = MakeUnit({3, 0});
        // The switches are set before the first step, so in the off cases no contact ever begins
        // and no exit can follow either.
        unit->GetComponent<BoxCollider2D>()->SetEnabled(c.unitColliderOn);
        shot->GetComponent<CircleCollider2D>()->SetEnabled(c.projectileColliderOn);
        unit->SetActive(c.unitActive);
        // At 5 units per second the shot moves 0.1 per step. The box spans 2.5 to 3.5 and the
        // shot's radius is 0.1, so it enters near x = 2.4, leaves near 3.6 and ends around 10.
        shot->GetComponent<Rigidbody2D>()->AddForce({5, 0});
        h.Step(100);  // two seconds: the shot passes through the unit and well beyond
        EXPECT_GT(shot->transform().position().x, 5.0f) << "a trigger does not stop the shot";
        // An assertion that ends the test, because the first entry is read right below and must
        // exist.
        ASSERT_EQ(LogOf(shot).enters.size(), c.expectedEnters);
        if (c.expectedEnters) {
            EXPECT_EQ(LogOf(shot).enters[0], "unit");
            EXPECT_EQ(LogOf(unit).enters, std::vector<std::string>{"projectile"}) << "both sides hear of it";
            EXPECT_EQ(LogOf(shot).exits, std::vector<std::string>{"unit"});
        } else {
            EXPECT_TRUE(LogOf(unit).enters.empty());
            EXPECT_TRUE(LogOf(shot).exits.empty());
        }
        GameObject::Destroy(shot);
        GameObject::Destroy(unit);
        h.Step();
    }
}

TEST_F(TriggerContactTest, NoticeArrivesAfterTheStepSoHandlersMayChangeTheWorld) {
    auto* unit = MakeUnit({0, 0});
    auto* shot = MakeProjectile({-1, 0});
    GameObject* spawned = nullptr;
    // Each side moves and disables the other and spawns a body: inside Box2D's callback the world
    // is locked and all of this would fail or corrupt it.
    auto react = [&](TriggerLog&, Collider2D& other) {
        EXPECT_TRUE(Time::inFixedTimeStep()) << "contacts belong to the fixed step";
        other.gameObject().transform().SetPosition(Vec3{50, 0});
        other.SetEnabled(false);
        spawned = MakeProjectile({20, 20}, "spawned");
    };
    LogOf(unit).onEnter = react;
    LogOf(shot).onEnter = react;
    shot->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    h.Step(20);
    // The sum is checked instead of one side, as either may be the one that hears.
    EXPECT_EQ(LogOf(unit).enters.size() + LogOf(shot).enters.size(), 1u)
        << "a collider disabled by the other side's handler hears nothing";
    ASSERT_NE(spawned, nullptr);
    spawned->GetComponent<Rigidbody2D>()->SetVelocity({0, 1});
    h.Step(10);
    // From y = 20 at 1 unit per second for 10 steps of 0.02 gives 20.2, so the body made inside
    // the notice is a full member of the world.
    EXPECT_NEAR(spawned->transform().position().y, 20.2f, 1e-4f) << "a body made in a handler simulates";
}

TEST_F(TriggerContactTest, BodyCreatedOverlappingHearsAfterTheNextStep) {
    auto* zone = GameObject::Create("zone");  // a collider with no body of its own: static
    zone->SetTag("Unit");
    auto* zc = zone->AddComponent<CircleCollider2D>();
    zc->SetRadius(1);
    zc->SetIsTrigger(true);
    zone->AddComponent<TriggerLog>();

    // Centre 0.5 inside a zone of radius 1: the overlap exists from birth, with no movement to
    // cause it.
    auto* shot = MakeProjectile({0.5f, 0});
    EXPECT_TRUE(LogOf(shot).enters.empty()) << "never inside the call that created it";
    h.Step();
    EXPECT_EQ(LogOf(shot).enters, std::vector<std::string>{"zone"});
    EXPECT_EQ(LogOf(zone).enters, std::vector<std::string>{"projectile"});
    h.Step(10);
    EXPECT_EQ(LogOf(shot).enters.size(), 1u) << "staying inside is not a new enter";
}

TEST_F(TriggerContactTest, ReEnabledColliderCountsAsANewEnter) {
    auto* unit = MakeUnit({0, 0});
    auto* shot = MakeProjectile({0.2f, 0});
    h.Step();
    ASSERT_EQ(LogOf(shot).enters.size(), 1u);
    auto* collider = unit->GetComponent<BoxCollider2D>();
    // Turning the collider off ends the contact silently, so the same overlap is announced afresh
    // once it is back on. A handler that pairs enters with exits cannot count on an exit here.
    collider->SetEnabled(false);
    h.Step();
    EXPECT_TRUE(LogOf(shot).exits.empty()) << "disabling sends no exit";
    collider->SetEnabled(true);
    h.Step();
    EXPECT_EQ(LogOf(shot).enters.size(), 2u);
}

TEST_F(TriggerContactTest, HandlerMayDestroyOrDeactivateItsOwnObject) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> react;
    };
    const Case cases[] = {
        {"destroy", [](GameObject& self) { GameObject::Destroy(&self); }},
        {"deactivate, as the pool does", [](GameObject& self) { self.SetActive(false); }},
        {"destroy the collider",
         [](GameObject& self) { GameObject::Destroy(self.GetComponent<CircleCollider2D>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two units on the shot's path at the same place (as triggers, so they do not push each
        // other apart): both contacts begin in one step.
        auto* a = MakeUnit({2, 0}, "a");
        auto* b = MakeUnit({2, 0}, "b");
        a->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        b->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        auto* shot = MakeProjectile({0, 0});
        // Tells below whether the shot survived its reaction; the raw pointer must not be followed
        // once the object has been destroyed.
        Ref<GameObject> shotRef(shot);
        // Captures the case by reference, which holds because the shot is only stepped within this
        // pass of the loop.
        LogOf(shot).onEnter = [&](TriggerLog& self, Collider2D&) { c.react(self.gameObject()); };
        // At 0.2 per step the shot reaches both boxes, whose near edge is at 1.5, after about 7
        // steps, leaving plenty of the 30 for a wrong second notice to appear.
        shot->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
        h.Step(30);
        auto heardShot = [](TriggerLog& log) {
            return std::count(log.enters.begin(), log.enters.end(), "projectile");
        };
        auto heard = heardShot(LogOf(a)) + heardShot(LogOf(b));
        // A bound and not an exact count: a unit told before the shot reacts makes it 1, and a
        // shot that reacts first makes it 0. Two would mean the second contact was delivered for a
        // shot already gone.
        EXPECT_LE(heard, 1) << "once the shot is gone it causes no notice";
        // In the destroy case there is no log left to read; in the other two the shot must have
        // heard of one unit only, though it touched both.
        if (shotRef) {
            EXPECT_EQ(LogOf(shot).enters.size(), 1u);
        }
        GameObject::Destroy(a);
        GameObject::Destroy(b);
        GameObject::Destroy(shotRef.Get());
        h.Step();
    }
    // The world is still sound: a new shot flies and hits.
    auto* unit = MakeUnit({2, 0});
    auto* shot = MakeProjectile({0, 0});
    shot->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    h.Step(30);
    EXPECT_EQ(LogOf(unit).enters.size(), 1u);
}

TEST_F(TriggerContactTest, PooledShotReactivatedElsewhereHitsAgain) {
    auto* unit = MakeUnit({2, 0});
    auto* shot = MakeProjectile({0, 0});
    // Stands in for a pool: the shot goes inactive inside its own notice, still holding its speed
    // and its place beside the unit.
    LogOf(shot).onEnter = [](TriggerLog& self, Collider2D&) { self.gameObject().SetActive(false); };
    shot->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    h.Step(30);
    ASSERT_EQ(LogOf(unit).enters.size(), 1u);
    // Taken again from the pool: placed, at rest, activated, pushed.
    shot->transform().SetPosition(Vec3{-2, 0});
    // Set while the object is inactive, so the value has to survive until activation. With the old
    // speed of 10, the five steps below would carry the shot from -2 to -1.
    shot->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    shot->SetActive(true);
    h.Step(5);
    EXPECT_NEAR(shot->transform().position().x, -2.0f, 1e-5f) << "no stale velocity, no stale pose";
    shot->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    // The way from -2 to the box's near edge takes about 17 steps at 0.2 each, so 50 are enough
    // for the second hit.
    h.Step(50);
    EXPECT_EQ(LogOf(unit).enters.size(), 2u);
}

TEST_F(TriggerContactTest, GrowingByScaleCountsAndFlippingDoesNotRepeat) {
    auto* unit = MakeUnit({0, 0});
    // The box would reach the zone as well once scaled up and add a second enter, so the circle is
    // left as the only shape in play.
    unit->GetComponent<BoxCollider2D>()->SetEnabled(false);
    auto* body = unit->AddComponent<CircleCollider2D>();  // radius 0.5
    (void)body;
    auto* zone = GameObject::Create("zone");
    zone->transform().SetPosition(Vec3{1, 0});
    auto* zc = zone->AddComponent<CircleCollider2D>();
    zc->SetRadius(0.1f);
    zc->SetIsTrigger(true);
    zone->AddComponent<TriggerLog>();
    h.Step(3);
    // Radii 0.5 and 0.1 add up to 0.6, short of the distance of 1. At scale 2 they make 1.1 and
    // overlap.
    EXPECT_TRUE(LogOf(unit).enters.empty());
    unit->transform().SetLocalScale({2, 2, 1});  // a boss: radius 1 now reaches the zone
    h.Step(2);
    EXPECT_EQ(LogOf(unit).enters, std::vector<std::string>{"zone"});
    // A negative x scale must give the same radius of 1, and the zero z must not matter to a flat
    // shape. If the flip made a fresh contact, the log would show a second enter.
    unit->transform().SetLocalScale({-2, 2, 0});  // turning to face left
    h.Step(2);
    EXPECT_EQ(LogOf(unit).enters.size(), 1u) << "the same shape mirrored is not a new contact";
    // The radius really changes here, from 1 to 1.25, so the shape has to be updated without the
    // running contact being announced again or ended.
    unit->transform().SetLocalScale({-2.5f, 2.5f, 0});
    h.Step(2);
    EXPECT_EQ(LogOf(unit).enters.size(), 1u) << "growing while inside keeps the contact";
    EXPECT_TRUE(LogOf(unit).exits.empty());
}

TEST_F(TriggerContactTest, ExceptionInHandlerIsLoggedAndPhysicsGoesOn) {
    auto* unit = MakeUnit({1, 0});
    // The throw happens inside the unit's notice. It must be caught per handler, so that neither
    // the other side's notice nor the following steps are lost.
    LogOf(unit).onEnter = [](TriggerLog&, Collider2D&) { throw std::runtime_error("boom"); };
    auto* shot = MakeProjectile({0, 0});
    shot->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    h.Step(20);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "OnTriggerEnter2D"), 1);
    EXPECT_EQ(LogOf(shot).enters.size(), 1u) << "the other side still hears";
    // 20 steps at 0.2 carry the shot to about 4, which it only reaches if stepping continued after
    // the exception.
    EXPECT_GT(shot->transform().position().x, 3.0f);
}

TEST_F(TriggerContactTest, CollisionFiltersKeepAShotFromItsOwnSide) {
    struct Case {
        const char* name;
        uint16_t shotMask, unitCategory;
        // When true, the filters are set after a step has already run with the default ones, so
        // the change has to reach a collider in use.
        bool changeAfterCreation;
        size_t expectedEnters;
    };
    const Case cases[] = {
        {"the mask holds the unit's group", 0x0004, 0x0004, false, 1},
        {"the mask leaves the unit's group out", 0x0004, 0x0002, false, 0},
        {"a filter set on a live fixture applies", 0x0004, 0x0002, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* shot = MakeProjectile({0, 0});
        auto* unit = MakeUnit({3, 0});
        auto* shotCollider = shot->GetComponent<CircleCollider2D>();
        auto* unitCollider = unit->GetComponent<BoxCollider2D>();
        if (!c.changeAfterCreation) {
            // The arguments are the collider's own category and the mask of categories it accepts.
            // Box2D needs both sides to accept each other; the unit's mask of 0xFFFF accepts the
            // shot, so the shot's mask decides: 0x0004 & 0x0004 is non-zero and hits, 0x0004 &
            // 0x0002 is zero and passes through.
            shotCollider->SetCollisionFilter(0x0008, c.shotMask);
            unitCollider->SetCollisionFilter(c.unitCategory, 0xFFFF);
        }
        // The shot is still at rest 3 units away, so this step starts no contact before the late
        // filters are set.
        h.Step();
        if (c.changeAfterCreation) {
            shotCollider->SetCollisionFilter(0x0008, c.shotMask);
            unitCollider->SetCollisionFilter(c.unitCategory, 0xFFFF);
        }
        EXPECT_EQ(shotCollider->maskBits(), c.shotMask);
        shot->GetComponent<Rigidbody2D>()->AddForce({5, 0});
        // At 0.1 per step the shot crosses the unit completely, so zero enters means it was
        // filtered out and not that it fell short.
        h.Step(100);
        EXPECT_EQ(LogOf(shot).enters.size(), c.expectedEnters);
        GameObject::Destroy(shot);
        GameObject::Destroy(unit);
        h.Step();
    }
}

}  // namespace
