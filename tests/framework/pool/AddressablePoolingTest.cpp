/*
 * Checks how a pool answers Get: the request waits for its template to load, or for the next task
 * pass if it is loaded, and then the callback receives an instance not counted as in use, or a new
 * copy. A key is an index into prefabRefs; status, stack and ops are indexed by the same key, and
 * status reads 0 for not loaded, 1 for loading and 2 for loaded. Callbacks do not run inside Get,
 * so the tests step the harness between asking and checking.
 */
#include "framework/pool/AddressablePooling.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Assets.hpp"
#include "engine/core/GameObject.hpp"
#include "tests/framework/pool/PoolTestKit.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

struct Thing : Component {
    // Only BusyPool looks at this flag; under the base rule, setting it would not keep an instance
    // from being handed out again.
    bool busy = false;
};

/// The base pool with an "in use" test, as every pool that keeps the base rule needs.
struct BusyPool : AddressablePooling<Thing> {
    bool IsActive(Thing* t) override { return t->busy; }
    std::vector<GameObject*> setObjects;
    void SetObject(GameObject* copy) override { setObjects.push_back(copy); }
};

class AddressablePoolingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three templates, so the valid pool keys are 0 to 2.
        keys = test::RegisterPooledSet<Thing>("thing", 3);
        Assets::RegisterTemplate({"bare", true, {}});
    }
    template <class P = AddressablePooling<Thing>>
    P* MakePool() {
        auto* p = GameObject::Create("pool")->AddComponent<P>();
        // Assigned after the component is added, which works because the pool sets up its per-key
        // lists on the first Get and not on creation.
        p->prefabRefs = keys;
        return p;
    }

    test::EngineHarness h;
    std::vector<std::string> keys;
};

TEST_F(AddressablePoolingTest, SameFrameRequestsOnUnloadedKeyLoadOnceAndDifferWhenFirstIsMadeBusy) {
    auto* pool = MakePool<BusyPool>();
    std::vector<Thing*> got;
    auto take = [&](Thing* t) {
        // Set inside the callback because both waiters are served in the same step: the second
        // must already see the first instance as busy, or both would receive the same one.
        t->busy = true;
        got.push_back(t);
    };
    pool->Get(1, take);
    pool->Get(1, take);
    EXPECT_EQ(Assets::LoadCount("thing1"), 1);
    EXPECT_EQ(pool->status[1], 1) << "loading";
    EXPECT_TRUE(got.empty());
    h.Step();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0], got[1]);
    EXPECT_EQ(pool->status[1], 2);
    EXPECT_EQ(Assets::LoadCount("thing1"), 1);
    ASSERT_EQ(pool->stack[1].size(), 2u);
    EXPECT_EQ(pool->setObjects.size(), 2u) << "SetObject sees every new copy";
    EXPECT_EQ(&got[0]->gameObject().transform().parent()->gameObject(), &pool->gameObject());
}

TEST_F(AddressablePoolingTest, BaseRuleMarksNothingTakenSoEveryRequestGetsTheFirstInstance) {
    auto* pool = MakePool();
    std::vector<Thing*> got;
    pool->Get(0, [&](Thing* t) { got.push_back(t); });
    pool->Get(0, [&](Thing* t) { got.push_back(t); });
    h.Step();
    pool->Get(0, nullptr);  // no callback: still served, nobody told
    pool->Get(0, [&](Thing* t) { got.push_back(t); });
    h.Step();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[0], got[2]);
    // Four requests, one of them without a callback, were all served by a single copy.
    EXPECT_EQ(pool->stack[0].size(), 1u);
}

TEST_F(AddressablePoolingTest, LoadedKeyCompletesAtTheNextPassNeverInsideTheCall) {
    auto* pool = MakePool();
    int calls = 0;
    pool->Get(2, [&](Thing*) { ++calls; });
    h.Step();
    ASSERT_EQ(calls, 1);
    pool->Get(2, [&](Thing*) { ++calls; });
    EXPECT_EQ(calls, 1) << "a loaded key still waits for the task pass";
    h.Step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Assets::LoadCount("thing2"), 1);
}

TEST_F(AddressablePoolingTest, FailedLoadFailsEveryWaiterAndTheNextRequestLoadsAgain) {
    auto* pool = MakePool();
    Assets::FailLoadsOf("thing0");
    int calls = 0;
    pool->Get(0, [&](Thing*) { ++calls; });
    pool->Get(0, [&](Thing*) { ++calls; });
    h.Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(pool->status[0], 0) << "back to not loaded, not stuck loading";
    // The failed handle must not stay behind, because a later request has to start a new load.
    EXPECT_FALSE((*pool->ops)[0].IsValid());
    EXPECT_EQ(h.log.Count(LogLevel::Error, "did not load"), 2) << "the loader and the waiter both report";
    EXPECT_EQ(h.Get().PendingWaitCount(), 0u) << "nobody is left waiting";

    Assets::FailLoadsOf("thing0", false);
    pool->Get(0, [&](Thing*) { ++calls; });
    h.Step();
    EXPECT_EQ(calls, 1);
    // One failed load shared by the first two requests, plus one retry.
    EXPECT_EQ(Assets::LoadCount("thing0"), 2);
    EXPECT_EQ(pool->status[0], 2);
}

TEST_F(AddressablePoolingTest, KeyWithoutTemplateIsALoggedFailureThatTouchesNoKey) {
    auto* pool = MakePool();
    // One key below the range, the first one past the end of three templates, and one far beyond
    // it.
    for (int key : {-1, 3, 1000}) {
        int calls = 0;
        h.log.Clear();
        pool->Get(key, [&](Thing*) { ++calls; });
        h.Step(2);
        EXPECT_EQ(calls, 0) << key;
        EXPECT_EQ(h.log.Count(LogLevel::Error, "no template for key " + std::to_string(key)), 1) << key;
    }
    // The lists were set up with one entry per template, but no bad key changed an entry or
    // started a load.
    EXPECT_EQ(pool->status, (std::vector<int32_t>{0, 0, 0}));
    for (auto& k : keys) EXPECT_EQ(Assets::LoadCount(k), 0);
}

TEST_F(AddressablePoolingTest, TemplateWithoutThePooledComponentFailsAndLeavesNoCopy) {
    auto* pool = MakePool();
    // Swapped before the first Get, so key 2 loads a template that exists but carries no Thing.
    pool->prefabRefs[2] = "bare";
    int calls = 0;
    pool->Get(2, [&](Thing*) { ++calls; });
    h.Step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "has no Thing"), 1);
    // Neither a child of the pool nor a stack entry may remain, or a later request could be handed
    // an unusable copy.
    EXPECT_EQ(pool->transform().childCount(), 0);
    EXPECT_TRUE(pool->stack[2].empty());
}

TEST_F(AddressablePoolingTest, DestroyingThePoolDropsWaitingRequests) {
    auto* pool = MakePool();
    // Loads key 0 up front, so the two requests below wait for different reasons: one for the task
    // pass, one for a load.
    pool->Get(0, nullptr);
    h.Step();  // key 0 loaded
    int calls = 0;
    pool->Get(0, [&](Thing*) { ++calls; });  // waits for the next pass
    pool->Get(1, [&](Thing*) { ++calls; });  // waits for its load
    GameObject::Destroy(&pool->gameObject());
    // Flushing alone destroys the pool without a task pass; a whole step could serve the key 0
    // request first.
    h.Get().FlushDestroyed();  // the end of this frame, before the next task pass
    h.Step(3);
    EXPECT_EQ(calls, 0);
    // One warning for each request still waiting; the earlier key 0 request was already served and
    // is not counted.
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "request is dropped"), 2);
    EXPECT_EQ(h.Get().PendingWaitCount(), 0u);
}

TEST_F(AddressablePoolingTest, DestructionReleasesEveryHeldTemplateAndNothingElse) {
    auto* pool = MakePool();
    std::vector<Thing*> got;
    pool->Get(0, [&](Thing* t) { got.push_back(t); });
    pool->Get(2, [&](Thing* t) { got.push_back(t); });
    h.Step();
    ASSERT_EQ(got.size(), 2u);
    // Keys 0 and 2 were requested and key 1 was not, so two handles are held.
    EXPECT_EQ(Assets::ActiveHandleCount(), 2);
    // The pooled instances are re-parented away so that only the pool goes.
    for (Thing* t : got) t->transform().SetParent(nullptr);
    Ref<Thing> kept(got[0]);
    GameObject::Destroy(&pool->gameObject());
    h.Step();
    EXPECT_EQ(Assets::ActiveHandleCount(), 0);
    EXPECT_TRUE(kept) << "a pool of components does not destroy its instances";
}

TEST_F(AddressablePoolingTest, InitOnceAndClearAllOnlyAfterIt) {
    struct HidingPool : AddressablePooling<Thing> {
        int hides = 0;
        void SetActive(Thing*, bool value) override { hides += value ? 0 : 1; }
    };
    auto* pool = MakePool<HidingPool>();
    pool->ClearAll();
    EXPECT_FALSE(pool->ops.has_value()) << "ClearAll does not initialise";
    pool->Get(1, nullptr);
    // Get has already initialised the pool and key 1 is still loading. Resetting its status to 0
    // here would let another request load the same template twice.
    pool->Init();
    EXPECT_EQ(pool->stack.size(), 3u) << "a second Init adds no lists";
    EXPECT_EQ(pool->status[1], 1) << "nor resets a loading key";
    h.Step();
    pool->ClearAll();
    // The request without a callback still created one instance, and that is the one hidden; the
    // first ClearAll had nothing to hide.
    EXPECT_EQ(pool->hides, 1);
}

}  // namespace
}  // namespace fg
