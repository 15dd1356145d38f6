/*
 * Puts a unit's battle creature on it, starts merges and takes the unit off the board again. The
 * board first inserts a pooled unit; SetUp then fetches a creature for it and registers that with
 * the player's team. Deactive undoes this and hands both back to their pools. Because the fetch
 * waits, the placement counter marks one stay on the board, and a creature that arrives for an
 * earlier stay is returned unused.
 */
#include "game/merge/Mergable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/pool/MergableAddressable.hpp"
#include "framework/pool/UnitAddressable.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/battle/BattleTemplates.hpp"
#include "game/battle/Creature.hpp"
#include "game/battle/PlayerController.hpp"
#include "game/core/GameController.hpp"
#include "game/data/ConfigSO.hpp"
#include "game/merge/MergeController.hpp"

namespace fg {

void Mergable::OnMerge(Mergable* m, std::function<void()> action) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SFX::mergeSfx, 1, 0);
    Forget(Merge(m));
    if (action) action();
}

Task<void> Mergable::Merge(Mergable* toM) {
    MergeController* board = MergeController::instance.Get();
    if (!board) {
        Log::Error("board: a merge without a board");
        co_return;
    }
    Task<void> merging = board->MergeUnits(this, toM);
    co_await merging;
}

namespace {

// A creature that came for a unit no longer there: straight back to its pool, never shown.
void ReturnCreature(PooledCreature* pooled) {
    // An active creature goes back through its own Deactive. An inactive one, or an object that
    // carries no Creature, is switched off and handed to the pool here, or destroyed when there is
    // no pool to take it.
    auto* c = dynamic_cast<Creature*>(pooled);
    if (c && c->gameObject().activeInHierarchy()) {
        c->Deactive();
        return;
    }
    pooled->gameObject().SetActive(false);
    if (UnitAddressable* pool = UnitAddressable::instance.Get()) {
        pool->Recal(pooled);
    } else {
        GameObject::Destroy(&pooled->gameObject());
    }
}

}  // namespace

Task<void> Mergable::SetUp() {
    UnitAddressable* pool = UnitAddressable::instance.Get();
    if (!pool) {
        Log::Errorf("board: no battle-unit pool; {} stands without a creature", gameObject().name());
        co_return;
    }
    Ref<Mergable> self(this);
    const uint32_t stay = placement;
    // The index already combines level and kind, so the second argument is TypeAttack::normal for
    // ranged units too.
    PooledCreature* got = co_await pool->GetAsync(UnitKindIndex(value, type), TypeAttack::normal);
    if (!got) co_return;  // the pool has logged why
    if (!self || !self->onBoard || self->placement != stay) {
        // The unit was merged again or cleared while its creature was on its way.
        ReturnCreature(got);
        co_return;
    }
    auto* c = dynamic_cast<Creature*>(got);
    if (!c) {
        Log::Errorf("board: the creature template of kind {} carries no creature",
                    UnitKindIndex(value, type));
        ReturnCreature(got);
        co_return;
    }
    c->transform().SetLocalScale({1, 1, 0});
    creature = c;
    // Lift works through the creature field, so it has to come after the assignment.
    Lift(false);
    if (PlayerController* team = PlayerController::instance.Get()) team->Register(c);
    const GameController* gc = GameController::instance.Get();
    const Vec2 offset = gc && gc->configSO ? gc->configSO->unitOffset : Vec2{};
    c->SetUp(&transform(), {offset.x, offset.y, 0}, false);
}

void Mergable::Deactive() {
    if (!onBoard) {
        Log::Warningf("board: {} is not on the board; it is not taken off again", gameObject().name());
        return;
    }
    // The board finds the cell by this unit's row and col, so this comes first, while they still
    // describe where it stood. The new placement number then tells a SetUp that is still waiting
    // that its stay has ended.
    if (MergeController* board = MergeController::instance.Get()) board->RemoveFromBoard(this);
    onBoard = false;
    ++placement;
    if (Creature* c = creature.Get()) {
        c->Deactive();
        if (PlayerController* team = PlayerController::instance.Get()) team->Deregister(c);
    }
    creature.Reset();
    Hide();
    // Handing the unit to the pool comes last: from then on it may be given out again for another
    // cell.
    if (MergableAddressable* pool = MergableAddressable::instance.Get()) {
        pool->Recal(this);
    } else {
        Log::Errorf("board: no board-unit pool to take {} back; it is removed", gameObject().name());
        GameObject::Destroy(&gameObject());
    }
}

void Mergable::Active() {
    gameObject().SetActive(true);
}

void Mergable::Hide() {
    gameObject().SetActive(false);
}

void Mergable::ActiveCanMerge() {
    if (GameObject* fx = mergeEffectObj.Get()) fx->SetActive(true);
}

void Mergable::DeactiveCanMergable() {
    if (GameObject* fx = mergeEffectObj.Get()) fx->SetActive(false);
}

void Mergable::Lift(bool up) {
    Creature* c = creature.Get();
    SpriteRenderer* picture = c ? c->gameObject().GetComponent<SpriteRenderer>() : nullptr;
    if (picture) picture->sortingOrder = up ? BattleTemplates::kLiftedUnitOrder : BattleTemplates::kUnitOrder;
}

MergableData Mergable::GetData() const {
    MergableData d;
    d.SetValue(row, col, value, type);
    return d;
}

void Mergable::ChangeCoordinate(int r, int c) {
    row = r;
    col = c;
}

void Mergable::SetPosition(Vec3 position, bool /*isImediately*/) {
    transform().SetPosition(position);
}

}  // namespace fg
