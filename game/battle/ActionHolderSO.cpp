#include "game/battle/ActionHolderSO.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "game/battle/Creature.hpp"

namespace fg {

const std::vector<ActionSO*>& ActionHolderSO::GetListAttackCanUse(float distance) {
    canActions.clear();
    for (auto& a : actionList)
        if (a && distance <= a->GetRange() && a->CanUse()) canActions.push_back(a.get());
    if (canActions.size() >= 2) {
        // An insertion sort: stable (equal priorities keep the list order) and, unlike
        // std::stable_sort, never takes a heap buffer; the lists hold a few actions.
        for (size_t i = 1; i < canActions.size(); ++i)
            for (size_t j = i; j > 0 && canActions[j - 1]->priority < canActions[j]->priority; --j)
                std::swap(canActions[j - 1], canActions[j]);
        const int top = canActions.front()->priority;
        auto lower = std::find_if(canActions.begin(), canActions.end(),
                                  [top](const ActionSO* a) { return a->priority < top; });
        canActions.erase(lower, canActions.end());
    }
    return canActions;
}

std::shared_ptr<ActionHolderSO> ActionHolderSO::InitNew(Creature* unit) {
    auto copy = std::make_shared<ActionHolderSO>();
    copy->Clone(*this, unit);
    copy->o = unit;
    return copy;
}

void ActionHolderSO::CalculateMinRange() {
    minRangeTarget = 1000;
    if (actionList.empty()) {
        minRangeTarget = 1;
        return;
    }
    for (auto& a : actionList)
        if (a && a->GetRange() < minRangeTarget) minRangeTarget = a->GetRange();
}

void ActionHolderSO::Clone(const ActionHolderSO& a, Creature* unit) {
    canActions.clear();
    canActions.reserve(a.actionList.size());
    if (a.maxRange != 0) maxRange = a.maxRange;
    actionList.clear();
    o = unit;
    for (const auto& action : a.actionList)
        if (action) actionList.push_back(action->InitNew(unit));
    CalculateMinRange();
    if (minRangeTarget > maxRange) maxRange = minRangeTarget;
}

bool ActionHolderSO::CanAction(Objector* objector) {
    return !canActions.empty() && objector && !objector->isDead && !isActivating;
}

void ActionHolderSO::OnActionStart(Objector* /*unit*/) {
    isActivating = true;
}

void ActionHolderSO::OnActionEnd(Objector* /*unit*/) {
    isActivating = false;
}

void ActionHolderSO::ActionEnd(Objector* unit) {
    OnActionEnd(unit);
}

void ActionHolderSO::Action(Creature* c) {
    if (canActions.empty()) return;
    ActionSO* taken = canActions.front();
    if (canActions.size() >= 2 && taken->rateAttack < 100)
        taken = canActions[static_cast<size_t>(Random::Range(1, static_cast<int>(canActions.size())))];
    // A weak link: a holder replaced while the action runs is simply gone. The link sits on the
    // action, which runs the callback itself, so the callback holds one plain pointer and
    // std::function keeps it without a heap block.
    taken->holder = weak_from_this();
    taken->Action(c, [taken] {
        if (auto h = taken->holder.lock()) h->ActionEnd(h->o);
    });
}

void ActionHolderSO::Cancel(Creature* c) {
    if (isActivating) {
        if (selectedAction) {
            selectedAction->CancelAttack(c);
            selectedAction = nullptr;
        } else {
            isActivating = false;
        }
    }
    ActionEnd(c);
}

}  // namespace fg
