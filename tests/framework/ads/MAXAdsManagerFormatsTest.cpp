/*
 * Checks interstitial, app-open and banner handling in the manager, mostly by timing. The
 * simulated SDK stamps each load request with its real time, so the gap between two stamps is the
 * wait the manager kept. Setting the time scale to 0 stops game time while real time runs on,
 * which tells the two kinds of wait apart. Scripts and settings go in before StartAds, since the
 * first app-open load is made at the start report itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/framework/ads/AdsFixture.hpp"

using namespace fg;
using Load = SimulatedMediationSdk::LoadOutcome;

namespace {

class OtherFormatsTest : public test::AdsFixture {
protected:
    // Keeps request order, so the difference between neighbours is one wait. The result is a copy:
    // call it again after stepping to see newer requests.
    std::vector<double> LoadTimes(MaxAdFormat format) const {
        std::vector<double> out;
        for (auto& r : max->loadRequests)
            if (r.format == format) out.push_back(r.realtime);
        return out;
    }
};

TEST_F(OtherFormatsTest, AppOpenLoadsAtTheStartReportAndInterstitialOneSecondOfRealTimeLater) {
    double startedAt = -1;
    auto c = max->OnSdkInitializedEvent.Connect([&](const MaxSdkConfiguration&) { startedAt = Now(); });
    // With game time stopped before the start, a wait counted in scaled time would never end and
    // the interstitial load would not come.
    Time::SetTimeScale(0);
    StartAds();
    ASSERT_EQ(LoadTimes(MaxAdFormat::AppOpen).size(), 1u);
    EXPECT_DOUBLE_EQ(LoadTimes(MaxAdFormat::AppOpen)[0], startedAt);
    EXPECT_EQ(max->loadRequests[0].adUnitId, MAXAdsManager::ad_id_appopen);
    EXPECT_TRUE(LoadTimes(MaxAdFormat::Interstitial).empty());
    h.StepSeconds(1.2);
    ASSERT_EQ(LoadTimes(MaxAdFormat::Interstitial).size(), 1u);
    // A wait can end only on a frame, so it may run one frame over; the extra one percent absorbs
    // floating-point error.
    EXPECT_NEAR(LoadTimes(MaxAdFormat::Interstitial)[0] - startedAt, 1.0, test::kAdsFrame * 1.01);
    h.StepSeconds(2);
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "Max AppOpen Ads Loaded"), 1);
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "Max Interstitial Ads Loaded"), 1);
    // A default time_point would mean that the load never recorded its time.
    EXPECT_NE(MAXAdsManager::Instance()->appOpenAdLoadTime, std::chrono::system_clock::time_point{});
}

TEST_F(OtherFormatsTest, InterstitialSuccessResetsItsBackOffAppOpenSuccessDoesNot) {
    for (int i = 0; i < 2; ++i) {
        max->ScriptLoad(MaxAdFormat::Interstitial, Load::NoFill);
        max->ScriptLoad(MaxAdFormat::AppOpen, Load::NoFill);
    }
    MAXAdsManager* m = StartAds();
    // Enough for both formats: app-open asks at about 0, 2.05 and 6.1 s after the start report,
    // and the interstitial does the same one second later.
    h.StepSeconds(15);
    EXPECT_EQ(m->interstitialRetryAttempt, 0);
    EXPECT_EQ(m->appOpenRetryAttemp, 2);
    for (MaxAdFormat f : {MaxAdFormat::Interstitial, MaxAdFormat::AppOpen}) {
        auto t = LoadTimes(f);
        ASSERT_EQ(t.size(), 3u) << MaxAdFormatName(f);
        // The failure arrives one frame after its request and the wait begins there, so 2 s
        // appears as a gap of 2.05 s and 4 s as 4.05 s.
        EXPECT_NEAR(t[1] - t[0], 2 + test::kAdsFrame, test::kAdsFrame * 1.01) << MaxAdFormatName(f);
        EXPECT_NEAR(t[2] - t[1], 4 + test::kAdsFrame, test::kAdsFrame * 1.01) << MaxAdFormatName(f);
    }
}

TEST_F(OtherFormatsTest, InterstitialIntervalOpensTenSecondsAfterTheStartAndAgainAfterEachRewardedClose) {
    FirebaseRemoteConfig::interstitialAdRewarded_Interval = 3;
    MAXAdsManager* m = StartAds();
    EXPECT_FALSE(m->doneAdsInterval);
    ASSERT_TRUE(h.StepUntil([&] { return m->doneAdsInterval; }, 1000));
    // The clock had already run one frame before the start request, hence the tolerance of two
    // frames.
    EXPECT_NEAR(Now(), 10.0, 2 * test::kAdsFrame) << "counted from the start request";

    bool hidden = false;
    auto c = max->Rewarded.OnAdHiddenEvent.Connect([&](auto&, auto&) { hidden = true; });
    AdsUtility::ShowRewardedAds("Home", [] {});
    ASSERT_TRUE(h.StepUntil([&] { return hidden; }, 100));
    EXPECT_FALSE(m->doneAdsInterval);
    const double closedAt = Now();
    // Stopped only after the close, so the three seconds that follow must pass in real time.
    Time::SetTimeScale(0);
    ASSERT_TRUE(h.StepUntil([&] { return m->doneAdsInterval; }, 1000));
    EXPECT_NEAR(Now() - closedAt, 3.0, test::kAdsFrame * 1.01) << "the remote setting, in real time";

    // Setting an interval closes the gate at once, even when it stood open, and opens it again
    // after the given second.
    m->SetAdsInterval(1);
    EXPECT_FALSE(m->doneAdsInterval);
    h.StepSeconds(1.1);
    EXPECT_TRUE(m->doneAdsInterval);
}

TEST_F(OtherFormatsTest, BannerAnswersWithoutABanner) {
    // The manager is created here without starting the SDK, and its banner calls must still
    // answer: the hide is passed on, and the height is 0 and not ready.
    MAXAdsManager* m = MAXAdsManager::Instance();
    m->SetBannerAdVisibility(false);
    EXPECT_FALSE(m->isShowingBanner);
    EXPECT_EQ(max->hiddenBanners.size(), 1u);
    bool ready = true;
    EXPECT_EQ(m->GetBannerHeightInPixels(ready), 0.0f);
    EXPECT_FALSE(ready);
    EXPECT_FALSE(m->IsShowingAppOpenAds());
}

}  // namespace
