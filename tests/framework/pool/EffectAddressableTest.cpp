/*
 * Drives the effect pool frame by frame and checks when it preloads, when it makes a copy and when
 * it reuses one. Effects are not handed back here: a request takes the first effect in its key's
 * list whose IsUsing is false, and a copy is added when there is none. A requester therefore has
 * to make its effect busy inside the callback, which Show does by activating it. Answers come in a
 * later frame, so the tests step the harness between asking and checking.
 */
#include "framework/pool/EffectAddressable.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/framework/pool/PoolTestKit.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

using test::TestEffect;

class EffectAddressableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Inactive templates, like finished effects: busy only once shown.
        for (int i = 0; i < 3; ++i) test::RegisterPooled<TestEffect>("fx" + std::to_string(i), false, {"Effects"});
        pool = GameObject::Create("effects")->AddComponent<EffectAddressable>();
        // The position in this list is the key, so key 1 loads "fx1". Both fields are filled
        // before the first step because Start runs in that step and loads the label.
        pool->prefabRefs = {"fx0", "fx1", "fx2"};
        pool->label = "Effects";
    }
    /// Requests key `key` and shows the effect on arrival, as every requester must.
    void Show(int key, std::vector<TestEffect*>& out) {
        // The callback keeps a reference to `out` and runs in a later step, so the vector must
        // outlive that step.
        pool->Get(key, [&out](PooledEffect* e) {
            e->gameObject().SetActive(true);
            out.push_back(static_cast<TestEffect*>(e));
        });
    }
    test::EngineHarness h;
    EffectAddressable* pool = nullptr;
};

TEST_F(EffectAddressableTest, StartPreloadsTheLabelAndReportsItDoneOnce) {
    h.Step();
    EXPECT_EQ(EffectAddressable::Instance.Get(), pool);
    EXPECT_TRUE(pool->ops.has_value()) << "initialised at start";
    EXPECT_EQ(Assets::LoadCount("Effects"), 1);
    EXPECT_FALSE(pool->loadOP.IsValid()) << "kept only once complete";
    h.Step(3);
    EXPECT_TRUE(pool->loadOP.IsValid());
    EXPECT_EQ(h.log.Count(LogLevel::Info, "DONE LOADING"), 1);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "DONE LOADING"), 0);
    int exact = 0;
    // Compares the whole text with ==, so a longer line that merely contains the words is not
    // counted.
    for (const LogLine& line : h.log.Lines())
        if (line.level == LogLevel::Info && line.text == "DONE LOADING") ++exact;
    EXPECT_EQ(exact, 1) << "the line reads exactly DONE LOADING";
}

TEST_F(EffectAddressableTest, FailedPreloadIsReportedAsAFailureAndRequestsStillWork) {
    // Has to come before the first step, in which Start begins the load.
    Assets::FailLoadsOf("Effects");
    h.Step();
    std::vector<TestEffect*> got;
    Show(1, got);  // made before the preload has completed
    h.Step(2);
    EXPECT_EQ(h.log.Count(LogLevel::Info, "DONE LOADING"), 0);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "DONE LOADING"), 1);
    EXPECT_TRUE(pool->loadOP.IsValid()) << "the failed handle is kept to be released";
    EXPECT_EQ(got.size(), 1u) << "each key loads its own template";
}

TEST_F(EffectAddressableTest, SameFrameRequestsGetDifferentEffectsBecauseEachIsShownOnArrival) {
    h.Step(3);
    std::vector<TestEffect*> got;
    Show(0, got);
    Show(0, got);
    h.Step();
    ASSERT_EQ(got.size(), 2u);
    // The first callback activates its effect, so IsUsing is true for it when the second request
    // looks for a free one.
    EXPECT_NE(got[0], got[1]);
    ASSERT_EQ(pool->stack[0].size(), 2u) << "the effect pool lists what it makes";

    // Hiding is enough to free it, with no call to the pool. got[0] stays shown, so the search has
    // to pass over it.
    got[1]->gameObject().SetActive(false);  // finished
    Show(0, got);
    h.Step();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2], got[1]) << "the first effect that is no longer busy is reused";
    EXPECT_EQ(pool->stack[0].size(), 2u);
}

TEST_F(EffectAddressableTest, AnEffectThatStaysBusyMakesEveryRequestAddOne) {
    h.Step(3);
    std::vector<TestEffect*> got;
    for (int i = 0; i < 3; ++i) {
        pool->Get(2, [&](PooledEffect* e) {
            auto* fx = static_cast<TestEffect*>(e);
            // The copy is never activated here, so this flag alone keeps IsUsing true.
            fx->looping = true;  // a looping particle effect never stops playing
            got.push_back(fx);
        });
        h.Step();
    }
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NE(got[0], got[1]);
    EXPECT_NE(got[1], got[2]);
    EXPECT_EQ(pool->stack[2].size(), 3u);
}

TEST_F(EffectAddressableTest, ClearAllHidesEveryEffect) {
    h.Step(3);
    std::vector<TestEffect*> got;
    Show(0, got);
    Show(1, got);
    h.Step();
    ASSERT_EQ(got.size(), 2u);
    pool->ClearAll();
    for (auto* e : got) EXPECT_FALSE(e->gameObject().activeSelf());
}

TEST_F(EffectAddressableTest, DestroyingThePoolReleasesPreloadAndTemplatesButNoEffect) {
    h.Step(3);
    std::vector<TestEffect*> got;
    Show(0, got);
    h.Step();
    ASSERT_EQ(got.size(), 1u);
    // One handle is the label preload, the other the template of key 0; keys 1 and 2 were not
    // requested and add none.
    EXPECT_EQ(Assets::ActiveHandleCount(), 2);
    // A Ref tests false once its object is destroyed, so it can still be checked after the step,
    // which a raw pointer cannot.
    Ref<TestEffect> effect(got[0]);
    GameObject::Destroy(pool);  // the component only: its effects stay under the object
    h.Step();
    EXPECT_EQ(Assets::ActiveHandleCount(), 0);
    EXPECT_TRUE(effect);
}

TEST_F(EffectAddressableTest, APreloadStillRunningWhenThePoolGoesNeverCompletesIntoIt) {
    Assets::SetLatencyFrames(5);
    h.Step();  // Start: preload running
    GameObject::Destroy(&pool->gameObject());
    // Eight more frames run well past the five the load would have needed, so a late completion
    // would show.
    h.Step(8);
    EXPECT_EQ(h.log.Count("DONE LOADING"), 0);
    EXPECT_EQ(Assets::ActiveHandleCount(), 0);
}

}  // namespace
}  // namespace fg
