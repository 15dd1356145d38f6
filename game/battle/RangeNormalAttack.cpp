/*
 * Turns a ranged unit's attack into projectiles. DoAttack remembers the creature and faces it
 * towards its target before the base action runs; AnimationState_AttackEvent then finds the hit
 * record for an event and asks the pool for a shot. Of the two callbacks given to the pool, the
 * first tells whether the shot is still wanted and the second sets it up and launches it.
 */
#include "game/battle/RangeNormalAttack.hpp"

#include <cmath>

#include "engine/animation/SkeletonData.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/core/TypeAttack.hpp"
#include "framework/pool/ProjectileAddressable.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/battle/Creature.hpp"
#include "game/battle/Movement.hpp"
#include "game/battle/Projectile.hpp"
#include "game/core/MatchTicket.hpp"

namespace fg {
namespace {

Vec2 Direction(Vec3 from, Vec3 to) {
    Vec3 d = to - from;
    float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Points this close give {0, 0} instead of a division by almost zero. Otherwise an offset of
    // {3, 4, 0} has length 5 and gives {0.6, 0.8}.
    if (len <= 0.00001f) return {0, 0};
    return {d.x / len, d.y / len};
}

}  // namespace

std::shared_ptr<ActionSO> RangeNormalAttack::InitNew(Creature* o) {
    auto copy = std::make_shared<RangeNormalAttack>();
    copy->Clone(*this);
    // A unit of kind 12 gets template 2; without a creature the result is 0.
    copy->projectileID = (o ? o->id : kFirstRangedKind) - kFirstRangedKind;
    return copy;
}

Task<void> RangeNormalAttack::DoAttack(Creature* o) {
    creature = o;
    if (Objector* foe = o->target.Get(); foe && o->movement)
        o->movement->Look(Direction(o->transform().position(), foe->transform().position()));
    return ActionSO::DoAttack(o);
}

void RangeNormalAttack::AnimationState_AttackEvent(TrackEntry& /*trackEntry*/, const SkeletonEvent& e) {
    if (e.name != "attack_event" || !creature) return;
    auto record = HitForEvent(e.intValue);
    if (!record) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SFX::throwSFX, 0.6f, 0);
    ProjectileAddressable* pool = ProjectileAddressable::instance.Get();
    if (!pool) return;
    const MatchTicket match = MatchTicket::Now();
    Ref<Creature> self(creature);
    // A shot that arrives for a unit that died, left, lost its target or fought an earlier
    // match goes straight back to the pool.
    pool->GetFor(
        projectileID,
        [self, match] {
            Creature* c = self.Get();
            return c && !c->isDead && c->gameObject().activeInHierarchy() && c->target && match.IsCurrent();
        },
        [self, record](PooledProjectile* item) {
            auto* shot = dynamic_cast<Projectile*>(item);
            // Relies on the check in the first callback: `c` and its target are used below without
            // another test. The captured `record` keeps the hit alive until the shot takes it
            // over.
            Creature* c = self.Get();
            if (!shot) {
                item->Deactive();
                return;
            }
            Vec3 from = c->attackTrans ? c->attackTrans->position() : c->transform().position();
            shot->SetUp({from.x, from.y}, c, record);
            shot->Launch(Direction(from, c->target->transform().position()));
        });
}

}  // namespace fg
