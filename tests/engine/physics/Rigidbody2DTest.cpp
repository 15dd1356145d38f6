/*
 * Checks how a rigid body and its transform drive each other over fixed steps: velocity, forces,
 * drag and gravity on one side, pose written back or moved by game code on the other. Each fixture
 * test makes its own harness and world, steps it a known number of times and compares the result
 * with a value worked out from the step length. Loops inside one test share that world, so they
 * destroy their body and step once before the next case. The determinism check at the end stands
 * apart from the fixture and builds a whole harness per run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/testkit/EngineHarness.hpp"

using namespace fg;

namespace {

constexpr float kStep = 0.02f;

class Rigidbody2DTest : public ::testing::Test {
protected:
    void SetUp() override { h.Step(); }  // past the empty first frame

    // A body with a unit circle on an object of its own; the physics registers itself on first use.
    Rigidbody2D* MakeBody(Vec3 at = {}, const char* name = "body") {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* rb = go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>();
        return rb;
    }

    test::EngineHarness h{kStep};
};

TEST_F(Rigidbody2DTest, PhysicsRegistersOnFirstUseWithDefaultGravity) {
    // The fixture adds no physics system itself, so this call has to come before GetSystem, which
    // would otherwise have nothing to find.
    MakeBody();
    auto* physics = h.Get().GetSystem<Physics2D>();
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(physics->Gravity(), Vec2(0, -9.81f));
    EXPECT_EQ(&Physics2D::Get(), physics) << "one world";
}

TEST_F(Rigidbody2DTest, GravityScaleDecidesTheFall) {
    struct Case {
        float scale;
    };
    for (Case c : {Case{0}, Case{1}, Case{2}}) {
        SCOPED_TRACE(c.scale);
        auto* rb = MakeBody({0, 0, 0});
        rb->SetGravityScale(c.scale);
        h.Step(10);
        // Speed grows by the scaled gravity times the step on every step: scale 1 gives -9.81 * 10
        // * 0.02 = -1.962, scale 2 gives -3.924.
        EXPECT_NEAR(rb->velocity().y, -9.81f * c.scale * 10 * kStep, 1e-4f);
        if (c.scale == 0) {
            EXPECT_EQ(rb->transform().position().y, 0.0f) << "floats exactly";
        } else {
            EXPECT_LT(rb->transform().position().y, 0.0f);
        }
        // The next case starts at the same spot, so the old body must be gone by then or the two
        // circles would push each other apart.
        GameObject::Destroy(&rb->gameObject());
        h.Step();
    }
}

TEST_F(Rigidbody2DTest, SetGravityChangesTheWorld) {
    auto* rb = MakeBody();
    Physics2D::Get().SetGravity({1, 0});
    h.Step(5);
    // Gravity of 1 along x for 5 steps of 0.02 gives 0.1; y stays zero because the new vector
    // replaces the default pull instead of adding to it.
    EXPECT_NEAR(rb->velocity().x, 5 * kStep, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, 0, 1e-6f);
}

TEST_F(Rigidbody2DTest, LinearDragSlowsByTheDampingRule) {
    for (float drag : {0.0f, 1.0f, 5.0f}) {
        SCOPED_TRACE(drag);
        auto* rb = MakeBody();
        rb->SetGravityScale(0);
        rb->SetLinearDrag(drag);
        rb->SetVelocity({4, 0});
        h.Step(10);
        // Box2D divides the velocity by (1 + step * drag) each step instead of using an
        // exponential. Drag 5 divides by 1.1 ten times, so 4 falls to about 1.542; drag 0 must
        // leave it at 4.
        EXPECT_NEAR(rb->velocity().x, 4 * std::pow(1 / (1 + kStep * drag), 10.0f), 1e-4f);
        GameObject::Destroy(&rb->gameObject());
        h.Step();
    }
}

TEST_F(Rigidbody2DTest, ForceActsForOneStepImpulseAtOnceBothByMass) {
    struct Case {
        const char* name;
        ForceMode2D mode;
        float mass;
        // A force gives force / mass * step, an impulse gives impulse / mass. So 5 on mass 1 gives
        // 0.1 as a force and 5 as an impulse, and the light shot gets 5 / 0.02 * 0.02 = 5 from a
        // plain force.
        float velocityAfterPush;
    };
    const Case cases[] = {
        {"force, mass 1", ForceMode2D::Force, 1, 5 * kStep},
        {"force, light shot", ForceMode2D::Force, 0.02f, 5},
        {"impulse, mass 1", ForceMode2D::Impulse, 1, 5},
        {"impulse, mass 2", ForceMode2D::Impulse, 2, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rb = MakeBody();
        rb->SetGravityScale(0);
        rb->SetMass(c.mass);
        rb->AddForce({5, 0}, c.mode);
        // A force only shows in the velocity after the next step, so reading it here makes sense
        // for impulses alone.
        if (c.mode == ForceMode2D::Impulse) {
            EXPECT_NEAR(rb->velocity().x, c.velocityAfterPush, 1e-4f) << "at once";
        }
        h.Step();
        EXPECT_NEAR(rb->velocity().x, c.velocityAfterPush, 1e-4f);
        h.Step(3);
        EXPECT_NEAR(rb->velocity().x, c.velocityAfterPush, 1e-4f) << "a push is not repeated";
        GameObject::Destroy(&rb->gameObject());
        h.Step();
    }
}

TEST_F(Rigidbody2DTest, PushOffCentreTurnsUnlessRotationIsFrozen) {
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen);
        auto* rb = MakeBody({3, 0, 0});
        rb->SetGravityScale(0);
        rb->SetFreezeRotation(frozen);
        // Upwards at one unit right of the centre: counter-clockwise torque.
        rb->AddForceAtPosition({0, 5}, {4, 0});
        h.Step(5);
        EXPECT_NEAR(rb->velocity().y, 5 * kStep, 1e-4f) << "the push moves the body either way";
        if (frozen) {
            EXPECT_EQ(rb->angularVelocity(), 0.0f);
            EXPECT_EQ(rb->transform().rotation(), 0.0f);
        } else {
            EXPECT_GT(rb->angularVelocity(), 0.0f);
            EXPECT_GT(rb->transform().rotation(), 0.0f);
        }
        GameObject::Destroy(&rb->gameObject());
        h.Step();
    }
    // A push along the line through the centre does not turn the body.
    auto* rb = MakeBody();
    rb->SetGravityScale(0);
    // Arm and force are parallel here, so their cross product is zero and no torque arises even
    // though rotation is free.
    rb->AddForceAtPosition({5, 0}, {1, 0});
    h.Step(5);
    EXPECT_NEAR(rb->angularVelocity(), 0.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, TransformMovedByGameCodeMovesTheBody) {
    auto* rb = MakeBody({0, 0, 3});
    rb->SetGravityScale(0);
    rb->SetVelocity({1, 0});
    // This step gives the body a pose of its own first, so the writes below have to override a
    // pose the physics already holds.
    h.Step();
    rb->transform().SetPosition({10, 5, 3});
    rb->transform().SetRotation(90);
    h.Step();
    Vec3 p = rb->transform().position();
    // The new position is taken over before the step integrates: 10 + 1 * 0.02 = 10.02. Had the
    // body kept its old pose, x would be near 0.04.
    EXPECT_NEAR(p.x, 10 + kStep, 1e-5f) << "teleported, velocity kept";
    EXPECT_NEAR(p.y, 5, 1e-5f);
    EXPECT_EQ(p.z, 3.0f) << "z is the game's, never the physics'";
    EXPECT_NEAR(rb->transform().rotation(), 90.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, BodyUnderAParentWritesWorldPose) {
    auto* parent = GameObject::Create("parent");
    parent->transform().SetPosition({100, 0, 0});
    auto* go = GameObject::Create("child", parent);
    go->transform().SetLocalPosition({1, 0, 0});
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({0, 1});
    h.Step(10);
    // The body lives in world space, so its pose must be converted back through the parent.
    // Storing world x 101 as the local value would put the child at 201.
    EXPECT_NEAR(go->transform().position().x, 101, 1e-4f);
    EXPECT_NEAR(go->transform().position().y, 10 * kStep, 1e-4f);
    EXPECT_NEAR(go->transform().localPosition().x, 1, 1e-4f);
}

// Guards the write-back of poses: a body whose position never changes must still have its rotation
// written, and one that has been resting must be picked up again once it moves.
TEST_F(Rigidbody2DTest, ABodyTurningOnTheSpotWritesItsRotationAndOneAtRestStaysPut) {
    auto* spinner = MakeBody({1, 2, 0}, "spinner");
    spinner->SetBodyType(RigidbodyType2D::Kinematic);
    spinner->SetAngularVelocity(90);
    auto* still = MakeBody({4, 0, 0}, "still");
    still->SetBodyType(RigidbodyType2D::Kinematic);
    h.Step(10);
    EXPECT_EQ(spinner->transform().position(), Vec3(1, 2, 0));
    // Angular velocity is in degrees per second, so 90 for 0.2 seconds turns the body by 18
    // degrees.
    EXPECT_NEAR(spinner->transform().rotation(), 90 * 10 * kStep, 1e-3f);
    EXPECT_EQ(still->transform().position(), Vec3(4, 0, 0));
    still->SetVelocity({1, 0});
    h.Step();
    EXPECT_NEAR(still->transform().position().x, 4 + kStep, 1e-5f) << "moving again, written again";
}

TEST_F(Rigidbody2DTest, KinematicMovesByVelocityAndStaticStays) {
    auto* kin = MakeBody({0, 0, 0}, "kinematic");
    kin->SetBodyType(RigidbodyType2D::Kinematic);
    kin->SetVelocity({2, 0});
    auto* st = MakeBody({5, 0, 0}, "static");
    st->SetBodyType(RigidbodyType2D::Static);
    h.Step(10);
    // 2 units per second for 0.2 seconds is 0.4, which leaves the circle well short of the static
    // one at x = 5.
    EXPECT_NEAR(kin->transform().position().x, 2 * 10 * kStep, 1e-4f);
    EXPECT_EQ(kin->transform().position().y, 0.0f) << "gravity does not move a kinematic body";
    EXPECT_EQ(st->transform().position(), Vec3(5, 0, 0));
}

TEST_F(Rigidbody2DTest, NotSimulatedOrDisabledBodyHoldsStillAndKeepsItsVelocity) {
    auto* rb = MakeBody();
    rb->SetGravityScale(0);
    rb->SetVelocity({1, 0});
    h.Step(5);
    float x = rb->transform().position().x;
    rb->SetSimulated(false);
    h.Step(5);
    EXPECT_EQ(rb->transform().position().x, x);
    EXPECT_EQ(rb->velocity(), Vec2(1, 0));
    // If this were kept for later, mass 1 would gain 100 * 0.02 = 2 units per second and the final
    // position check would fail.
    rb->AddForce({100, 0});  // no body: ignored
    // Simulation goes back on before the component is disabled, so the second half tests the
    // enabled flag alone.
    rb->SetSimulated(true);
    rb->SetEnabled(false);
    h.Step(5);
    EXPECT_EQ(rb->transform().position().x, x);
    rb->SetEnabled(true);
    h.Step(5);
    EXPECT_NEAR(rb->transform().position().x, x + 5 * kStep, 1e-5f);
}

TEST_F(Rigidbody2DTest, ColliderAddedBeforeTheBodyMovesWithIt) {
    // Components in either order end up on one body; the unit falls onto a static floor.
    auto* floor = GameObject::Create("floor");
    floor->transform().SetPosition({0, -2, 0});
    floor->AddComponent<BoxCollider2D>()->SetSize({20, 1});
    auto* go = GameObject::Create("unit");
    auto* box = go->AddComponent<BoxCollider2D>();
    auto* rb = go->AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(floor->GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    // Three seconds are ample to fall one unit and settle. The floor's top is at -2 + 0.5 = -1.5
    // and the box is half a unit high from its centre, so it rests near -1; the tolerance leaves
    // room for the solver's small overlap.
    h.Step(150);
    EXPECT_NEAR(go->transform().position().y, -1.0f, 0.05f) << "rests on the floor";
    // Only the body component is destroyed; the object and its box stay, so the box can still be
    // asked below.
    GameObject::Destroy(rb);
    h.Step();
    EXPECT_EQ(box->attachedRigidbody(), nullptr) << "without its body the collider is static";
}

TEST_F(Rigidbody2DTest, BadSettingsAreLoggedAndSafe) {
    auto* rb = MakeBody();
    auto* circle = rb->gameObject().GetComponent<CircleCollider2D>();
    auto* box = rb->gameObject().AddComponent<BoxCollider2D>();
    // Each rejected value must log one warning and leave the previous setting in place. Zero and
    // NaN both count for the mass, hence two warnings there, while the radius stays 0.5 and the
    // size 1 by 1.
    rb->SetMass(0);
    circle->SetRadius(-1);
    box->SetSize({0, 1});
    rb->SetMass(std::nanf(""));
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "mass"), 2);
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "radius"), 1);
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "size"), 1);
    EXPECT_GT(rb->mass(), 0.0f);
    EXPECT_EQ(circle->radius(), 0.5f);
    EXPECT_EQ(box->size(), Vec2(1, 1));
    // The setters never see this value, so the colliders must cope with a shape of no size without
    // letting NaN or infinity into the pose.
    rb->transform().SetLocalScale({0, 0, 0});  // squashed to nothing
    h.Step(10);
    EXPECT_TRUE(std::isfinite(rb->transform().position().y));
    EXPECT_TRUE(std::isfinite(rb->velocity().y));
}

// Plays one fixed scene in a harness of its own and returns x, y and rotation for each of 8
// bodies, 24 floats in creation order. Neighbours start about 0.76 apart with radius 0.5, so they
// overlap and the contact solver has real work to do.
std::vector<float> RunScene() {
    test::EngineHarness h{kStep};
    h.Step();
    std::vector<GameObject*> objs;
    for (int i = 0; i < 8; ++i) {
        auto* go = GameObject::Create("b");
        go->transform().SetPosition({i * 0.7f, i * 0.3f, 0});
        auto* rb = go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>();
        // The push lands 0.3 right of the centre, so bodies also spin, and i % 3 varies its x part
        // between 0, 40 and 80.
        rb->AddForceAtPosition({static_cast<float>(i % 3) * 40, 20}, {i * 0.7f + 0.3f, i * 0.3f});
        objs.push_back(go);
    }
    h.Step(120);
    std::vector<float> out;
    for (auto* go : objs) {
        out.push_back(go->transform().position().x);
        out.push_back(go->transform().position().y);
        out.push_back(go->transform().rotation());
    }
    return out;
}

TEST(Physics2DDeterminism, SameSceneSameResultBitForBit) {
    std::vector<float> a = RunScene();
    std::vector<float> b = RunScene();
    // Compared without a tolerance on purpose: both runs share one process, so state left behind
    // by the first world would show up here as a difference.
    EXPECT_EQ(a, b);
}

}  // namespace
