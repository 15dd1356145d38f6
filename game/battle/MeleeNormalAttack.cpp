/*
 * Turns the event in the attack animation into a hit on the unit's target, then asks for the
 * effect that shows it. The hit comes first and does not need the effect pool. The effect may
 * arrive later, so its callbacks hold a Ref and a match ticket instead of the bare pointer.
 */
#include "game/battle/MeleeNormalAttack.hpp"

#include "engine/animation/SkeletonData.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/battle/EffectAbstract.hpp"
#include "framework/pool/EffectAddressable.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/battle/CharacterExtension.hpp"
#include "game/battle/Creature.hpp"
#include "game/core/MatchTicket.hpp"

namespace fg {
namespace {

// Added to the unit kind index: kind 2 asks for effect 15.
constexpr int kMeleeHitEffectBase = 13;

}  // namespace

std::shared_ptr<ActionSO> MeleeNormalAttack::InitNew(Creature* /*o*/) {
    auto copy = std::make_shared<MeleeNormalAttack>();
    copy->Clone(*this);
    // Copied by hand after Clone; a field added to this class needs the same.
    copy->radius = radius;
    return copy;
}

void MeleeNormalAttack::AnimationState_AttackEvent(TrackEntry& /*trackEntry*/, const SkeletonEvent& e) {
    if (e.name != "attack_event" || !creature) return;
    auto record = HitForEvent(e.intValue);
    if (!record) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SFX::atttackSFX, 0.6f, 0);
    Creature* unit = creature;
    CharacterExtension::GetAttackHandler(*unit).Attack(unit->target.Get(), &unit->gameObject(), record.get(),
                                                       TypeAttack::normal, AttackElement::none, 0);
    EffectAddressable* effects = EffectAddressable::Instance.Get();
    if (!effects) return;
    const MatchTicket match = MatchTicket::Now();
    Ref<Creature> self(unit);
    effects->GetFor(
        kMeleeHitEffectBase + unit->id, [self, match] { return self && match.IsCurrent(); },
        [self](PooledEffect* item) {
            auto* fx = dynamic_cast<EffectAbstract*>(item);
            Creature* c = self.Get();
            if (!fx || !c) return;
            // The place is read on arrival, so the effect appears where the unit is by then.
            fx->Active(c->attackTrans ? c->attackTrans->position() : c->transform().position());
        });
}

}  // namespace fg
