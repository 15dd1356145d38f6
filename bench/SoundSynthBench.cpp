// How long the game's own sounds take to make. Effects are built together before the first frame,
// so their total is what start-up pays; each music loop is built the first time it is asked for,
// so its time is the one-off hitch of that request.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.hpp"
#include "framework/sound/WavWriter.hpp"
#include "game/sound/ClipFactory.hpp"
#include "game/sound/MusicScores.hpp"

namespace {

// "audio_x" is seconds of sound made per second of work: how far ahead of real time the synth runs.
void BM_BuildAllEffects(benchmark::State& state) {
    double audioSeconds = 0.0;
    for (auto _ : state) {
        fg::ClipFactory factory;
        factory.BuildEffects();
        for (auto name : fg::ClipFactory::EffectNames()) audioSeconds += factory.Get(name)->DurationSeconds();
        benchmark::DoNotOptimize(factory);
    }
    state.counters["audio_x"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildAllEffects)->Unit(benchmark::kMillisecond);

void BM_BuildMusicTrack(benchmark::State& state, std::string name) {
    double audioSeconds = 0.0;
    for (auto _ : state) {
        fg::ClipFactory factory;
        const auto clip = factory.Get(name);
        audioSeconds += clip->DurationSeconds();
        benchmark::DoNotOptimize(clip->samples.data());
    }
    state.counters["audio_x"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}

// What handing a built clip to a WAV-loading audio library costs on top.
void BM_WavImageOfLongestTrack(benchmark::State& state) {
    fg::ClipFactory factory;
    const auto clip = factory.Get("theme_1");
    for (auto _ : state) benchmark::DoNotOptimize(fg::WavWriter::ToBytes(*clip));
}
BENCHMARK(BM_WavImageOfLongestTrack)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    fg::Log::SetConsole(false);
    for (auto name : fg::MusicScores::AllNames()) {
        benchmark::RegisterBenchmark(("BM_BuildMusicTrack/" + std::string(name)).c_str(), BM_BuildMusicTrack,
                                     std::string(name))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
