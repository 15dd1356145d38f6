/*
 * Keeps one side's creatures and listens for their deaths. Register fills two parallel lists,
 * `armyLists` and `deathLinks`, in which the same index belongs to the same creature, so a removal
 * must take both entries. A death reaches the virtual OnArmyDead, where a concrete team can use
 * IsDeadAll to decide the match.
 */
#include "game/battle/TeamController.hpp"

#include "game/battle/AnimControl.hpp"
#include "game/battle/Creature.hpp"
#include "game/battle/Movement.hpp"

namespace fg {

void TeamController::SetUp() {}

void TeamController::Register(Creature* creature) {
    if (!creature) return;
    creature->teamController = this;
    armyLists.emplace_back(creature);
    deathLinks.push_back(creature->actionOnDead.ConnectForever([this](Creature* c) { OnArmyDead(c); }));
}

void TeamController::Deregister(Creature* creature) {
    if (!creature) return;
    creature->teamController.Reset();
    for (size_t i = 0; i < armyLists.size(); ++i) {
        if (armyLists[i] != creature) continue;
        // Disconnected before the erase, while the link can still be reached by this index. The
        // return that follows ends the walk before the shifted entries could be misread.
        deathLinks[i].Disconnect();
        armyLists.erase(armyLists.begin() + static_cast<std::ptrdiff_t>(i));
        deathLinks.erase(deathLinks.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void TeamController::OnArmyDead(Creature* /*creature*/) {}

void TeamController::Fight() {
    for (size_t i = 0; i < armyLists.size(); ++i)
        if (Creature* c = armyLists[i].Get()) c->Fight();
    // A side with nobody left to fight has lost before the first blow; otherwise no death would
    // ever come to end the battle.
    if (IsDeadAll()) OnArmyDead(nullptr);
}

void TeamController::Clear() {
    // Fixed at the start, so creatures registered during the clearing cannot prolong the loops.
    // The extra size tests cover a list that shrinks meanwhile.
    const size_t n = armyLists.size();
    for (size_t i = 0; i < n && i < armyLists.size(); ++i)
        if (Creature* c = armyLists[i].Get()) c->Deactive();
    for (size_t i = 0; i < n && !armyLists.empty(); ++i) {
        if (Creature* c = armyLists.front().Get()) {
            Deregister(c);
        } else {
            // A creature destroyed behind the team's back (its scene went): just unlist it.
            deathLinks.front().Disconnect();
            armyLists.erase(armyLists.begin());
            deathLinks.erase(deathLinks.begin());
        }
    }
}

void TeamController::End() {
    for (size_t i = 0; i < armyLists.size(); ++i) {
        Creature* c = armyLists[i].Get();
        if (!c) continue;
        if (c->anim) c->anim->Anim("Victory", true, 0);
        if (c->movement) c->movement->Stop();
    }
}

// An empty list, or one whose creatures have all been destroyed, counts as dead, which lets Fight
// report a side without units.
bool TeamController::IsDeadAll() const {
    for (const Ref<Creature>& ref : armyLists) {
        const Creature* c = ref.Get();
        if (c && !c->isDead) return false;
    }
    return true;
}

}  // namespace fg
