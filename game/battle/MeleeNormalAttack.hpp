#pragma once
// A melee action: each "attack_event" plays the attack sound, hits the unit's target at once
// and shows the unit's melee hit effect at its attack point.
#include "game/battle/ActionSO.hpp"

namespace fg {

class MeleeNormalAttack : public ActionSO {
public:
    /// Carried by copies; no rule reads it.
    float radius = 2;

    std::shared_ptr<ActionSO> InitNew(Creature* o) override;
    void AnimationState_AttackEvent(TrackEntry& trackEntry, const SkeletonEvent& e) override;
};

}  // namespace fg
