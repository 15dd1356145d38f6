/*
 * Carries one ranged attack from a shooter to the first enemy creature it touches. SetUp stores
 * the owner and the hit record, sets the collision filter and activates the object; Launch then
 * pushes it. A trigger contact goes through OnTriggerEnter2D to OnHit, which passes the hit to the
 * owner's attack handler and returns the shot to the pool. SetUp must come before Launch, because
 * it zeroes the velocity and would cancel the push.
 */
#include "game/battle/Projectile.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "framework/battle/EffectAbstract.hpp"
#include "framework/pool/EffectAddressable.hpp"
#include "framework/pool/ProjectileAddressable.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/battle/BattleLayers.hpp"
#include "game/battle/CharacterExtension.hpp"
#include "game/battle/ComboHit.hpp"
#include "game/battle/Creature.hpp"
#include "game/core/GameController.hpp"
#include "game/core/MatchTicket.hpp"
#include "game/data/ConfigSO.hpp"

namespace fg {

namespace {
constexpr LogTag kLogTag{"battle"};
}  // namespace

void Projectile::Awake() {
    if (!rb) rb = gameObject().GetComponent<Rigidbody2D>();
}

Collider2D* Projectile::Collider() {
    if (!collider) collider = gameObject().GetComponent<Collider2D>();
    return collider;
}

void Projectile::SetUp(Vec2 fromPos, Creature* creature, std::shared_ptr<const ComboHit> h) {
    hit = std::move(h);
    owner = creature;
    if (rb) rb->SetVelocity({0, 0});
    transform().SetPosition({fromPos.x, fromPos.y, 0});
    if (Collider2D* mine = Collider()) {
        const Collider2D* own = creature ? creature->gameObject().GetComponent<Collider2D>() : nullptr;
        // The shooter's own unit bits leave the mask, so the shot passes through its own side. If
        // the unit bits were 0110 and the shooter's 0010, the mask would be 0100. Without a
        // shooter or its collider nothing is removed.
        const uint16_t ownSide = own ? static_cast<uint16_t>(own->categoryBits() & BattleLayers::units) : 0;
        mine->SetCollisionFilter(BattleLayers::projectiles,
                                 static_cast<uint16_t>(BattleLayers::units & ~ownSide));
    }
    Active();
}

// The speed is 5 without a controller or config, so {0.6, 0.8} then gives {3, 4}. `dir` is not
// normalised here: its length scales the push, and {0, 0} gives none.
Vec2 Projectile::Force(Vec2 dir) const {
    const GameController* gc = GameController::instance.Get();
    const float speed = gc && gc->configSO ? gc->configSO->projectileSpeed : 5.0f;
    return dir * speed;
}

void Projectile::Launch(Vec2 dir) {
    if (!rb) return;
    Vec3 p = transform().position();
    // The force acts one unit to the right of the object's position, so a push with a vertical
    // part can also turn a body that is free to rotate.
    rb->AddForceAtPosition(Force(dir), {p.x + 1, p.y}, ForceMode2D::Force);
}

void Projectile::Active() {
    gameObject().SetActive(true);
}

void Projectile::Deactive() {
    if (ProjectileAddressable* pool = ProjectileAddressable::instance.Get())
        pool->Recal(this);
    else
        FG_LOG_ERROR("{}: no projectile pool to go back to", gameObject().name());
    // Runs with or without a pool, so the shot leaves the scene either way.
    gameObject().SetActive(false);
}

void Projectile::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().CompareTag("Unit")) OnHit(other);
}

void Projectile::OnHit(Collider2D& other) {
    auto* target = other.gameObject().GetComponent<Creature>();
    Creature* shooter = owner.Get();
    if (!target || !shooter || target->teamController == shooter->teamController) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SFX::throwHitSFX, 1, 0);
    if (EffectAddressable* effects = EffectAddressable::Instance.Get()) {
        const MatchTicket match = MatchTicket::Now();
        // The callback holds a Ref and not `this`, since the shot may be gone when the effect is
        // delivered. The position is read at that moment.
        Ref<Projectile> self(this);
        effects->GetFor(
            idImpactFx, [match] { return match.IsCurrent(); },
            [self](PooledEffect* item) {
                auto* fx = dynamic_cast<EffectAbstract*>(item);
                if (fx && self) fx->Active(self->transform().position());
            });
    }
    CharacterExtension::GetAttackHandler(*shooter).AttackRange(target, &transform(), hit.get(), 0);
    Deactive();
}

}  // namespace fg
