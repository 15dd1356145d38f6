/*
 * Checks the static event hub through which ad code tells its subscribers about closed ads, state
 * changes and revenue. A test connects handlers to a signal, raises it through the matching Notify
 * function, and compares what the handlers saw. Handlers last no longer than their connection or
 * the running engine, and a raise works on the list of handlers as it stood at its start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/framework/ads/AdsFixture.hpp"

using namespace fg;

namespace {

class AdsEventManagerTest : public ::testing::Test {
protected:
    // Reset before and after, since the hub's state is static and outlives a test. TearDown runs
    // before h is destroyed, so the engine is still there at that point.
    void SetUp() override { test::ResetAdsStatics(); }
    void TearDown() override { test::ResetAdsStatics(); }
    test::EngineHarness h;  // the hub's handlers live as long as the engine
};

// A plain TEST, because the fixture would keep an engine alive and the raise between the two
// harnesses must happen without one.
TEST(AdsEventManagerLifetime, HandlersGoWithTheEngineAndARaiseWithoutOneCallsNobody) {
    int calls = 0;
    {
        test::EngineHarness h;
        // Connect returns a scoped connection. Without Release() the temporary would end it with
        // this statement, and the raise below would find no handler.
        AdsEventManager::OnRewardedAdClosed.Connect([&](const std::string&) { ++calls; }).Release();
        AdsEventManager::NotifyEventRewardedAdClosed("Home");
        EXPECT_EQ(calls, 1);
    }
    AdsEventManager::NotifyEventRewardedAdClosed("Home");
    test::EngineHarness next;
    EXPECT_TRUE(AdsEventManager::OnRewardedAdClosed.Empty()) << "a handler of the last run is gone";
    AdsEventManager::NotifyEventRewardedAdClosed("Home");
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsEventManagerTest, SubscribersRunInOrderWithThePayloadAndNoSubscriberIsFine) {
    AdsEventManager::NotifyEventRewardedAdClosed("Home");
    AdsEventManager::NotifyEventAdsRevenue("Home", "unit", "net", "rewarded", 0.5, "usd");
    std::vector<std::string> seen;
    // a and b have to be kept in variables, as a dropped connection takes its handler with it.
    auto a =
        AdsEventManager::OnRewardedAdClosed.Connect([&](const std::string& p) { seen.push_back("a:" + p); });
    auto b =
        AdsEventManager::OnRewardedAdClosed.Connect([&](const std::string& p) { seen.push_back("b:" + p); });
    AdsEventManager::NotifyEventRewardedAdClosed("Gacha");
    EXPECT_EQ(seen, (std::vector<std::string>{"a:Gacha", "b:Gacha"}));
}

// The first raise starts with first and second. While it runs, first disconnects second and
// connects third, yet second is called and third is not. The second raise starts with first and
// third; it connects a new third as well, which again has to wait, so "third" appears once.
TEST_F(AdsEventManagerTest, ARaiseSeesTheSubscribersAsTheyWereWhenItBegan) {
    std::vector<std::string> seen;
    Connection second;
    ScopedConnection third;
    auto first = AdsEventManager::OnRewardedAdStateChanged.Connect([&](bool) {
        seen.push_back("first");
        second.Disconnect();
        third = AdsEventManager::OnRewardedAdStateChanged.Connect([&](bool) { seen.push_back("third"); });
    });
    second =
        AdsEventManager::OnRewardedAdStateChanged.ConnectForever([&](bool) { seen.push_back("second"); });
    AdsEventManager::NotifyEventRewardedAdStateChanged(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}))
        << "removed during the raise, still called in it";
    seen.clear();
    AdsEventManager::NotifyEventRewardedAdStateChanged(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third"}));
}

TEST_F(AdsEventManagerTest, RemovingOneOfTwoIdenticalHandlersLeavesTheOther) {
    int calls = 0;
    // Both connections come from one std::function, so a handler is known by its connection and
    // not by its function. The count goes to 2, then 3, then stays.
    std::function<void()> handler = [&] { ++calls; };
    auto one = AdsEventManager::OnAppOpenAdReadyToShow.Connect(handler);
    auto two = AdsEventManager::OnAppOpenAdReadyToShow.Connect(handler);
    AdsEventManager::NotifyEventAppOpenAdReadyToShow();
    EXPECT_EQ(calls, 2);
    two.Disconnect();
    AdsEventManager::NotifyEventAppOpenAdReadyToShow();
    EXPECT_EQ(calls, 3);
    one.Disconnect();
    AdsEventManager::NotifyEventAppOpenAdReadyToShow();
    EXPECT_EQ(calls, 3);
}

TEST_F(AdsEventManagerTest, RevenueRecordCarriesTheSixArgumentsInOrder) {
    std::vector<AdRevenueData> records;
    // The record is copied into the vector, so it can be read after the raise. The texts below all
    // differ, so swapped arguments would show.
    auto c = AdsEventManager::OnAdRevenueRecorded.Connect([&](AdRevenueData d) { records.push_back(d); });
    AdsEventManager::NotifyEventAdsRevenue("Shop", "unit-1", "NetA", "rewarded", 0.125, "usd");
    ASSERT_EQ(records.size(), 1u);
    const AdRevenueData& r = records[0];
    EXPECT_EQ(r.position, "Shop");
    EXPECT_EQ(r.ad_unit, "unit-1");
    EXPECT_EQ(r.ad_network, "NetA");
    EXPECT_EQ(r.ad_format, "rewarded");
    EXPECT_DOUBLE_EQ(r.revenue, 0.125);
    EXPECT_EQ(r.currency, "usd");
}

}  // namespace
