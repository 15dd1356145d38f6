#pragma once
// One side of a battle. It lists its creatures in registration order (dead ones stay until
// Clear), hears of each death once its "Die" has completed, starts and ends the fight for all
// of them, and knows its opposing side and the colours of its bars and damage numbers.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Signal.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class Creature;

class TeamController : public Component {
public:
    /// The opposing side (scene link, both ways).
    Ref<TeamController> other;
    std::vector<Ref<Creature>> armyLists;
    Color healBarColor = Color::White();
    Color healTextColor = Color::White();
    /// The enemy team sets it once every creature of the level is placed.
    bool isReady = false;

    /// Sets this side up for the coming level without waiting. Nothing in the base.
    virtual void SetUp();
    /// Lists `creature` on this side and hears of its death. No duplicate check.
    virtual void Register(Creature* creature);
    /// Unlists the first occurrence of `creature` and stops hearing of its death.
    virtual void Deregister(Creature* creature);
    /// This side's reaction to one of its creatures' death. Nothing in the base.
    virtual void OnArmyDead(Creature* creature);
    /// Shows every listed creature's bar.
    virtual void Fight();
    /// Every creature back to the pool, then unlisted.
    virtual void Clear();
    /// Every listed creature, dead ones too, plays "Victory" and stops.
    virtual void End();

    /// True when every listed creature is dead (also for none).
    bool IsDeadAll() const;

private:
    // One death subscription per listing, in the order of `armyLists`.
    std::vector<Connection> deathLinks;
};

}  // namespace fg
