// Cost of one frame of the loop: many updating components, many pending delays.
#include <benchmark/benchmark.h>

#include "engine/backend/headless/HeadlessPlatform.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Task.hpp"

using namespace fg;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { transform().SetLocalRotation(angle += 1.0f); }
};

void BM_Frame_1000UpdatingComponents(benchmark::State& state) {
    Log::SetConsole(false);
    Engine engine(std::make_unique<HeadlessPlatform>());
    for (int i = 0; i < 1000; ++i) GameObject::Create("s")->AddComponent<Spinner>();
    engine.Step();
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame_1000UpdatingComponents);

void BM_Frame_10000PendingDelays(benchmark::State& state) {
    Log::SetConsole(false);
    Engine engine(std::make_unique<HeadlessPlatform>());
    for (int i = 0; i < 10000; ++i) Forget([]() -> Task<void> { co_await Delay(1e9); }());
    engine.Step();
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Frame_10000PendingDelays);

void BM_Frame_Empty(benchmark::State& state) {
    Log::SetConsole(false);
    Engine engine(std::make_unique<HeadlessPlatform>());
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_Frame_Empty);

}  // namespace

BENCHMARK_MAIN();
