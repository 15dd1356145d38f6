/*
 * Plays the same 16-a-side battle twice from one seed, each in a fresh BattleWorld, and compares
 * the result, the step count and every unit's final position and hit points. RunBattle turns a
 * whole battle into an Outcome, and the test requires exact equality, floats included.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/battle/BattleDemo.hpp"
#include "tests/game/battle/BattleWorld.hpp"

namespace fg::test {
namespace {

struct Outcome {
    std::string result;
    int steps = 0;
    std::vector<Vec3> positions;
    std::vector<int> hp;
};

Outcome RunBattle(uint64_t seed) {
    BattleWorld w(100, 12, seed);
    w.Stats()[10] = ObjectStat{100, 10, 0};
    auto* demo = GameObject::Create("BattleDemo")->AddComponent<BattleDemo>();
    demo->perSide = 16;
    demo->addCamera = false;
    w.harness.StepUntil([&] { return demo->IsRunning(); }, 50);
    Outcome o;
    // The cap of 20000 steps is 400 s of battle at 0.02 s each. A battle that logs neither "won"
    // nor "lost" counts as "undecided" and fails the test.
    while (w.game->isPlaying && o.steps < 20000) {
        w.Step();
        ++o.steps;
    }
    o.result = w.harness.log.Contains("won") ? "won" : w.harness.log.Contains("lost") ? "lost" : "undecided";
    for (Creature* c : demo->Units()) {
        o.positions.push_back(c->transform().position());
        o.hp.push_back(c->currentHp);
    }
    return o;
}

TEST(BattleDeterminismTest, AWholeBattleFromOneSeedEndsTheSameEveryRun) {
    Outcome first = RunBattle(77);
    Outcome second = RunBattle(77);
    EXPECT_NE(first.result, "undecided");
    EXPECT_GT(first.steps, 50);
    EXPECT_EQ(first.result, second.result);
    EXPECT_EQ(first.steps, second.steps);
    EXPECT_EQ(first.positions, second.positions);
    EXPECT_EQ(first.hp, second.hp);
    ASSERT_EQ(first.positions.size(), 32u);
}

}  // namespace
}  // namespace fg::test
