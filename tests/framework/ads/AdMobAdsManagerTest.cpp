/*
 * Checks the start of AdMobAdsManager, its timers and the chain of ad ids it walks through. A
 * hand-driven SDK lets a test choose the moment at which initialization completes, and the harness
 * moves the clock so that the delays can be checked just before and just after they end. The
 * manager is reached through Instance(), with an SDK installed first where the test drives its
 * start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/ads/AdsFixture.hpp"

using namespace fg;

namespace {

// An ad network SDK whose start the test completes by hand, as the vendor's thread would.
class ManualAdNetworkSdk : public AdNetworkSdk {
public:
    // Keeps the handler instead of calling it, so the start stays unfinished until Complete().
    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override {
        pending = std::move(onComplete);
    }
    // Needs an earlier Initialize(): calling an empty std::function throws.
    void Complete() { pending(InitializationStatus{}); }
    std::function<void(const InitializationStatus&)> pending;
};

class AdMobAdsManagerTest : public test::AdsFixture {};

TEST_F(AdMobAdsManagerTest, InitializedTurnsTrueInTheFrameAfterTheCompletionHandler) {
    auto sdk = std::make_unique<ManualAdNetworkSdk>();
    // Install takes ownership, so the raw pointer is fetched before the move; it may be used as
    // long as this SDK stays installed.
    ManualAdNetworkSdk* manual = sdk.get();
    AdNetworkSdk::Install(std::move(sdk));
    AdMobAdsManager* m = AdMobAdsManager::Instance();
    // Non-zero values, so that the reset to 0 on completion can be seen.
    m->rewardedRetryAttempt = 4;
    m->appOpenRetryAttemp = 2;
    m->Initialize();
    EXPECT_EQ(h.log.Count(LogLevel::Info, "Admob SDK start: "), 1);
    ASSERT_TRUE(manual->pending);
    h.Step(3);
    EXPECT_FALSE(m->Initialized());
    manual->Complete();
    EXPECT_FALSE(m->Initialized()) << "state changes wait for the next update";
    h.Step();
    EXPECT_TRUE(m->Initialized());
    EXPECT_EQ(h.log.Count(LogLevel::Info, "Admob SDK initialized: "), 1);
    EXPECT_EQ(m->rewardedRetryAttempt, 0);
    EXPECT_EQ(m->appOpenRetryAttemp, 0);
    EXPECT_FALSE(m->doneAdInterval);
    // The interval counts from initialization: 14.9 s is short of 15, and 0.2 s more makes 15.1.
    h.StepSeconds(14.9);
    EXPECT_FALSE(m->doneAdInterval);
    h.StepSeconds(0.2);
    EXPECT_TRUE(m->doneAdInterval);
}

TEST_F(AdMobAdsManagerTest, CollapsibleBannerRequestsPassOncePerInterval) {
    FirebaseRemoteConfig::collapsibleBanner_Interval = 12;
    AdMobAdsManager* m = AdMobAdsManager::Instance();
    const char* trace = "fjdkasjfkdsjfksjfksjfkasdjfksdjfsdkjf";
    EXPECT_TRUE(m->ShowCollapsibleBannerExternal());
    EXPECT_EQ(h.log.Count(LogLevel::Info, trace), 1);
    h.StepSeconds(5);
    EXPECT_FALSE(m->ShowCollapsibleBannerExternal());
    EXPECT_EQ(h.log.Count(LogLevel::Info, trace), 1) << "a refused request does nothing";
    // This is 12.1 s after the accepted request but 7.1 s after the refused one, so passing here
    // shows that a refusal does not restart the 12 s interval.
    h.StepSeconds(7.1);
    EXPECT_TRUE(m->ShowCollapsibleBannerExternal());
    EXPECT_EQ(h.log.Count(LogLevel::Info, trace), 2);
    EXPECT_FALSE(m->pendingAdaptiveBannerLoad.has_value());
}

TEST_F(AdMobAdsManagerTest, LoadBannerBuildsOneIdChainsAndLoadsNothing) {
    AdMobAdsManager* m = AdMobAdsManager::Instance();
    // The second round shows that a new call replaces both chains. The 5.1 s at the end of a round
    // let its delayed load run before the next call.
    for (auto [adaptive, collapsible] : {std::pair<std::string, std::string>{"", ""}, {"a-id", "c-id"}}) {
        m->LoadBanner(adaptive, collapsible);
        ASSERT_TRUE(m->idChainAdaptiveBanner && m->idChainCollapsibleBanner);
        EXPECT_EQ(m->idChainAdaptiveBanner->ids, std::vector<std::string>{adaptive});
        EXPECT_EQ(m->idChainCollapsibleBanner->ids, std::vector<std::string>{collapsible});
        EXPECT_EQ(m->idChainAdaptiveBanner->currentIndex, 0);
        EXPECT_TRUE(m->pendingCollapsibleBannerLoad.has_value());
        h.StepSeconds(5.1);
        EXPECT_FALSE(m->pendingCollapsibleBannerLoad.has_value()) << "the delayed collapsible load ran";
    }
    // Starts true, so that the call setting it to false is visible.
    bool ready = true;
    EXPECT_EQ(m->GetAdaptiveBannerHeightInPixels(ready), 0.0f);
    EXPECT_FALSE(ready);
    EXPECT_FALSE(m->ShowAppOpenAd());
    EXPECT_FALSE(m->IsRewardedReady());
}

// The chain begins at its last index, here 2, and Next() counts down to 0 and stays there.
// IsDefault() is true at index 0.
TEST(AdmobIdChainTest, WalksFromTheLastIdentifierToTheFirstAndStaysThere) {
    AdmobIdChain chain({"a", "b", "c"});
    EXPECT_EQ(chain.currentIndex, 2);
    EXPECT_EQ(chain.GetId(), "c");
    EXPECT_FALSE(chain.IsDefault());
    chain.Next();
    EXPECT_EQ(chain.GetId(), "b");
    chain.Next();
    EXPECT_EQ(chain.GetId(), "a");
    EXPECT_TRUE(chain.IsDefault());
    chain.Next();
    EXPECT_EQ(chain.currentIndex, 0);
    chain.Reset();
    EXPECT_EQ(chain.GetId(), "c");

    AdmobIdChain empty({});
    EXPECT_EQ(empty.GetId(), "") << "an empty chain names nothing rather than reading out of range";
}

}  // namespace
