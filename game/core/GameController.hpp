#pragma once
// The match controller of the home scene: keeps the current level and the battle-running flag,
// and holds the tutorial slot. The loading sequence waits for its instance before it reports
// the game's opening.
//
// `matchToken` names the current match: Clear advances it, so whatever a wait brings back for
// an earlier match (a projectile, a damage number, an effect) can tell it is too late.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Task.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class ConfigSO;
class MergeController;

using TutAction = std::function<void(int)>;

class GameController : public Component {
public:
    static Ref<GameController> instance;

    /// The drop marker's colours until the scene sets its own.
    static constexpr Color kChangeColor = Color::Rgb(90, 220, 110, 170);
    static constexpr Color kMergeColor = Color::Rgb(255, 210, 60, 190);
    static constexpr Color kNothingColor = Color::Rgb(240, 90, 80, 170);

    /// The level being played, 1-based; the preference "CurrentLevel".
    int currentLevel = 1;
    bool isPlaying = false;
    int coinEarn = 0;
    /// The running tutorial's step handler; whoever invokes it checks that it is set.
    TutAction actionOnTut;
    /// The drop marker's colour for a move, a merge and a swap.
    Color changeColor = kChangeColor;
    Color mergeColor = kMergeColor;
    Color nothingColor = kNothingColor;
    /// The board of the home scene.
    Ref<MergeController> mergeController;
    /// The design config (speeds of units and projectiles); the design data's when it wakes.
    std::shared_ptr<ConfigSO> configSO;
    uint32_t matchToken = 1;

    /// The enemies are all dead: the battle is over.
    void Win();
    /// The player's units are all dead: the battle is over.
    void Lose();
    /// Ends the match: the battle stops, every projectile and both teams' creatures go back to
    /// their pools, and anything still on its way for this match is refused when it arrives.
    void Clear();

    /// The current match, or 0 without a match controller.
    static uint32_t CurrentMatch();
    /// Whether a battle runs.
    static bool IsPlaying();

    void Awake() override;
    /// After 200 ms of game time, sets the current level up.
    void Start() override;
    /// Sets the current level up: the board is rebuilt from the save and enabled once ready.
    Task<void> SetUp();

    /// Whether the pointer is over any UI element that takes it (the board's press guard).
    static bool IsPointerOverUIObject();
};

}  // namespace fg
