// Drawing cost of the desktop renderer and generation cost of the art.
//
// A full frame is 40 unit sprites, 40 labels and 20 UI images (over the home backdrop in the
// hand-built list), drawn with SDL's software renderer into memory (no display needed; a real
// window's accelerated renderer is faster), and the same frame as scene objects stepped by the
// engine: headless (the RenderSystem builds the list, nothing draws) and drawn offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessPlatform.hpp"
#include "engine/backend/sdl/SdlPlatform.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "game/art/ArtFactory.hpp"
#include "game/art/TestScreen.hpp"

namespace {

using namespace fg;

struct Ids {
    uint32_t backdrop = 0, units[20] = {}, ui[8] = {};
};

Ids Lookup() {
    Ids ids;
    ids.backdrop = SpriteRegistry::Get("bg_home")->id;
    for (int l = 0; l < 10; ++l) {
        ids.units[l] = SpriteRegistry::Get(ArtFactory::MonsterName(l))->id;
        ids.units[10 + l] = SpriteRegistry::Get(ArtFactory::RobotName(l))->id;
    }
    const char* ui[8] = {"button_green", "button_blue",   "icon_coin", "icon_gift",
                         "panel_header", "progress_fill", "tile",      "skill_call_down"};
    for (int i = 0; i < 8; ++i) ids.ui[i] = SpriteRegistry::Get(ui[i])->id;
    return ids;
}

/// The benchmark frame. `changing` makes every label new each frame, as floating damage
/// numbers do.
void BuildFrame(RenderList& list, const Ids& ids, int frame, bool changing) {
    list.Clear();
    DrawCommand bg;
    bg.spriteId = ids.backdrop;
    bg.dest = {0, 0, kCanvasWidth, kCanvasHeight};
    list.Add(bg);
    for (int i = 0; i < 40; ++i) {
        DrawCommand s;
        s.spriteId = ids.units[i % 20];
        float size = 120.0f + 8.0f * static_cast<float>(i % 10);
        s.dest = {60.0f + 200.0f * static_cast<float>(i % 5), 200.0f + 160.0f * static_cast<float>(i / 5),
                  size, size};
        s.flipX = i % 3 == 0;
        list.Add(s);
        DrawCommand t;
        t.kind = DrawCommand::Kind::Text;
        t.text = changing ? std::to_string(frame * 40 + i) : "Lv " + std::to_string(i % 10 + 1);
        t.dest = {s.dest.x, s.dest.y + size, size, 40};
        t.fontSize = 30;
        t.outline = i % 2 == 0;
        list.Add(t);
    }
    for (int i = 0; i < 20; ++i) {
        DrawCommand u;
        u.spriteId = ids.ui[i % 8];
        u.dest = {40.0f + 250.0f * static_cast<float>(i % 4), 1500.0f + 80.0f * static_cast<float>(i / 4),
                  220, 72};
        if (i % 8 == 5) {
            u.fill = FillMethod::Horizontal;
            u.fillAmount = 0.6f;
        } else if (i % 8 == 7) {
            u.fill = FillMethod::Radial360;
            u.fillAmount = 0.7f;
        }
        list.Add(u);
    }
}

class Quiet {
public:
    Quiet() { Log::SetConsole(false); }
    ~Quiet() { Log::SetConsole(true); }
};

void EnsureArt() {
    if (!SpriteRegistry::Has("monster_0")) ArtFactory::RegisterAll();
}

// Registering is only the recipes; drawing every sprite is what start-up used to wait for and
// what the window now spreads over the loading screen's frames.
void BM_ArtRegisterAll(benchmark::State& state) {
    Quiet quiet;
    for (auto _ : state) {
        SpriteRegistry::Clear();
        ArtFactory::RegisterAll();
    }
    state.counters["sprites"] = static_cast<double>(ArtFactory::SpriteNames().size());
}
BENCHMARK(BM_ArtRegisterAll)->Unit(benchmark::kMicrosecond);

void BM_ArtDrawAll(benchmark::State& state) {
    Quiet quiet;
    for (auto _ : state) {
        SpriteRegistry::Clear();
        ArtFactory::RegisterAll();
        for (const std::string& name : ArtFactory::SpriteNames()) benchmark::DoNotOptimize(SpriteRegistry::Get(name)->Pixels());
    }
    state.counters["sprites"] = static_cast<double>(ArtFactory::SpriteNames().size());
}
BENCHMARK(BM_ArtDrawAll)->Unit(benchmark::kMillisecond);

// The software renderer drawing into memory; without SDL the benchmark is skipped (nullptr).
std::unique_ptr<SdlPlatform> OpenOffscreen(benchmark::State& state, SdlPlatformOptions o = {}) {
    o.offscreen = true;
    auto platform = SdlPlatform::Create(o);
    if (!platform) state.SkipWithError("no SDL");
    return platform;
}

void RenderFrames(benchmark::State& state, bool changing) {
    Quiet quiet;
    EnsureArt();
    SdlPlatformOptions o;
    o.width = static_cast<int>(state.range(0));
    o.height = static_cast<int>(state.range(1));
    auto platform = OpenOffscreen(state, o);
    if (!platform) return;
    Ids ids = Lookup();
    RenderList list;
    int frame = 0;
    platform->SetFrameSource([&] { return &list; });
    BuildFrame(list, ids, frame, changing);
    platform->Render();  // uploads the textures once, as the first frame of the game does
    for (auto _ : state) {
        BuildFrame(list, ids, ++frame, changing);
        platform->Render();
    }
    state.counters["commands"] = static_cast<double>(list.Commands().size());
    state.SetItemsProcessed(state.iterations());
}

void BM_RenderFrameSoftware(benchmark::State& state) {
    RenderFrames(state, false);
}
BENCHMARK(BM_RenderFrameSoftware)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_RenderFrameSoftwareNewLabels(benchmark::State& state) {
    RenderFrames(state, true);
}
BENCHMARK(BM_RenderFrameSoftwareNewLabels)->Args({540, 960})->Unit(benchmark::kMillisecond);

/// The same frame as scene objects: 40 world sprites through the camera, and on a canvas the
/// backdrop, 40 labels and 20 images, for the RenderSystem to turn into a list each frame.
void BuildScene() {
    GameObject::Create("camera")->AddComponent<Camera>();
    for (int i = 0; i < 40; ++i) {
        auto* r = GameObject::Create("unit")->AddComponent<SpriteRenderer>();
        r->SetSprite(i % 2 ? ArtFactory::RobotName(i % 10) : ArtFactory::MonsterName(i % 10));
        r->SetSize({0.8f, 0.8f});
        r->flipX = i % 3 == 0;
        r->transform().SetPosition(
            {-2.2f + 1.1f * static_cast<float>(i % 5), 3.5f - 0.9f * static_cast<float>(i / 5), 0});
    }
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>()->sortingOrder = 1;
    const char* ui[8] = {"button_green", "button_blue",   "icon_coin", "icon_gift",
                         "panel_header", "progress_fill", "tile",      "skill_call_down"};
    for (int i = 0; i < 60; ++i) {
        GameObject* go = GameObject::Create("ui", canvas);
        UINode* n = go->AddComponent<UINode>();
        if (i < 40) {
            n->SetSizeDelta({180, 40});
            n->SetAnchoredPosition(
                {-440.0f + 220.0f * static_cast<float>(i % 5), 700.0f - 170.0f * static_cast<float>(i / 5)});
            auto* l = go->AddComponent<UILabel>();
            l->text = "Lv " + std::to_string(i % 10 + 1);
            l->fontSize = 30;
            l->outline = i % 2 == 0;
        } else {
            int k = i - 40;
            n->SetSizeDelta({220, 72});
            n->SetAnchoredPosition(
                {-375.0f + 250.0f * static_cast<float>(k % 4), -600.0f - 80.0f * static_cast<float>(k / 4)});
            auto* img = go->AddComponent<UIImage>();
            img->SetSprite(ui[k % 8]);
            if (k % 8 == 5) {
                img->fillMethod = FillMethod::Horizontal;
                img->fillAmount = 0.6f;
            } else if (k % 8 == 7) {
                img->fillMethod = FillMethod::Radial360;
                img->fillAmount = 0.7f;
            }
        }
    }
}

void SceneFrames(benchmark::State& state, std::unique_ptr<Platform> platform) {
    Engine engine(std::move(platform));
    BuildScene();
    engine.Step();
    for (auto _ : state) engine.Step();
    const RenderSystem* rs = RenderSystem::current();
    state.counters["commands"] = rs ? static_cast<double>(rs->List().Commands().size()) : 0.0;
}

void BM_SceneFrameHeadless(benchmark::State& state) {
    Quiet quiet;
    EnsureArt();
    SceneFrames(state, std::make_unique<HeadlessPlatform>());
}
BENCHMARK(BM_SceneFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_SceneFrameSoftware(benchmark::State& state) {
    Quiet quiet;
    EnsureArt();
    auto platform = OpenOffscreen(state);
    if (!platform) return;
    SceneFrames(state, std::move(platform));
}
BENCHMARK(BM_SceneFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_RenderTestScreen(benchmark::State& state) {
    Quiet quiet;
    EnsureArt();
    auto platform = OpenOffscreen(state);
    if (!platform) return;
    RenderList list;
    BuildTestScreen(list);
    platform->SetFrameSource([&] { return &list; });
    platform->Render();
    for (auto _ : state) platform->Render();
    state.counters["commands"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_RenderTestScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
