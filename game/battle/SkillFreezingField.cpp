/*
 * Applies one hit record to the whole enemy list as soon as the skill is used, with a single field
 * effect and a sound. Clone prepares the record by writing the saved level's value into it;
 * DoAction then sends it through PlayerController::Attack, which puts its status effects on each
 * enemy.
 */
#include "game/battle/SkillFreezingField.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "framework/battle/EffectAbstract.hpp"
#include "framework/core/GameUtility.hpp"
#include "framework/pool/EffectAddressable.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/battle/BattleTemplates.hpp"
#include "game/battle/ComboHit.hpp"
#include "game/battle/Creature.hpp"
#include "game/battle/PlayerController.hpp"
#include "game/battle/SkillLevel.hpp"
#include "game/core/MatchTicket.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"battle"};
}  // namespace

std::shared_ptr<SkillSO> SkillFreezingField::InitNew() const {
    auto copy = std::make_shared<SkillFreezingField>();
    copy->Clone(*this);
    return copy;
}

void SkillFreezingField::Clone(const SkillSO& so) {
    SkillSO::Clone(so);
    const float value = SkillLevel::CurrentValue(GameUtility::skillFreezingFieldName);
    // Calling `front()` on an empty vector is undefined, so the copy returns early and leaves the
    // record as it was.
    if (!hit || hit->listEffects.empty()) {
        FG_LOG_WARNING("FREEZING FIELD's hit has no status effect; no freeze is set");
        return;
    }
    // Just the first effect follows the skill level; further effects in the list keep their own
    // durations.
    hit->listEffects.front().duration = value;
}

Task<void> SkillFreezingField::DoAction(Ref<PlayerController> team) {
    PlayerController* player = team.Get();
    if (player) {
        if (EffectAddressable* effects = EffectAddressable::Instance.Get()) {
            const MatchTicket match = MatchTicket::Now();
            effects->GetFor(
                BattleTemplates::kFreezingField, [match] { return match.IsCurrent(); },
                [](PooledEffect* item) {
                    if (auto* fx = dynamic_cast<EffectAbstract*>(item)) fx->Active();
                });
        }
        if (TeamController* enemies = player->other.Get()) {
            // Walks a copy, because a hit may lead to a creature being taken off the team, which
            // would invalidate iterators into `armyLists`.
            const std::vector<Ref<Creature>> listed = enemies->armyLists;
            for (const Ref<Creature>& ref : listed)
                if (Creature* enemy = ref.Get()) player->Attack(enemy, hit.get());
        }
        // Depends on the player alone, so the sound plays even when there is no enemy team.
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SFX::freezeSfx, 1, 0);
    }
    return SkillSO::DoAction(team);
}

}  // namespace fg
