#pragma once
// The match controller of the home scene: keeps the current level and the battle-running flag,
// sets a level up (board rebuilt from the save, enemies spawned, loading cover meanwhile), starts
// the fight, carries out the win or loss a team reports and clears board, teams and projectiles
// afterwards. It also holds the tutorial slot. The loading sequence waits for its instance before
// it reports the game's opening.
//
// Waits that come back late hold a MatchTicket (game/core/MatchTicket.hpp): Clear advances
// `matchToken`, so whatever a wait brings back for an earlier match (Play's one-second wait, the
// result screen's delay, a projectile, a damage number, an effect) can tell it is too late. Only one set-up
// runs at a time; a set-up asked for while one runs is refused and logged, and the screens ignore the presses
// that would start one (IsSettingUp).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"
#include "engine/core/Task.hpp"
#include "engine/core/Vec.hpp"
#include "game/core/MatchTicket.hpp"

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

    /// How long the set-up waits for the ad service to start before it goes on without ads
    /// (real seconds).
    static constexpr double kAdsStartTimeout = 5.0;
    /// How long the set-up waits for the board and the enemies before it goes on with what
    /// arrived (real seconds).
    static constexpr double kReadyTimeout = 15.0;

    /// The level being played, 1-based; the preference "CurrentLevel".
    int currentLevel = 1;
    bool isPlaying = false;
    /// The coins paid for the last finished level.
    int coinEarn = 0;
    /// The running tutorial's step handler; whoever invokes it checks that it is set.
    TutAction actionOnTut;
    /// The full-screen loading cover.
    Ref<GameObject> loading;
    /// The group holding the coin display: hidden while a battle runs, shown by the result screen.
    Ref<GameObject> coinPanelObj;
    /// The drop marker's colour for a move, a merge and a swap.
    Color changeColor = kChangeColor;
    Color mergeColor = kMergeColor;
    Color nothingColor = kNothingColor;
    /// The selected and unselected tab images of the tabbed screens (sprite names).
    std::string activeSprite = "tab_active";
    std::string deactiveSprite = "tab_inactive";
    /// The board of the home scene.
    Ref<MergeController> mergeController;
    /// The design config (speeds of units and projectiles); the design data's when it wakes.
    std::shared_ptr<ConfigSO> configSO;
    uint32_t matchToken = 1;

    /// Raised when a set-up has finished: the cover is down and the board is enabled.
    Signal<void()> setUpFinished;

    void Awake() override;
    /// After 200 ms of game time, sets the home screen up (which starts the set-up).
    void Start() override;
    void OnDestroy() override;

    /// Sets the current level up: the board is rebuilt from the save and the level's enemies
    /// spawned under the loading cover; the board is enabled once both are ready and the ad
    /// service has started (or its wait timed out). Refused while another set-up runs.
    Task<void> SetUp();
    /// Starts the battle: "level_start", the battle screen, battle music, and after one second
    /// of real time the fight, unless the match was cleared meanwhile. The board is disabled at
    /// once, cancelling a drag in progress.
    void Play();
    /// The enemies are all dead: the battle is won (once per match).
    void Win();
    /// The player's units are all dead: the battle is lost (once per match).
    void Lose();
    /// Ends the match: the battle stops, the board, every projectile and both teams' creatures
    /// go back to their pools, and anything still on its way for this match is refused when it
    /// arrives.
    void Clear();

    /// True while a set-up runs; presses that would start another are ignored.
    bool IsSettingUp() const { return settingUp; }
    /// True between Play and the start of the fight.
    bool IsStarting() const { return starting; }

    /// The coins a win at `level` pays, from the design data, with the level clamped to the list.
    int CoinRewardFor(int level);

    /// Whether a battle runs.
    static bool IsPlaying();
    /// Whether the pointer is over any UI element that takes it (the board's press guard).
    static bool IsPointerOverUIObject();

private:
    Task<void> PlayRoutine(MatchTicket match);
    Task<void> FinishRoutine(MatchTicket match, bool won);
    void SetLoadingVisible(bool visible);
    /// Seconds of game time since the home scene was built.
    float SecondsInScene() const;

    bool settingUp = false;
    bool starting = false;
    /// The match whose outcome was carried out (a win and a loss in one frame count once).
    uint32_t finishedMatch = 0;
    bool clampLogged = false;
    double sceneStart = 0;
    ScopedConnection appOpenReady;
    ScopedConnection appOpenClosed;
};

}  // namespace fg
