#include "engine/physics/Collider2D.hpp"

#include <box2d/box2d.h>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace fg {
namespace {

// Shapes only give the mass its distribution (Rigidbody2D sets the mass itself), so one density
// serves for all; solid shapes rub a little and never bounce.
constexpr float kFriction = 0.4f;
constexpr float kDensity = 1.0f;

}  // namespace

void Collider2D::WriteShape(const ShapeDesc& d, b2Shape& shape) {
    if (d.circle) {
        auto& c = static_cast<b2CircleShape&>(shape);
        c.m_p.Set(d.center.x, d.center.y);
        c.m_radius = d.radius;
    } else {
        static_cast<b2PolygonShape&>(shape).SetAsBox(d.halfExtents.x, d.halfExtents.y,
                                                     b2Vec2(d.center.x, d.center.y), 0);
    }
}

void Collider2D::OnEnable() {
    inWorld = true;
    Rebuild();
}

void Collider2D::OnDisable() {
    inWorld = false;
    DropFixture();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (!fixture) return nullptr;
    auto* link = reinterpret_cast<Physics2D::BodyLink*>(fixture->GetBody()->GetUserData().pointer);
    return link ? link->rigidbody : nullptr;
}

bool Collider2D::InWorld(uint32_t s) const {
    return fixture && s == serial && isActiveAndEnabled();
}

void Collider2D::DropFixture() {
    if (fixture) {
        b2Body* body = fixture->GetBody();
        auto* link = reinterpret_cast<Physics2D::BodyLink*>(body->GetUserData().pointer);
        body->DestroyFixture(fixture);
        fixture = nullptr;
        if (link && link->rigidbody) link->rigidbody->ApplyMass();
    }
    if (ownBody.body) Physics2D::Get().DestroyBody(ownBody);
}

void Collider2D::Rebuild() {
    DropFixture();
    if (!inWorld || !isActiveAndEnabled()) return;
    Physics2D::BodyLink* link = nullptr;
    if (Rigidbody2D* rb = gameObject().GetComponent<Rigidbody2D>()) {
        if (!rb->Body()) return;  // joins the body when it is created
        link = &rb->Link();
    } else {
        ownBody.go = &gameObject();
        ownBody.rigidbody = nullptr;
        Physics2D::Get().CreateBody(ownBody, b2_staticBody);
        link = &ownBody;
    }
    applied = Describe(link->syncedScale);
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& shape = applied.circle ? static_cast<b2Shape&>(circle) : static_cast<b2Shape&>(box);
    WriteShape(applied, shape);
    b2FixtureDef def;
    def.shape = &shape;
    def.density = kDensity;
    def.friction = kFriction;
    def.isSensor = trigger;
    def.filter.categoryBits = category;
    def.filter.maskBits = mask;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture = link->body->CreateFixture(&def);
    ++serial;
    if (link->rigidbody) link->rigidbody->ApplyMass();
}

void Collider2D::RefreshShape() {
    if (!fixture) return;
    b2Body* body = fixture->GetBody();
    auto* link = reinterpret_cast<Physics2D::BodyLink*>(body->GetUserData().pointer);
    ShapeDesc d = Describe(link->syncedScale);
    if (d == applied) return;
    applied = d;
    // Changing the shape in place keeps the fixture and its contacts, so resizing a unit that
    // overlaps a trigger does not announce a second enter.
    WriteShape(d, *fixture->GetShape());
    // Re-placing the body at its own pose refreshes the broad-phase bounds of its fixtures.
    body->SetTransform(body->GetPosition(), body->GetAngle());
    if (link->rigidbody) link->rigidbody->ApplyMass();
}

void Collider2D::SetIsTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    // A new fixture: an overlap that goes on counts as a new contact of the new kind.
    if (fixture) Rebuild();
}

void Collider2D::SetCollisionFilter(uint16_t categoryValue, uint16_t maskValue) {
    if (category == categoryValue && mask == maskValue) return;
    category = categoryValue;
    mask = maskValue;
    if (!fixture) return;
    b2Filter filter = fixture->GetFilterData();
    filter.categoryBits = category;
    filter.maskBits = mask;
    fixture->SetFilterData(filter);
}

void Collider2D::SetOffset(Vec2 value) {
    shapeOffset = value;
    RefreshShape();
}

}  // namespace fg
