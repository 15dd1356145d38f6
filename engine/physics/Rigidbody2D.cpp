/*
 * Holds a body's settings in the component and mirrors them into a Box2D body while one exists.
 * Setters write the member first and then the live body, so a change made without a body is
 * replayed when CreateBody runs. Velocities travel both ways: DestroyBody reads them back from the
 * body so that the next one carries on with the same motion. Mass is put on last, because Box2D
 * recomputes it from the shapes when the body type changes or rotation is frozen. Angles are
 * degrees outside and radians inside Box2D.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider2D.hpp"

namespace fg {

namespace {

constexpr LogTag kLogTag{"physics"};

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
constexpr float kMinMass = 1e-4f;

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

b2Vec2 B2(Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

void Rigidbody2D::OnEnable() {
    // Set before CreateBody, which returns early while this is false.
    inWorld = true;
    CreateBody();
}

void Rigidbody2D::OnDisable() {
    // Cleared so that SetSimulated(true) on a disabled component makes no body; the next OnEnable
    // does it.
    inWorld = false;
    DestroyBody();
}

void Rigidbody2D::CreateBody() {
    if (link.body || !inWorld || !isSimulated) return;
    link.go = &gameObject();
    link.rigidbody = this;
    b2Body* b = Physics2D::Get().CreateBody(link, ToBox2D(type));
    b->SetLinearDamping(drag);
    b->SetGravityScale(gravity);
    b->SetFixedRotation(frozen);
    b->SetLinearVelocity(B2(storedVelocity));
    b->SetAngularVelocity(storedAngularVelocity * kDegToRad);
    // Rebuild runs once link holds the new body, and ApplyMass follows because it scales the mass
    // derived from the attached fixtures.
    gameObject().ForEachComponent<Collider2D>([](Collider2D& c) { c.Rebuild(); });
    ApplyMass();
}

void Rigidbody2D::DestroyBody() {
    if (!link.body) return;
    // Read while the body is alive; once the link is cleared both getters would return the old
    // stored values.
    storedVelocity = velocity();
    storedAngularVelocity = angularVelocity();
    // The fixtures die with the body: their colliders must forget them first (a collider being
    // destroyed with the object is no longer listed by GetComponents, so walk the body itself).
    for (b2Fixture* f = link.body->GetFixtureList(); f; f = f->GetNext())
        if (auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer)) c->ForgetFixture();
    Physics2D::Get().DestroyBody(link);
    // Colliders that stay go static when this component is being destroyed, or wait for the body.
    gameObject().ForEachComponent<Collider2D>([](Collider2D& c) { c.Rebuild(); });
}

void Rigidbody2D::ApplyMass() {
    b2Body* b = link.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from shape area; the game sets mass directly, so scale the derived data
    // (inertia included) to the chosen mass.
    b->ResetMassData();
    // With a derived mass of 4, inertia 2 and a chosen mass of 1, k is 0.25 and the inertia
    // becomes 0.5. A derived mass of 0 gives k = 0 instead of a division by zero.
    b2MassData md;
    b->GetMassData(&md);
    float k = md.mass > 0 ? massValue / md.mass : 0;
    md.mass = massValue;
    md.I = frozen ? 0 : md.I * k;
    b->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    if (type == value) return;
    type = value;
    if (!link.body) return;
    // SetType makes Box2D recompute the mass from the shapes, so ApplyMass has to follow.
    link.body->SetType(ToBox2D(type));
    ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
    if (!link.body) return storedVelocity;
    b2Vec2 v = link.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 value) {
    storedVelocity = value;
    if (link.body) link.body->SetLinearVelocity(B2(value));
}

float Rigidbody2D::angularVelocity() const {
    return link.body ? link.body->GetAngularVelocity() * kRadToDeg : storedAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    storedAngularVelocity = degreesPerSecond;
    if (link.body) link.body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Without a body the push is dropped, not stored for later; the true passed below wakes a
    // sleeping body.
    if (!link.body) return;
    if (mode == ForceMode2D::Impulse)
        link.body->ApplyLinearImpulseToCenter(B2(force), true);
    else
        link.body->ApplyForceToCenter(B2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!link.body) return;
    if (mode == ForceMode2D::Impulse)
        link.body->ApplyLinearImpulse(B2(force), B2(worldPoint), true);
    else
        link.body->ApplyForce(B2(force), B2(worldPoint), true);
}

void Rigidbody2D::SetMass(float value) {
    // Written as !(value > 0) so that NaN is caught along with 0 and negatives; infinity falls to
    // the isfinite test.
    if (!(value > 0) || !std::isfinite(value)) {
        FG_LOG_WARNING("{}: Rigidbody2D mass {} is not positive; using {}", gameObject().name(), value,
                       kMinMass);
        value = kMinMass;
    }
    massValue = value;
    ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float value) {
    drag = value;
    if (link.body) link.body->SetLinearDamping(value);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravity = value;
    if (link.body) link.body->SetGravityScale(value);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    frozen = value;
    if (!link.body) return;
    link.body->SetFixedRotation(value);  // resets the mass data
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool value) {
    if (isSimulated == value) return;
    isSimulated = value;
    if (value)
        CreateBody();
    else
        DestroyBody();
}

}  // namespace fg
