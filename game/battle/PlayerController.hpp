#pragma once
// The player's side. Board units register and deregister their creatures here; when the last
// of them has died while the match runs, the level is lost. It also applies the skills' hits.
#include "game/battle/TeamController.hpp"

namespace fg {

struct ComboHit;
class Objector;

class PlayerController : public TeamController {
public:
    /// The player team of the loaded scene.
    static inline Ref<PlayerController> instance;

    /// A skill hit: the hit's effects in the skill form, then flat damage when not 0.
    void Attack(Objector* target, const ComboHit* hit);
    void OnArmyDead(Creature* creature) override;

    void Awake() override;
};

}  // namespace fg
