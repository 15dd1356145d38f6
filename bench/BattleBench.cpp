// The standard battle, 64 against 64, through the game's own battle code: creatures from the
// battle-unit pool with their skeletons, health bars, damage numbers, hit flashes and pooled
// projectiles on the physics, headless, one fixed step of 0.02 s per frame. Only the stepping is
// timed. Prints the detail line and the result line of the standard battle, the heap
// allocations per step, the time per step and per living unit and step, and where a step's time
// goes.
//
//   BattleBench [UNITS_A_SIDE] [benchmark flags]
//
// UNITS_A_SIDE (a multiple of 8; 64 by default) sizes both teams: 64 is the standard battle's
// layout of eight rows of eight; other sizes keep its eight rows and rows of eight or more
// (16 a side: two rows of eight; 256: eight rows of 32), so the cost per living unit-step can
// be compared across sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/backend/headless/HeadlessPlatform.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/EventSystem.hpp"
#include "framework/pool/ProjectileAddressable.hpp"
#include "game/battle/BattleDemo.hpp"
#include "game/battle/BattleSceneSetup.hpp"
#include "game/battle/CharacterExtension.hpp"
#include "game/battle/Creature.hpp"
#include "game/battle/EnemyController.hpp"
#include "game/battle/PlayerController.hpp"
#include "game/core/GameController.hpp"
#include "game/data/GameDataConfigSO.hpp"
#include "game/sheet/SheetDataManager.hpp"
// GCC inlines the counting replacements into this file's own new and delete and then takes the
// malloc/free pair inside them for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "tests/testkit/CountingAllocator.hpp"
#pragma GCC diagnostic pop
#include "tests/game/battle/BattleData.hpp"

using namespace fg;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kMaxSteps = 6000;
constexpr double kStep = 0.02;
int perSide = 64;

// Where a step's time goes: each probe notes the clock at its point of the frame.
struct Split {
    double fixedUpdates = 0, physics = 0, fixedTasks = 0, updates = 0, tasks = 0, render = 0, rest = 0;
};
Clock::time_point marks[8];
enum Mark { kStart, kFixedDone, kPhysicsDone, kUpdateStart, kUpdateDone, kTasksDone, kRenderDone };
bool probing = false;

struct ProbeBeforePhysics : EngineSystem {
    void FixedStep(float) override {
        if (probing) marks[kFixedDone] = Clock::now();
    }
    void AfterUpdate() override {
        if (probing) marks[kUpdateDone] = Clock::now();
    }
    void LateStep() override {
        if (probing) marks[kTasksDone] = Clock::now();
    }
};
struct ProbeAfterPhysics : EngineSystem {
    void FixedStep(float) override {
        if (probing) marks[kPhysicsDone] = Clock::now();
    }
};
struct ProbeAfterRender : EngineSystem {
    void LateStep() override {
        if (probing) marks[kRenderDone] = Clock::now();
    }
};
// The first component made: its Update opens the update phase.
struct UpdateProbe : Component {
    void Update() override {
        if (probing) marks[kUpdateStart] = Clock::now();
    }
};

struct Counts {
    int meleeHits = 0, shotHits = 0;
};

struct Battle {
    std::unique_ptr<Engine> engine;
    BattleDemo* demo = nullptr;
    GameController* game = nullptr;
    Counts counts;
    std::vector<ScopedConnection> links;

    explicit Battle(uint64_t seed) {
        Random::InitState(seed);
        engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>(kStep));
        engine->AddSystem<ProbeBeforePhysics>();
        engine->AddSystem<Physics2D>(Vec2{0, 0});
        engine->AddSystem<ProbeAfterPhysics>();
        engine->AddSystem<EventSystem>();
        engine->AddSystem<RenderSystem>();
        engine->AddSystem<ProbeAfterRender>();
        GameObject::Create("probe")->AddComponent<UpdateProbe>();

        // The standard battle's numbers: 100 hp each, melee 12 damage, shots 10, speed 2,
        // shots at 8 units per second; ranges 1.2 and 6, cooldowns 1 s and 1.5 s (the templates').
        auto data = test::InstallBattleData(100, 12, 2, 8);
        data->characterStat->stats[10] = ObjectStat{100, 10, 0};
        game = GameObject::Create("GameController")->AddComponent<GameController>();
        BattleSceneSetup::Build();
        demo = GameObject::Create("BattleDemo")->AddComponent<BattleDemo>();
        demo->perSide = perSide;
        demo->columns = std::max(8, perSide / 8);
        demo->firstRow = 14;
        demo->rowStep = -1.5f;
        while (!demo->IsRunning()) engine->Step();
        for (Creature* c : demo->Units()) {
            int* counter = c->id >= 10 ? &counts.shotHits : &counts.meleeHits;
            links.push_back(
                CharacterExtension::GetAttackHandler(*c).onAttack.Connect([counter] { ++*counter; }));
        }
    }
    ~Battle() {
        links.clear();
        engine.reset();
    }
    bool Running() const { return game->isPlaying; }
};

struct Result {
    int steps = 0;
    double wall = 0;
    long allocations = 0;
    std::vector<long> allocationsSoFar;  // heap allocations since the start, after each step
    std::vector<double> stepWall;  // seconds of each step
    std::vector<int> living;       // living units after each step (probed run only)
    Split split;
    Split lateSplit;            // the same for the steps from `lateFrom` on (probed run only)
    long lateInFlight = 0;      // shots in flight summed over those steps
};

int InFlight() {
    int n = 0;
    if (ProjectileAddressable* pool = ProjectileAddressable::instance.Get())
        for (Transform* child : pool->transform().Children()) n += child->gameObject().activeSelf() ? 1 : 0;
    return n;
}

int Living(Battle& b) {
    int n = 0;
    for (Creature* c : b.demo->Units()) n += c->isDead ? 0 : 1;
    return n;
}

Result Run(uint64_t seed, bool withSplit, Battle** keep = nullptr, int lateFrom = kMaxSteps) {
    auto* battle = new Battle(seed);
    Result r;
    probing = withSplit;
    r.stepWall.reserve(kMaxSteps);
    r.allocationsSoFar.reserve(kMaxSteps);
    const long allocBefore = test::Allocations();
    const auto t0 = Clock::now();
    auto stepStart = t0;
    while (battle->Running() && r.steps < kMaxSteps) {
        if (withSplit) marks[kStart] = Clock::now();
        battle->engine->Step();
        ++r.steps;
        const auto stepEnd = Clock::now();
        r.stepWall.push_back(std::chrono::duration<double>(stepEnd - stepStart).count());
        stepStart = stepEnd;
        r.allocationsSoFar.push_back(test::Allocations() - allocBefore);
        if (withSplit) {
            const auto end = stepEnd;
            auto d = [](Clock::time_point a, Clock::time_point b) {
                return std::chrono::duration<double>(b - a).count();
            };
            for (Split* s : {&r.split, r.steps > lateFrom ? &r.lateSplit : nullptr}) {
                if (!s) continue;
                s->fixedUpdates += d(marks[kStart], marks[kFixedDone]);
                s->physics += d(marks[kFixedDone], marks[kPhysicsDone]);
                s->fixedTasks += d(marks[kPhysicsDone], marks[kUpdateStart]);
                s->updates += d(marks[kUpdateStart], marks[kUpdateDone]);
                s->tasks += d(marks[kUpdateDone], marks[kTasksDone]);
                s->render += d(marks[kTasksDone], marks[kRenderDone]);
                s->rest += d(marks[kRenderDone], end);
            }
            r.living.push_back(Living(*battle));
            if (r.steps > lateFrom) r.lateInFlight += InFlight();
            stepStart = Clock::now();  // the count is the benchmark's, not the battle's
        }
    }
    for (double w : r.stepWall) r.wall += w;
    r.allocations = test::Allocations() - allocBefore;
    probing = false;
    if (keep)
        *keep = battle;
    else
        delete battle;
    return r;
}

const char* PrintDetail(Battle& b, const Result& r) {
    int alive[2] = {0, 0}, hp[2] = {0, 0};
    double checksum = 0;
    for (Creature* c : b.demo->Units()) {
        const int side = c->teamController == Ref<TeamController>(EnemyController::instance.Get()) ? 1 : 0;
        if (!c->isDead) {
            ++alive[side];
            hp[side] += c->currentHp;
        }
        Vec3 p = c->transform().position();
        checksum += static_cast<double>(p.x) + 3.0 * static_cast<double>(p.y);
    }
    const int inFlight = InFlight();
    const char* winner = alive[0] && !alive[1] ? "player" : alive[1] && !alive[0] ? "enemy" : "draw";
    std::printf(
        "detail: alive=%d/%d hp=%d/%d shots=%d shot_hits=%d shots_expired=0 melee_hits=%d in_flight=%d "
        "pos_checksum=%.6f\n",
        alive[0], alive[1], hp[0], hp[1], b.counts.shotHits + inFlight, b.counts.shotHits, b.counts.meleeHits,
        inFlight, checksum);
    std::printf("steps=%d sim_s=%.2f winner=%s\n", r.steps, r.steps * kStep, winner);
    return winner;
}

void BM_StandardBattle(benchmark::State& state) {
    Log::SetConsole(false);
    std::vector<Result> runs;
    const char* winner = "draw";
    for (auto _ : state) {
        state.PauseTiming();
        Battle* kept = nullptr;
        state.ResumeTiming();
        runs.push_back(Run(42, false, runs.empty() ? &kept : nullptr));
        state.PauseTiming();
        if (kept) {
            winner = PrintDetail(*kept, runs.back());
            delete kept;
        }
        state.ResumeTiming();
    }
    // The living units after each step are the same in every run (the battle is deterministic):
    // the probed run counts them, so the timed runs do no extra work.
    const Result& first = runs.front();
    Result split = Run(42, true, nullptr, first.steps - first.steps / 10);
    if (split.steps != first.steps) std::printf("fangsgears-battle: the probed run took another course!\n");
    const size_t lastTenth = split.living.size() - split.living.size() / 10;
    double unitSteps = 0, lateUnitSteps = 0;
    for (size_t k = 0; k < split.living.size(); ++k) {
        unitSteps += split.living[k];
        if (k >= lastTenth) lateUnitSteps += split.living[k];
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::vector<double> perStep, perUnitStep, latePerStep, latePerUnitStep;
    for (const Result& r : runs) {
        perStep.push_back(r.wall * 1e6 / r.steps);
        perUnitStep.push_back(r.wall * 1e6 / unitSteps);
        double late = 0;
        for (size_t k = lastTenth; k < r.stepWall.size(); ++k) late += r.stepWall[k];
        const double lateSteps = static_cast<double>(r.stepWall.size() - lastTenth);
        latePerStep.push_back(late * 1e6 / lateSteps);
        latePerUnitStep.push_back(late * 1e6 / lateUnitSteps);
    }
    const double us = median(perStep);
    const double wall = us * first.steps / 1e6;
    std::printf(
        "fangsgears-battle: units=%d steps=%d sim_s=%.2f wall_s=%.6f ratio=%.1f us_per_step=%.3f "
        "winner=%s\n",
        perSide * 2, first.steps, first.steps * kStep, wall, first.steps * kStep / wall, us, winner);
    std::sort(perStep.begin(), perStep.end());
    std::printf(
        "fangsgears-battle: median of %zu runs %.3f us/step (min %.3f, max %.3f); heap allocations %.2f per "
        "step (%ld in the second half of the battle, %ld in its last tenth)\n",
        runs.size(), us, perStep.front(), perStep.back(), static_cast<double>(first.allocations) / first.steps,
        first.allocations - first.allocationsSoFar[first.allocationsSoFar.size() / 2],
        first.allocations - first.allocationsSoFar[lastTenth - 1]);
    const double lateSteps = static_cast<double>(split.living.size() - lastTenth);
    std::printf(
        "fangsgears-battle: %d a side: %.4f us per living unit-step (%.1f living on average); last tenth of "
        "the steps: %.3f us/step, %.1f living, %.4f us per living unit-step\n",
        perSide, median(perUnitStep), unitSteps / static_cast<double>(split.living.size()),
        median(latePerStep), lateUnitSteps / lateSteps, median(latePerUnitStep));
    auto print = [&](const char* what, const Split& s, double steps) {
        auto per = [&](double t) { return t * 1e6 / steps; };
        std::printf(
            "fangsgears-battle split (us/step, probed run%s): fixed updates %.3f, physics %.3f, fixed-step tasks "
            "%.3f, updates %.3f, tasks and late updates %.3f, render list %.3f, end of frame %.3f\n",
            what, per(s.fixedUpdates), per(s.physics), per(s.fixedTasks), per(s.updates), per(s.tasks),
            per(s.render), per(s.rest));
    };
    print("", split.split, split.steps);
    char late[64];
    std::snprintf(late, sizeof late, ", last tenth, %.1f shots in flight", split.lateInFlight / lateSteps);
    print(late, split.lateSplit, lateSteps);
    state.counters["us_per_step"] = us;
    state.counters["us_per_living_unit_step"] = median(perUnitStep);
    state.counters["allocs_per_step"] = static_cast<double>(first.allocations) / first.steps;
}
BENCHMARK(BM_StandardBattle)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // A leading plain number is the team size; everything else goes to Google Benchmark.
    if (argc > 1 && argv[1][0] != '-') {
        char* end = nullptr;
        const long n = std::strtol(argv[1], &end, 10);
        if (*end != '\0' || n < 8 || n > 4096 || n % 8 != 0) {
            std::fprintf(stderr, "BattleBench: the team size must be a multiple of 8 from 8 to 4096, got '%s'\n",
                         argv[1]);
            return 2;
        }
        perSide = static_cast<int>(n);
        for (int i = 1; i + 1 < argc; ++i) argv[i] = argv[i + 1];
        --argc;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
