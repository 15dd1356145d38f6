/*
 * Checks how Clear and the projectiles work together. Clear calls Deactive on the projectiles the
 * pool has made, and Deactive in turn calls Recal on the pool and then hides the object.
 * Projectiles already on the free list get the call too, so Recal has to refuse a second listing
 * or one object would be handed out twice.
 */
#include "framework/pool/ProjectileAddressable.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/framework/pool/PoolTestKit.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

using test::TestProjectile;

class ProjectileAddressableTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = GameObject::Create("projectiles")->AddComponent<ProjectileAddressable>();
        pool->prefabRefs = test::RegisterPooledSet<TestProjectile>("shot", 3);
        h.Step();
    }
    std::vector<TestProjectile*> Launch(int key, int n) {
        std::vector<TestProjectile*> out;
        for (int i = 0; i < n; ++i)
            pool->Get(key, [&](PooledProjectile* p) { out.push_back(static_cast<TestProjectile*>(p)); });
        // The callbacks refer to the local `out`, so the projectiles have to arrive within these
        // steps, before the function returns.
        h.Step(2);
        return out;
    }
    test::EngineHarness h;
    ProjectileAddressable* pool = nullptr;
};

TEST_F(ProjectileAddressableTest, ClearHidesAndReturnsEachProjectileOnce) {
    auto shots = Launch(1, 3);
    auto other = Launch(2, 1);
    ASSERT_EQ(shots.size(), 3u);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(shots[0]->id, 1);
    shots[1]->Deactive();  // one hit something earlier: listed and hidden
    // Drops the count from the early Deactive of shots[1], so a count of 1 below comes from Clear
    // alone.
    for (auto* s : shots) s->deactiveCalls = 0;

    pool->Clear();
    for (auto* s : shots) {
        EXPECT_EQ(s->deactiveCalls, 1);
        EXPECT_FALSE(s->gameObject().activeSelf());
    }
    EXPECT_EQ(other[0]->deactiveCalls, 1);
    ASSERT_EQ(pool->stack[1].size(), 3u) << "each projectile listed once";
    EXPECT_EQ(h.log.Count(LogLevel::Warning, ""), 0) << "the listed one's refused return is expected";
    EXPECT_EQ(pool->stack[1][0].Get(), shots[1]) << "the earlier return stays first";
    EXPECT_EQ(pool->stack[2].size(), 1u);

    auto reused = Launch(1, 3);
    // The free list held shots[1] from its early return, then shots[0] and shots[2] from Clear,
    // and it is emptied from the front.
    EXPECT_EQ(reused, (std::vector<TestProjectile*>{shots[1], shots[0], shots[2]}));
    EXPECT_EQ(Assets::LoadCount("shot1"), 1);
}

TEST_F(ProjectileAddressableTest, AProjectileReturnedTwiceIsListedOnce) {
    auto shots = Launch(0, 1);
    ASSERT_EQ(shots.size(), 1u);
    pool->Recal(shots[0]);
    pool->Recal(shots[0]);
    EXPECT_EQ(pool->stack[0].size(), 1u);
    // A repeated return made directly does warn, unlike the one Clear causes.
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "already back in the pool"), 1);
}

TEST_F(ProjectileAddressableTest, ClearOnAPoolThatMadeNothingDoesNothing) {
    pool->Clear();
    // The outer list is still empty before the first request, so Clear must not index into it.
    EXPECT_TRUE(pool->stack.empty());
    EXPECT_EQ(h.log.Count(LogLevel::Error, ""), 0);
}

}  // namespace
}  // namespace fg
