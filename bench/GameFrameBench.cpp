// Our CPU per frame of the game at a window of the default size (540 x 960), drawn in software
// into memory on the main thread, so its time is counted: the home screen once the loading
// sequence has handed over. Drawn by our rasterizer, as a window without a GPU draws it, and by
// SDL's software renderer, the older path, to compare in one run; and the home screen with each
// pop-up open over it, standing still. Google Benchmark's CPU time is the main thread's; the goal
// is 4 ms, and no pop-up above the home screen alone.
#include <benchmark/benchmark.h>

#include "engine/backend/sdl/SdlRasterRenderer.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "game/ui/ScreenOpener.hpp"
#include "tests/testkit/TempDir.hpp"
#include "tests/testkit/WindowGame.hpp"

namespace {

using namespace fg;

void HomeScreenFrame(benchmark::State& state, bool sdlSoftwareRenderer) {
    Log::SetConsole(false);
    test::TempDir dir;
    test::WindowGame game(dir.Path(), sdlSoftwareRenderer);
    if (!game.Ready() || !game.StepToHome()) {
        state.SkipWithError("the game did not reach the home scene");
        return;
    }
    for (auto _ : state) game.Get().Step();
    const RenderList& list = RenderSystem::current()->List();
    size_t labels = 0, turned = 0;
    for (const DrawCommand& c : list.Commands()) {
        labels += c.kind == DrawCommand::Kind::Text;
        turned += c.rotation != 0.0f || c.flipX;
    }
    state.counters["commands"] = static_cast<double>(list.Commands().size());
    state.counters["labels"] = static_cast<double>(labels);
    state.counters["turned"] = static_cast<double>(turned);
    // What our drawer keeps: sprite images at the drawn size and text lines.
    if (!game.Platform().HasSdlRenderer()) {
        SdlRasterRenderer& raster = game.Platform().Raster();
        state.counters["sprite_images"] = static_cast<double>(raster.Sprites().Count());
        state.counters["sprite_KiB"] = static_cast<double>(raster.Sprites().Bytes()) / 1024.0;
        state.counters["text_KiB"] = static_cast<double>(raster.Text().ImageBytes()) / 1024.0;
        // And once every sprite is made, as the window makes them ahead while the game loads.
        while (raster.MakeImagesAhead(1.0, Screen::CanvasScale())) {
        }
        state.counters["all_sprites_KiB"] = static_cast<double>(raster.Sprites().Bytes()) / 1024.0;
    }
    Log::SetConsole(true);
}
// A frame of the home screen with one pop-up open over it (ScreenOpener's names), as it stands
// idle: the player reads it. It should cost no more than the home screen alone.
void PopupFrame(benchmark::State& state, const char* screen) {
    Log::SetConsole(false);
    test::TempDir dir;
    test::WindowGame game(dir.Path());
    if (!game.Ready() || !game.StepToHome()) {
        state.SkipWithError("the game did not reach the home scene");
        return;
    }
    if (!ScreenOpener::Open(screen)) {
        state.SkipWithError("the screen did not open");
        return;
    }
    for (int i = 0; i < 60; ++i) game.Get().Step();  // opened and settled
    for (auto _ : state) game.Get().Step();
    state.counters["commands"] = static_cast<double>(RenderSystem::current()->List().Commands().size());
    Log::SetConsole(true);
}
void BM_HomeScreenFrame(benchmark::State& state) { HomeScreenFrame(state, false); }
void BM_HomeScreenFrame_SdlSoftwareRenderer(benchmark::State& state) { HomeScreenFrame(state, true); }
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_HomeScreenFrame_SdlSoftwareRenderer)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(PopupFrame, rate, "rate")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(PopupFrame, daily, "daily")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(PopupFrame, missions, "missions")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(PopupFrame, gacha, "gacha")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(PopupFrame, shop, "shop")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(PopupFrame, skill, "skill")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(PopupFrame, library, "library")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(PopupFrame, newunit, "newunit")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(PopupFrame, settings, "settings")->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
