// Cost of one frame of the loop: many updating components, many idle ones in a hierarchy,
// many pending delays.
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

// What a battle looks like to the loop: units with bars and effects under a few parents, most of
// which never update. 10 roots x 10 groups x 10 leaves, one component per leaf, every tenth of
// them updating.
struct Idle : Component {};

void BM_Frame_1000ComponentsTenthUpdating(benchmark::State& state) {
    Log::SetConsole(false);
    Engine engine(std::make_unique<HeadlessPlatform>());
    int n = 0;
    for (int r = 0; r < 10; ++r) {
        GameObject* root = GameObject::Create("root");
        for (int g = 0; g < 10; ++g) {
            GameObject* group = GameObject::Create("group", root);
            for (int l = 0; l < 10; ++l, ++n) {
                GameObject* leaf = GameObject::Create("leaf", group);
                if (n % 10 == 0)
                    leaf->AddComponent<Spinner>();
                else
                    leaf->AddComponent<Idle>();
            }
        }
    }
    engine.Step();
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame_1000ComponentsTenthUpdating);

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
