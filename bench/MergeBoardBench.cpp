// The board's two heavy moments, through the game's own code on a save database: rebuilding a
// full board of 15 units from the save (the 200 ms pause before it runs on the headless manual
// clock, 12 frames), and one drag-and-merge with the pointer (press, five drag frames, release,
// and the frames until the result unit and its creature stand on the board).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/backend/headless/HeadlessPlatform.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/SaveFile.hpp"
#include "engine/io/Storage.hpp"
#include "engine/render/Camera.hpp"
#include "game/battle/BattleSceneSetup.hpp"
#include "game/core/GameController.hpp"
#include "game/merge/BoardSceneSetup.hpp"
#include "game/merge/Mergable.hpp"
#include "game/merge/MergeController.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/save/SaveManager.hpp"
#include "game/sheet/SheetDataManager.hpp"

namespace {

using namespace fg;

// Fifteen units, no two equal but the level-0 melee pair on (0, 0) and (0, 1).
std::vector<MergableData> FullBoard() {
    std::vector<MergableData> out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            // Cells are numbered n = r * 5 + c, 0 to 14. From n = 2 on, neighbours share a level
            // and differ in attack type: n = 2 gives level 1 melee, n = 3 level 1 range, n = 14
            // level 7 melee. Without the n < 2 case, n = 1 would be a level 0 range unit and the
            // board would hold no pair to merge.
            MergableData m;
            const int n = r * 5 + c;
            if (n < 2)
                m.SetValue(r, c, 0, TypeAttack::normal);
            else
                m.SetValue(r, c, (n / 2) % 10, n % 2 ? TypeAttack::range : TypeAttack::normal);
            out.push_back(m);
        }
    return out;
}

// A running game on its own temporary save folder, left by the constructor with the board settled.
// Storage is opened and filled before the engine and the managers exist.
class World {
public:
    World() {
        Log::SetConsole(false);
        std::random_device rd;
        // The random suffix keeps runs from sharing a save folder.
        dir = std::filesystem::temp_directory_path() / ("fg-bench-" + std::to_string(rd()));
        Storage::Open(dir);
        SaveFile::Save("MergeData", FullBoard());
        engine = std::make_unique<Engine>(std::make_unique<HeadlessPlatform>(1.0 / 60.0));
        GameObject::Create("SheetDataManager")->AddComponent<SheetDataManager>();
        save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();
        engine->Step();
        auto* gc = GameObject::Create("GameController")->AddComponent<GameController>();
        board = BoardSceneSetup::Build();
        gc->mergeController = board;
        BattleSceneSetup::Build();
        Settle();
    }
    ~World() {
        // The engine goes first, so its objects are torn down while the storage is still open; the
        // folder is removed only after the storage is closed. The error_code overload reports a
        // failed removal without throwing from the destructor.
        engine.reset();
        Storage::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Steps until the board is ready and enabled, and returns the number of frames taken. It gives
    // up at 1000 without an error, so callers check the board themselves.
    int Settle() {
        int frames = 0;
        while (!(board->isReady && board->enabled()) && frames < 1000) {
            engine->Step();
            ++frames;
        }
        return frames;
    }
    Vec2 ScreenOf(int r, int c) const {
        return Camera::main()->WorldToScreenPoint(board->CalculatePosition(r, c)).xy();
    }
    void Rebuild() {
        board->Clear();
        // Init is a task: it is started here without being awaited, and the frames stepped by
        // Settle carry it to its end.
        Forget(board->Init());
        Settle();
    }

    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    SaveManager* save = nullptr;
    MergeController* board = nullptr;
};

void BM_RebuildFullBoard(benchmark::State& state) {
    World w;
    int frames = 0;
    for (auto _ : state) {
        w.board->Clear();
        Forget(w.board->Init());
        frames = w.Settle();
    }
    if (w.board->listMergeAbles.size() != 15) state.SkipWithError("the board did not rebuild whole");
    state.counters["frames"] = frames;
}
BENCHMARK(BM_RebuildFullBoard)->Unit(benchmark::kMicrosecond);

void BM_DragAndMerge(benchmark::State& state) {
    World w;
    const std::vector<MergableData> start = FullBoard();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The merge uses up the pair, so each iteration puts the starting board back, untimed.
        w.save->listMergables = start;
        w.save->SaveMergeData();
        w.Rebuild();
        const Vec2 from = w.ScreenOf(0, 0), to = w.ScreenOf(0, 1);
        state.ResumeTiming();
        Input::Push({PointerEvent::Type::Down, from});
        w.engine->Step();
        for (int i = 1; i <= 5; ++i) {
            Input::Push({PointerEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / 5.0f)});
            w.engine->Step();
        }
        Input::Push({PointerEvent::Type::Up, to});
        w.engine->Step();
        // One press, five moves and one release, a frame each.
        frames = 7;
        for (;;) {
            Mergable* m = w.board->GetMergable(0, 1);
            if (m && m->value == 1 && m->creature) break;
            w.engine->Step();
            // Leaves a merge that never completes; the check after the loop then reports it.
            if (++frames > 200) break;
        }
    }
    Mergable* result = w.board->GetMergable(0, 1);
    // Two of the 15 units become one, which leaves 14. Only the last iteration is checked.
    if (!result || result->value != 1 || w.board->listMergeAbles.size() != 14)
        state.SkipWithError("no merge");
    state.counters["frames"] = frames;
}
BENCHMARK(BM_DragAndMerge)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
