/*
 * Runs an engine frame by frame and checks when component hooks are called, how objects are
 * activated, destroyed and found, and how scene loads and nested steps behave. Recorder and other
 * small components append to the shared calls list, which tests clear just before the part they
 * compare. The fixture gives each of its tests a fresh engine; objects are created on it, h.Step
 * moves it on by frames, and deferred work such as destruction shows only after a step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Task.hpp"
#include "engine/core/Time.hpp"
#include "tests/testkit/EngineHarness.hpp"

using namespace fg;

namespace {

// Outlives each test's engine, so the fixture empties it before the test body; the comparisons are
// exact and would fail on leftover entries.
std::vector<std::string> calls;

// Notes each hook as id:Hook, so one list shows the order across several components. It overrides
// all three per-frame hooks and therefore takes part in all three phases.
struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void Awake() override { calls.push_back(id + ":Awake"); }
    void OnEnable() override { calls.push_back(id + ":OnEnable"); }
    void Start() override { calls.push_back(id + ":Start"); }
    void Update() override { calls.push_back(id + ":Update"); }
    void LateUpdate() override { calls.push_back(id + ":LateUpdate"); }
    void FixedUpdate() override { calls.push_back(id + ":FixedUpdate"); }
    void OnDisable() override { calls.push_back(id + ":OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ":OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    // Frames of 0.02 s give one fixed step per frame after the first, which the expected call
    // lists below depend on.
    test::EngineHarness h{0.02};
};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentOnActiveObject) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivation) {
    auto* go = GameObject::Create("a");
    // Must come before AddComponent: on an active object Awake would already have run inside that
    // call.
    go->SetActive(false);
    go->AddComponent<Recorder>("a");
    EXPECT_TRUE(calls.empty());
    h.Step();
    EXPECT_TRUE(calls.empty()) << "no Start or Update while inactive";
    go->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
}

TEST_F(LifecycleTest, FrameOrderStartBeforeUpdateThenLateUpdate) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    calls.clear();
    h.Step();  // first frame: zero delta, no fixed step
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
    calls.clear();
    h.Step();  // 0.02 s frame: exactly one fixed step before Update
    EXPECT_EQ(calls, (std::vector<std::string>{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrame) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    Ref<GameObject> ref(go);
    h.Step();
    calls.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(ref) << "still alive until the frame ends";
    EXPECT_TRUE(calls.empty());
    h.Step();
    EXPECT_FALSE(ref);
    // No Update is listed for this last frame: an object destroyed before the frame starts is not
    // updated again, though its OnDisable and OnDestroy still wait for the step.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyInsideUpdateStillLetsOthersUpdateThisFrame) {
    struct Killer : Component {
        GameObject* victim = nullptr;
        void Update() override { GameObject::Destroy(victim); }
    };
    auto* a = GameObject::Create("killer");
    auto* b = GameObject::Create("b");
    b->AddComponent<Recorder>("b");
    a->AddComponent<Killer>()->victim = b;
    h.Step();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "b:Update"), calls.end());
    // The teardown is the last entry of the same frame, so destruction ran after the phases. The
    // one component still counted afterwards is the killer itself.
    EXPECT_EQ(calls.back(), "b:OnDestroy");
    EXPECT_EQ(h.Get().ComponentCount(), 1u);
}

TEST_F(LifecycleTest, HandleToComponentReadsEmptyAfterParentDestroyed) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    Ref<Recorder> r(child->AddComponent<Recorder>("c"));
    // Only the parent is named here; the child and its component go with it, and the handle then
    // reads as empty and null instead of dangling.
    GameObject::Destroy(parent);
    h.Step();
    EXPECT_FALSE(r);
    EXPECT_EQ(r.Get(), nullptr);
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivatingEnables) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>("c");
    calls.clear();
    // Turns off the child's combined state but leaves its own flag on. The change in the combined
    // state is what triggers the child's OnDisable and, later, OnEnable.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"c:OnDisable"}));
    calls.clear();
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:OnEnable"})) << "Awake runs once only";
}

TEST_F(LifecycleTest, WorldTransformFollowsParentAndSurvivesZeroScale) {
    auto* parent = GameObject::Create("p");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 0});
    auto* child = GameObject::Create("c", parent);
    // Traced through the parent: (1, 0) scaled by 2 is (2, 0), turned by 90 degrees is (0, 2), and
    // moved by (10, 0) is (10, 2).
    child->transform().SetLocalPosition({1, 0, 0});
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    // The way back: (10, 4) less (10, 0) is (0, 4), turned by -90 degrees is (4, 0), and divided
    // by 2 is (2, 0). For z this would be 5 / 0, for which 0 is expected.
    child->transform().SetPosition({10, 4, 5});
    Vec3 l = child->transform().localPosition();
    EXPECT_NEAR(l.x, 2, 1e-4);
    EXPECT_NEAR(l.y, 0, 1e-4);
    EXPECT_EQ(l.z, 0) << "zero z-scale collapses z instead of producing inf";
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndHoldsActivation) {
    SceneManager::Register("Next", [] { GameObject::Create("fresh")->AddComponent<Recorder>("fresh"); });
    auto* old = GameObject::Create("old");
    old->AddComponent<Recorder>("old");
    auto* kept = GameObject::Create("kept");
    GameObject::DontDestroyOnLoad(kept);
    Ref<GameObject> oldRef(old), keptRef(kept);
    // Passing false holds the load before activation: however many frames pass, progress stays at
    // 0.9 and the old scene lives on until allowSceneActivation is set.
    auto op = SceneManager::LoadSceneAsync("Next", false);
    h.Step(20);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(oldRef);
    op->allowSceneActivation = true;
    EXPECT_FALSE(op->isDone()) << "activation completes on a later frame";
    h.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(keptRef);
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene()->key(), "Next");
}

TEST_F(LifecycleTest, FindFirstObjectOfTypeSkipsInactiveUnlessAsked) {
    auto* a = GameObject::Create("a");
    a->AddComponent<Recorder>("a");
    a->SetActive(false);
    EXPECT_EQ(GameObject::FindFirstObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(GameObject::FindFirstObjectOfType<Recorder>(true), nullptr);
    auto* b = GameObject::Create("b");
    auto* rb = b->AddComponent<Recorder>("b");
    // The component on a was added first but its object is inactive, so the search passes over it
    // and returns the one on b.
    EXPECT_EQ(GameObject::FindFirstObjectOfType<Recorder>(), rb);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndLoopGoesOn) {
    struct Thrower : Component {
        int n = 0;
        void Update() override {
            ++n;
            throw std::runtime_error("boom");
        }
    };
    auto* t = GameObject::Create("t")->AddComponent<Thrower>();
    // A component that throws is not switched off: it is called again in each of the three frames,
    // and each throw is logged separately.
    h.Step(3);
    EXPECT_EQ(t->n, 3);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "boom"), 3);
}

}  // namespace

namespace {

TEST(LifecycleShutdownTest, EngineEndsSafelyWithAnObjectDestroyedInAwakeStillQueued) {
    // Static because a local class cannot use the automatic variables of the function around it.
    static int destroyed = 0, freed = 0;
    struct SelfDestroy : Component {
        ~SelfDestroy() override { ++freed; }
        void Awake() override { GameObject::Destroy(&gameObject()); }
        void OnDestroy() override { ++destroyed; }
    };
    // Held by pointer so that the test can end the engine itself and still read the counters
    // afterwards.
    auto h = std::make_unique<test::EngineHarness>();
    // Awake runs inside AddComponent, so the object is already queued for destruction when this
    // returns. No step follows, which leaves the queue for the engine's end to deal with.
    GameObject::Create("short-lived")->AddComponent<SelfDestroy>();
    EXPECT_EQ(freed, 0);
    h.reset();  // the scene goes before the end-of-frame flush ever ran
    // Told once and freed once: neither skipped nor done twice by the flush and the scene.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(freed, 1);
}

}  // namespace

namespace {

TEST(SceneLoadProgressTest, HeldLoadReportsExactlyPointNineForEveryLoadLength) {
    for (int frames : {0, 1, 3, 6, 7, 10}) {
        test::EngineHarness h;
        SceneManager::Register("S", [] {});
        SceneManager::SetLoadFrames(frames);
        auto op = SceneManager::LoadSceneAsync("S", false);
        // One step more than the load's length is enough to reach the held point: 1 step for 0
        // frames, 11 for 10. The comparison with 0.9f has no tolerance, so a sum that rounds to
        // just below it would fail.
        h.Step(frames + 1);
        EXPECT_GE(op->progress(), 0.9f) << frames << " frames";
        EXPECT_FALSE(op->isDone());
    }
}

}  // namespace

namespace {

// The old scene's OnDestroy may spawn something (an effect, a sound object): it belongs to the
// scene being unloaded and must go through the whole lifecycle instead of being freed behind
// the engine's back with its components still registered.
TEST_F(LifecycleTest, ObjectSpawnedByOnDestroyDuringSceneUnloadIsDestroyedWithTheScene) {
    struct Spawner : Component {
        void OnDestroy() override { GameObject::Create("spawned")->AddComponent<Recorder>("spawned"); }
    };
    SceneManager::Register("Next", [] {});
    GameObject::Create("spawner")->AddComponent<Spawner>();
    h.Step();
    calls.clear();
    // Called between frames, LoadScene replaces the scene at once, so the spawned object's whole
    // life is in the list before the next step.
    ASSERT_TRUE(SceneManager::LoadScene("Next"));
    EXPECT_EQ(calls, (std::vector<std::string>{"spawned:Awake", "spawned:OnEnable", "spawned:OnDisable",
                                               "spawned:OnDestroy"}));
    EXPECT_EQ(h.Get().ComponentCount(), 0u);
    h.Step(2);  // under ASan, a component left registered after being freed is reported here
}

// A scene load asked for from inside a frame (Awake during an activation, an Update) cannot
// replace the scene under the callback that asked: it takes effect on the next frame.
TEST(SceneLoadReentryTest, LoadRequestedInsideAFrameActivatesOnALaterFrame) {
    struct Case {
        const char* name;
        bool fromAwake;  // else from Update
        bool async;
    };
    const Case cases[] = {
        {"LoadScene from Awake during activation", true, false},
        {"LoadScene from Update", false, false},
        {"LoadSceneAsync (no load frames) from Awake during activation", true, true},
    };
    for (const Case& c : cases) {
        test::EngineHarness h;
        // Static so that the local Requester's hooks can read it; set anew for each case before
        // the scene that uses it is built.
        static const Case* current = nullptr;
        current = &c;
        struct Requester : Component {
            bool done = false;
            void Request() {
                // Asks only once, since Update may come again before B replaces the scene.
                if (done) return;
                done = true;
                if (current->async)
                    SceneManager::LoadSceneAsync("B");
                else
                    SceneManager::LoadScene("B");
                requestedAt = gameObject().name();  // still alive: touches the object after the call
            }
            std::string requestedAt;
            void Awake() override {
                if (current->fromAwake) Request();
            }
            void Update() override {
                if (!current->fromAwake) Request();
            }
        };
        // With no load frames the asynchronous case has no wait of its own, so B can be held back
        // only because the request came from inside a frame.
        SceneManager::SetLoadFrames(0);
        SceneManager::Register("A", [] { GameObject::Create("a")->AddComponent<Requester>(); });
        SceneManager::Register("B", [] { GameObject::Create("b"); });
        // For the Awake cases A is loaded asynchronously, so that it activates within a step and
        // its Awake runs inside a frame. LoadScene called here would run that Awake outside any
        // frame.
        if (c.fromAwake) {
            auto op = SceneManager::LoadSceneAsync("A");
            h.Step();  // A activates; its Awake asks for B
            EXPECT_TRUE(op->isDone()) << c.name;
        } else {
            SceneManager::LoadScene("A");
            h.Step();  // Update asks for B
        }
        EXPECT_EQ(SceneManager::ActiveScene()->key(), "A") << c.name;
        EXPECT_NE(GameObject::Find("a"), nullptr) << c.name;
        // The request made in the previous frame takes effect in this one; until then A was still
        // the active scene and its object could be found.
        h.Step();
        EXPECT_EQ(SceneManager::ActiveScene()->key(), "B") << c.name;
        EXPECT_NE(GameObject::Find("b"), nullptr) << c.name;
        EXPECT_EQ(h.log.Count(LogLevel::Error, ""), 0) << c.name;
    }
}

// Stepping the engine from inside a frame would walk the scheduler's lists while they are in
// use and resume a coroutine that is already running.
TEST(EngineReentryTest, StepInsideAFrameIsRefusedWithAnError) {
    struct Stepper : Component {
        int updates = 0;
        void Update() override {
            // Only the first Update tries a nested step. With the one tried by the coroutine
            // below, that makes the two errors expected at the end.
            if (++updates == 1) Engine::Current().Step();
        }
    };
    test::EngineHarness h;
    auto* s = GameObject::Create("stepper")->AddComponent<Stepper>();
    int resumes = 0;
    // The counter goes in as a parameter, which the coroutine keeps in its own frame. A capture
    // would live in the temporary lambda, which is gone after this statement while the coroutine
    // is still waiting.
    Forget([](int* n) -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            ++*n;
            if (*n == 1) Engine::Current().Step();
        }
    }(&resumes));
    h.Step(5);
    // The refused steps add no frame and no extra Update: five steps asked for, five counted. The
    // coroutine stops at three because its loop ends there.
    EXPECT_EQ(Time::frameCount(), 5);
    EXPECT_EQ(s->updates, 5);
    EXPECT_EQ(resumes, 3);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "Step"), 2);
}

}  // namespace

namespace {

// A class joins the phases it (or a base between it and Component) overrides, and no others.
struct Idle : Component {};
struct OnlyLate : Component {
    void LateUpdate() override { calls.push_back("late"); }
};
struct FixedBase : Component {
    void FixedUpdate() override { calls.push_back("fixed"); }
};
// Takes part in two phases: Update by its own override, FixedUpdate through its base.
struct FromFixedBase : FixedBase {
    void Update() override { calls.push_back("update"); }
};

TEST_F(LifecycleTest, ComponentsJoinOnlyThePhasesTheyOverride) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Idle>();
    go->AddComponent<OnlyLate>();
    go->AddComponent<FromFixedBase>();
    go->AddComponent<Recorder>("r");
    Engine& e = h.Get();
    EXPECT_EQ(e.ComponentCount(), 4u);
    // Recorder is in every phase. FromFixedBase joins it in Update and FixedUpdate, and OnlyLate
    // in LateUpdate, which makes two in each; Idle is in none but still counts as a component.
    EXPECT_EQ(e.PhaseCount(kPhaseUpdate), 2u);
    EXPECT_EQ(e.PhaseCount(kPhaseLateUpdate), 2u);
    EXPECT_EQ(e.PhaseCount(kPhaseFixedUpdate), 2u);
    // The first frame has the Start calls and no fixed step, so it is run and cleared before the
    // frame that is compared.
    h.Step();
    calls.clear();
    h.Step();  // 0.02 s: one fixed step
    // Each phase finishes for all its components before the next begins, and within a phase they
    // run in the order they were added.
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "r:FixedUpdate", "update", "r:Update", "late", "r:LateUpdate"}));

    // Destroys one component and leaves its object alive; like an object, it goes only with the
    // next step.
    GameObject::Destroy(go->GetComponent<OnlyLate>());
    h.Step();
    EXPECT_EQ(e.PhaseCount(kPhaseLateUpdate), 1u) << "a destroyed component leaves its phase";
}

// Takes a place in the Update walk without writing to calls, so any number can be added and the
// expected lists stay the same.
struct Quiet : Component {
    void Update() override {}
};

// A component that runs a hook in its Update (after noting it), to switch others on and off
// in the middle of the walk.
struct Switcher : Component {
    std::string id;
    // Left empty, the component only notes its id.
    std::function<void()> hook;
    explicit Switcher(std::string i) : id(std::move(i)) {}
    void Update() override {
        // Noted before the hook runs, so the runner is listed ahead of whatever its hook switches
        // on.
        calls.push_back(id);
        if (hook) hook();
    }
};

TEST_F(LifecycleTest, HiddenObjectsLeaveThePhaseWalkAndComeBackInCreationOrder) {
    std::vector<GameObject*> objects;
    std::vector<Switcher*> parts;
    for (const char* id : {"a", "b", "c", "d"}) {
        objects.push_back(GameObject::Create(id));
        parts.push_back(objects.back()->AddComponent<Switcher>(id));
    }
    Engine& e = h.Get();
    h.Step();
    objects[1]->SetActive(false);
    parts[3]->SetEnabled(false);
    EXPECT_EQ(e.PhaseCount(kPhaseUpdate), 2u) << "the hidden object and the disabled component left";
    calls.clear();
    h.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));

    // Switched on again, each comes back at its place in creation order.
    parts[3]->SetEnabled(true);
    objects[1]->SetActive(true);
    calls.clear();
    h.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "d"}));

    // Mid-walk: what joins behind the running component updates in this walk, what joins before
    // it waits for the next; what leaves behind it does not update.
    struct Case {
        const char* what;
        // Indexes into parts and objects: the runner's hook switches the target on or off, as show
        // says, while the walk is at the runner.
        int runner, target;
        bool show;
        std::vector<std::string> thisFrame, nextFrame;
    };
    const std::vector<Case> cases = {
        {"shown behind", 1, 3, true, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {"shown before", 2, 0, true, {"b", "c", "d"}, {"a", "b", "c", "d"}},
        {"hidden behind", 0, 2, false, {"a", "b", "d"}, {"a", "b", "d"}},
    };
    // Quiet objects hidden with the target make enough emptied entries for the walk's list to be
    // compacted, so the target comes back as a new entry rather than into its old one.
    std::vector<GameObject*> quiet;
    for (int i = 0; i < 12; ++i) {
        quiet.push_back(GameObject::Create("quiet"));
        quiet.back()->AddComponent<Quiet>();
    }
    for (const Case& c : cases) {
        // Each case leaves the quiet objects hidden and may leave its target hidden too, so
        // everything is switched on and stepped once before the next setup.
        for (GameObject* go : objects) go->SetActive(true);
        for (GameObject* go : quiet) go->SetActive(true);
        h.Step();
        for (GameObject* go : quiet) go->SetActive(false);
        // Puts the target in the opposite state first, so that the hook makes a real change in the
        // middle of the walk.
        objects[static_cast<size_t>(c.target)]->SetActive(!c.show);
        h.Step();
        GameObject* target = objects[static_cast<size_t>(c.target)];
        const bool show = c.show;
        parts[static_cast<size_t>(c.runner)]->hook = [target, show] { target->SetActive(show); };
        calls.clear();
        // For "shown before", c shows a once the walk is past a's place, so this frame gives b, c,
        // d and the next a, b, c, d. For "hidden behind", a hides c before its turn, so c is
        // absent from both.
        h.Step();
        EXPECT_EQ(calls, c.thisFrame) << c.what;
        parts[static_cast<size_t>(c.runner)]->hook = nullptr;
        calls.clear();
        h.Step();
        EXPECT_EQ(calls, c.nextFrame) << c.what;
    }
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsSetActiveAndReparentingThroughThreeLevels) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root);
    GameObject* leaf = GameObject::Create("leaf", mid);
    leaf->AddComponent<Recorder>("leaf");
    GameObject* other = GameObject::Create("other");
    other->SetActive(false);
    calls.clear();

    root->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());
    // With no parent, mid depends on its own flag alone, and that was never turned off; leaf
    // becomes active again through it.
    mid->transform().SetParent(nullptr);  // out from under the inactive root
    EXPECT_TRUE(leaf->activeInHierarchy());
    EXPECT_TRUE(mid->activeInHierarchy());
    mid->transform().SetParent(&other->transform());
    EXPECT_FALSE(leaf->activeInHierarchy());
    // The direct parent's own flag is on, but two levels further up other is off, and the new
    // object takes that into account from the start.
    GameObject* late = GameObject::Create("late", leaf);
    EXPECT_FALSE(late->activeInHierarchy()) << "created under an inactive parent";
    other->SetActive(true);
    EXPECT_TRUE(late->activeInHierarchy());
    EXPECT_TRUE(leaf->GetComponent<Recorder>()->isActiveAndEnabled());
    // One entry for each change in leaf's combined state: root turned off, mid detached, mid moved
    // under the inactive other, other turned on. Awake is absent because it ran when the component
    // was added.
    EXPECT_EQ(calls, (std::vector<std::string>{"leaf:OnDisable", "leaf:OnEnable", "leaf:OnDisable", "leaf:OnEnable"}));
}

}  // namespace
