#include "app/App.hpp"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/CommandLine.hpp"
#include "app/GameStart.hpp"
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
#include "game/art/ArtFactory.hpp"
#include "game/art/TestScreen.hpp"
#include "game/sound/ClipFactory.hpp"
#include "game/ui/ScreenOpener.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"app"};
}  // namespace
namespace {

using Options = CommandLine::Options;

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
    const CommandLine::Result parsed = CommandLine::Parse(argc, argv);
    if (parsed.Exits()) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << std::endl;
        return parsed.exitCode;
    }
    const Options& o = parsed.options;
    LogLevel level = LogLevel::Info;
    Log::ParseLevel(o.logLevel, level);
    Log::SetLevel(level);

    std::filesystem::path dataDir = o.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(o.dataDir);
    FG_FAIL_IF_RETURN(!EnsureDir(dataDir), 1,
                      "the data folder {} cannot be used; choose another with --data-dir", dataDir.string());
    // Before the log, the save or the analytics file is opened: a second copy must not touch them.
    if (std::optional<std::string> taken = LockDataDir(dataDir)) {
        FG_LOG_ERROR("{}", *taken);
        return 1;
    }
    Log::OpenFile((dataDir / "fangsgears.log").string());
    Log::Infof("data folder: {}", dataDir.string());
    StorageCloser closeStorage;
    if (!Storage::Open(dataDir)) FG_LOG_ERROR("the save cannot be opened; progress of this run is not kept");

    Random::InitState(o.seed);

    std::vector<PointerScript::Step> pointerSteps;
    if (!o.pointerScript.empty()) {
        std::string why;
        auto steps = PointerScript::Load(o.pointerScript, why);
        FG_FAIL_IF_RETURN(!steps, 2, "--pointer-script: {}", why);
        pointerSteps = std::move(*steps);
    }

    // The window, or no window at all; a desktop that cannot open one says why and exits.
    std::unique_ptr<Platform> platform;
    SdlPlatform* window = nullptr;
    if (o.headless) {
        platform = std::make_unique<HeadlessPlatform>();
    } else {
        // Without a display SDL may still "open" a window nobody sees, and the game would run
        // until killed. A video driver chosen by hand (SDL_VIDEODRIVER) is left to SDL.
        const auto unset = [](const char* name) {
            const char* v = std::getenv(name);
            return !v || !*v;
        };
        if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER")) {
            FG_LOG_ERROR(
                "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window can be "
                "shown; to play without one, run with --headless (and --frames N to stop after N frames)");
            return 1;
        }
        auto sdl = SdlPlatform::Create({});
        if (!sdl) {
            FG_LOG_ERROR(
                "no window can be opened (is a display available?); use --headless to run without one");
            return 1;
        }
        window = sdl.get();
        platform = std::move(sdl);
    }
    Engine engine(std::move(platform));
    // Every sound of the game is synthesised mono and none is panned: a mono mixer plays the clips
    // from their own samples (SDL spreads the mix over the speakers), so no sound is kept twice.
    // The sound card is opened once the first frame is up: probing it can take longer than the
    // rest of the start.
    AudioSystem* audio = engine.AddSystem<AudioSystem>(std::make_unique<HeadlessAudioDevice>());
    if (!o.headless)
        audio->OpenDeviceAfterFirstFrame(
            [] { return SdlAudioDevice::Open(ClipFactory::kDefaultSampleRate, ClipFactory::kChannels); });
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
            FG_LOG_ERROR("the screenshot {} could not be written", o.screenshot);
            rc = 1;
        }
    }
    return rc;
}

}  // namespace fg
