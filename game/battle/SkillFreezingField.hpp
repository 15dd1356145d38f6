#pragma once
// "FREEZING FIELD": one field effect where it stands and the skill's hit on every listed enemy,
// with the value of the saved level as the duration of the hit's first status effect (a freeze).
#include "game/battle/SkillSO.hpp"

namespace fg {

class SkillFreezingField : public SkillSO {
public:
    std::shared_ptr<SkillSO> InitNew() const override;
    /// Writes the freeze duration of the saved level into the shared hit record.
    void Clone(const SkillSO& so) override;
    /// Its work happens at once, inside the call; the returned routine only waits one frame.
    Task<void> DoAction(Ref<PlayerController> team) override;
};

}  // namespace fg
