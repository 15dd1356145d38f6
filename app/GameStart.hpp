#pragma once
// What the game does once its engine exists: every service chosen, the art and the scenes
// registered, the boot scene loaded. The command line and the test of a window's steady frames
// both start the game through here, so they run the same game.
#include <filesystem>
#include <string>

namespace fg {

struct GameStartOptions {
    /// No player at a window: ads end by script instead of showing the overlay.
    bool headless = false;
    /// Where the analytics file goes.
    std::filesystem::path dataDir;
    /// The design spreadsheet's address; empty: the built-in design data.
    std::string sheetUrl;
    /// The remote settings: a JSON file or an address; empty: the one in the assets folder.
    std::string remoteConfig;
    /// Start a small battle in the home scene without the board.
    bool battleDemo = false;
    /// Open this screen once the home screen is up (ScreenOpener's names); empty opens none.
    std::string openScreen;
};

/// Installs the services, registers the art recipes and the scenes and loads the boot scene.
/// Main thread, once, with the engine running frames afterwards.
void StartGame(const GameStartOptions& options);

}  // namespace fg
