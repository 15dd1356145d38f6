#pragma once
// A ranged action: the unit turns to its target first; each "attack_event" plays the throw
// sound and launches a pooled projectile from the attack point towards the target.
#include "game/battle/ActionSO.hpp"

namespace fg {

class RangeNormalAttack : public ActionSO {
public:
    /// The projectile template: the unit's kind index minus 10, set by every copy.
    int projectileID = 0;

    std::shared_ptr<ActionSO> InitNew(Creature* o) override;
    Task<void> DoAttack(Creature* o) override;
    void AnimationState_AttackEvent(TrackEntry& trackEntry, const SkeletonEvent& e) override;
};

}  // namespace fg
