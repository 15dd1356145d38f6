#pragma once
// A board unit: what the player buys, drags and merges. It stands on one cell of the board and
// carries the battle creature that fights from that spot. Its level (`value`) and kind (`type`)
// come with its template: the board-unit pool's template for kind K and level L holds K and L.
#include <cstdint>
#include <functional>

#include "engine/core/Object.hpp"
#include "engine/core/Task.hpp"
#include "engine/core/Vec.hpp"
#include "framework/pool/PooledMergable.hpp"
#include "game/data/MergableData.hpp"

namespace fg {

class Creature;
class GameObject;

class Mergable : public PooledMergable {
public:
    int row = 0;
    int col = 0;
    /// True while a merge started by this unit waits for its result unit.
    bool isMerging = false;
    /// The battle creature standing on this unit, or none.
    Ref<Creature> creature;
    /// The can-merge highlight shown on the unit.
    Ref<GameObject> mergeEffectObj;

    /// Plays the merge sound, starts the merge with `m` as the target without waiting for it,
    /// then runs `action` when one is given.
    virtual void OnMerge(Mergable* m, std::function<void()> action);
    /// The merge sequence: both units leave the board and a unit of the next level takes the
    /// target's cell (the board's MergeUnits).
    Task<void> Merge(Mergable* toM);
    /// Fetches the unit's creature and stands it on the unit. A creature that arrives after the
    /// unit left the board goes straight back to its pool.
    Task<void> SetUp();
    /// Takes the unit off the board (its creature back to its pool) and returns it to its pool.
    void Deactive();
    void Active();
    void Hide();
    void ActiveCanMerge();
    void DeactiveCanMergable();
    /// Draws the unit's creature over every other unit (while it is dragged), or back among them.
    void Lift(bool up);
    MergableData GetData() const;
    void ChangeCoordinate(int r, int c);
    /// Sets the world position; the flag changes nothing (the unit always jumps).
    void SetPosition(Vec3 position, bool isImediately = true);
    void OnTouch() {}
    void OnRelease() {}

    /// Whether the unit stands on the board now.
    bool IsOnBoard() const { return onBoard; }
    /// Changes every time the unit goes onto the board or leaves it, so whatever waited for one
    /// stay on the board can tell that the stay is over.
    uint32_t Placement() const { return placement; }

private:
    friend class MergeController;
    bool onBoard = false;
    uint32_t placement = 0;
};

}  // namespace fg
