/*
 * Runs the merge board: it turns pointer input into moves, swaps and merges, and brings in units
 * from the save, from merges and from grants. The tables array holds the level on each cell, with
 * -1 for an empty one, and listMergeAbles the units standing there. Units come from a pool that is
 * awaited, so a cell is reserved before Place is called and released when the unit arrives. Work
 * that waits compares generation or rebuild with an earlier copy and gives its unit back when the
 * board has moved on. Moves, swaps, merges and landed grants are also passed to SaveManager.
 */
#include "game/merge/MergeController.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Storage.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "framework/core/SceneInstance.hpp"
#include "framework/pool/MergableAddressable.hpp"
#include "framework/sound/SoundManager.hpp"
#include "game/core/GameController.hpp"
#include "game/merge/Mergable.hpp"
#include "game/merge/TileTick.hpp"
#include "game/save/SaveManager.hpp"

namespace fg {

namespace {

constexpr LogTag kLogTag{"board"};

// The wall-clock pause before a rebuild reads the saved board.
constexpr double kRebuildDelaySeconds = 0.2;

bool IsUnitLevel(int level) {
    return level >= 0 && level <= kMaxUnitLevel;
}

// A unit reward carries the level in id and the number of units in amount.
std::shared_ptr<PackReward::Reward> OneUnit(TypeAttack kind, int level) {
    auto reward = std::make_shared<PackReward::Reward>();
    reward->type = PackReward::RewardType::unit;
    reward->amount = 1;
    reward->id = level;
    reward->typeAttack = kind;
    return reward;
}

}  // namespace

void MergeController::Awake() {
    BuildGrid();
}

void MergeController::Start() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
    if (SaveManager* save = SaveManager::instance.Get()) {
        // Rewards claimed elsewhere (daily rewards) are granted here while the board exists.
        grantConnection = save->grantUnits.Connect(
            [this](const PackReward::RewardList& units) { Forget(AddMergable(units)); });
    } else {
        FG_LOG_WARNING("no save manager; claimed unit rewards cannot reach the board");
    }
}

void MergeController::OnDestroy() {
    // The slot is cleared only by the board it names, so destroying a board that has been replaced
    // does not unregister its successor.
    if (instance.Get() == this) instance.Reset();
}

// ---- switching and highlights ---------------------------------------------------------------

void MergeController::Enable() {
    SetEnabled(true);
    if (auto* collider = gameObject().GetComponent<Collider2D>()) collider->SetEnabled(true);
}

void MergeController::Disable() {
    SetEnabled(false);
    if (auto* collider = gameObject().GetComponent<Collider2D>()) collider->SetEnabled(false);
    for (const Ref<Mergable>& ref : listMergeAbles)
        if (Mergable* m = ref.Get()) m->DeactiveCanMergable();
    CancelDrag();
    // Merges, spawns and grants still waiting for the pool see the new number and return their
    // units. The rebuild counter stays as it is, so a running Init carries on.
    ++generation;
}

void MergeController::CheckMergable() {
    // The first pass switches every highlight off and counts units by level and kind; the second
    // lights those whose count is above one. With three units of one index the count is 3 and all
    // three light up, while a lone unit stays dark. Top-level units are skipped because they
    // cannot merge.
    std::array<int, kUnitKindCount> counts{};
    auto indexOf = [](const Mergable& m) { return UnitKindIndex(m.value, m.type); };
    for (const Ref<Mergable>& ref : listMergeAbles) {
        Mergable* m = ref.Get();
        if (!m) continue;
        m->DeactiveCanMergable();
        const int k = indexOf(*m);
        if (k >= 0 && k < kUnitKindCount) ++counts[static_cast<size_t>(k)];
    }
    for (const Ref<Mergable>& ref : listMergeAbles) {
        Mergable* m = ref.Get();
        if (!m || m->value == kMaxUnitLevel) continue;
        const int k = indexOf(*m);
        if (k >= 0 && k < kUnitKindCount && counts[static_cast<size_t>(k)] > 1) m->ActiveCanMerge();
    }
}

void MergeController::OnPlay() {
    if (isDragging)
        if (TileTick* t = tileTick.Get()) t->Deactive();
}

// ---- pointer --------------------------------------------------------------------------------

void MergeController::Update() {
    if (!isReady) return;
    if (GameController* gc = GameController::instance.Get(); gc && gc->isPlaying) return;
    PointerStep();
}

void MergeController::PointerStep() {
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vec2 screen = Input::pointerPosition();
    mPos = cam->ScreenToWorldPoint({screen.x, screen.y, startPosition.z});
    // Press, drag and release are handled in this order within one frame, so a press and release
    // in the same frame still pass through all three. isClick stays set after a press on an empty
    // cell too, until the release clears it.
    if (Input::GetPointerDown() && !isClick) {
        if (GameController::IsPointerOverUIObject()) return;
        isClick = true;
        GetCoordinatesByPosition(mPos, row, col, value);
        if (value != -1) {
            currentRow = row;
            currentCol = col;
            Mergable* m = GetMergable(row, col);
            mergable = m;
            otherM.Reset();
            if (m) {
                m->Lift(true);
                if (TileTick* t = tileTick.Get()) {
                    t->SetPosition(m->transform().position());
                    t->Active();
                }
                isDragging = true;
            }
        }
    }
    if (isClick && mergable) DragStep();
    if (Input::GetPointerUp() && isClick) ReleaseStep();
}

void MergeController::DragStep() {
    Mergable* m = mergable.Get();
    // The unit can be taken off the board between frames, for example by a merge or a clear, and
    // then the drag has nothing left to move.
    if (!m || !m->IsOnBoard()) {
        CancelDrag();
        return;
    }
    // Only the position follows the pointer, jumping from cell centre to cell centre. The unit's
    // row and col keep naming its home cell until the release, which is what lets a cancelled drag
    // put it back.
    GetCoordinatesByPositionMove(mPos, currentRow, currentCol, currentValue);
    const Vec3 centre = CalculatePosition(currentRow, currentCol);
    m->SetPosition(centre);
    int tileValue = -1;
    bool sameKind = false;
    if (currentValue != -1) {
        Mergable* other = GetMergable(currentRow, currentCol);
        otherM = other;
        tileValue = currentValue;
        sameKind = other && other->type == m->type;
    }
    if (TileTick* t = tileTick.Get()) t->UpdateState(value, tileValue, centre, sameKind);
}

// Carries out the verdict the marker holds in its state. DragStep has run just before in the same
// frame, so that state and currentRow/currentCol belong to the pointer's last position.
void MergeController::ReleaseStep() {
    if (isDragging) {
        isDragging = false;
        Mergable* m = mergable.Get();
        if (m) m->Lift(false);
        TileTick* t = tileTick.Get();
        if (m && m->IsOnBoard() && t) {
            switch (t->state) {
                case TickState::Nothing: {
                    Mergable* target = GetMergable(currentRow, currentCol);
                    if (target && target != m) {
                        SwapUnits(m, target);
                    } else {
                        // Its own cell (a top-level unit reads as a swap there): nothing changes.
                        m->SetPosition(CalculatePosition(m->row, m->col));
                    }
                    break;
                }
                case TickState::Merge: {
                    Mergable* target = GetMergable(currentRow, currentCol);
                    otherM = target;
                    if (target && target != m) {
                        m->OnMerge(target, {});
                    } else {
                        // Back on its own cell: it keeps its cell, and the grid reads as before.
                        if (target == m) {
                            // Both lines address the same cell here, so the order matters: the
                            // level has to be written last or the cell would read as empty under
                            // its unit.
                            tables[row][col] = -1;
                            tables[currentRow][currentCol] = value;
                        }
                        m->SetPosition(CalculatePosition(m->row, m->col));
                    }
                    RaiseTutStep(2);
                    break;
                }
                case TickState::Change:
                    if (IsTileTaken(currentRow, currentCol)) {
                        // A merge result or a granted unit is on its way to that cell.
                        Log::Infof("board: ({}, {}) is kept for a unit on its way; the unit goes back",
                                   currentRow, currentCol);
                        m->SetPosition(CalculatePosition(m->row, m->col));
                    } else {
                        MoveUnit(m, currentRow, currentCol);
                        RaiseTutStep(2);
                    }
                    break;
            }
        }
        mergable.Reset();
        if (t) t->Deactive();
    }
    isClick = false;
}

// Drops the drag and returns the unit to its home cell. It can be called with no drag going on;
// Clear and Init call it first so that no drag refers to a unit they take away.
void MergeController::CancelDrag() {
    if (Mergable* m = mergable.Get()) m->Lift(false);
    if (Mergable* m = mergable.Get(); m && m->IsOnBoard()) m->SetPosition(CalculatePosition(m->row, m->col));
    if (TileTick* t = tileTick.Get()) t->Deactive();
    isClick = false;
    isDragging = false;
    mergable.Reset();
    otherM.Reset();
    row = col = value = -1;
    currentRow = currentCol = currentValue = -1;
}

void MergeController::RaiseTutStep(int step) {
    GameController* gc = GameController::instance.Get();
    if (!gc || !gc->actionOnTut) return;
    // A copy: the step may clear or replace the slot while it runs.
    TutAction action = gc->actionOnTut;
    action(step);
}

// ---- moving units ---------------------------------------------------------------------------

void MergeController::SwapUnits(Mergable* m, Mergable* o) {
    // All four coordinates are copied first because ChangeCoordinate overwrites them. With level 2
    // on (0, 0) and level 5 on (1, 3), cell (0, 0) ends up reading 5 and cell (1, 3) reading 2.
    // The save is told last, when both units report their new cells.
    const int mr = m->row, mc = m->col, orow = o->row, oc = o->col;
    m->ChangeCoordinate(orow, oc);
    o->ChangeCoordinate(mr, mc);
    tables[mr][mc] = o->value;
    tables[orow][oc] = m->value;
    o->SetPosition(CalculatePosition(mr, mc));
    m->SetPosition(CalculatePosition(orow, oc));
    if (SaveManager* save = SaveManager::instance.Get()) save->SwapMergeUnit(m->GetData(), o->GetData());
}

void MergeController::MoveUnit(Mergable* m, int r, int c) {
    // The old record has to be taken before the coordinates change, since the save is given both
    // the old and the new one. The target cell is overwritten without a check, so callers make
    // sure it is free.
    const MergableData old = m->GetData();
    tables[m->row][m->col] = -1;
    tables[r][c] = m->value;
    m->ChangeCoordinate(r, c);
    m->SetPosition(CalculatePosition(r, c));
    if (SaveManager* save = SaveManager::instance.Get()) save->ChangeCoordinate(old, m->GetData());
}

// Moves a unit from code rather than by dragging. An occupied target leads to a swap whatever the
// levels, a cell kept for a unit on its way leaves the unit where it is, and its own cell changes
// nothing.
void MergeController::ChangePosition(Mergable* m, int toR, int toC) {
    FG_FAIL_IF(!m || !m->IsOnBoard(), "ChangePosition of a unit that is not on the board");
    FG_FAIL_IF(!IsInside(toR, toC), "ChangePosition to ({}, {}), which is not a cell of the board", toR, toC);
    if (m->row == toR && m->col == toC) return;
    if (Mergable* o = GetMergable(toR, toC)) {
        SwapUnits(m, o);
        return;
    }
    if (IsTileTaken(toR, toC)) {
        FG_LOG_WARNING("({}, {}) is kept for a unit on its way; the unit stays where it is", toR, toC);
        return;
    }
    MoveUnit(m, toR, toC);
}

void MergeController::SortForTut() {
    static constexpr std::array<std::pair<int, int>, 3> kCells{{{2, 2}, {0, 0}, {0, 4}}};
    const size_t n = listMergeAbles.size();
    if (n < 2) return;
    // Two units go to (2, 2) and (0, 0); from three on, the third goes to (0, 4). The cells
    // differ, so a later step that swaps with an occupant does not displace a unit placed by an
    // earlier one.
    const size_t moves = n > 2 ? 3 : 2;
    for (size_t i = 0; i < moves && i < listMergeAbles.size(); ++i)
        ChangePosition(listMergeAbles[i].Get(), kCells[i].first, kCells[i].second);
}

// ---- putting units on the board -------------------------------------------------------------

bool MergeController::InsertMergable(Mergable* m) {
    // Row and col must be set before the call. On false the board has taken nothing, and the
    // caller still has to return the unit to its pool.
    if (!m) return false;
    if (!IsInside(m->row, m->col)) {
        FG_LOG_ERROR("a unit for ({}, {}), which is not a cell of the board; not put there", m->row, m->col);
        return false;
    }
    if (TableAt(m->row, m->col) != -1) {
        FG_LOG_ERROR("({}, {}) already holds a unit; a second one is not put there", m->row, m->col);
        return false;
    }
    m->transform().SetParent(&transform());
    m->SetPosition(CalculatePosition(m->row, m->col));
    tables[m->row][m->col] = m->value;
    m->Active();
    m->onBoard = true;
    // A new stay begins here, so SetUp must be called after the insertion: it remembers this
    // number and drops its creature if the number has changed by the time the creature arrives.
    ++m->placement;
    listMergeAbles.push_back(Ref<Mergable>(m));
    return true;
}

void MergeController::RemoveFromBoard(Mergable* m) {
    auto it = std::find_if(listMergeAbles.begin(), listMergeAbles.end(),
                           [m](const Ref<Mergable>& r) { return r.Get() == m; });
    // The unit leaves the list before the cell is looked up. The cell is then emptied only if
    // GetMergable finds no other unit there, so a neighbour that already took the cell keeps its
    // level in the table.
    if (it != listMergeAbles.end()) listMergeAbles.erase(it);
    if (TableAt(m->row, m->col) != -1 && GetMergable(m->row, m->col) == nullptr) tables[m->row][m->col] = -1;
}

void MergeController::ReturnToPool(PooledMergable* unit) {
    unit->gameObject().SetActive(false);
    if (MergableAddressable* pool = MergableAddressable::instance.Get())
        pool->Recal(unit);
    else
        GameObject::Destroy(&unit->gameObject());
}

// The shared path by which rebuilds, merges, grants and spawns bring in a unit. The caller
// reserves the cell first, and Place releases it on each path where the board still exists. Units
// that do not land go back to the pool. Failed means no fitting unit could be put there, Stale
// that the board or the caller's request is no longer current.
Task<MergeController::PlaceResult> MergeController::Place(int level, TypeAttack kind, int r, int c,
                                                          std::function<bool()> isCurrent,
                                                          std::function<void(Mergable&)> landed,
                                                          bool waitForCreature) {
    Ref<MergeController> self(this);
    MergableAddressable* pool = MergableAddressable::instance.Get();
    if (!pool) {
        FG_LOG_ERROR("no board-unit pool; the unit for ({}, {}) is not made", r, c);
        ReleaseTile(r, c);
        co_return PlaceResult::Failed;
    }
    PooledMergable* got = co_await pool->GetAsync(level, kind);
    if (!self) {
        if (got) ReturnToPool(got);
        co_return PlaceResult::Stale;
    }
    ReleaseTile(r, c);
    if (!got) {
        // The pool has logged why; the saved unit or grant stays where it is.
        FG_LOG_ERROR("no unit of level {} ({}) could be made for ({}, {})", level,
                     kind == TypeAttack::normal ? "melee" : "ranged", r, c);
        co_return PlaceResult::Failed;
    }
    Mergable* m = dynamic_cast<Mergable*>(got);
    // Level and kind come with the template. A mismatch let through here would write the wrong
    // level into the table and, for a grant, into the save.
    if (!m || m->value != level || m->type != kind) {
        FG_LOG_ERROR("the template of level {} kind {} does not carry a board unit of that level and kind",
                     level, static_cast<int>(kind));
        ReturnToPool(got);
        co_return PlaceResult::Failed;
    }
    // Asked after the wait and before the insertion, so a request that outlived a Clear or Disable
    // leaves the board untouched.
    if (!isCurrent()) {
        ReturnToPool(m);
        co_return PlaceResult::Stale;
    }
    m->ChangeCoordinate(r, c);
    if (!InsertMergable(m)) {
        ReturnToPool(m);
        co_return PlaceResult::Failed;
    }
    // The callback runs before the creature is awaited, so a grant is counted and saved as soon as
    // its unit stands on the board.
    if (landed) landed(*m);
    if (waitForCreature) {
        co_await m->SetUp();
    } else {
        Forget(m->SetUp());
    }
    co_return PlaceResult::Landed;
}

// Accepts a cell the caller has already reserved, and reserves a free one itself. It passes no
// landed callback, so nothing is written to the save from here.
Task<void> MergeController::SpawnMergable(int index, TypeAttack t, int r, int c) {
    if (!IsInside(r, c)) {
        FG_LOG_ERROR("SpawnMergable on ({}, {}), which is not a cell of the board", r, c);
        co_return;
    }
    if (!IsTileReserved(r, c)) {
        if (IsTileTaken(r, c)) {
            FG_LOG_ERROR("SpawnMergable on ({}, {}), which is taken", r, c);
            co_return;
        }
        ReserveTile(r, c);
    }
    Ref<MergeController> self(this);
    const uint64_t gen = generation;
    // Named before it is awaited: the lambda must not be a temporary of the co_await.
    Task<PlaceResult> placing = Place(
        index, t, r, c, [self, gen] { return self && self->generation == gen; }, {}, true);
    co_await placing;
}

// ---- rebuild and clear ----------------------------------------------------------------------

void MergeController::SetUp() {
    Forget(Init());
}

void MergeController::Clear() {
    CancelDrag();
    // Both counters change, so waiting placements and a rebuild still under way stop. Their cell
    // reservations are not dropped here; the waiting work releases them when it resumes.
    ++generation;
    ++rebuild;
    // Deactive removes the unit from this list through RemoveFromBoard, so the loop takes the
    // front entry each time instead of iterating over a list that shrinks beneath it.
    while (!listMergeAbles.empty()) {
        Mergable* m = listMergeAbles.front().Get();
        if (!m) {
            listMergeAbles.erase(listMergeAbles.begin());
            continue;
        }
        m->Deactive();
    }
    listMergeAbles.clear();
    heldTiles.clear();
}

Task<void> MergeController::Init() {
    // A rebuild over units still standing would put every saved unit on the board twice.
    if (!listMergeAbles.empty()) Clear();
    CancelDrag();
    ++generation;
    const uint64_t rb = ++rebuild;
    // Pointer input is ignored until the last line of the rebuild sets this again, so nothing can
    // be dragged on a half-filled board.
    isReady = false;
    BuildGrid();
    Ref<MergeController> self(this);
    // The saved board as it stands now: the walk below waits, and grants landing meanwhile add
    // to the saved list.
    std::vector<MergableData> records;
    if (SaveManager* save = SaveManager::instance.Get()) {
        records = save->listMergables;
    } else {
        FG_LOG_ERROR("no save manager; the board starts empty");
    }
    // All saved cells are reserved before the first wait, so a grant arriving meanwhile cannot
    // settle on a cell whose own unit has yet to come.
    for (const MergableData& rec : records) ReserveTile(rec.row, rec.col);
    // Releases the cells this rebuild has not reached. If it is overtaken at record 2 of five,
    // Place has already released 0 and 1, and this releases 2, 3 and 4.
    auto releaseFrom = [&records](MergeController& board, size_t first) {
        for (size_t i = first; i < records.size(); ++i) board.ReleaseTile(records[i].row, records[i].col);
    };

    co_await Delay(kRebuildDelaySeconds, DelayType::Realtime);
    for (size_t i = 0; i < records.size(); ++i) {
        if (!self) co_return;
        // A later Clear or Init has taken over. Only rebuild is compared, since a change of
        // generation alone must not leave the saved board half restored.
        if (self->rebuild != rb) {
            releaseFrom(*self, i);
            co_return;
        }
        const MergableData rec = records[i];
        Task<PlaceResult> placing = self->Place(
            rec.value, rec.type, rec.row, rec.col, [self, rb] { return self && self->rebuild == rb; }, {},
            true);
        PlaceResult result = co_await placing;
        if (result == PlaceResult::Failed && self && self->rebuild == rb) {
            // Its record stays in the save for the next rebuild; its cell stays its own.
            self->HoldTile(rec.row, rec.col);
        }
    }
    if (!self || self->rebuild != rb) co_return;
    // Waiting grants are placed only after the saved units, in the cells that remain. CheckStored
    // returns at once when none wait, so the highlights are refreshed separately afterwards.
    co_await self->CheckStored();
    if (!self || self->rebuild != rb) co_return;
    self->CheckMergable();
    self->isReady = true;
}

// ---- merging --------------------------------------------------------------------------------

Task<void> MergeController::MergeUnits(Mergable* dragged, Mergable* target) {
    if (!dragged || !target || dragged == target || !dragged->IsOnBoard() || !target->IsOnBoard()) {
        FG_LOG_ERROR("a merge needs two different units on the board");
        co_return;
    }
    // Level and kind must match and leave room for a next level: two units of level 3 and the same
    // kind give one of level 4. The check stands here as well because merges can be started
    // without the marker's verdict.
    if (dragged->value != target->value || dragged->type != target->type || dragged->value >= kMaxUnitLevel) {
        FG_LOG_ERROR("units of level {} and {} (kinds {} and {}) do not merge", dragged->value, target->value,
                     static_cast<int>(dragged->type), static_cast<int>(target->type));
        co_return;
    }
    Ref<MergeController> self(this);
    const uint64_t gen = generation;
    const uint64_t rb = rebuild;
    const int r = target->row, c = target->col;
    const int level = dragged->value;
    const TypeAttack kind = dragged->type;
    const MergableData draggedData = dragged->GetData();
    const MergableData targetData = target->GetData();
    MergableData resultData;
    resultData.SetValue(r, c, level + 1, kind);

    dragged->isMerging = true;
    Ref<Mergable> draggedRef(dragged);
    // Both units leave before the result is requested. Taking the target off empties its cell,
    // which the result needs, because InsertMergable refuses a cell that still holds a level.
    target->Deactive();
    dragged->Deactive();
    // From here on the dragged unit is back in its pool and may be handed out again: only the
    // copies above are read.
    const uint32_t draggedStay = draggedRef ? draggedRef->Placement() : 0;
    // The cell reads as empty now, so it is reserved at once to keep grants and moves off it while
    // the result is fetched.
    ReserveTile(r, c);
    if (SaveManager* save = SaveManager::instance.Get()) {
        // The new best level and the merge reach the file together, when both units have left:
        // a kill before the result arrives finds it on the saved board, not two units and a
        // reveal already seen.
        StorageBatch batch;
        save->CheckSummon(level + 1, kind, [this, level, kind] {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SFX::unlockUnitSfx, 1, 0);
            newUnitReached.Raise(UnitKindIndex(level + 1, kind));
        });
        save->MergeUnit(draggedData, targetData, resultData);
    } else {
        FG_LOG_ERROR("no save manager; the merge is not saved");
    }
    // The creature is not waited for: the merge goes on to the stored grants and the highlights as
    // soon as the result unit stands on its cell.
    Task<PlaceResult> placing = Place(
        level + 1, kind, r, c, [self, gen] { return self && self->generation == gen; }, {}, false);
    PlaceResult result = co_await placing;
    if (Mergable* d = draggedRef.Get(); d && d->Placement() == draggedStay) d->isMerging = false;
    if (!self) co_return;
    // After a Disable the result is Stale but rebuild is unchanged, so the cell is held. A Clear
    // changes rebuild as well, and the next Init then reads the merged unit from the save.
    if (result != PlaceResult::Landed) {
        // The result stands on the saved board but not on this one: until a rebuild shows it,
        // no other unit may take its cell.
        if (self->rebuild == rb) self->HoldTile(r, c);
        co_return;
    }
    // Two units have become one, so a board that was full has a free cell again for a grant that
    // was waiting.
    co_await self->CheckStored();
    if (!self) co_return;
    self->slotsChanged.Raise();
    self->CheckMergable();
}

// ---- granting -------------------------------------------------------------------------------

PackReward::RewardList MergeController::Park(const PackReward::RewardList& rewards) {
    // Puts grants on the saved list before any unit is requested, so they are kept when the board
    // is full or placing is cut short. Null entries and amounts of zero or less are passed over
    // silently; other unusable ones are logged. The returned list shares its reward objects with
    // the saved one, so later changes to amount show in both.
    PackReward::RewardList valid;
    SaveManager* save = SaveManager::instance.Get();
    for (const auto& reward : rewards) {
        if (!reward) continue;
        if (reward->amount <= 0) continue;
        if (reward->type != PackReward::RewardType::unit) {
            FG_LOG_ERROR("a grant of {} coins is not a unit; not placed", reward->amount);
            continue;
        }
        if (!IsUnitLevel(reward->id) ||
            (reward->typeAttack != TypeAttack::normal && reward->typeAttack != TypeAttack::range)) {
            FG_LOG_ERROR("a unit grant of level {} kind {} is not a unit of the game; not granted",
                         reward->id, static_cast<int>(reward->typeAttack));
            continue;
        }
        valid.push_back(reward);
        // The comparison is by pointer: the same reward object is stored once, while two separate
        // rewards with equal contents are both kept.
        if (save && std::find(save->storeRewards.begin(), save->storeRewards.end(), reward) ==
                        save->storeRewards.end())
            save->storeRewards.push_back(reward);
    }
    if (!save) {
        FG_LOG_ERROR("no save manager; granted units are not saved");
    } else if (!valid.empty()) {
        save->SaveStoredList();
    }
    return valid;
}

// The number of units of this reward requested but not yet finished, counted across all running
// walks and keyed by the object's address.
int MergeController::InFlight(const PackReward::Reward* reward) const {
    for (const auto& [r, n] : rewardsInFlight)
        if (r == reward) return n;
    return 0;
}

void MergeController::AddInFlight(const PackReward::Reward* reward, int delta) {
    for (auto it = rewardsInFlight.begin(); it != rewardsInFlight.end(); ++it) {
        if (it->first != reward) continue;
        it->second += delta;
        // The entry goes when its count reaches zero, so the list does not keep the address of a
        // reward nobody is placing.
        if (it->second <= 0) rewardsInFlight.erase(it);
        return;
    }
    if (delta > 0) rewardsInFlight.emplace_back(reward, delta);
}

void MergeController::LandGrant(const std::shared_ptr<PackReward::Reward>& reward, const Mergable& unit) {
    // With an amount of 3, the first landing leaves 2 on the saved list; the landing that reaches
    // 0 removes the reward from it.
    reward->amount -= 1;
    SaveManager* save = SaveManager::instance.Get();
    if (!save) return;
    // The smaller grant and the new unit are written together, so the file does not show the unit
    // both as owed and as placed, or as neither.
    StorageBatch batch;
    if (reward->amount <= 0) {
        auto it = std::find(save->storeRewards.begin(), save->storeRewards.end(), reward);
        if (it != save->storeRewards.end()) save->storeRewards.erase(it);
    }
    save->SaveStoredList();
    save->AddMergeUnit(unit.GetData());
}

Task<void> MergeController::PlaceRewards(PackReward::RewardList rewards, std::pair<int, int> preferred) {
    Ref<MergeController> self(this);
    const uint64_t gen = generation;
    auto current = [self, gen] { return self && self->generation == gen; };
    bool stop = false;
    for (const auto& reward : rewards) {
        // Units already on their way are subtracted so that overlapping walks do not place them
        // twice. With an amount of 3 and one unit in flight from another walk, this one starts
        // two.
        while (!stop && reward && reward->amount - self->InFlight(reward.get()) > 0) {
            if (!current()) {
                stop = true;
                break;
            }
            int r = -1, c = -1;
            if (!self->IsTileTaken(preferred.first, preferred.second)) {
                r = preferred.first;
                c = preferred.second;
            } else {
                self->GetEmptySlotCoord(r, c);
            }
            // The preferred cell counts for the first unit only. The pair (-1, -1) stands for no
            // preference and relies on IsTileTaken reporting such a cell as taken, which leads to
            // the search for an empty one.
            preferred = {-1, -1};
            if (r < 0) {
                // The board is full: this reward and the rest wait, already saved.
                stop = true;
                break;
            }
            self->ReserveTile(r, c);
            self->AddInFlight(reward.get(), 1);
            Task<PlaceResult> placing = self->Place(
                reward->id, reward->typeAttack, r, c, current,
                [self, reward](Mergable& unit) {
                    if (self) self->LandGrant(reward, unit);
                },
                true);
            PlaceResult result = co_await placing;
            if (!self) co_return;
            self->AddInFlight(reward.get(), -1);
            // Stale means the board was cleared or disabled meanwhile, so the whole walk ends;
            // what has not landed remains on the saved list.
            if (result == PlaceResult::Stale) stop = true;
            // A unit that cannot be made stays waiting; the next reward may still fit.
            if (result == PlaceResult::Failed) break;
        }
        if (stop) break;
    }
    if (!self) co_return;
    if (SaveManager* save = SaveManager::instance.Get()) save->SaveStoredList();
    self->CheckMergable();
}

// This is not a coroutine itself: Park runs during the call, so the grant is on the saved list
// before the first wait.
Task<void> MergeController::AddMergable(PackReward::RewardList mergableDatats) {
    return PlaceRewards(Park(mergableDatats), {-1, -1});
}

Task<void> MergeController::AddMergable(TypeAttack type, int value) {
    return PlaceRewards(Park({OneUnit(type, value)}), {-1, -1});
}

// Prefers cell (0, 2) for a level 0 melee unit and falls back to an empty cell when that one is
// taken.
Task<void> MergeController::AddMergableTut() {
    return PlaceRewards(Park({OneUnit(TypeAttack::normal, 0)}), {0, 2});
}

// Retries the grants still waiting. They are on the saved list already, so they go straight to
// PlaceRewards without another Park.
Task<void> MergeController::CheckStored() {
    SaveManager* save = SaveManager::instance.Get();
    if (!save || save->storeRewards.empty()) co_return;
    // A copy: placements change the saved list while this walks it.
    Task<void> placing = PlaceRewards(save->storeRewards, {-1, -1});
    co_await placing;
}

}  // namespace fg
