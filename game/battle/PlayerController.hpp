#pragma once
// The player's side. Board units register and deregister their creatures here; when the last
// of them has died while the match runs, the level is lost. It also applies the skills' hits.
#include <memory>

#include "game/battle/TeamController.hpp"

namespace fg {

struct ComboHit;
class Objector;
class SkillHolderSO;

class PlayerController : public TeamController {
public:
    /// The player team of the loaded scene.
    static inline Ref<PlayerController> instance;

    /// The player's skills: the shared asset until SetUp replaces it by the player's own copy.
    std::shared_ptr<SkillHolderSO> skillHolder;

    /// Replaces `skillHolder` by a fresh copy, which writes each skill's saved level into its hit.
    void SetUp() override;
    /// Starts the skill at that index of `skillHolder`.
    void Skill(int id);

    /// A skill hit: the hit's effects in the skill form, then flat damage when not 0.
    void Attack(Objector* target, const ComboHit* hit);
    void OnArmyDead(Creature* creature) override;

    void Awake() override;
};

}  // namespace fg
