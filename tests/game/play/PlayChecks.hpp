#pragma once
// What must hold after every frame of play, whatever the player pressed: one unit per tile; the
// saved board and waiting rewards equal to what the game holds whenever nothing is on its way;
// coins that move only by what the screens pay or take; a level that moves only by one, on a
// win; a loss that pays half the level's coins and never opens the rate prompt; whenever the
// home screen is up, the rules of HomeRules (nothing of a battle moves, every unit on its tile,
// the coin display shown, one pop-up at most); no error in the log beyond the traces the game
// writes at error level on purpose; and no exception escaping a callback. Each broken rule is
// kept as a line naming the frame.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Signal.hpp"
#include "game/data/MergableData.hpp"
#include "tests/game/ui/GameWorld.hpp"
#include "tests/game/ui/HomeRules.hpp"

namespace fg::test {

class PlayChecks {
public:
    explicit PlayChecks(GameWorld& world);

    /// Checks everything after the frame that just ran.
    void AfterFrame();
    /// What a launch must find: the coins, the level and the units (as the sum of 2^level over
    /// the board and the waiting rewards) of the save the last run left.
    struct Totals {
        int coins = 0;
        int level = 0;
        int unitWeight = 0;
        bool operator==(const Totals&) const = default;
    };
    /// The totals in the save as it is now.
    static Totals SavedTotals();
    /// Forgets what it knew about the run (a new launch of the game) and expects the new launch
    /// to show `saved` once its board stands.
    void Restart(const Totals& saved);

    /// Whether a placement, a merge or a rebuild is under way (the save may lag the board then).
    static bool BoardBusy();
    /// Problems with the units standing on the board (two on one tile, a grid that disagrees).
    static std::vector<std::string> BoardProblems();
    /// Differences between the board and waiting rewards the game holds and the save.
    static std::vector<std::string> SaveProblems();
    /// Whether an error line is one the game writes on purpose (traces, the first-launch line).
    static bool ErrorByDesign(const std::string& text);

    std::vector<std::string> failures;
    long long framesChecked = 0;
    long long settledChecks = 0;
    int levelsStarted = 0;
    int levelsWon = 0;
    int levelsLost = 0;
    /// Frames checked with the home screen up.
    long long homeChecks = 0;
    int coinChanges = 0;
    int exceptions = 0;

private:
    void Fail(const std::string& what);
    void CheckCoins();
    void CheckLevel();
    void CheckLog();
    void Connect();
    void CheckLaunch();

    GameWorld& w;
    long long frame = 0;
    int coins = -1;
    int level = -1;
    size_t analyticsSeen = 0;
    size_t logSeen = 0;
    bool winSinceLevel = false;
    // The last battle was lost: no rate prompt may open until the next one starts.
    bool lostLast = false;
    std::optional<Totals> launchExpects;
    // Coin changes announced by the wallet since the last frame.
    std::vector<int> announced;
    const void* connectedWallet = nullptr;
    ScopedConnection walletConnection;
    LogCapture log;
};

/// The board the game holds, sorted by cell.
std::vector<MergableData> BoardUnits();
std::vector<MergableData> SortedByCell(std::vector<MergableData> v);

}  // namespace fg::test
