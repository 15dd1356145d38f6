/*
 * Keeps an ordered list of skills and starts one by its index. InitNew and Clone build a separate
 * holder, letting each skill copy itself so that its class is kept; MakeDefault builds a list that
 * such copies can start from.
 */
#include "game/battle/SkillHolderSO.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "game/battle/ComboHit.hpp"
#include "game/battle/PlayerController.hpp"
#include "game/battle/SkillCallDownSO.hpp"
#include "game/battle/SkillFreezingField.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"battle"};
}  // namespace

std::shared_ptr<SkillHolderSO> SkillHolderSO::InitNew() const {
    auto copy = std::make_shared<SkillHolderSO>();
    copy->Clone(*this);
    return copy;
}

void SkillHolderSO::Clone(const SkillHolderSO& s) {
    skills.clear();
    for (const std::shared_ptr<SkillSO>& skill : s.skills)
        if (skill) skills.push_back(skill->InitNew());
}

void SkillHolderSO::Skill(int skillID, PlayerController& team) {
    // The range tests must come before the element is read. With two skills, ids 0 and 1 pass.
    if (skillID < 0 || static_cast<size_t>(skillID) >= skills.size() ||
        !skills[static_cast<size_t>(skillID)]) {
        FG_LOG_ERROR("no skill {} among {}", skillID, skills.size());
        return;
    }
    skills[static_cast<size_t>(skillID)]->Action(team);
}

bool SkillHolderSO::CanSkill(int /*skillID*/) const {
    return true;
}

std::shared_ptr<SkillHolderSO> SkillHolderSO::MakeDefault() {
    auto holder = std::make_shared<SkillHolderSO>();
    auto callDown = std::make_shared<SkillCallDownSO>();
    callDown->hit = std::make_shared<ComboHit>(0, std::vector<GameStatusEffect>{}, 0);
    auto freezing = std::make_shared<SkillFreezingField>();
    // The list needs at least one effect, because the skill's Clone writes the duration into the
    // first.
    freezing->hit = std::make_shared<ComboHit>(
        0, std::vector<GameStatusEffect>{GameStatusEffect(BattleEffectType::Freeze, 1, 0, 0)}, 0);
    holder->skills = {callDown, freezing};
    return holder;
}

}  // namespace fg
