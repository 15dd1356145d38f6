#pragma once
// What must hold while the home screen is up, however the last battle ended (won, lost, left
// by HOME, replayed): no battle is running, so no creature moves, aims or swings; the teams list
// only the creatures of the level now set up, each alive and shown; every board unit stands on
// its tile with its creature on it; the coin display is shown unless the rate prompt hides it;
// and at most one pop-up is open. Each broken rule comes back as one line.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/battle/ActionHolderSO.hpp"
#include "game/battle/Creature.hpp"
#include "game/battle/EnemyController.hpp"
#include "game/battle/Movement.hpp"
#include "game/battle/PlayerController.hpp"
#include "game/core/GameController.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/merge/Mergable.hpp"
#include "game/merge/MergeController.hpp"
#include "game/ui/DailyRewardPanel.hpp"
#include "game/ui/GachaPanel.hpp"
#include "game/ui/HomePanel.hpp"
#include "game/ui/LibraryPanel.hpp"
#include "game/ui/NewUnitPanel.hpp"
#include "game/ui/RatePanel.hpp"
#include "game/ui/ResultPanel.hpp"
#include "game/ui/SettingPanel.hpp"
#include "game/ui/ShopPanel.hpp"
#include "game/ui/SkillPanel.hpp"

namespace fg::test {

inline bool Shown(const Panel* p) { return p && p->gameObject().activeInHierarchy(); }

/// The screens that open over another one; one that is closing no longer counts.
inline std::vector<const Panel*> OpenPopUps() {
    const Panel* all[] = {DailyRewardPanel::instance.Get(), GachaPanel::instance.Get(),  ShopPanel::instance.Get(),
                          SkillPanel::instance.Get(),       LibraryPanel::instance.Get(), NewUnitPanel::instance.Get(),
                          SettingPanel::Instance.Get(),     RatePanel::instance.Get(),    ResultPanel::instance.Get()};
    std::vector<const Panel*> open;
    for (const Panel* p : all)
        if (Shown(p) && !p->isClosing) open.push_back(p);
    return open;
}

/// Whether the home screen is up with no battle starting or running.
inline bool AtHome() {
    const GameController* gc = GameController::instance.Get();
    return gc && !gc->isPlaying && !gc->IsStarting() && Shown(HomePanel::instance.Get());
}

/// Every component of type T in the loaded scenes (active ones only unless `includeInactive`).
template <class T>
std::vector<T*> InScenes(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* scene : {SceneManager::ActiveScene(), SceneManager::PersistentScene()})
        if (scene)
            for (GameObject* root : scene->Roots())
                for (T* c : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    return out;
}

inline bool Near(Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

inline std::vector<std::string> HomeProblems() {
    std::vector<std::string> out;
    const std::vector<const Panel*> popUps = OpenPopUps();
    if (popUps.size() > 1)
        out.push_back(std::to_string(popUps.size()) + " pop-ups open at once, " + popUps[0]->gameObject().name() +
                      " and " + popUps[1]->gameObject().name());
    if (!AtHome()) return out;
    const GameController* gc = GameController::instance.Get();
    const bool rateOpen = Shown(RatePanel::instance.Get());
    if (GameObject* coins = gc->coinPanelObj.Get(); coins && !coins->activeSelf() && !rateOpen)
        out.push_back("the home screen is up without the coin display");

    for (const TeamController* team :
         {static_cast<const TeamController*>(PlayerController::instance.Get()),
          static_cast<const TeamController*>(EnemyController::instance.Get())})
        if (team)
            for (const Ref<Creature>& ref : team->armyLists) {
                const Creature* c = ref.Get();
                if (!c) continue;
                if (!c->gameObject().activeInHierarchy() || c->isDead)
                    out.push_back("a creature of an earlier match is still listed: " + c->gameObject().name());
            }
    // The pool's free creatures are hidden: these are the ones shown.
    for (Creature* c : InScenes<Creature>()) {
        const std::string name = c->gameObject().name();
        if (c->movement && c->movement->rb && c->movement->rb->velocity() != Vec2{0, 0})
            out.push_back(name + " moves on the home screen");
        if (c->actionHolder && c->actionHolder->isActivating) out.push_back(name + " attacks on the home screen");
        if (c->target) out.push_back(name + " aims at an enemy on the home screen");
    }

    const MergeController* board = MergeController::instance.Get();
    if (!board) return out;
    const Vec2 offset = gc->configSO ? gc->configSO->unitOffset : Vec2{};
    for (const Ref<Mergable>& ref : board->listMergeAbles) {
        const Mergable* m = ref.Get();
        if (!m) continue;
        const std::string where = "the unit on (" + std::to_string(m->row) + ", " + std::to_string(m->col) + ")";
        const bool dragged = board->isDragging && board->mergable.Get() == m;
        if (!dragged && !Near(m->transform().position(), board->CalculatePosition(m->row, m->col)))
            out.push_back(where + " is off its tile");
        const Creature* c = m->creature.Get();
        if (!c) continue;
        if (c->transform().parent() != &m->transform() ||
            !Near(c->transform().localPosition(), Vec3{offset.x, offset.y, 0}))
            out.push_back(where + ": its creature stands elsewhere");
    }
    return out;
}

}  // namespace fg::test
