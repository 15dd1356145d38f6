// The rules the harnesses check catch what they are there for: each case breaks one rule behind
// the game's back on a game at home, and the next frame's check must name it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/io/SaveFile.hpp"
#include "tests/game/play/PlayChecks.hpp"

namespace fg::test {
namespace {

// One way to break the game: `apply` changes the running game or its save, and `reported` is a
// fragment that the first failure recorded afterwards has to contain.
struct Sabotage {
    const char* name;
    std::function<void(GameWorld&)> apply;
    const char* reported;
};

const Sabotage kSabotages[] = {
    {"a unit only in the save",
     [](GameWorld&) {
         // The extra record goes into the stored list alone. The running game's board knows
         // nothing of it, so the two sides differ by one unit.
         nlohmann::json board = SaveFile::Load("MergeData", nlohmann::json::array());
         board.push_back(nlohmann::json(MergableData{2, 3, 4, TypeAttack::range}));
         SaveFile::Save("MergeData", board);
     },
     "but the save has"},
    {"a waiting reward only in the save",
     [](GameWorld&) {
         PackReward::Reward r;
         r.type = PackReward::RewardType::unit;
         r.amount = 1;
         SaveFile::Save("StoreRewards", nlohmann::json::array({nlohmann::json(r)}));
     },
     "waiting rewards"},
    {"coins from nowhere", [](GameWorld& w) { w.Save()->userData.currency.coin += 7; }, "coins went from"},
    {"a level skipped", [](GameWorld& w) { w.Game()->currentLevel += 2; }, "the level moved"},
    {"two units on one tile",
     [](GameWorld& w) {
         // Only the fields of the first unit change, so two entries of the board's list now claim
         // one cell. The test asserts at least two units before this runs, which keeps index 1
         // valid.
         Mergable* a = w.Board()->listMergeAbles[0].Get();
         Mergable* b = w.Board()->listMergeAbles[1].Get();
         a->row = b->row;
         a->col = b->col;
     },
     "two units on one tile"},
    {"an error", [](GameWorld&) { Log::Error("board: something broke"); }, "error logged: board: something broke"},
    {"an escaped exception", [](GameWorld&) { Log::Error("HomePanel: exception in Update: boom"); }, "an exception escaped"},
};

TEST(PlayChecks, EachBrokenRuleIsReportedOnTheNextFrame) {
    for (const Sabotage& s : kSabotages) {
        SCOPED_TRACE(s.name);
        GameWorld w;
        ASSERT_TRUE(w.ReachHome());
        ASSERT_GE(w.Board()->listMergeAbles.size(), 2u);
        PlayChecks checks(w);
        // Five untouched frames give the checks values to compare with, as a coin or level jump
        // shows only against an earlier frame, and they prove that a game left alone reports
        // nothing.
        for (int i = 0; i < 5; ++i) {
            w.harness->Step();
            checks.AfterFrame();
        }
        ASSERT_EQ(checks.failures, std::vector<std::string>{}) << "a game left alone broke a rule";
        s.apply(w);
        // No step runs in between, so the check sees the state just as `apply` left it.
        checks.AfterFrame();
        ASSERT_FALSE(checks.failures.empty());
        EXPECT_NE(checks.failures.front().find(s.reported), std::string::npos) << checks.failures.front();
    }
}

TEST(PlayChecks, TheGamesOwnTracesAreNotErrors) {
    // A trace has to match as a whole, with or without the tag before it and the source position
    // after it: "dead" passes, while "dead unit" and "rated" do not.
    for (const char* trace : {"First Open", "dead", "rate", "value 3/ range", "current day: 2", "finish zelmora tut",
                              "battle: dead (Objector.cpp:46)", "screen: current day: 2 (NoticeDailyReward.cpp:55)"})
        EXPECT_TRUE(PlayChecks::ErrorByDesign(trace)) << trace;
    for (const char* error : {"rated", "board: a merge without a board", "dead unit",
                              "board: a merge without a board (Mergable.cpp:25)", "battle: dead unit (Objector.cpp:46)"})
        EXPECT_FALSE(PlayChecks::ErrorByDesign(error)) << error;
}

}  // namespace
}  // namespace fg::test
