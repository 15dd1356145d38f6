/*
 * Exercises the creature pool, where one template set serves both attack kinds. Get writes the
 * requested key into the creature's id, and Recal uses that id to choose the free list, so the id
 * ties the two together. GetFor adds a check made on arrival, which sends an unwanted creature
 * back to its list, and a callback for requests that fail.
 */
#include "framework/pool/UnitAddressable.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/framework/pool/PoolTestKit.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

using test::TestCreature;

class UnitAddressableTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = GameObject::Create("creatures")->AddComponent<UnitAddressable>();
        // Valid keys run from 0 to 19; the failure test relies on 99 lying outside them.
        pool->prefabRefs = test::RegisterPooledSet<TestCreature>("creature", 20);
        h.Step();
    }
    test::EngineHarness h;
    UnitAddressable* pool = nullptr;
};

TEST_F(UnitAddressableTest, EveryHandOutCarriesItsKeyAndTheKindDoesNotCount) {
    std::vector<PooledCreature*> got;
    pool->Get(15, TypeAttack::range, [&](PooledCreature* c) { got.push_back(c); });
    pool->Get(15, TypeAttack::normal, [&](PooledCreature* c) { got.push_back(c); });
    h.Step();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(Assets::LoadCount("creature15"), 1) << "both kinds use template 15";
    EXPECT_EQ(got[0]->id, 15);
    EXPECT_EQ(got[1]->id, 15);

    // A creature filed under one id and asked for under another: the stamp follows the request.
    PooledCreature* c = got[0];
    // Recal files by id and not by template, so this copy of creature15 lands in list 3 and
    // answers the next request for 3.
    c->id = 3;
    c->gameObject().SetActive(false);
    pool->Recal(c);
    PooledCreature* again = nullptr;
    pool->Get(3, [&](PooledCreature* x) { again = x; });  // the enemy team's path
    h.Step(2);
    EXPECT_EQ(again, c);
    EXPECT_EQ(again->id, 3);
}

TEST_F(UnitAddressableTest, ACreatureReturnedTwiceIsListedOnceWithAWarning) {
    // Listed twice, it would be handed out to two users at once.
    PooledCreature* c = nullptr;
    pool->Get(0, [&](PooledCreature* x) { c = x; });
    h.Step();
    ASSERT_NE(c, nullptr);
    pool->Recal(c);
    pool->Recal(c);
    EXPECT_EQ(pool->stack[0].size(), 1u);
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "already back in the pool"), 1);
}

}  // namespace
TEST_F(UnitAddressableTest, ABoundRequestHandsBackWhatArrivesTooLateAndReportsAFailure) {
    bool wanted = true;
    PooledCreature* got = nullptr;
    // The check captures `wanted` by reference and is asked on arrival. It is true at the request
    // and false by the step, so the creature is not delivered.
    pool->GetFor(4, [&] { return wanted; }, [&](PooledCreature* c) { got = c; });
    wanted = false;  // the requester moved on before the arrival
    h.Step();
    EXPECT_EQ(got, nullptr);
    ASSERT_EQ(pool->stack[4].size(), 1u) << "straight back on the free list";
    // The template starts active, so a hidden object shows that the pool deactivated it when
    // taking it back.
    EXPECT_FALSE(pool->stack[4][0]->gameObject().activeSelf());

    wanted = true;
    pool->GetFor(4, [&] { return wanted; }, [&](PooledCreature* c) { got = c; });
    h.Step();
    EXPECT_NE(got, nullptr);
    // An empty list means the creature that came back was handed out, not a second copy.
    EXPECT_TRUE(pool->stack[4].empty());

    int failures = 0;
    // A null check is accepted, and for a key without a template the failure callback runs in
    // place of the arrival callback.
    pool->GetFor(99, nullptr, [&](PooledCreature*) { FAIL() << "no template for 99"; }, [&] { ++failures; });
    h.Step(2);
    EXPECT_EQ(failures, 1);
}

}  // namespace fg
