#include "app/App.hpp"

#include <CLI/CLI.hpp>
#include <memory>

#include "engine/backend/headless/HeadlessPlatform.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"

namespace fg {

int RunApp(int argc, char** argv) {
    CLI::App cli{"Fangs & Gears: merge monsters and robots, then watch them fight."};
    bool headless = false;
    long long frames = -1;
    std::string dataDir, logLevel = "info";
    uint64_t seed = 0;
    cli.add_flag("--headless", headless, "Run without a window, on a manual clock");
    cli.add_option("--frames", frames, "Run this many frames, then exit 0");
    cli.add_option("--data-dir", dataDir, "Folder for the save, the log and analytics");
    cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--log-level", logLevel, "info, warning, error or off");
    CLI11_PARSE(cli, argc, argv);

    LogLevel level;
    if (!Log::ParseLevel(logLevel, level)) {
        Log::Errorf("unknown log level '{}'", logLevel);
        return 2;
    }
    Log::SetLevel(level);
    Random::InitState(seed);
    Engine engine(std::make_unique<HeadlessPlatform>());
    engine.Run(frames < 0 ? 60 : frames);
    return 0;
}

}  // namespace fg
