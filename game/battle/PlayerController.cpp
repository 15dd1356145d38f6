/*
 * Passes skill requests to the holder, applies the hits that skills send back through Attack, and
 * checks after a death whether the match is lost. SetUp has to run before the first skill, so that
 * skills run on the player's own copies and not on the shared asset.
 */
#include "game/battle/PlayerController.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/core/SceneInstance.hpp"
#include "game/battle/CharacterExtension.hpp"
#include "game/battle/ComboHit.hpp"
#include "game/battle/Objector.hpp"
#include "game/battle/SkillHolderSO.hpp"
#include "game/core/GameController.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"battle"};
}  // namespace

void PlayerController::Awake() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
}

void PlayerController::SetUp() {
    if (!skillHolder) {
        FG_LOG_WARNING("no skill holder; the skills are left out of this match");
        return;
    }
    skillHolder = skillHolder->InitNew();
}

void PlayerController::Skill(int id) {
    if (!skillHolder) {
        FG_LOG_WARNING("skill {} asked for without a skill holder", id);
        return;
    }
    skillHolder->Skill(id, *this);
}

// The argument is ignored because the whole list is checked again, so the null that
// TeamController::Fight passes works too. `isPlaying` keeps a death outside a running match from
// losing it.
void PlayerController::OnArmyDead(Creature* /*creature*/) {
    GameController* gc = GameController::instance.Get();
    if (IsDeadAll() && gc && gc->isPlaying) gc->Lose();
}

void PlayerController::Attack(Objector* target, const ComboHit* hit) {
    if (!hit || !target) return;
    CharacterEffectHandler& effects = CharacterExtension::GetEffectHandler(*target);
    for (const GameStatusEffect& e : hit->listEffects) e.Apply(effects);
    // Effects are applied before the damage, so they are in place even when the blow kills. A
    // damage of -3 calls Hurt with 0, while exactly 0 skips the call.
    if (hit->damage != 0) target->Hurt(hit->damage < 0 ? 0 : hit->damage, &gameObject());
}

}  // namespace fg
