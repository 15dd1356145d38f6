/*
 * Brings a level's enemies in through pool requests that may be answered later, and marks the team
 * ready after the last answer. SetUp takes a new setUpCount and starts SpawnLevel, which drops
 * unusable spawners and sends one request for each of the rest. Arrivals and failures alike go
 * through countOne. Answers can come after another SetUp, after Clear or after this object is
 * gone, so the callbacks carry a Ref and the run number.
 */
#include "game/battle/EnemyController.hpp"

#include <memory>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/core/SceneInstance.hpp"
#include "framework/pool/UnitAddressable.hpp"
#include "game/battle/Creature.hpp"
#include "game/core/GameController.hpp"
#include "game/core/MatchTicket.hpp"
#include "game/data/LevelDataSO.hpp"
#include "game/data/ObjectStatSO.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace fg {

namespace {
constexpr LogTag kLogTag{"battle"};
}  // namespace

void EnemyController::Awake() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Never);
}

Vec3 EnemyController::CalculatePosition(int r, int c) const {
    // The half moves from the cell's corner to its centre: with tiles of size 1, row 2 and column
    // 3 lies 3.5 along x and 2.5 along y from startPosition.
    return {startPosition.x + (static_cast<float>(c) + 0.5f) * tileSize.x,
            startPosition.y + (static_cast<float>(r) + 0.5f) * tileSize.y, startPosition.z};
}

void EnemyController::OnArmyDead(Creature* /*creature*/) {
    GameController* gc = GameController::instance.Get();
    // The report comes only after "Die" has completed, so the match may already be over; isPlaying
    // keeps a late one from winning it.
    if (IsDeadAll() && gc && gc->isPlaying) gc->Win();
}

void EnemyController::Clear() {
    ++setUpCount;
    TeamController::Clear();
}

void EnemyController::SetUp() {
    isReady = false;
    ++setUpCount;
    Forget(SpawnLevel());
}

Task<void> EnemyController::SpawnLevel() {
    Ref<EnemyController> self(this);
    const uint32_t run = setUpCount;
    SheetDataManager* sheet = SheetDataManager::Instance.Get();
    auto levels = sheet ? sheet->levelDatas() : nullptr;
    auto stats = sheet ? sheet->objectStats() : nullptr;
    UnitAddressable* pool = UnitAddressable::instance.Get();
    if (!levels || levels->levelDatas.empty() || !pool) {
        FG_LOG_ERROR("enemy set-up: {}; the level has no enemies",
                     !pool ? "no battle-unit pool" : "no level layouts");
        // Ready with no enemies, so that whoever waits for the team is not held up.
        isReady = true;
        co_return;
    }
    const GameController* gc = GameController::instance.Get();
    const int level = gc ? gc->currentLevel : 1;
    // Levels count from 1 and layouts from 0: level 3 uses index 2, and a level below 1 uses the
    // first layout.
    size_t index = level >= 1 ? static_cast<size_t>(level - 1) : 0;
    if (index >= levels->levelDatas.size()) {
        FG_LOG_WARNING("enemy set-up: level {} is past the last layout; the last layout ({}) is used", level,
                       levels->levelDatas.size());
        index = levels->levelDatas.size() - 1;
    }
    // A copy: the layout list may be replaced while the creatures are on their way.
    const LevelData layout = levels->levelDatas[index];

    // Spawners that can never arrive are left out of the count, so readiness still comes.
    std::vector<SpawnerData> spawners;
    // Without stats the row count is 0, so each spawner is skipped and the team is ready at once.
    const size_t statRows = stats ? stats->stats.size() : 0;
    const size_t templates = pool->prefabRefs.size();
    for (const SpawnerData& s : layout.spawnerDatas) {
        if (s.id < 0 || static_cast<size_t>(s.id) >= statRows || static_cast<size_t>(s.id) >= templates) {
            FG_LOG_ERROR(
                "enemy set-up: level {} names unit id {}, which has no stats row or template; skipped", level,
                s.id);
            continue;
        }
        spawners.push_back(s);
    }
    if (spawners.empty()) {
        isReady = true;
        co_return;
    }
    const MatchTicket match = MatchTicket::Now();
    // On the heap because the callbacks share it and can outlast this coroutine, which ends early
    // when the set-up is replaced.
    auto arrived = std::make_shared<size_t>(0);
    const size_t expected = spawners.size();
    auto countOne = [self, run, arrived, expected] {
        EnemyController* team = self.Get();
        // An answer to an earlier run is not counted, so it cannot make the new set-up ready too
        // soon.
        if (!team || team->setUpCount != run) return;
        if (++*arrived == expected) team->isReady = true;
    };
    for (const SpawnerData& s : spawners) {
        pool->GetFor(
            s.id, [self, run, match] { return self && self->setUpCount == run && match.IsCurrent(); },
            [self, s, countOne](PooledCreature* item) {
                EnemyController* team = self.Get();
                auto* creature = dynamic_cast<Creature*>(item);
                if (!creature) {
                    FG_LOG_ERROR("enemy set-up: the template of unit id {} is not a creature", s.id);
                    // A wrong template counts as an answer too; otherwise the count would never
                    // reach `expected`.
                    countOne();
                    return;
                }
                // The reset removes the size and the facing flip of an earlier battle. Size and
                // team have to be in place before SetUp, which reads both for the health bar.
                creature->transform().SetLocalScale({1, 1, 0});
                team->Register(creature);
                if (s.size != 1) creature->SetSize(static_cast<float>(s.size));
                creature->SetUp(
                    &team->transform(),
                    {team->startPosition.x + (static_cast<float>(s.xCoord) + 0.5f) * team->tileSize.x,
                     team->startPosition.y + (static_cast<float>(s.yCoord) + 0.5f) * team->tileSize.y, 0},
                    true);
                countOne();
            },
            [s, countOne] {
                FG_LOG_ERROR(
                    "enemy set-up: the creature of unit id {} did not arrive; the level goes on without it",
                    s.id);
                countOne();
            });
    }
    // The wait also ends when the team is gone or set up anew, since this run can then no longer
    // make it ready.
    auto ready = WaitUntil([self, run] { return !self || self->setUpCount != run || self->isReady; });
    co_await ready;
}

}  // namespace fg
