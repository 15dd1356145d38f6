#pragma once
// The game's three scenes: the boot scene, "LoadingScene" with the loading screen and the
// services that keep themselves across scenes, and "HomeScene" with the match controller.
#include <memory>
#include <string>

namespace fg {

struct GameSceneSettings {
    /// Fetch the design spreadsheet from this address at start; empty keeps the built-in data.
    std::string sheetUrl;
    /// The game's sounds; without it the sound manager is left out (silent).
    std::shared_ptr<const class SoundPrefab> sounds;
    /// Start a small battle in the home scene without the board.
    bool battleDemo = false;
    /// Open this screen once the home screen is up (ScreenOpener's names); empty opens none.
    std::string openScreen;
};

class GameScenes {
public:
    static constexpr const char* BOOT_SCENE = "BootScene";
    /// Registers the three scenes with the running engine and wires the loader to the game.
    static void Register(const GameSceneSettings& settings);
};

}  // namespace fg
