#pragma once
// "CALL DOWN": an explosion on every listed enemy and the skill's hit on each, with the value of
// the saved level as flat damage (truncated to a whole number).
#include "game/battle/SkillSO.hpp"

namespace fg {

class SkillCallDownSO : public SkillSO {
public:
    std::shared_ptr<SkillSO> InitNew() const override;
    /// Writes the damage of the saved level into the shared hit record.
    void Clone(const SkillSO& so) override;
    Task<void> DoAction(Ref<PlayerController> team) override;
};

}  // namespace fg
