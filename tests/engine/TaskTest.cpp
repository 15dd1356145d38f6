#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Signal.hpp"
#include "engine/core/Task.hpp"
#include "engine/core/Time.hpp"
#include "tests/testkit/EngineHarness.hpp"

using namespace fg;

namespace {

// 0.1 s frames make the frame arithmetic of the delays easy to read.
class TaskTest : public ::testing::Test {
protected:
    test::EngineHarness h{0.1};
};

Task<void> DelayThenMark(double seconds, DelayType type, long long* frameDone) {
    co_await Delay(seconds, type);
    *frameDone = Time::frameCount();
}

TEST(TaskTimingTest, DelayKindsTable) {
    struct Case {
        const char* name;
        DelayType type;
        float timeScale;
        double seconds;
        long long expectFrame;  // -1: never within the run
    };
    // Started in frame 1 (after its first Step). Frame-measured delays count from frame 2.
    const Case cases[] = {
        {"game time", DelayType::DeltaTime, 1.0f, 0.3, 4},
        {"game time at half speed", DelayType::DeltaTime, 0.5f, 0.3, 7},
        {"game time at scale 0 never ends", DelayType::DeltaTime, 0.0f, 0.3, -1},
        {"unscaled ignores scale 0", DelayType::UnscaledDeltaTime, 0.0f, 0.3, 4},
        {"real time ignores scale 0", DelayType::Realtime, 0.0f, 0.3, 4},
        {"zero delay ends next frame", DelayType::DeltaTime, 1.0f, 0.0, 2},
    };
    for (const Case& c : cases) {
        test::EngineHarness local{0.1};
        local.Step();
        Time::SetTimeScale(c.timeScale);
        long long done = -1;
        Forget(DelayThenMark(c.seconds, c.type, &done));
        local.Step(20);
        EXPECT_EQ(done, c.expectFrame) << c.name;
    }
}

TEST_F(TaskTest, RealTimeDelayCountsLongFramesFully) {
    h.Step();
    long long real = -1, game = -1;
    Forget(DelayThenMark(1.0, DelayType::Realtime, &real));
    Forget(DelayThenMark(1.0, DelayType::DeltaTime, &game));
    h.Platform().Jump(2.0);  // one hitch of 2.1 s; game time is capped at a third of a second
    h.Step();
    EXPECT_EQ(real, 2);
    EXPECT_EQ(game, -1);
}

Task<void> CountFrames(std::vector<long long>* seen, int n) {
    for (int i = 0; i < n; ++i) {
        co_await NextFrame();
        seen->push_back(Time::frameCount());
    }
}

TEST_F(TaskTest, NextFrameResumesOncePerFrameAndYieldSameFrameBeforePass) {
    std::vector<long long> seen;
    h.Step();
    Forget(CountFrames(&seen, 3));
    h.Step(5);
    EXPECT_EQ(seen, (std::vector<long long>{2, 3, 4}));

    struct YieldInUpdate : Component {
        long long resumedAt = -1;
        bool started = false;
        void Update() override {
            if (started) return;
            started = true;
            Forget([](YieldInUpdate* self) -> Task<void> {
                co_await Yield();
                self->resumedAt = Time::frameCount();
            }(this));
        }
    };
    auto* y = GameObject::Create("y")->AddComponent<YieldInUpdate>();
    h.Step();
    EXPECT_EQ(y->resumedAt, Time::frameCount()) << "Yield from Update resumes in the same frame's task pass";
}

TEST_F(TaskTest, WaitUntilFirstPollsAtNextPass) {
    int polls = 0;
    bool flag = false;
    bool done = false;
    Forget([](int* polls, bool* flag, bool* done) -> Task<void> {
        auto polled = WaitUntil([=] {
            ++*polls;
            return *flag;
        });
        co_await polled;
        *done = true;
    }(&polls, &flag, &done));
    EXPECT_EQ(polls, 0) << "not polled inside the call that starts the wait";
    h.Step();
    EXPECT_EQ(polls, 1);
    flag = true;
    EXPECT_FALSE(done);
    h.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(polls, 2);
}

TEST_F(TaskTest, CancellationEndsWaitAtNextPassAndCancelAfterDisposeIsSafe) {
    CancellationTokenSource cts;
    bool ended = false, after = false, caught = false;
    Forget([](CancellationToken t, bool* ended, bool* after, bool* caught) -> Task<void> {
        try {
            co_await Delay(100.0, DelayType::DeltaTime, t);
            *after = true;
        } catch (const OperationCanceledException&) {
            *caught = true;
            throw;
        }
        *ended = true;
    }(cts.Token(), &ended, &after, &caught));
    h.Step(2);
    cts.Cancel();
    cts.Dispose();
    cts.Cancel();  // must be a no-op
    EXPECT_FALSE(caught) << "never resumed inside Cancel";
    h.Step();
    EXPECT_TRUE(caught);
    EXPECT_FALSE(after);
    EXPECT_FALSE(ended);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "exception"), 0) << "a cancelled Forget ends silently";
    EXPECT_EQ(h.Get().PendingWaitCount(), 0u);
}

TEST_F(TaskTest, ForgetLogsEscapingExceptionAndLoopGoesOn) {
    Forget([]() -> Task<void> {
        co_await NextFrame();
        throw std::runtime_error("flow failed");
    }());
    h.Step(3);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "flow failed"), 1);
}

struct Owner : Component {
    int ticks = 0;
    static Task<void> Tick(Owner* self) {
        for (;;) {
            co_await NextFrame();
            ++self->ticks;  // would be a use-after-free if resumed after destruction
        }
    }
};

TEST_F(TaskTest, BoundRoutineStopsOnDeactivateAndIsNeverResumedAfterDestroy) {
    auto* go = GameObject::Create("owner");
    auto* o = go->AddComponent<Owner>();
    o->StartRoutine(Owner::Tick(o));
    h.Step(3);
    int before = o->ticks;
    EXPECT_GT(before, 0);
    go->SetActive(false);
    go->SetActive(true);  // reactivation does not revive a stopped routine
    h.Step(3);
    EXPECT_EQ(o->ticks, before);

    auto* go2 = GameObject::Create("owner2");
    auto* o2 = go2->AddComponent<Owner>();
    o2->StartRoutine(Owner::Tick(o2));
    h.Step();
    GameObject::Destroy(go2);
    h.Step(3);  // under ASan a resume here would be reported
    EXPECT_EQ(h.Get().PendingWaitCount(), 0u);
}

Task<int> Child(int v) {
    co_await NextFrame();
    co_return v * 2;
}

TEST_F(TaskTest, AwaitedTasksReturnValuesAndWhenAllWaitsForAll) {
    int result = 0;
    bool all = false;
    Forget([](int* result, bool* all) -> Task<void> {
        *result = co_await Child(21);
        co_await WhenAll(
            []() -> Task<void> { co_await Delay(0.2); }(),
            []() -> Task<void> { co_await Delay(0.5); }(),
            []() -> Task<void> { co_return; }());
        *all = true;
    }(&result, &all));
    h.Step(2);
    EXPECT_EQ(result, 42);
    h.Step(3);
    EXPECT_FALSE(all);
    h.Step(4);
    EXPECT_TRUE(all);
}

TEST_F(TaskTest, WaitForFixedUpdateResumesAfterAFixedStep) {
    h.Step();
    int fixedSeen = 0;
    Forget([](int* n) -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            co_await WaitForFixedUpdate();
            ++*n;
        }
    }(&fixedSeen));
    h.Step();  // 0.1 s frame: five fixed steps of 0.02 s, one resume each
    EXPECT_EQ(fixedSeen, 3);
}

TEST(TaskShutdownTest, EngineShutdownDestroysSuspendedRoutines) {
    auto local = std::make_unique<test::EngineHarness>(0.1);
    struct Guard {
        bool* flag;
        ~Guard() { *flag = true; }
    };
    bool destroyed = false;
    Forget([](bool* d) -> Task<void> {
        Guard g{d};
        co_await Delay(1000.0);
    }(&destroyed));
    local.reset();
    EXPECT_TRUE(destroyed);
}

}  // namespace

namespace {

// A routine a component starts usually works on that component (`this` or a pointer to it), so
// the component going away on its own must end the routine just like its object going away.
struct Ticker : Component {
    static inline int ticksAfterDestroy = 0;
    bool gone = false;
    static Task<void> Tick(Ticker* self) {
        for (;;) {
            co_await NextFrame();
            if (self->gone) ++ticksAfterDestroy;  // under ASan, reading `self` here is the fault
        }
    }
    void OnDestroy() override { gone = true; }
};

TEST_F(TaskTest, RoutineOfAComponentEndsWhenOnlyThatComponentIsDestroyed) {
    Ticker::ticksAfterDestroy = 0;
    auto* go = GameObject::Create("holder");
    auto* t = go->AddComponent<Ticker>();
    t->StartRoutine(Ticker::Tick(t));
    h.Step(2);
    GameObject::Destroy(t);
    h.Step(3);
    EXPECT_EQ(Ticker::ticksAfterDestroy, 0);
    EXPECT_EQ(h.Get().PendingWaitCount(), 0u);
    EXPECT_TRUE(go->activeInHierarchy()) << "the object itself lives on";
}

TEST_F(TaskTest, ReparentingUnderAnInactiveParentStopsRoutinesLikeSetActive) {
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* go = GameObject::Create("owner");
    auto* o = go->AddComponent<Owner>();
    o->StartRoutine(Owner::Tick(o));
    h.Step(2);
    int before = o->ticks;
    // Deactivated and reactivated within one frame: the routine must still be over.
    go->transform().SetParent(&hidden->transform());
    go->transform().SetParent(nullptr);
    ASSERT_TRUE(go->activeInHierarchy());
    h.Step(3);
    EXPECT_EQ(o->ticks, before);
}

}  // namespace

namespace {

struct ShutdownGuard {
    bool* flag;
    ~ShutdownGuard() { *flag = true; }
};

TEST(TaskShutdownTest, RoutineStartedByAnOnDestroyDuringShutdownIsDestroyedToo) {
    static bool destroyed = false;
    destroyed = false;
    struct StartsOnDestroy : Component {
        void OnDestroy() override {
            Forget([]() -> Task<void> {
                ShutdownGuard g{&destroyed};
                co_await Delay(1000.0);
            }());
        }
    };
    auto local = std::make_unique<test::EngineHarness>(0.1);
    GameObject::Create("o")->AddComponent<StartsOnDestroy>();
    local->Step();
    local.reset();
    EXPECT_TRUE(destroyed) << "its frame would leak";
}

// With the game paused (time scale 0) no fixed step runs, so a routine parked on
// WaitForFixedUpdate is never visited by a fixed pass. Its owner going away must still end it:
// its locals (here a connection whose handler points at the dead component) must not live on.
TEST_F(TaskTest, StoppedRoutineWaitingForAFixedStepIsDestroyedWhilePaused) {
    static Signal<void()> ping;
    static int handlerCalls = 0;
    struct Listener : Component {
        static Task<void> Listen(Listener* self) {
            ScopedConnection c = ping.Connect([self] { ++handlerCalls; (void)self; });
            for (;;) co_await WaitForFixedUpdate();
        }
    };
    // Whatever stops it, the routine's frame (and the connection it holds) goes at that frame's
    // end, though no pass visits a fixed-step wait while the time scale is 0.
    struct Case {
        const char* what;
        void (*stop)(GameObject&, Listener&);
    };
    const Case cases[] = {
        {"its object destroyed", [](GameObject& go, Listener&) { GameObject::Destroy(&go); }},
        {"the component that started it destroyed", [](GameObject&, Listener& l) { GameObject::Destroy(&l); }},
        {"its object deactivated", [](GameObject& go, Listener&) { go.SetActive(false); }},
    };
    for (const Case& c : cases) {
        handlerCalls = 0;
        Time::SetTimeScale(1);
        auto* go = GameObject::Create("listener");
        auto* l = go->AddComponent<Listener>();
        h.Step();
        l->StartRoutine(Listener::Listen(l));
        ping.Raise();
        ASSERT_EQ(handlerCalls, 1) << c.what;
        Time::SetTimeScale(0);
        c.stop(*go, *l);
        h.Step(3);
        ping.Raise();
        EXPECT_EQ(handlerCalls, 1) << c.what << ": the stopped routine's handler is still connected";
    }
}

}  // namespace

// The forms that GCC 12 would miscompile (an argument temporary destroyed twice) must not compile.
namespace {
template <class A>
concept AwaitableAsTemporary = requires(A&& a) { std::forward<A>(a).operator co_await(); };
template <class A>
concept AwaitableByName = requires(A& a) { a.operator co_await(); };
static_assert(!AwaitableAsTemporary<fg::WaitUntilAwaiter>, "co_await WaitUntil(...) must not compile");
static_assert(AwaitableByName<fg::WaitUntilAwaiter>);
template <class... A>
concept DelayAccepts = requires(A&&... a) { fg::Delay(std::forward<A>(a)...); };
static_assert(DelayAccepts<double>);
static_assert(DelayAccepts<double, fg::DelayType, const fg::CancellationToken&>);
static_assert(DelayAccepts<double, fg::DelayType, fg::CancellationToken&>);
static_assert(!DelayAccepts<double, fg::DelayType, fg::CancellationToken>, "a temporary token must not compile");
}  // namespace
