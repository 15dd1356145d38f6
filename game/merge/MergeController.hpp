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
// Two placements never choose one cell: a cell is reserved when a placement or a merge chooses
// it, and a free cell is one with no unit, no reservation and no saved unit that failed to load.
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

namespace fg {

class Mergable;
class PooledMergable;
class TileTick;

class MergeController : public Component {
public:
    /// The board of the loaded home scene.
    static inline Ref<MergeController> instance;

    /// False while the board is being rebuilt; the pointer is ignored then.
    bool isReady = false;
    int rows = GridSize::boardRows;
    int cols = GridSize::boardCols;
    /// Cell size in world units: x for columns, y for rows.
    Vec3 tileSize{1, 1, 0};
    /// World position of the outer corner of cell (0, 0); its z is every unit's z.
    Vec3 startPosition{};
    /// The grid, [row][col]: -1 for an empty cell, else the level of the unit standing there.
    std::vector<std::vector<int>> tables;
    /// The units on the board, in the order they were put there.
    std::vector<Ref<Mergable>> listMergeAbles;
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

    // ---- grid and input ----
    /// The centre of cell (r, c); every placement on the board uses it.
    Vec3 CalculatePosition(int r, int c) const;
    /// The strict lookup of a press: (-1, -1, -1) outside the board; a point on the lines
    /// through `startPosition` is inside.
    void GetCoordinatesByPosition(Vec3 position, int& r, int& c, int& valueHit) const;
    /// The clamped lookup of a drag: always a cell of the board.
    void GetCoordinatesByPositionMove(Vec3 position, int& r, int& c, int& valueHit) const;
    /// The first unit on (r, c), or nullptr.
    Mergable* GetMergable(int r, int c) const;
    /// The first free cell, row 0 first, then column; (-1, -1) when none is free.
    void GetEmptySlotCoord(int& r, int& c) const;
    /// Whether one more unit fits: units and reserved cells together fewer than the cells.
    bool IsAnySlot() const;
    int GetMaxSlot() const { return rows * cols; }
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
    /// A unit, a reservation or a saved unit that failed to load holds the cell.
    bool IsTileTaken(int r, int c) const;
    /// A placement or a merge has chosen the cell and its unit has not arrived yet.
    bool IsTileReserved(int r, int c) const;
    bool IsInside(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < cols; }

private:
    friend class Mergable;
    enum class PlaceResult { Landed, Stale, Failed };

    void PointerStep();
    void DragStep();
    void ReleaseStep();
    /// Puts the dragged unit back on its cell and forgets the drag.
    void CancelDrag();
    void RaiseTutStep(int step);
    int TableAt(int r, int c) const;
    void BuildGrid();
    /// Exchanges the cells of two units on the board, on screen, in the grid and in the save.
    void SwapUnits(Mergable* m, Mergable* o);
    /// Moves a unit to an empty cell, on screen, in the grid and in the save.
    void MoveUnit(Mergable* m, int r, int c);
    /// Takes `m` off the list and the grid (its Deactive).
    void RemoveFromBoard(Mergable* m);

    void ReserveTile(int r, int c);
    void ReleaseTile(int r, int c);
    void HoldTile(int r, int c);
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
    /// Per cell, [row * cols + col]: placements and merges on their way there.
    std::vector<int> reservedTiles;
    /// Cells of saved units that failed to load in this generation.
    std::vector<std::pair<int, int>> heldTiles;
    /// Units of a waiting reward that are on their way to the board.
    std::vector<std::pair<const PackReward::Reward*, int>> rewardsInFlight;
    ScopedConnection grantConnection;
};

}  // namespace fg
