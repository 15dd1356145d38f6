/*
 * Drives a simulated ad network start, and the hand-over of actions to the frame loop, on a manual
 * clock. Callbacks have to wait for a later Step, so the checks come in pairs: nothing right after
 * the call, the result after stepping. The last test reads settings from JSON and counts the
 * logged errors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.hpp"
#include "sdk/ads/MobileAdsEventExecutor.hpp"
#include "sdk/ads/SimulatedAdNetworkSdk.hpp"
#include "tests/testkit/EngineHarness.hpp"

using namespace fg;

namespace {

TEST(SimulatedAdNetworkSdkTest, StartAnswersOnALaterFrameAfterItsDelayOrNever) {
    test::EngineHarness h{0.1};
    SimulatedAdNetworkSdk::Settings s;
    s.startDelaySeconds = 0.3;
    SimulatedAdNetworkSdk sdk(s);
    h.Step();
    int answers = 0;
    long long answeredFrame = -1;
    sdk.Initialize([&](const InitializationStatus& status) {
        ++answers;
        answeredFrame = Time::frameCount();
        EXPECT_FALSE(status.adapters.empty());
    });
    EXPECT_EQ(answers, 0);
    // Frame 1 plus 0.3 / 0.1 = 3 frames gives frame 4; the seven steps after it show that no
    // second answer follows.
    h.Step(10);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answeredFrame, 4) << "asked in frame 1, 0.3 s of 0.1 s frames later";

    SimulatedAdNetworkSdk silent;
    silent.settings().neverStart = true;
    silent.Initialize([&](const InitializationStatus&) { ++answers; });
    // The counter is shared with the first SDK, so staying at 1 over 100 more frames proves
    // silence.
    h.Step(100);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(silent.initializeCalls, 1);
}

TEST(SimulatedAdNetworkSdkTest, ExecutorRunsActionsInTheNextFrameInTheOrderHandedOver) {
    test::EngineHarness h;
    h.Step();
    std::vector<int> ran;
    MobileAdsEventExecutor::ExecuteInUpdate([&] { ran.push_back(1); });
    MobileAdsEventExecutor::ExecuteInUpdate([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty()) << "never inside the call";
    h.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    h.Step(3);
    EXPECT_EQ(ran.size(), 2u) << "each action runs once";
}

TEST(SimulatedAdNetworkSdkTest, SettingsFromJsonKeepsDefaultsForBadValues) {
    LogCapture cap;
    auto s = SimulatedAdNetworkSdk::SettingsFromJson(
        nlohmann::json::parse(R"({"startDelaySeconds": 2, "neverStart": true})"));
    EXPECT_DOUBLE_EQ(s.startDelaySeconds, 2);
    EXPECT_TRUE(s.neverStart);
    // A string is no number and 1 is no boolean: each gets one error and falls back to 0 or false.
    s = SimulatedAdNetworkSdk::SettingsFromJson(
        nlohmann::json::parse(R"({"startDelaySeconds": "soon", "neverStart": 1})"));
    EXPECT_DOUBLE_EQ(s.startDelaySeconds, 0);
    EXPECT_FALSE(s.neverStart);
    EXPECT_EQ(cap.Count(LogLevel::Error, "startDelaySeconds"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "neverStart"), 1);
}

}  // namespace
