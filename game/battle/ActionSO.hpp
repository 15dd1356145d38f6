#pragma once
// One attack action of a unit, a designer asset. Every unit runs its own copy (made at set-up),
// so the running flag and the cooldown are the unit's own; the hit records stay shared with
// the template. Running it plays "Attack_01" or "Attack_02"; each "attack_event" of that clip
// delivers one hit (the concrete action says how); after the clip's duration in game time the
// action ends and its cooldown starts.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Signal.hpp"
#include "engine/core/Task.hpp"
#include "game/battle/ComboHit.hpp"

namespace fg {

class ActionHolderSO;
class Creature;
class Objector;
class TrackEntry;
struct SkeletonEvent;

class ActionSO : public std::enable_shared_from_this<ActionSO> {
public:
    virtual ~ActionSO() = default;

    int id = 0;
    bool isActivating = false;
    int priority = 0;
    /// Below 100 the pick moves on to another usable action of the same priority.
    float rateAttack = 100;
    float range = 5;
    /// Seconds of game time after the action's end before it can be used again.
    float coolDownTime = 0;
    int cost = 0;
    /// The hit records, in the order of the clip's events; shared with the template.
    std::vector<std::shared_ptr<const ComboHit>> hits;
    std::function<void()> endAction;
    /// The game time at which the cooldown ends.
    float timerCoolDown = 0;
    /// The running attack routine's number; 0 when none runs.
    uint32_t c = 0;
    Creature* creature = nullptr;
    /// The holder copy that started the action last (ActionHolderSO::Action).
    std::weak_ptr<ActionHolderSO> holder;

    /// A copy for unit `o`. The base copies nothing.
    virtual std::shared_ptr<ActionSO> InitNew(Creature* o);
    /// Copies the design fields of `a`; the copy gets its own list of the same hit records.
    virtual void Clone(const ActionSO& a);
    /// Game time strictly past the cooldown and not running.
    virtual bool CanUse();
    /// Starts the action for `o`; `endAttackAction` runs once when it ends.
    virtual void Action(Creature* o, std::function<void()> endAttackAction);
    virtual float GetRange() { return range; }
    virtual Task<void> DoAttack(Creature* o);
    virtual void EndAttack(Creature* o);
    virtual void CancelAttack(Creature* o);
    virtual void AnimationState_AttackEvent(TrackEntry& trackEntry, const SkeletonEvent& e);

protected:
    /// The hit record an event value selects (1-based; 0 also the first), or none with a
    /// warning when the value is outside the list.
    std::shared_ptr<const ComboHit> HitForEvent(int value) const;
    /// The attack routine: the clip, its events, the wait for its duration, the end.
    Task<void> AttackRoutine(Creature* o, uint32_t run);

private:
    ScopedConnection eventLink;
    ScopedConnection completeLink;
    uint32_t runCounter = 0;
};

}  // namespace fg
