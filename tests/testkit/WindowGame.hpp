#pragma once
// The game as the desktop build runs it at a window without a GPU, drawn into memory by our
// rasterizer (or, when asked, SDL's software renderer) at the window's default size, with a save in its own folder and the headless sound
// device. For tests and benchmarks of steady frames; header-only, so each links what it uses.
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/GameStart.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/backend/headless/HeadlessAudioDevice.hpp"
#include "engine/backend/sdl/SdlPlatform.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Storage.hpp"
#include "game/core/GameController.hpp"

namespace fg::test {

class WindowGame {
public:
    explicit WindowGame(const std::filesystem::path& dataDir, bool sdlSoftwareRenderer = false) {
        storageOpen = Storage::Open(dataDir);
        SdlPlatformOptions options;
        options.offscreen = true;
        options.sdlSoftwareRenderer = sdlSoftwareRenderer;
        auto sdl = SdlPlatform::Create(options);
        if (!sdl) return;
        platform = sdl.get();
        engine = std::make_unique<Engine>(std::move(sdl));
        engine->AddSystem<AudioSystem>(std::make_unique<HeadlessAudioDevice>());
        GameStartOptions start;
        start.dataDir = dataDir;
        StartGame(start);
    }
    ~WindowGame() {
        engine.reset();
        if (storageOpen) Storage::Close();
    }
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    /// Whether SDL and the save could start.
    bool Ready() const { return engine && storageOpen; }
    /// Runs frames until the home scene's match controller exists, then for `settleSeconds` more
    /// (the hand-over ends, the screen's first routines have run, textures are made). The loading
    /// sequence runs on the real clock: a few seconds. False when the home scene did not come
    /// within `timeoutSeconds`.
    bool StepToHome(double settleSeconds = 1.5, double timeoutSeconds = 60) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
        while (!GameController::instance.Get() && Clock::now() < deadline) engine->Step();
        if (!GameController::instance.Get()) return false;
        const auto settled = Clock::now() + std::chrono::duration<double>(settleSeconds);
        while (Clock::now() < settled) engine->Step();
        return true;
    }
    Engine& Get() { return *engine; }
    SdlPlatform& Platform() { return *platform; }

private:
    bool storageOpen = false;
    SdlPlatform* platform = nullptr;
    std::unique_ptr<Engine> engine;
};

}  // namespace fg::test
