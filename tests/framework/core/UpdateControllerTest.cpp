/*
 * Checks that UpdateController keeps one instance, lists each updatable once and forwards the
 * fixed, update and late phases to the listed objects in order. The fixture's recorders append
 * their id and phase to one shared list, so a single comparison shows the order across objects and
 * phases together. A frame is driven by h.Step(), and the first frame differs from later ones in
 * having no fixed step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "framework/core/UpdateController.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

struct Recorder : IUpdatable {
    std::string id;
    // Not owned: the list has to outlive the recorder, which is why the fixture declares calls
    // before a and b.
    std::vector<std::string>* calls;
    Recorder(std::string i, std::vector<std::string>* c) : id(std::move(i)), calls(c) {}
    void BatchUpdate() override { calls->push_back(id + ":Update"); }
    void BatchLateUpdate() override { calls->push_back(id + ":Late"); }
    void BatchFixedUpdate() override { calls->push_back(id + ":Fixed"); }
};

class UpdateControllerTest : public ::testing::Test {
protected:
    // 0.02 s frames: every frame after the first runs exactly one fixed step.
    test::EngineHarness h{0.02};
    std::vector<std::string> calls;
    Recorder a{"a", &calls};
    Recorder b{"b", &calls};

    UpdateController* MakeController(const char* name = "updates") {
        return GameObject::Create(name)->AddComponent<UpdateController>();
    }
};

constexpr auto kMode = UpdateController::UpdateMode::Auto;

TEST_F(UpdateControllerTest, FirstControllerIsTheInstanceAndSurvivesSceneChanges) {
    UpdateController* c = MakeController();
    EXPECT_EQ(UpdateController::Instance(), c);
    EXPECT_TRUE(c->listUpdates.empty());
    Ref<UpdateController> ref(c);
    SceneManager::Register("Other", [] {});
    ASSERT_TRUE(SceneManager::LoadScene("Other"));
    h.Step();
    EXPECT_TRUE(ref);
    EXPECT_EQ(UpdateController::Instance(), c);
}

TEST_F(UpdateControllerTest, ASecondControllerDestroysItsOwnObject) {
    UpdateController* first = MakeController("first");
    UpdateController* second = MakeController("second");
    Ref<GameObject> secondObject(&second->gameObject());
    // The clash is settled while the second controller is being added, so its object is already
    // marked before any step. The reference empties only once a step has run.
    EXPECT_TRUE(second->gameObject().IsDestroying());
    EXPECT_FALSE(first->gameObject().IsDestroying());
    h.Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(UpdateController::Instance(), first);
}

TEST_F(UpdateControllerTest, RegisteringTwiceListsOnce) {
    UpdateController* c = MakeController();
    c->RegisterUpdater(&a, kMode, kMode);
    c->RegisterUpdater(&b, UpdateController::UpdateMode::BucketA, UpdateController::UpdateMode::Always);
    // Different modes do not make this a new entry: a stays listed once and keeps its place ahead
    // of b.
    c->RegisterUpdater(&a, UpdateController::UpdateMode::BucketC, kMode);
    EXPECT_EQ(c->listUpdates, (std::vector<IUpdatable*>{&a, &b}));

    c->DeregisterUpdate(&a);
    c->DeregisterUpdate(&a);  // no longer listed: nothing happens
    EXPECT_EQ(c->listUpdates, (std::vector<IUpdatable*>{&b}));

    LogCapture cap;
    c->RegisterUpdater(nullptr, kMode, kMode);
    // A null updater is refused with one logged error, and b remains the only entry.
    EXPECT_EQ(c->listUpdates.size(), 1u);
    EXPECT_EQ(cap.Count(LogLevel::Error, "RegisterUpdater"), 1);
}

TEST_F(UpdateControllerTest, ForwardsEachPhaseInListOrder) {
    UpdateController* c = MakeController();
    c->RegisterUpdater(&b, kMode, kMode);
    c->RegisterUpdater(&a, kMode, kMode);
    h.Step();  // the first frame has no fixed step
    // Drops what the first frame recorded, so the comparison covers exactly one full frame.
    calls.clear();
    h.Step();
    // Each phase goes through the whole list before the next begins. b leads because it was
    // registered first, so the order does not come from the ids.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"b:Fixed", "a:Fixed", "b:Update", "a:Update", "b:Late", "a:Late"}));
}

TEST_F(UpdateControllerTest, ObjectsAddedDuringAPassAreCalledInThatPass) {
    struct Adder : IUpdatable {
        UpdateController* controller = nullptr;
        IUpdatable* next = nullptr;
        void BatchUpdate() override {
            controller->RegisterUpdater(next, UpdateController::UpdateMode::Auto,
                                        UpdateController::UpdateMode::Auto);
        }
        void BatchLateUpdate() override {}
        void BatchFixedUpdate() override {}
    };
    UpdateController* c = MakeController();
    Adder adder;
    adder.controller = c;
    adder.next = &a;
    c->RegisterUpdater(&adder, kMode, kMode);
    h.Step();
    // The adder sits at index 0 and puts a at index 1 while the update pass is running, and the
    // pass still reaches it. A pass that fixed its end beforehand would give only a:Late. There is
    // no a:Fixed because this is the first frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Update", "a:Late"}));
}

}  // namespace
}  // namespace fg
