/*
 * Checks that the spawner answers each request with a new object, made from a template it loads
 * once, and that it keeps no free list. The copies stay under the spawner's transform.
 */
#include "framework/pool/ObjectSpawnerAddressable.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

TEST(ObjectSpawnerAddressableTest, EveryRequestMakesANewObject) {
    test::EngineHarness h;
    Assets::RegisterTemplate({"crate", true, {}});
    auto* pool = GameObject::Create("spawner")->AddComponent<ObjectSpawnerAddressable>();
    pool->prefabRefs = {"crate"};
    h.Step();
    EXPECT_EQ(ObjectSpawnerAddressable::Instance.Get(), pool);

    std::vector<GameObject*> got;
    for (int i = 0; i < 2; ++i) {
        pool->Get(0, [&](GameObject* go) { got.push_back(go); });
        h.Step();
    }
    // A pool that reuses idle objects would hand this one out again, so hiding it before the third
    // request is what makes the test meaningful.
    got[0]->SetActive(false);
    pool->Get(0, [&](GameObject* go) { got.push_back(go); });
    h.Step();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NE(got[0], got[1]);
    EXPECT_NE(got[2], got[0]) << "nothing comes back, so a hidden object is not reused";
    EXPECT_EQ(got[0]->name(), "crate");
    EXPECT_EQ(pool->transform().childCount(), 3);
    EXPECT_TRUE(pool->stack[0].empty());
    EXPECT_EQ(Assets::LoadCount("crate"), 1);
}

}  // namespace
}  // namespace fg
