// What one write to the player's database costs on the frame thread: a save value of the size of
// a player record, a single preference, and two writes that must land together.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/SaveFile.hpp"
#include "engine/io/Storage.hpp"

namespace {

// A fresh data folder per benchmark, removed afterwards.
class BenchDataDir {
public:
    BenchDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fg-savebench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
        fg::Log::SetConsole(false);
        if (path.empty() || !fg::Storage::Open(path)) std::abort();
    }
    ~BenchDataDir() {
        fg::Storage::Close();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        fg::Log::SetConsole(true);
    }

private:
    std::filesystem::path path;
};

// About 2 KB once written: the shape of a player record with a board of 42 units.
nlohmann::json PlayerRecord(int n) {
    nlohmann::json board = nlohmann::json::array();
    for (int i = 0; i < 42; ++i)
        board.push_back({{"tile", i}, {"kind", "melee"}, {"level", (i + n) % 7 + 1}, {"id", 1000 + i}});
    return {{"coins", 1000 + n}, {"level", n}, {"name", "player"}, {"board", board}};
}

void SaveFileSave2KB(benchmark::State& state) {
    BenchDataDir dir;
    nlohmann::json value = PlayerRecord(0);
    state.counters["bytes"] = static_cast<double>(value.dump().size());
    int n = 0;
    for (auto _ : state) {
        value["coins"] = ++n;
        benchmark::DoNotOptimize(fg::SaveFile::Save("UserData", value));
    }
}
BENCHMARK(SaveFileSave2KB);

void PrefsSetInt(benchmark::State& state) {
    BenchDataDir dir;
    int n = 0;
    for (auto _ : state) fg::Prefs::SetInt("level", ++n);
}
BENCHMARK(PrefsSetInt);

void BatchedPair(benchmark::State& state) {
    BenchDataDir dir;
    nlohmann::json value = PlayerRecord(0);
    int n = 0;
    for (auto _ : state) {
        fg::StorageBatch batch;
        value["coins"] = ++n;
        fg::SaveFile::Save("UserData", value);
        fg::Prefs::SetInt("level", n);
    }
}
BENCHMARK(BatchedPair);

void PrefsGetInt(benchmark::State& state) {
    BenchDataDir dir;
    fg::Prefs::SetInt("level", 7);
    for (auto _ : state) benchmark::DoNotOptimize(fg::Prefs::GetInt("level"));
}
BENCHMARK(PrefsGetInt);

}  // namespace

BENCHMARK_MAIN();
