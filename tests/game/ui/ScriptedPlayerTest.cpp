// A player's first launch through the real screens and the real pointer path.
#include <gtest/gtest.h>

#include "tests/game/ui/GameWorld.hpp"

namespace fg::test {

TEST(ScriptedPlayer, ReachesHome) {
    GameWorld w;
    ASSERT_TRUE(w.ReachHome());
    EXPECT_EQ(w.Board()->listMergeAbles.size(), 2u);
    for (auto& m : w.Board()->listMergeAbles) {
        Mergable* u = m.Get();
        ASSERT_TRUE(u);
        Vec3 p = u->transform().position();
        printf("unit %d,%d active=%d pos=%f,%f\n", u->row, u->col, u->gameObject().activeInHierarchy(), p.x, p.y);
    }
}

}  // namespace fg::test
