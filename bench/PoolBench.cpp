// What a pooled battle object costs against making it fresh: a creature-shaped template (a root
// with a body and a shadow child) taken from the battle-unit pool and given back, against
// Instantiate and Destroy of the same template. Each iteration runs one frame, since a pool
// request completes at the next task pass; an empty frame is measured alongside so the frame's
// own cost can be taken out.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessPlatform.hpp"
#include "engine/core/Assets.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/pool/PooledCreature.hpp"
#include "framework/pool/UnitAddressable.hpp"

namespace {

struct BenchCreature : fg::PooledCreature {
    int hp = 100;
};
struct BenchPart : fg::Component {};

class World {
public:
    World() {
        fg::Log::SetConsole(false);
        engine = std::make_unique<fg::Engine>(std::make_unique<fg::HeadlessPlatform>(1.0 / 60.0));
        fg::Template t;
        t.key = "creature";
        t.build = [](fg::GameObject& root) {
            root.AddComponent<BenchCreature>();
            fg::GameObject::Create("body", &root)->AddComponent<BenchPart>();
            fg::GameObject::Create("shadow", &root)->AddComponent<BenchPart>();
        };
        fg::Assets::RegisterTemplate(t);
        tmpl = std::make_shared<fg::Template>(t);
        holder = fg::GameObject::Create("holder");
        pool = fg::GameObject::Create("creatures")->AddComponent<fg::UnitAddressable>();
        pool->prefabRefs = {"creature"};
        engine->Step();
    }
    ~World() {
        engine.reset();
        fg::Log::SetConsole(true);
    }
    void Step() { engine->Step(); }

    std::unique_ptr<fg::Engine> engine;
    std::shared_ptr<fg::Template> tmpl;
    fg::GameObject* holder = nullptr;
    fg::UnitAddressable* pool = nullptr;
};

void GiveBack(fg::UnitAddressable* pool, fg::PooledCreature* c) {
    c->gameObject().SetActive(false);
    pool->Recal(c);
}

void BM_EmptyFrame(benchmark::State& state) {
    World w;
    for (auto _ : state) w.Step();
}
BENCHMARK(BM_EmptyFrame);

// `n` objects per frame: all requested, the frame runs, all come back.
void BM_PoolGetReturn(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World w;
    std::vector<fg::PooledCreature*> got;
    got.reserve(n);
    auto take = [&](fg::PooledCreature* c) {
        c->gameObject().SetActive(true);
        got.push_back(c);
    };
    // Warm the pool up to `n` objects so the loop measures reuse only.
    for (int i = 0; i < n; ++i) w.pool->Get(0, take);
    w.Step();
    w.Step();
    for (auto* c : got) GiveBack(w.pool, c);
    got.clear();
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) w.pool->Get(0, take);
        w.Step();
        for (auto* c : got) GiveBack(w.pool, c);
        got.clear();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PoolGetReturn)->Arg(1)->Arg(64);

// The same `n` objects made with Instantiate and destroyed again each frame.
void BM_InstantiateDestroy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World w;
    std::vector<fg::GameObject*> made;
    made.reserve(n);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) made.push_back(fg::Instantiate(*w.tmpl, w.holder));
        w.Step();
        for (auto* go : made) fg::GameObject::Destroy(go);
        made.clear();
    }
    w.Step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_InstantiateDestroy)->Arg(1)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
