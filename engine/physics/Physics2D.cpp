#include "engine/physics/Physics2D.hpp"

#include <box2d/b2_timer.h>
#include <box2d/box2d.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/ITriggerHandler.hpp"
#include "engine/physics/Rigidbody2D.hpp"

// Box2D times every island of every step for its profile, which the game never reads. Bodies that
// touch only through triggers are islands of their own, so a battle's units and shots made that
// profiling (a clock read per island and phase) a fifth of a step. The library calls its timer
// through its symbol table, so these empty definitions take the place of its own.
b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0.0f;
}

namespace fg {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Physics2D::BodyLink* LinkOf(b2Body* body) {
    return reinterpret_cast<Physics2D::BodyLink*>(body->GetUserData().pointer);
}
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

}  // namespace

// Records trigger contacts while the world steps; Physics2D delivers them once the step is over.
class Physics2D::Listener final : public b2ContactListener {
public:
    explicit Listener(Physics2D& owner) : physics(owner) {}
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

private:
    void Record(b2Contact* contact, bool enter) {
        // Box2D also ends contacts when a fixture or body is destroyed, outside the step; a collider
        // that leaves the world takes its contacts with it silently.
        if (!physics.world->IsLocked()) return;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (!fa->IsSensor() && !fb->IsSensor()) return;
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return;
        physics.pending.push_back({a, b, a->Serial(), b->Serial(), enter});
    }
    Physics2D& physics;
};

Physics2D::Physics2D(Vec2 gravity)
    : world(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))),
      listener(std::make_unique<Listener>(*this)) {
    world->SetContactListener(listener.get());
    // Sleeping bodies stop updating their contacts; a resting unit must still be hit by a projectile
    // or a trigger moved onto it, and a battle has few bodies, so nothing sleeps.
    world->SetAllowSleeping(false);
}

Physics2D::~Physics2D() {
    // Components normally leave the world before the engine drops its systems; anything still here
    // must not keep pointers into the freed world.
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            if (Collider2D* c = ColliderOf(f)) c->ForgetFixture();
        if (BodyLink* link = LinkOf(b)) link->body = nullptr;
    }
    world->SetContactListener(nullptr);
}

Physics2D& Physics2D::Get() {
    Engine& engine = Engine::Current();
    if (auto* p = engine.GetSystem<Physics2D>()) return *p;
    return *engine.AddSystem<Physics2D>();
}

Vec2 Physics2D::Gravity() const {
    b2Vec2 g = world->GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vec2 gravity) {
    world->SetGravity(b2Vec2(gravity.x, gravity.y));
}

b2Body* Physics2D::CreateBody(BodyLink& link, int type) {
    const Transform& t = link.go->transform();
    Vec3 p = t.position();
    b2BodyDef def;
    def.type = static_cast<b2BodyType>(type);
    def.position.Set(p.x, p.y);
    def.angle = t.rotation() * kDegToRad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&link);
    link.body = world->CreateBody(&def);
    link.syncedPosition = p.xy();
    link.syncedRotation = t.rotation();
    link.syncedScale = t.lossyScale();
    link.writtenPosition.x = std::numeric_limits<float>::quiet_NaN();
    return link.body;
}

void Physics2D::DestroyBody(BodyLink& link) {
    if (!link.body) return;
    world->DestroyBody(link.body);
    link.body = nullptr;
}

void Physics2D::FixedStep(float dt) {
    SyncTransformsToBodies();
    world->Step(dt, kVelocityIterations, kPositionIterations);
    SyncBodiesToTransforms();
    DeliverContacts();
}

void Physics2D::SyncTransformsToBodies() {
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
        BodyLink& link = *LinkOf(b);
        const Transform& t = link.go->transform();
        Vec3 p = t.position();
        float r = t.rotation();
        if (p.xy() != link.syncedPosition || r != link.syncedRotation) {
            b->SetTransform(b2Vec2(p.x, p.y), r * kDegToRad);
            link.syncedPosition = p.xy();
            link.syncedRotation = r;
        }
        Vec3 s = t.lossyScale();
        if (s != link.syncedScale) {
            link.syncedScale = s;
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                if (Collider2D* c = ColliderOf(f)) c->RefreshShape();
        }
    }
}

void Physics2D::SyncBodiesToTransforms() {
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_staticBody) continue;
        BodyLink& link = *LinkOf(b);
        b2Vec2 p = b->GetPosition();
        const float angle = b->GetAngle();
        // Unmoved since its last write, with the object unmoved since (step 1 would have
        // teleported it): the object already holds exactly what writing again would give.
        if (p.x == link.writtenPosition.x && p.y == link.writtenPosition.y && angle == link.writtenAngle) continue;
        link.writtenPosition = {p.x, p.y};
        link.writtenAngle = angle;
        Transform& t = link.go->transform();
        t.SetPosition({p.x, p.y, t.position().z});
        t.SetRotation(angle * kRadToDeg);
        // Remember what the transform reads back (parents may round it), so that only a real move
        // by game code counts as one before the next step.
        link.syncedPosition = t.position().xy();
        link.syncedRotation = t.rotation();
    }
}

void Physics2D::DeliverContacts() {
    if (pending.empty()) return;
    delivering.clear();
    delivering.swap(pending);
    for (const ContactEvent& e : delivering) {
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (!a || !b) continue;
        Notify(*a, *b, e.serialA, e.serialB, e.enter);
        Notify(*b, *a, e.serialB, e.serialA, e.enter);
    }
    delivering.clear();
}

void Physics2D::Notify(Collider2D& self, Collider2D& other, uint32_t selfSerial, uint32_t otherSerial,
                       bool enter) {
    // A handler may disable or destroy either side (or add components): check both before every
    // call, and walk a snapshot of the handlers.
    auto bothInWorld = [&] { return self.InWorld(selfSerial) && other.InWorld(otherSerial); };
    if (!bothInWorld()) return;
    // One scratch list for every notice: delivery never nests, and a battle's hits stay off
    // the heap.
    std::vector<Ref<Component>>& handlers = handlerScratch;
    handlers.clear();
    for (const auto& c : self.gameObject().Components())
        if (dynamic_cast<ITriggerHandler*>(c.get())) handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!bothInWorld()) return;
        auto* h = dynamic_cast<ITriggerHandler*>(c);
        if (enter)
            GuardCallback(*c, "OnTriggerEnter2D", [&] { h->OnTriggerEnter2D(other); });
        else
            GuardCallback(*c, "OnTriggerExit2D", [&] { h->OnTriggerExit2D(other); });
    }
}

}  // namespace fg
