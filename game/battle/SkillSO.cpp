/*
 * Gives skills their common copy and start steps: Action calls the virtual DoAction and starts the
 * task it returns on the team's object. The team travels as a Ref, so a routine that waits can
 * notice that it has gone.
 */
#include "game/battle/SkillSO.hpp"

#include "engine/core/GameObject.hpp"
#include "game/battle/PlayerController.hpp"

namespace fg {

std::shared_ptr<SkillSO> SkillSO::InitNew() const {
    auto copy = std::make_shared<SkillSO>();
    copy->Clone(*this);
    return copy;
}

void SkillSO::Clone(const SkillSO& so) {
    isPassive = so.isPassive;
    hit = so.hit;
}

void SkillSO::Action(PlayerController& team) {
    ++c;
    team.StartRoutine(DoAction(Ref<PlayerController>(&team)));
}

Task<void> SkillSO::DoAction(Ref<PlayerController> /*team*/) {
    return WaitOneFrame();
}

Task<void> SkillSO::WaitOneFrame() {
    co_await NextFrame();
}

}  // namespace fg
