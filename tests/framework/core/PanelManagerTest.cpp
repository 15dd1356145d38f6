/*
 * Checks the order in which PanelManager initialises its panels, what it does when one throws, and
 * which ones it clears. RecordingPanel writes its name to the shared calls list in PostInit and
 * counts its Clear calls. The objects and the manager's list must be set up before the first step,
 * which runs Start. Destroying the manager's object and stepping again triggers the clearing.
 */
#include "framework/core/PanelManager.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg {
namespace {

// Outlives a single test, so SetUp empties it.
std::vector<std::string> calls;

struct RecordingPanel : Panel {
    bool fails = false;
    int clears = 0;
    void PostInit() override {
        // The name is recorded before the throw, so a failing panel still shows up in the call
        // order.
        calls.push_back(gameObject().name());
        if (fails) throw std::runtime_error("no screen data");
    }
    void Clear() override { ++clears; }
};

class PanelManagerTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    RecordingPanel* AddPanel(const std::string& name, GameObject* parent, bool fails = false) {
        auto* go = GameObject::Create(name, parent);
        auto* p = go->AddComponent<RecordingPanel>();
        // Setting this after AddComponent is early enough, because PostInit waits for the
        // manager's initialisation.
        p->fails = fails;
        return p;
    }
    test::EngineHarness h;
};

TEST_F(PanelManagerTest, InitialisesListedThenChildPanelsAndAFailureSkipsOnlyThatPanel) {
    auto* managerObject = GameObject::Create("panels");
    auto* manager = managerObject->AddComponent<PanelManager>();
    RecordingPanel* home = AddPanel("Home", nullptr);
    RecordingPanel* broken = AddPanel("Broken", nullptr, true);
    RecordingPanel* shop = AddPanel("Shop", managerObject);
    GameObject::Create("Decoration", managerObject);
    RecordingPanel* rate = AddPanel("Rate", managerObject, true);
    RecordingPanel* gacha = AddPanel("Gacha", managerObject);
    gacha->gameObject().SetActive(false);
    // Home and Broken have no parent, so they are reached through this list alone.
    manager->panels = {home, broken, shop};  // Shop is listed and a child as well

    h.Step();  // Start runs Init
    EXPECT_EQ(PanelManager::Instance.Get(), manager);
    EXPECT_EQ(calls, (std::vector<std::string>{"Home", "Broken", "Shop", "Shop", "Rate", "Gacha"}))
        << "a listed panel that throws does not end the initialisation";
    EXPECT_EQ(h.log.Count(LogLevel::Error, "Broken \nno screen data"), 1);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "Rate \nno screen data"), 1);
    // The three listed entries stay, Broken included, and the children that succeeded are
    // appended: Shop a second time, then Gacha. Decoration has no panel and adds nothing.
    ASSERT_EQ(manager->panels.size(), 5u);
    EXPECT_EQ(manager->panels[3].Get(), shop);
    EXPECT_EQ(manager->panels[4].Get(), gacha) << "inactive children are initialised too";
    for (auto& entry : manager->panels) EXPECT_NE(entry.Get(), rate) << "a failed child is left out";

    GameObject::Destroy(managerObject);
    h.Step();
    // Home and Broken are not children of the destroyed object, so their counters can still be
    // read here.
    EXPECT_EQ(home->clears, 1);
    EXPECT_EQ(broken->clears, 1);
}

TEST_F(PanelManagerTest, ClearRunsOncePerListEntry) {
    auto* managerObject = GameObject::Create("panels");
    auto* manager = managerObject->AddComponent<PanelManager>();
    RecordingPanel* shop = AddPanel("Shop", managerObject);
    RecordingPanel* rate = AddPanel("Rate", managerObject, true);
    manager->panels = {shop};
    h.Step();
    // Record the counts while the children still exist: OnDestroy runs before they are freed.
    int shopClears = -1, rateClears = -1;
    // Sits on a child of the manager's object and copies the counters during destruction. The
    // manager must have cleared its panels by then for the expected 2 to appear. The starting
    // value of -1 would show that the probe never ran.
    struct Probe : Component {
        std::function<void()> onDestroy;
        void OnDestroy() override { onDestroy(); }
    };
    auto* probe = GameObject::Create("probe", managerObject)->AddComponent<Probe>();
    probe->onDestroy = [&] {
        shopClears = shop->clears;
        rateClears = rate->clears;
    };
    GameObject::Destroy(managerObject);
    h.Step();
    EXPECT_EQ(shopClears, 2) << "listed and a child: cleared twice";
    EXPECT_EQ(rateClears, 0) << "a child whose PostInit failed is not cleared";
}

}  // namespace
}  // namespace fg
