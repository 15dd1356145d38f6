/*
 * Strikes the whole enemy list with one hit record whose damage comes from the skill's saved
 * level. Clone writes that damage when the copy is made; DoAction later waits a frame, then asks
 * for an explosion at each enemy and has the player apply the hit.
 */
#include "game/battle/SkillCallDownSO.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/battle/EffectAbstract.hpp"
#include "framework/core/GameUtility.hpp"
#include "framework/pool/EffectAddressable.hpp"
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

std::shared_ptr<SkillSO> SkillCallDownSO::InitNew() const {
    auto copy = std::make_shared<SkillCallDownSO>();
    copy->Clone(*this);
    return copy;
}

void SkillCallDownSO::Clone(const SkillSO& so) {
    // Has to come first: it sets `hit` to the record of `so`, and the damage is written into that
    // record below.
    SkillSO::Clone(so);
    const float value = SkillLevel::CurrentValue(GameUtility::skillCallDownName);
    if (!hit) {
        FG_LOG_WARNING("CALL DOWN has no hit record; it deals nothing");
        return;
    }
    hit->damage = static_cast<int>(value);
}

Task<void> SkillCallDownSO::DoAction(Ref<PlayerController> team) {
    co_await NextFrame();
    // Resolved only after the wait, because the player may be destroyed during that frame; the
    // routine then simply ends.
    PlayerController* player = team.Get();
    if (!player) co_return;
    TeamController* enemies = player->other.Get();
    if (!enemies) co_return;
    EffectAddressable* effects = EffectAddressable::Instance.Get();
    const MatchTicket match = MatchTicket::Now();
    // A copy: a hit that kills may change the list while we walk it.
    const std::vector<Ref<Creature>> listed = enemies->armyLists;
    for (const Ref<Creature>& ref : listed) {
        Creature* enemy = ref.Get();
        if (!enemy) continue;
        if (effects) {
            // Captured by value, so the explosion appears where the enemy stood, even if it has
            // moved or gone when the effect is delivered. Without an effect pool the hit still
            // lands.
            const Vec3 at = enemy->transform().position();
            effects->GetFor(
                BattleTemplates::kCallDown, [match] { return match.IsCurrent(); },
                [at](PooledEffect* item) {
                    if (auto* fx = dynamic_cast<EffectAbstract*>(item)) fx->Active(at);
                });
        }
        player->Attack(enemy, hit.get());
    }
}

}  // namespace fg
