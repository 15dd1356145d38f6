/*
 * Runs one attack from its start to its cooldown. Action marks the action and the unit's holder
 * busy and starts a routine that plays a clip, waits out its duration and calls EndAttack.
 * CancelAttack can cut in during that wait, so each run has a number that the routine checks on
 * waking.
 */
#include "game/battle/ActionSO.hpp"

#include <string>

#include "engine/animation/TrackEntry.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/battle/ActionHolderSO.hpp"
#include "game/battle/AnimControl.hpp"
#include "game/battle/Creature.hpp"

namespace fg {

namespace {

constexpr LogTag kLogTag{"battle"};

// The routine holds its action, so a holder replaced while it runs cannot free the action
// under it; it is bound to the unit's object, so the unit outlives it.
Task<void> RunAttack(std::shared_ptr<ActionSO> self, Creature* o) {
    co_await self->DoAttack(o);
}

}  // namespace

std::shared_ptr<ActionSO> ActionSO::InitNew(Creature* /*o*/) {
    return std::make_shared<ActionSO>();
}

void ActionSO::Clone(const ActionSO& a) {
    priority = a.priority;
    rateAttack = a.rateAttack;
    range = a.range;
    coolDownTime = a.coolDownTime;
    cost = a.cost;
    id = a.id;
    hits = a.hits;
}

bool ActionSO::CanUse() {
    return Time::time() > static_cast<double>(timerCoolDown) && !isActivating;
}

void ActionSO::Action(Creature* o, std::function<void()> endAttackAction) {
    endAction = std::move(endAttackAction);
    if (o->actionHolder) {
        o->actionHolder->isActivating = true;
        o->actionHolder->selectedAction = this;
    }
    isActivating = true;
    // Zero stands for no run, so the counter skips it when it wraps.
    if (++runCounter == 0) runCounter = 1;
    c = runCounter;
    o->StartRoutine(RunAttack(shared_from_this(), o));
}

Task<void> ActionSO::DoAttack(Creature* o) {
    return AttackRoutine(o, c);
}

Task<void> ActionSO::AttackRoutine(Creature* o, uint32_t run) {
    creature = o;
    const char* clip = Random::Range(1, 3) == 1 ? "Attack_01" : "Attack_02";
    // Stays 0 when no clip could be started; the attack then ends without hits but still starts
    // its cooldown.
    double duration = 0;
    if (auto entry = o->anim ? o->anim->Anim(clip, false, 0) : nullptr) {
        eventLink = entry->Event.Connect(
            [this](TrackEntry& t, const SkeletonEvent& e) { AnimationState_AttackEvent(t, e); });
        completeLink = entry->Complete.Connect([this](TrackEntry&) { eventLink.Disconnect(); });
        duration = entry->Animation().Duration();
    }
    // If run 3 is cancelled during this wait and the action restarts as run 4, the old routine
    // wakes, finds 4 in c and leaves the new run alone.
    co_await Delay(duration);
    // A cancelled run has already put the action back to idle.
    if (c != run) co_return;
    EndAttack(o);
}

void ActionSO::EndAttack(Creature* o) {
    c = 0;
    timerCoolDown = static_cast<float>(Time::time()) + coolDownTime;
    if (o && o->actionHolder) o->actionHolder->isActivating = false;
    isActivating = false;
    if (endAction) {
        // Moved out first, with the flags already cleared, so the callback may start this action
        // again without its new endAction being wiped.
        auto done = std::move(endAction);
        endAction = nullptr;
        done();
    }
}

// Drops endAction uncalled and starts no cooldown; ActionHolderSO::Cancel does the holder's own
// ending afterwards.
void ActionSO::CancelAttack(Creature* o) {
    c = 0;
    eventLink.Disconnect();
    completeLink.Disconnect();
    if (o && o->actionHolder) o->actionHolder->isActivating = false;
    endAction = nullptr;
    isActivating = false;
}

void ActionSO::AnimationState_AttackEvent(TrackEntry& /*trackEntry*/, const SkeletonEvent& e) {
    Log::Infof("par event: {}", e.name);
}

std::shared_ptr<const ComboHit> ActionSO::HitForEvent(int value) const {
    // Values 0 and 1 give index 0, and 3 gives index 2. A negative value also maps to 0 here, so
    // the next test rejects it by its sign.
    size_t index = value >= 1 ? static_cast<size_t>(value - 1) : 0;
    if (value < 0 || index >= hits.size() || !hits[index]) {
        FG_LOG_WARNING("attack event value {} selects no hit of the {} the action has; the event is ignored",
                       value, hits.size());
        return nullptr;
    }
    return hits[index];
}

}  // namespace fg
