#pragma once
// A unit's attack actions. The template is shared by every unit of a kind; each unit's set-up
// makes its own copy (InitNew) with copies of the actions and the shortest action range as the
// distance below which it stops to attack. The copy answers which actions are usable at a
// distance (only those of the highest usable priority), whether the unit can act, and starts
// the pick.
#include <memory>
#include <vector>

#include "game/battle/ActionSO.hpp"

namespace fg {

class ActionHolderSO : public std::enable_shared_from_this<ActionHolderSO> {
public:
    virtual ~ActionHolderSO() = default;

    std::vector<std::shared_ptr<ActionSO>> actionList;
    float maxRange = 0;
    /// Carried by the template only; no rule applies it.
    float atkSpeedRate = 1;
    float minRangeTarget = 2;
    bool isActivating = false;
    /// The last usability query's result; cleared and refilled by each query.
    std::vector<ActionSO*> canActions;
    Objector* o = nullptr;
    ActionSO* selectedAction = nullptr;

    virtual const std::vector<ActionSO*>& GetListAttackCanUse(float distance);
    /// The copy for unit `o`.
    virtual std::shared_ptr<ActionHolderSO> InitNew(Creature* o);
    virtual void CalculateMinRange();
    virtual void Clone(const ActionHolderSO& a, Creature* o);
    virtual bool CanAction(Objector* objector);
    virtual void OnActionStart(Objector* o);
    virtual void OnActionEnd(Objector* o);
    virtual void ActionEnd(Objector* o);
    /// Starts the first usable action (or, below its rate, another of the same priority).
    virtual void Action(Creature* c);
    virtual void Cancel(Creature* c);

    /// Strictly closer than `minRangeTarget`.
    bool IsWithinRange(float distance) const { return distance < minRangeTarget; }
};

}  // namespace fg
