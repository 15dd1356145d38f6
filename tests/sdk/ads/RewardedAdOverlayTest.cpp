/*
 * Plays a rewarded ad through the simulated mediation SDK with the real overlay as its presenter,
 * and checks what the player sees and which events come out. The fixture loads one ad before each
 * test and writes the displayed, reward and hidden events into one list, so their order can be
 * compared. Clicks are sent as pointer events at screen positions, so whatever lies on top
 * receives them. The harness advances 0.1 s a step, which makes the 3 s countdown 30 steps long.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/UIButton.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UILabel.hpp"
#include "engine/ui/UINode.hpp"
#include "sdk/ads/RewardedAdOverlay.hpp"
#include "sdk/ads/RewardedAdOverlayView.hpp"
#include "sdk/ads/SimulatedMediationSdk.hpp"
#include "tests/testkit/EngineHarness.hpp"

using namespace fg;

namespace {

const std::string kUnit = "0123456789abcdef";

class RewardedAdOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        sdk.SetPresenter(std::make_unique<RewardedAdOverlay>(3.0));
        auto& cb = sdk.Rewarded;
        conns.push_back(cb.OnAdDisplayedEvent.Connect([this](auto&, auto&) { seen.push_back("displayed"); }));
        conns.push_back(
            cb.OnAdReceivedRewardEvent.Connect([this](auto&, auto&, auto&) { seen.push_back("reward"); }));
        conns.push_back(cb.OnAdHiddenEvent.Connect([this](auto&, auto&) { seen.push_back("hidden"); }));
        sdk.InitializeSdk();
        // The SDK is given a step after starting and another after the load, and only then is the
        // ad expected to be ready.
        h.Step();
        sdk.LoadRewardedAd(kUnit);
        h.Step();
        ASSERT_TRUE(sdk.IsRewardedAdReady(kUnit));
    }

    static Vec2 CenterOf(const char* name) {
        GameObject* go = GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        Rect r = go->GetComponent<UINode>()->CanvasRect();
        // Nodes are laid out in canvas units while the pointer works in screen units, so the
        // centre has to be converted.
        return Screen::CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
    }
    // Press and release fall in separate steps, so the event system handles each one in turn.
    void Click(Vec2 screen) {
        h.PointerDown(screen);
        h.Step();
        h.PointerUp(screen);
        h.Step();
    }
    std::string CountdownText() const { return GameObject::Find("Countdown")->GetComponent<UILabel>()->text; }

    test::EngineHarness h{0.1};
    SimulatedMediationSdk sdk;
    std::vector<std::string> seen;
    // Declared last and so destroyed first: the handlers are cut off before the list they write to
    // and the SDK that raises them are gone.
    std::vector<ScopedConnection> conns;
};

TEST_F(RewardedAdOverlayTest, OverlayIsOnTopAndSwallowsPressesMeantForTheGameBeneath) {
    GameObject* game = GameObject::Create("GameCanvas");
    game->AddComponent<Canvas>();
    GameObject* buy = GameObject::Create("Buy", game);
    buy->AddComponent<UINode>()->SetSizeDelta({400, 200});
    buy->AddComponent<UIImage>();
    int buys = 0;
    buy->AddComponent<UIButton>()->onClick.ConnectForever([&] { ++buys; });

    sdk.ShowRewardedAd(kUnit);
    h.Step();
    ASSERT_NE(GameObject::Find("RewardedAdOverlay"), nullptr);
    EXPECT_EQ(Canvas::InDrawOrder().back()->sortingOrder, RewardedAdOverlay::kSortingOrder);
    EXPECT_EQ(GameObject::Find("Title")->GetComponent<UILabel>()->text, "Rewarded ad");
    EXPECT_EQ(CountdownText(), "Reward in 3 s");
    // The middle of the 1080 x 1920 screen, where the game's button lies under the overlay.
    const Vec2 onBuy = Screen::CanvasToScreen({540, 960});
    EXPECT_EQ(EventSystem::TopmostAt(onBuy), GameObject::Find("Shade"));
    Click(onBuy);
    EXPECT_EQ(buys, 0);
    EXPECT_EQ(seen, std::vector<std::string>{"displayed"});
}

TEST_F(RewardedAdOverlayTest, ClosingBeforeTheCountdownEndsForfeitsTheReward) {
    sdk.ShowRewardedAd(kUnit);
    // Ten steps are 1 s of the 3, so the close comes well before the reward is earned.
    h.Step(10);
    Click(CenterOf("Close"));
    h.Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed", "hidden"}));
    EXPECT_EQ(GameObject::Find("RewardedAdOverlay"), nullptr);
}

TEST_F(RewardedAdOverlayTest, CountdownRunsInRealTimeAndClosingAfterItPaysTheReward) {
    // Stops scaled game time, so a countdown that ran on it would never end.
    Time::SetTimeScale(0);
    sdk.ShowRewardedAd(kUnit);
    // 31 steps make 3.1 s, just past the end of the countdown.
    h.Step(31);
    EXPECT_EQ(CountdownText(), "Reward earned");
    EXPECT_EQ(seen, std::vector<std::string>{"displayed"}) << "the player closes it";
    Click(CenterOf("Close"));
    h.Step(2);
    // The reward is raised on closing and before the hidden event, so a listener that acts on
    // hidden already knows whether it was paid.
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed", "reward", "hidden"}));
    // Showing uses the ad up; another load is needed before the next one.
    EXPECT_FALSE(sdk.IsRewardedAdReady(kUnit));
    sdk.LoadRewardedAd(kUnit);
    h.Step(2);
    EXPECT_TRUE(sdk.IsRewardedAdReady(kUnit)) << "the SDK shows again once the overlay has gone";
}

}  // namespace
