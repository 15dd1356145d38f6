// Leaving a battle leaves it: from a save at level 9 with one monster and one robot, HOME in the
// middle of the battle (or before the fight begins, or followed by Replay) brings back a home
// screen where nothing moves, every unit stands on its tile with its creature, the teams list
// only the new level's creatures and the coin display is shown; the next Play fights with both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Prefs.hpp"
#include "game/data/MergableData.hpp"
#include "tests/game/ui/GameWorld.hpp"
#include "tests/game/ui/HomeRules.hpp"

namespace fg::test {
namespace {

/// The home screen of a level-9 player with a level-3 monster on (0, 1) and a level-3 robot on (0, 3).
void ReachLevelNine(GameWorld& w) {
    GameWorld::SkipTutorials();
    ASSERT_TRUE(w.ReachHome());
    MergableData monster, robot;
    monster.SetValue(0, 1, 3, TypeAttack::normal);
    robot.SetValue(0, 3, 3, TypeAttack::range);
    w.Save()->listMergables = {monster, robot};
    ASSERT_TRUE(w.Save()->SaveMergeData());
    Prefs::SetInt("CurrentLevel", 9);
    w.Game()->currentLevel = 9;
    w.Home()->ReplayBtn();
    ASSERT_TRUE(w.ReachHome());
    ASSERT_EQ(w.Board()->listMergeAbles.size(), 2u);
}

UIButton* PlayHomeButton() {
    for (UIButton* b : PlayPanel::instance->gameObject().GetComponentsInChildren<UIButton>())
        if (b->gameObject().name() == "Home") return b;
    return nullptr;
}

void PressPlay(GameWorld& w) {
    w.Click(w.Home()->startBtn.Get());
    ASSERT_TRUE(w.Game()->IsStarting() || w.Game()->isPlaying);
}

/// Steps `seconds` with the home-screen rules checked after every frame; the first problems found.
std::vector<std::string> HomeFor(GameWorld& w, double seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        w.harness->Step();
        std::vector<std::string> problems = HomeProblems();
        if (!problems.empty()) {
            problems.insert(problems.begin(), "frame " + std::to_string(i));
            return problems;
        }
    }
    return {};
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST(LeaveBattleTest, HomeMidBattleStopsTheBattleAndTheNextPlayFightsWithEveryUnit) {
    struct Case {
        const char* what;
        double homeAfter;  // seconds after Play
        bool replay;       // Replay pressed on the home screen afterwards
    };
    const Case cases[] = {
        {"HOME 2.5 s into the battle", 2.5, false},
        {"HOME before the fight begins", 0.5, false},
        {"HOME 2.5 s in, then Replay", 2.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld w;
        ReachLevelNine(w);
        PressPlay(w);
        w.harness->StepSeconds(c.homeAfter);
        ASSERT_EQ(w.Game()->isPlaying, c.homeAfter > 1.0);
        const int coins = w.Coins();
        w.Click(PlayHomeButton());
        ASSERT_TRUE(AtHome());
        if (c.replay) {
            ASSERT_TRUE(w.ReachHome());
            w.Home()->ReplayBtn();
        }
        EXPECT_EQ(Joined(HomeFor(w, 3)), "");
        ASSERT_TRUE(w.ReachHome());
        EXPECT_EQ(Joined(HomeFor(w, 2)), "");
        EXPECT_EQ(w.Game()->currentLevel, 9);
        EXPECT_EQ(w.Coins(), coins);

        // The next battle has both units, each fighting from its own tile.
        PressPlay(w);
        w.harness->StepSeconds(1.1);
        ASSERT_TRUE(w.Game()->isPlaying);
        const auto& army = PlayerController::instance->armyLists;
        ASSERT_EQ(army.size(), 2u);
        for (const Ref<Mergable>& ref : w.Board()->listMergeAbles) {
            Creature* fighter = ref->creature.Get();
            ASSERT_TRUE(fighter);
            EXPECT_TRUE(fighter->gameObject().activeInHierarchy());
            EXPECT_LT((fighter->transform().position() - ref->transform().position()).Length(), 1.5f)
                << "the creature of (" << ref->row << ", " << ref->col << ") starts off its tile";
        }
    }
}

TEST(LeaveBattleTest, GoingHomeFromABattleShowsTheCoinDisplay) {
    GameWorld w;
    ReachLevelNine(w);
    GameObject* coins = w.Game()->coinPanelObj.Get();
    ASSERT_TRUE(coins && coins->activeSelf());
    PressPlay(w);
    w.harness->StepSeconds(2);
    EXPECT_FALSE(coins->activeSelf());  // the battle hides it
    w.Click(PlayHomeButton());
    EXPECT_TRUE(coins->activeSelf());
}

}  // namespace
}  // namespace fg::test
