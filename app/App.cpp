#include "app/App.hpp"

#include "app/GameStart.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <memory>

#include "app/PointerScript.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/backend/headless/HeadlessAudioDevice.hpp"
#include "engine/backend/headless/HeadlessPlatform.hpp"
#include "engine/backend/sdl/FontLookup.hpp"
#include "engine/backend/sdl/SdlAudioDevice.hpp"
#include "engine/backend/sdl/SdlPlatform.hpp"
#include "engine/backend/sdl/SdlRenderer.hpp"
#include "engine/core/Assets.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/io/DataDir.hpp"
#include "engine/io/Storage.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "framework/art/ArtFactory.hpp"
#include "framework/art/TestScreen.hpp"
#include "game/ui/ScreenOpener.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"app"};
}  // namespace
namespace {

struct Options {
    bool headless = false;
    long long frames = -1;
    std::string dataDir;
    std::string logLevel = "info";
    uint64_t seed = 0;
    std::string sheetUrl;
    std::string remoteConfig;
    std::string screenshot;
    bool testScreen = false;
    std::string pointerScript;
    bool battleDemo = false;
    std::string openScreen;
};

// CLI11 reads "-5" or a number past 2^64 into an unsigned seed without a word (it wraps), so a
// run would quietly use a seed nobody asked for.
const CLI::Validator kSeedNumber(
    [](std::string& text) -> std::string {
        uint64_t value = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (text.empty() || ec != std::errc() || ptr != end)
            return "Value " + text + " is not a whole number from 0 to 18446744073709551615";
        return {};
    },
    "UINT64");

// Closes the save when the run ends by any path, and only after the engine, whose objects may
// still write to it while they are destroyed.
struct StorageCloser {
    StorageCloser() = default;
    StorageCloser(const StorageCloser&) = delete;
    StorageCloser& operator=(const StorageCloser&) = delete;
    ~StorageCloser() { Storage::Close(); }
};

}  // namespace

int RunApp(int argc, char** argv) {
    CLI::App cli{"Fangs & Gears: merge monsters and robots, then watch them fight."};
    Options o;
    cli.add_flag("--headless", o.headless, "Run without a window or sound device, on a manual clock");
    cli.add_option("--frames", o.frames, "Run this many frames, then exit 0")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", o.dataDir, "Folder for the save, the log and analytics (default: XDG data home)");
    cli.add_option("--seed", o.seed, "Seed of the random source")->check(kSeedNumber);
    cli.add_option("--log-level", o.logLevel, "info, warning, error or off");
    cli.add_option("--sheet-url", o.sheetUrl, "Fetch the design spreadsheet from this https:// or file:// address");
    cli.add_option("--remote-config", o.remoteConfig, "Remote settings server: a JSON file or an address");
    cli.add_option("--screenshot", o.screenshot, "After the last frame, write it as a PNG to this file");
    cli.add_flag("--test-screen", o.testScreen, "Show the drawing test screen instead of the game");
    cli.add_flag("--battle-demo", o.battleDemo, "Start a small battle in the home scene (16 units a side)");
    cli.add_option(
        "--pointer-script", o.pointerScript,
        "Replay pointer events from this file: lines of '<frame> down|move|up <x> <y>' in canvas pixels");
    cli.add_option("--open-screen", o.openScreen,
                   "Open this screen once the home screen is up (" + std::string(ScreenOpener::kNames) + ")")
        ->check(CLI::IsMember(ScreenOpener::Names()));
    CLI11_PARSE(cli, argc, argv);

    LogLevel level;
    FG_FAIL_IF_RETURN(!Log::ParseLevel(o.logLevel, level), 2,
                      "unknown log level '{}' (use info, warning, error or off)", o.logLevel);
    Log::SetLevel(level);

    std::filesystem::path dataDir = o.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(o.dataDir);
    FG_FAIL_IF_RETURN(!EnsureDir(dataDir), 1,
                      "the data folder {} cannot be used; choose another with --data-dir", dataDir.string());
    Log::OpenFile((dataDir / "fangsgears.log").string());
    Log::Infof("data folder: {}", dataDir.string());
    StorageCloser closeStorage;
    if (!Storage::Open(dataDir)) Log::Error("the save cannot be opened; progress of this run is not kept");

    Random::InitState(o.seed);

    std::vector<PointerScript::Step> pointerSteps;
    if (!o.pointerScript.empty()) {
        std::string why;
        auto steps = PointerScript::Load(o.pointerScript, why);
        if (!steps) {
            Log::Errorf("--pointer-script: {}", why);
            return 2;
        }
        pointerSteps = std::move(*steps);
    }

    // The window, or no window at all; a desktop that cannot open one says why and exits.
    std::unique_ptr<Platform> platform;
    SdlPlatform* window = nullptr;
    if (o.headless) {
        platform = std::make_unique<HeadlessPlatform>();
    } else {
        auto sdl = SdlPlatform::Create({});
        if (!sdl) {
            Log::Error("no window can be opened (is a display available?); use --headless to run without one");
            return 1;
        }
        window = sdl.get();
        platform = std::move(sdl);
    }
    Engine engine(std::move(platform));
    engine.AddSystem<AudioSystem>(o.headless ? std::make_unique<HeadlessAudioDevice>() : SdlAudioDevice::Open());
    if (!pointerSteps.empty()) engine.AddSystem<PointerScript>(std::move(pointerSteps));
    RenderList testList;
    if (o.testScreen) {
        ArtFactory::RegisterAll();
        BuildTestScreen(testList);
        if (window) window->SetFrameSource([&testList] { return &testList; });
    } else {
        StartGame({o.headless, dataDir, o.sheetUrl, o.remoteConfig, o.battleDemo, o.openScreen});
    }
    if (o.headless && o.frames < 0) Log::Info("headless run without --frames: it runs until interrupted");
    engine.Run(o.frames);

    int rc = 0;
    if (!o.screenshot.empty()) {
        bool saved = false;
        if (window) {
            saved = window->SaveScreenshot(o.screenshot);
        } else {
            // Headless: draw the last frame's list in memory at the reference size.
            // A game that has drawn nothing yet has no render system: its frame is the empty canvas,
            // as in the window.
            RenderList nothingDrawn;
            const RenderList* list = o.testScreen              ? &testList
                                     : RenderSystem::current() ? &RenderSystem::current()->List()
                                                               : &nothingDrawn;
            saved = SdlRenderer::RenderToPng(*list, 540, 960, FontLookup::Find(), o.screenshot);
        }
        if (saved) {
            Log::Infof("screenshot written to {}", o.screenshot);
        } else {
            Log::Errorf("the screenshot {} could not be written", o.screenshot);
            rc = 1;
        }
    }
    return rc;
}

}  // namespace fg
