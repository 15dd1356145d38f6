/*
 * Exercises a pool with two template sets chosen by attack kind: prefabRefs, stack and status
 * serve normal units, and the same names ending in 1 serve range units. Get takes the front of the
 * level's free list, or makes a copy when that list is empty. A new copy is not listed until Recal
 * brings it back, and Recal files it by the unit's own value and type. Those two fields must
 * therefore be right before a unit is returned, which GiveBack sees to.
 */
#include "framework/pool/MergableAddressable.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/framework/pool/PoolTestKit.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

using test::TestMergable;

class MergableAddressableTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = GameObject::Create("units")->AddComponent<MergableAddressable>();
        pool->prefabRefs = test::RegisterPooledSet<TestMergable>("melee", 10);
        // Range copies start hidden while melee copies start shown, so the tests can tell that a
        // new copy keeps its template's state.
        pool->prefabRefs1 = test::RegisterPooledSet<TestMergable>("robot", 10, false);
        h.Step();  // Start
    }
    /// Requests one unit and steps until it arrives.
    PooledMergable* Take(int level, TypeAttack kind) {
        PooledMergable* got = nullptr;
        pool->Get(level, kind, [&](PooledMergable* m) { got = m; });
        // The result stays nullptr when the wait ends before the callback has run, which the
        // ASSERT checks in the tests catch.
        h.StepUntil([&] { return got != nullptr; }, 5);
        return got;
    }
    /// What the unit's own deactivation does: hide, then go back.
    void GiveBack(PooledMergable* m, int level, TypeAttack kind) {
        // Recal reads these two fields to pick the list: level 3 with range goes to stack1[3],
        // level 3 with normal to stack[3].
        m->value = level;
        m->type = kind;
        m->gameObject().SetActive(false);
        pool->Recal(m);
    }

    test::EngineHarness h;
    MergableAddressable* pool = nullptr;
};

TEST_F(MergableAddressableTest, StartRecordsTheInstanceAndNothingLoadsUntilAsked) {
    EXPECT_EQ(MergableAddressable::instance.Get(), pool);
    EXPECT_FALSE(pool->ops.has_value());
    EXPECT_FALSE(pool->loadOP.IsValid());
}

TEST_F(MergableAddressableTest, FreeListIsFirstInFirstOutAndOnlyReturnsFillIt) {
    PooledMergable* a = Take(2, TypeAttack::normal);
    PooledMergable* b = Take(2, TypeAttack::normal);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(pool->stack[2].empty()) << "a new unit is handed out, not listed";
    EXPECT_TRUE(a->gameObject().activeSelf()) << "a new copy keeps its template's state";

    // Detached first, so the parent check below shows that Recal itself puts the unit back under
    // the pool's object.
    b->transform().SetParent(nullptr);
    // Returned in the reverse of the order they were made. Only first in, first out then gives {b,
    // a}; a last-in-first-out list or creation order would give {a, b}.
    GiveBack(b, 2, TypeAttack::normal);
    GiveBack(a, 2, TypeAttack::normal);
    EXPECT_EQ(&b->transform().parent()->gameObject(), &pool->gameObject());
    ASSERT_EQ(pool->stack[2].size(), 2u);

    std::vector<PooledMergable*> got;
    pool->Get(2, TypeAttack::normal, [&](PooledMergable* m) { got.push_back(m); });
    pool->Get(2, TypeAttack::normal, [&](PooledMergable* m) { got.push_back(m); });
    h.Step();
    EXPECT_EQ(got, (std::vector<PooledMergable*>{b, a})) << "the first returned comes out first";
    EXPECT_FALSE(got[0]->gameObject().activeSelf()) << "a reused unit is handed out still hidden";
    EXPECT_TRUE(pool->stack[2].empty());
    EXPECT_EQ(Assets::LoadCount("melee2"), 1);
}

TEST_F(MergableAddressableTest, KindSelectsTheTemplateSetAndEachSetLoadsOnItsOwn) {
    PooledMergable* r = Take(3, TypeAttack::range);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->gameObject().name(), "robot3");
    EXPECT_FALSE(r->gameObject().activeSelf()) << "range templates here start hidden";
    EXPECT_EQ(pool->status1[3], 2);
    // Each set keeps its own status per level, so a range request for level 3 leaves the normal
    // entry untouched and melee3 unloaded.
    EXPECT_EQ(pool->status[3], 0);
    EXPECT_EQ(Assets::LoadCount("melee3"), 0);

    GiveBack(r, 3, TypeAttack::range);
    EXPECT_EQ(pool->stack1[3].size(), 1u);
    EXPECT_TRUE(pool->stack[3].empty());
    PooledMergable* n = Take(3, TypeAttack::normal);
    EXPECT_NE(n, r) << "a range unit never comes out of the normal set";
    EXPECT_EQ(n->gameObject().name(), "melee3");
}

TEST_F(MergableAddressableTest, ReturnWithALevelOutsideTheListsIsRefused) {
    PooledMergable* m = Take(0, TypeAttack::normal);
    ASSERT_NE(m, nullptr);
    // Ten templates give levels 0 to 9, so 10 is the first value past the end.
    m->value = 10;
    pool->Recal(m);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "has level 10"), 1);
    for (auto& list : pool->stack) EXPECT_TRUE(list.empty());
}

TEST_F(MergableAddressableTest, AUnitReturnedTwiceIsListedOnceWithAWarning) {
    PooledMergable* m = Take(2, TypeAttack::range);
    ASSERT_NE(m, nullptr);
    GiveBack(m, 2, TypeAttack::range);
    pool->Recal(m);
    EXPECT_EQ(pool->stack1[2].size(), 1u);
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "already back in the pool"), 1);
}

TEST_F(MergableAddressableTest, DestroyingThePoolReleasesBothSets) {
    ASSERT_NE(Take(1, TypeAttack::normal), nullptr);
    ASSERT_NE(Take(1, TypeAttack::range), nullptr);
    ASSERT_NE(Take(4, TypeAttack::range), nullptr);
    // One handle per set and level asked for: melee1, robot1 and robot4. Level 1 counts twice
    // because the sets do not share templates.
    EXPECT_EQ(Assets::ActiveHandleCount(), 3);
    GameObject::Destroy(&pool->gameObject());
    h.Step();
    EXPECT_EQ(Assets::ActiveHandleCount(), 0);
    // The static reference must not keep naming a destroyed pool.
    EXPECT_FALSE(MergableAddressable::instance);
}

}  // namespace
}  // namespace fg
