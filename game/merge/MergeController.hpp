#pragma once
// The merge board: a small grid of tiles on the home screen where the player's units stand
// between battles. The player drags a unit with the pointer to move it to an empty cell, swap it
// with another unit or merge it with an equal one into the next level; units granted by
// purchases and rewards land on the first free cell, or wait among the saved rewards until one
// frees up. Every change reaches the save at once.
//
// Anything that waits (a unit from the pool, a merge result, a rebuild) may come back after the
// board moved on. The board's generation, advanced by Init, Disable and Clear, tells: a grant or
// a merge result that arrives for a past generation goes straight back to its pool, and its unit
// is still in the save (a grant among the waiting rewards, a merge result on the saved board),
// so the next rebuild shows it. A rebuild under way checks only Init and Clear, so that a
// tutorial that switches the board off while the first rebuild waits does not cut it short.
//
// The grid itself (cells, lookups, taken and reserved cells, the first free cell) is the plain
// BoardGrid this component is; the component adds the pointer, the placements and the merges.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"
#include "engine/core/Task.hpp"
#include "engine/core/Vec.hpp"
#include "framework/core/TypeAttack.hpp"
#include "game/data/GridSize.hpp"
#include "game/data/MergableData.hpp"
#include "game/data/PackReward.hpp"
#include "game/merge/BoardGrid.hpp"

namespace fg {

class Mergable;
class PooledMergable;
class TileTick;

class MergeController : public Component, public BoardGrid {
public:
    /// The board of the loaded home scene.
    static inline Ref<MergeController> instance;

    /// False while the board is being rebuilt; the pointer is ignored then.
    bool isReady = false;
    /// A press was accepted and its release has not come yet.
    bool isClick = false;
    /// The accepted press landed on a unit, which is being dragged.
    bool isDragging = false;
    Ref<Mergable> mergable;
    Ref<Mergable> otherM;
    /// Cell and level where the press landed; -1 each when it landed outside the board.
    int row = -1, col = -1, value = -1;
    /// The cell under the pointer during the drag and its grid value.
    int currentRow = -1, currentCol = -1, currentValue = -1;
    /// The pointer's last world position.
    Vec3 mPos{};
    Ref<TileTick> tileTick;

    /// A merge reached a new best level: the unit kind index of the new unit, raised once, before
    /// the result stands on the board (the new unit screen opens on it).
    Signal<void(int)> newUnitReached;
    /// The number of free cells may have changed after a merge (the buy buttons refresh on it).
    Signal<void()> slotsChanged;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // ---- input (the grid's lookups are BoardGrid's) ----
    /// Switches the pointer handling and the board's collider on.
    void Enable();
    /// Switches the pointer handling and the collider off, turns every highlight off, cancels a
    /// drag in progress and advances the generation.
    void Disable();
    /// Highlights every unit below the top level that has an equal partner on the board.
    void CheckMergable();
    /// Hides the marker while a drag is in progress.
    void OnPlay();
    void OnRelease() {}

    // ---- units ----
    /// Puts `m` on the board at its own row and col. Refused (logged, false) when a unit stands
    /// there already.
    bool InsertMergable(Mergable* m);
    /// Puts a unit of `index` (level) and kind `t` on (r, c) and waits for its creature. The cell
    /// must be free or reserved for this spawn.
    Task<void> SpawnMergable(int index, TypeAttack t, int r, int c);
    /// Rebuilds the board from the saved board list, then moves waiting rewards in.
    Task<void> Init();
    /// Starts Init.
    void SetUp();
    /// Takes every unit off the board, cancels a drag and advances the generation.
    void Clear();
    /// Grants the units of `mergableDatats` (each entry a unit grant; its amount is counted down
    /// on the object itself). The whole list is saved among the waiting rewards in this call, so
    /// inside the caller's StorageBatch with whatever paid for it; each unit then moves from the
    /// waiting rewards to the board in one write when it lands. What finds no free cell waits.
    Task<void> AddMergable(PackReward::RewardList mergableDatats);
    /// Grants one unit of kind `type` and level `value`; it waits when no cell is free.
    Task<void> AddMergable(TypeAttack type, int value);
    /// The tutorial's level-0 melee unit, on (0, 2) when that is free, else on the first free cell.
    Task<void> AddMergableTut();
    /// Moves waiting rewards onto free cells.
    Task<void> CheckStored();
    /// The tutorial rearrangement of the first three units.
    void SortForTut();
    /// Moves `m` to (toR, toC), swapping with a unit standing there; a no-op onto its own cell.
    void ChangePosition(Mergable* m, int toR, int toC);

    /// The merge sequence of `dragged` onto `target` (Mergable::Merge).
    Task<void> MergeUnits(Mergable* dragged, Mergable* target);

    uint64_t Generation() const { return generation; }

private:
    friend class Mergable;
    enum class PlaceResult { Landed, Stale, Failed };

    void PointerStep();
    void DragStep();
    void ReleaseStep();
    /// Puts the dragged unit back on its cell and forgets the drag.
    void CancelDrag();
    void RaiseTutStep(int step);
    /// Exchanges the cells of two units on the board, on screen, in the grid and in the save.
    void SwapUnits(Mergable* m, Mergable* o);
    /// Moves a unit to an empty cell, on screen, in the grid and in the save.
    void MoveUnit(Mergable* m, int r, int c);
    /// Takes `m` off the list and the grid (its Deactive).
    void RemoveFromBoard(Mergable* m);

    /// Requests a unit for the reserved cell (r, c) and puts it there when it arrives and
    /// `isCurrent` still holds; `landed` runs right after the insertion, in the same frame.
    Task<PlaceResult> Place(int level, TypeAttack kind, int r, int c, std::function<bool()> isCurrent,
                            std::function<void(Mergable&)> landed, bool waitForCreature);
    /// Hides a unit that arrived too late and hands it back to its pool.
    static void ReturnToPool(PooledMergable* unit);

    /// Puts valid unit grants among the saved waiting rewards (one write); the rest is logged.
    PackReward::RewardList Park(const PackReward::RewardList& rewards);
    /// Places the waiting rewards of `rewards` on free cells, one unit at a time; the first unit
    /// goes to `preferred` when that cell is free.
    Task<void> PlaceRewards(PackReward::RewardList rewards, std::pair<int, int> preferred);
    /// A unit of `reward` landed: one write takes it off the waiting rewards and onto the board.
    void LandGrant(const std::shared_ptr<PackReward::Reward>& reward, const Mergable& unit);
    int InFlight(const PackReward::Reward* reward) const;
    void AddInFlight(const PackReward::Reward* reward, int delta);

    /// Advanced by Init, Disable and Clear: grants and merges started before are past.
    uint64_t generation = 1;
    /// Advanced by Init and Clear: a rebuild started before is past.
    uint64_t rebuild = 1;
    /// Units of a waiting reward that are on their way to the board.
    std::vector<std::pair<const PackReward::Reward*, int>> rewardsInFlight;
    ScopedConnection grantConnection;
};

}  // namespace fg
