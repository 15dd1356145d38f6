/*
 * Keeps a creature's status effects in two separate ways. The list holds typed entries with a
 * duration and an end action, counted down in FixedUpdate. Stun and burn instead run as coroutines
 * that act on the creature directly and do not touch the list. Both coroutines rely on `o`, which
 * Init finds, so they are started through their Apply methods.
 */
#include "game/battle/CharacterEffectHandler.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "game/battle/AnimControl.hpp"
#include "game/battle/Creature.hpp"
#include "game/battle/DamageCalculator.hpp"
#include "game/battle/Movement.hpp"
#include "game/data/ObjectStat.hpp"

namespace fg {
namespace {

constexpr float kTick = 0.25f;

}  // namespace

CharacterEffectHandler::BattleEffectData CharacterEffectHandler::BattleEffectList::Contains(
    BattleEffectType key) const {
    for (const auto& e : list)
        if (e.key == key) return e;
    return {};
}

void CharacterEffectHandler::BattleEffectList::Remove(BattleEffectType type) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].key == type) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

Objector* CharacterEffectHandler::GetObjector() const {
    return o;
}

// Runs once. It begins with an empty list, so it has to come before the first effect is listed.
void CharacterEffectHandler::Init() {
    if (initialised) return;
    initialised = true;
    battleEffects = BattleEffectList();
    o = gameObject().GetComponent<Creature>();
}

// An effect that is still applied is not refreshed: the second call changes neither its duration
// nor its end action.
void CharacterEffectHandler::ApplyEffect(BattleEffectType type, float duration,
                                         std::function<void()> onEnded) {
    if (type == BattleEffectType::None || IsEffectApplied(type)) return;
    battleEffects.Add(type, duration, std::move(onEnded));
}

bool CharacterEffectHandler::IsEffectApplied(BattleEffectType type) const {
    return !battleEffects.Contains(type).IsNull();
}

// Drops the entry without calling its end action; Clear is what calls them.
void CharacterEffectHandler::RemoveEffect(BattleEffectType type) {
    battleEffects.Remove(type);
}

void CharacterEffectHandler::Clear() {
    // A snapshot: an end action may list effects again.
    auto ended = std::move(battleEffects.list);
    // Emptied before the end actions run, so whatever they list lands in the new list and is not
    // ended in the same pass.
    battleEffects.list.clear();
    for (auto& e : ended)
        if (e.onEnded) e.onEnded();
    timer = 0;
}

void CharacterEffectHandler::FixedUpdate() {
    if (timer > 0) {
        timer -= Time::fixedDeltaTime();
        return;
    }
    timer = kTick;
    // Counts down in steps of 0.25 until the value is below zero: 0.5 goes to 0.25, 0, then -0.25
    // and stays there. The entry is not erased here, and a duration that starts negative is left
    // alone.
    for (auto& e : battleEffects.list)
        if (e.duration >= 0) e.duration -= kTick;
}

void CharacterEffectHandler::ApplyStun(float duration) {
    Init();
    if (!o || o->isDead) return;
    StartRoutine(Stun(duration));
}

// Movement stops and the idle clip starts before the wait, while isCC marks the creature for the
// whole duration.
Task<void> CharacterEffectHandler::Stun(float duration) {
    o->isCC = true;
    if (o->movement) o->movement->Stop();
    if (o->anim) o->anim->Idle();
    co_await Delay(duration);
    o->isCC = false;
}

void CharacterEffectHandler::ApplyBurnDamage(Objector* attacker, float duration, float timeBetweenBurn,
                                             int dmg) {
    Init();
    if (!o) return;
    if (o->isDead) {
        burnCount = 0;
        return;
    }
    // At most two burns run at once; a third is ignored until one of them ends.
    if (burnCount > 1) return;
    ++burnCount;
    StartRoutine(Burn(Ref<Objector>(attacker), duration, timeBetweenBurn, dmg));
}

// The first hit lands at once, the next ones after each wait. With a duration of 2.5 and 1 second
// between burns, hits come at about 0, 1 and 2 seconds, and the check after the third wait ends
// the burn. Death ends it early.
Task<void> CharacterEffectHandler::Burn(Ref<Objector> attacker, float duration, float timeBetweenBurn,
                                        int dmg) {
    const double start = Time::time();
    for (;;) {
        if (Time::time() - start > duration) break;
        // Read anew for each hit, so a change of resistance counts from the next one: 10 damage
        // against 50 burns for 5.
        int resistance = o->stat ? o->stat->fireResistance : 0;
        int burn = DamageCalculator::Saturate((1.0 - resistance / 100.0) * dmg);
        // The attacker may be gone before the burn is over; the damage then goes on without a
        // source.
        Objector* from = attacker.Get();
        o->Hurt(burn < 0 ? 0 : burn, from ? &from->gameObject() : nullptr);
        if (o->isDead) break;
        if (Time::time() - start > duration) break;
        co_await Delay(timeBetweenBurn);
    }
    // Frees the place that ApplyBurnDamage took; every way out of the loop passes here.
    --burnCount;
}

}  // namespace fg
