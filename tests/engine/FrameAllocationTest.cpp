// Steady-state frames of the loop must not touch the heap: a phone game that allocates every
// frame stutters once the allocator has to find memory.
#include <gtest/gtest.h>

#include "tests/testkit/CountingAllocator.hpp"


#include "engine/core/GameObject.hpp"
#include "engine/core/Task.hpp"
#include "tests/testkit/EngineHarness.hpp"


using namespace fg;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { transform().SetLocalRotation(angle += 1.0f); }
    void FixedUpdate() override { angle *= 0.999f; }
    void LateUpdate() override { angle += 0.5f; }
};

TEST(FrameAllocationTest, SteadyFramesWithComponentsAndPendingDelaysDoNotAllocate) {
    test::EngineHarness h;
    for (int i = 0; i < 1000; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
    for (int i = 0; i < 10000; ++i) Forget([]() -> Task<void> { co_await Delay(1e6); }());
    int resumes = 0;
    Forget([](int* n) -> Task<void> {
        for (;;) {
            co_await NextFrame();
            ++*n;
        }
    }(&resumes));
    h.Step(10);  // warm-up: Start calls, vectors reach their working size

    long probe = test::Allocations();
    ::operator delete(::operator new(16));  // a direct call, which the compiler may not leave out
    ASSERT_GT(test::Allocations(), probe) << "the counting allocator is not in use";

    long before = test::Allocations();
    h.Step(100);
    long during = test::Allocations() - before;
    EXPECT_EQ(during, 0) << "heap allocations in 100 steady frames";
    EXPECT_GE(resumes, 100);
}

}  // namespace
