// The difficulty curve of the shipped design data, played through the real screens by two
// strategies from a first launch: one that buys whenever the coins pay but never merges (beyond
// the merges the tutorials ask for), one that buys the same way and merges every equal pair
// before each level. Each level's attempts, result and coins are printed; the test holds the
// curve's shape: buying alone starts losing within the first ten levels, merging goes on past
// them, through every shipped level, meeting levels that take more than one try on the way.
// FG_CURVE_LEVELS sets how far the merging player goes (default: every level; bash
// scripts/curve.sh prints the curve).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/game/play/PlayChecks.hpp"
#include "tests/game/play/RoadPlayer.hpp"

namespace fg::test {
namespace {

struct Attempt {
    int level = 0;
    bool won = false;
    int coinsAfter = 0;
    long long battleFrames = 0;
    int units = 0;       // on the board when the battle began
    int topLevel = 0;    // the best unit's level
    std::string army;    // the board then: kind index x count ("0x3 11x2")
};

struct Curve {
    std::vector<Attempt> attempts;
    int reached = 1;     // the level the player stands on at the end
    bool stalled = false;  // stopped after too many losses in a row at one level

    int FirstLoss() const {
        for (const Attempt& a : attempts)
            if (!a.won) return a.level;
        return 0;
    }
    int AttemptsAt(int level) const {
        int n = 0;
        for (const Attempt& a : attempts) n += a.level == level;
        return n;
    }
};

// Plays from a first launch until `levels` are won, or until one level is lost `giveUpAfter`
// times in a row.
Curve Play(bool merging, int levels, int giveUpAfter) {
    GameWorldOptions o;
    o.seed = 7;
    GameWorld w(o);
    Curve curve;
    if (!w.ReachHome()) {
        ADD_FAILURE() << "the home screen never came";
        return curve;
    }
    RoadPlayer player(w, 7);
    player.merging = merging;
    player.buyWhilePaid = true;
    player.mergeToMakeRoom = true;
    bool resultShown = false;
    long long battleStart = -1;
    int lossesInARow = 0;
    int units = 0, topLevel = 0;
    std::string army;
    player.afterFrame = [&] {
        GameController* gc = w.Game();
        if (gc && gc->isPlaying && battleStart < 0) {
            battleStart = player.frames;
            const std::vector<MergableData> board = BoardUnits();
            units = static_cast<int>(board.size());
            topLevel = 0;
            int counts[kUnitKindCount] = {};
            for (const MergableData& m : board) {
                topLevel = std::max(topLevel, m.value);
                const int kind = UnitKindIndex(m.value, m.type);
                if (kind >= 0 && kind < kUnitKindCount) ++counts[kind];
            }
            army.clear();
            for (int k = 0; k < kUnitKindCount; ++k)
                if (counts[k]) army += (army.empty() ? "" : " ") + std::to_string(k) + "x" + std::to_string(counts[k]);
        }
        ResultPanel* result = ResultPanel::instance.Get();
        const bool shown = result && result->gameObject().activeInHierarchy();
        if (shown && !resultShown && gc) {
            Attempt a;
            a.won = result->isWin;
            a.level = a.won ? gc->currentLevel - 1 : gc->currentLevel;
            a.coinsAfter = w.Coins();
            a.battleFrames = battleStart < 0 ? 0 : player.frames - battleStart;
            a.units = units;
            a.topLevel = topLevel;
            a.army = army;
            curve.attempts.push_back(a);
            lossesInARow = a.won ? 0 : lossesInARow + 1;
            battleStart = -1;
        }
        resultShown = shown;
    };
    const long long maxFrames = 60LL * 60 * 60 * 3;  // three hours of game time
    while (player.frames < maxFrames) {
        if (!curve.attempts.empty() && curve.attempts.back().won && curve.attempts.back().level >= levels) break;
        if (lossesInARow >= giveUpAfter) {
            curve.stalled = true;
            break;
        }
        player.Turn();
    }
    if (GameController* gc = w.Game()) curve.reached = gc->currentLevel;
    return curve;
}

void Print(const char* name, const Curve& c) {
    std::printf("%s: reached level %d%s\n", name, c.reached, c.stalled ? " (stalled)" : "");
    std::printf("  level  result  attempt  coins after  battle s  units  best unit level  army (kind x count)\n");
    int attempt = 0, last = 0;
    for (const Attempt& a : c.attempts) {
        attempt = a.level == last ? attempt + 1 : 1;
        last = a.level;
        std::printf("  %5d  %-6s  %7d  %11d  %8.1f  %5d  %15d  %s\n", a.level, a.won ? "won" : "lost", attempt,
                    a.coinsAfter, static_cast<double>(a.battleFrames) / 60.0, a.units, a.topLevel, a.army.c_str());
    }
    std::fflush(stdout);
}

int EnvLevels() {
    const char* text = std::getenv("FG_CURVE_LEVELS");
    const int n = text && *text ? std::atoi(text) : 0;
    return n > 0 ? n : 70;
}

TEST(DifficultyCurve, BuyingAloneStallsWithinTenLevelsMergingGoesOn) {
    Log::SetConsole(false);
    const Curve buyOnly = Play(false, 10, 6);
    const int levels = EnvLevels();
    const Curve merging = Play(true, levels, 6);
    Log::SetConsole(true);
    Print("buy only", buyOnly);
    Print("buy and merge", merging);

    const int firstLoss = buyOnly.FirstLoss();
    EXPECT_GT(firstLoss, 0) << "a player who never merges never lost in the first ten levels";
    EXPECT_LE(firstLoss, 10);
    EXPECT_TRUE(buyOnly.stalled) << "a player who never merges cleared the first ten levels";
    EXPECT_GT(firstLoss, 1) << "the first level is lost by a player who only buys";
    EXPECT_FALSE(merging.stalled) << "the merging player stalled at level " << merging.reached;
    EXPECT_GT(merging.reached, levels);
    // The challenge rises: the merging player too meets a level that takes more than one try.
    if (levels >= 30) {
        EXPECT_GT(merging.attempts.size(), static_cast<size_t>(levels)) << "the merging player never lost";
    }
}

}  // namespace
}  // namespace fg::test
