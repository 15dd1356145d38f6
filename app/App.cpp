#include "app/App.hpp"

#include <CLI/CLI.hpp>
#include <memory>

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/HeadlessAudioDevice.hpp"
#include "engine/backend/headless/HeadlessPlatform.hpp"
#include "engine/core/Assets.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/io/DataDir.hpp"
#include "engine/io/Storage.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/analytics/FirebaseRemoteConfig.hpp"
#include "framework/art/ArtFactory.hpp"
#include "framework/sound/ClipFactory.hpp"
#include "framework/sound/SoundPrefab.hpp"
#include "game/core/GameScenes.hpp"
#include "sdk/analytics/AnalyticsService.hpp"
#include "sdk/analytics/RemoteConfigService.hpp"

namespace fg {
namespace {

struct Options {
    bool headless = false;
    long long frames = -1;
    std::string dataDir;
    std::string logLevel = "info";
    uint64_t seed = 0;
    std::string sheetUrl;
    std::string remoteConfig;
};

std::string FileUrl(const std::filesystem::path& p) { return "file://" + std::filesystem::absolute(p).string(); }

// Local stand-ins for the vendor services, writing into the data folder.
void SetUpServices(const Options& o, const std::filesystem::path& dataDir) {
    auto analytics = std::make_unique<SimulatedAnalytics>();
    analytics->OpenFile(dataDir / "analytics.jsonl");
    AnalyticsService::Install(std::move(analytics));

    auto remote = std::make_unique<SimulatedRemoteConfig>();
    if (o.remoteConfig.empty())
        remote->SetServer(FileUrl(Assets::Root() / "remote" / "remote_config.json"));
    else if (o.remoteConfig.find("://") != std::string::npos)
        remote->SetServer(o.remoteConfig);
    else
        remote->SetServer(FileUrl(o.remoteConfig));
    RemoteConfigService::Install(std::move(remote));
    FirebaseRemoteConfig::initializeBanner = &AdsUtility::InitializeBanner;
}

}  // namespace

int RunApp(int argc, char** argv) {
    CLI::App cli{"Fangs & Gears: merge monsters and robots, then watch them fight."};
    Options o;
    cli.add_flag("--headless", o.headless, "Run without a window or sound device, on a manual clock");
    cli.add_option("--frames", o.frames, "Run this many frames, then exit 0")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", o.dataDir, "Folder for the save, the log and analytics (default: XDG data home)");
    cli.add_option("--seed", o.seed, "Seed of the random source");
    cli.add_option("--log-level", o.logLevel, "info, warning, error or off");
    cli.add_option("--sheet-url", o.sheetUrl, "Fetch the design spreadsheet from this https:// or file:// address");
    cli.add_option("--remote-config", o.remoteConfig, "Remote settings server: a JSON file or an address");
    CLI11_PARSE(cli, argc, argv);

    LogLevel level;
    if (!Log::ParseLevel(o.logLevel, level)) {
        Log::Errorf("unknown log level '{}' (use info, warning, error or off)", o.logLevel);
        return 2;
    }
    Log::SetLevel(level);

    std::filesystem::path dataDir = o.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(o.dataDir);
    if (!EnsureDir(dataDir)) {
        Log::Errorf("the data folder {} cannot be used; choose another with --data-dir", dataDir.string());
        return 1;
    }
    Log::OpenFile((dataDir / "fangsgears.log").string());
    Log::Infof("data folder: {}", dataDir.string());
    if (!Storage::Open(dataDir)) Log::Error("the save cannot be opened; progress of this run is not kept");

    Random::InitState(o.seed);
    Engine engine(std::make_unique<HeadlessPlatform>());
    engine.AddSystem<AudioSystem>(std::make_unique<HeadlessAudioDevice>());
    ArtFactory::RegisterAll();
    SetUpServices(o, dataDir);

    ClipFactory clips;
    GameScenes::Register({o.sheetUrl, SoundPrefab::FromClipFactory(clips)});
    SceneManager::LoadScene(GameScenes::BOOT_SCENE);
    engine.Run(o.frames);

    Storage::Close();
    return 0;
}

}  // namespace fg
