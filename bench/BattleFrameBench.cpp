// Our CPU per frame of the standard battle, 64 against 64, with every visual on (skeletons,
// health bars, damage numbers, hit flashes, shots) drawn in software at the window's default
// size (540 x 960) into memory, on the main thread, so its time is counted: by our rasterizer,
// as a window without a GPU draws it, and by SDL's software renderer, the older path, to
// compare in one run. The goal is 4 ms. Google Benchmark's CPU time is the main thread's. The battle runs on the
// real clock here; the battle set-up is the battle benchmark's.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/sdl/SdlPlatform.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/art/ArtFactory.hpp"
#include "game/battle/BattleDemo.hpp"
#include "game/battle/BattleSceneSetup.hpp"
#include "game/core/GameController.hpp"
#include "game/data/GameDataConfigSO.hpp"
#include "tests/game/battle/BattleData.hpp"

namespace {

using namespace fg;

void Battle64v64Frame(benchmark::State& state, bool sdlSoftwareRenderer) {
    Log::SetConsole(false);
    Random::InitState(1);
    SdlPlatformOptions options;
    options.offscreen = true;
    options.sdlSoftwareRenderer = sdlSoftwareRenderer;
    auto sdl = SdlPlatform::Create(options);
    if (!sdl) {
        state.SkipWithError("no SDL");
        return;
    }
    Engine engine(std::move(sdl));
    engine.AddSystem<Physics2D>(Vec2{0, 0});
    engine.AddSystem<EventSystem>();
    engine.AddSystem<RenderSystem>();
    ArtFactory::RegisterAll();
    auto data = test::InstallBattleData(100, 12, 2, 8);
    data->characterStat->stats[10] = ObjectStat{100, 10, 0};
    auto* game = GameObject::Create("GameController")->AddComponent<GameController>();
    BattleSceneSetup::Build();
    auto* demo = GameObject::Create("BattleDemo")->AddComponent<BattleDemo>();
    demo->perSide = 64;
    demo->firstRow = 14;
    demo->rowStep = -1.5f;
    while (!demo->IsRunning()) engine.Step();
    for (int i = 0; i < 30; ++i) engine.Step();  // every texture made, the armies engaged
    long frames = 0;
    for (auto _ : state) {
        if (!game->isPlaying) {
            state.SkipWithError("the battle ended before the measurement did; lower --benchmark_min_time");
            break;
        }
        engine.Step();
        ++frames;
    }
    const RenderSystem* rs = RenderSystem::current();
    state.counters["commands"] = rs ? static_cast<double>(rs->List().Commands().size()) : 0.0;
    state.counters["units"] = static_cast<double>(demo->Units().size());
    Log::SetConsole(true);
}
void BM_Battle64v64Frame(benchmark::State& state) { Battle64v64Frame(state, false); }
void BM_Battle64v64Frame_SdlSoftwareRenderer(benchmark::State& state) { Battle64v64Frame(state, true); }
BENCHMARK(BM_Battle64v64Frame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Battle64v64Frame_SdlSoftwareRenderer)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
