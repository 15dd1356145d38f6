// Random play through the real screens: the seed and the minutes of game time come from
// FG_MONKEY_SEED and FG_MONKEY_MINUTES (scripts/monkey.sh), two minutes from a fixed seed by
// default. A failure names the seed, so the run can be played again exactly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/io/Prefs.hpp"
#include "tests/game/play/Monkey.hpp"

namespace fg::test {
namespace {

uint64_t EnvNumber(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

double EnvMinutes(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtod(text, nullptr) : fallback;
}

TEST(Monkey, RandomPlayBreaksNoRuleOfTheGame) {
    const uint64_t seed = EnvNumber("FG_MONKEY_SEED", 20270101);
    const double minutes = EnvMinutes("FG_MONKEY_MINUTES", 2);
    Log::SetConsole(false);
    GameWorldOptions o;
    o.seed = seed;
    GameWorld w(o);
    ASSERT_TRUE(w.ReachHome());
    Monkey monkey(w, seed);
    monkey.Play(minutes * 60);
    Log::SetConsole(true);
    const PlayChecks& c = monkey.checks;
    std::cout << "monkey seed " << seed << ": " << minutes << " min of game time, " << c.framesChecked
              << " frames checked (" << c.settledChecks << " with the save compared), " << monkey.gestures
              << " gestures, " << monkey.buttonPresses << " button presses, " << monkey.boardDrags
              << " board drags, " << monkey.relaunches << " relaunches, " << monkey.battlesLeft << " battles left by HOME, "
              << monkey.replays << " replays, " << monkey.weakBoards << " weak boards, " << c.homeChecks
              << " home frames checked, " << monkey.adsAnswered << " ad answers, " << c.levelsStarted << " levels started, " << c.coinChanges << " coin changes, "
              << c.levelsWon << " won, " << c.levelsLost << " lost, level " << Prefs::GetInt("CurrentLevel", 1)
              << std::endl;
    for (const std::string& f : c.failures) ADD_FAILURE() << "seed " << seed << ", " << f;
    EXPECT_EQ(c.exceptions, 0);
}

}  // namespace
}  // namespace fg::test
