/*
 * Calls the static AdsUtility entry points and checks what they cause in the simulated SDKs, the
 * two managers, the event signals, the AdsPosition statics and the log. The fixture has installed
 * the SDKs and stepped one frame but has not started the ads layer, so a test changes delays, fill
 * rate or region first and then calls StartAds or Initialize. Values checked with no step after a
 * call prove that the work was done inside it; values checked after StepSeconds also cover delayed
 * work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "tests/framework/ads/AdsFixture.hpp"

using namespace fg;

namespace {

class AdsUtilityTest : public test::AdsFixture {};

TEST_F(AdsUtilityTest, NotInitiatedUntilTheStartReportAndTheAdNetworkStartsOnTheNextPoll) {
    max->settings().startDelaySeconds = 1.0;
    AdsUtility::Initialize();
    EXPECT_NE(GameObject::Find("MAXAdsManager"), nullptr)
        << "created on the first call, named after the type";
    EXPECT_NE(GameObject::Find("AdMobAdsManager"), nullptr);
    EXPECT_FALSE(AdsUtility::IsInitiated());
    int framesDown = 0;
    // The count is checked before each step, so a start of the ad network ahead of the mediation
    // SDK would show in the frame where it happened. The limit of 100 frames, 5 s of clock, ends
    // the loop if the start report never comes.
    while (!AdsUtility::IsInitiated()) {
        EXPECT_EQ(admob->initializeCalls, 0) << "the ad network waits for the mediation SDK";
        h.Step();
        ASSERT_LT(++framesDown, 100);
    }
    // A delay of 1.0 s at 0.05 s a frame is 20 frames, so fewer than 20 would mean that the layer
    // counted itself started before the SDK had reported.
    EXPECT_GE(framesDown, static_cast<int>(1.0 / test::kAdsFrame));
    h.Step();
    EXPECT_EQ(admob->initializeCalls, 1);
    EXPECT_EQ(h.log.Count(LogLevel::Info, "Admob SDK start: "), 1);
    // Five more seconds show that the poll ends once it has started the ad network; a poll that
    // kept running would raise the count above 1.
    h.StepSeconds(5);
    EXPECT_EQ(admob->initializeCalls, 1);
    EXPECT_TRUE(AdMobAdsManager::Instance()->Initialized());
}

// Two minutes are 2400 frames. The rewarded load and the ad network both hang on the start report,
// so without one neither may be asked for anything, and no fallback timer may step in.
TEST_F(AdsUtilityTest, NeverStartingMediationSdkKeepsEverythingDownWithoutATimeOut) {
    max->ScriptNeverStart();
    AdsUtility::Initialize();
    h.StepSeconds(120);
    EXPECT_FALSE(AdsUtility::IsInitiated());
    EXPECT_EQ(admob->initializeCalls, 0);
    EXPECT_EQ(max->LoadRequestCount(MaxAdFormat::Rewarded), 0);
}

TEST_F(AdsUtilityTest, ASecondInitializeIsRefusedByTheManagerButStartsTheAdNetworkAgain) {
    StartAds();
    // The ad network starts one frame after the mediation SDK is up, so this step completes the
    // first start and the count of 2 below belongs to the second call.
    h.Step();
    AdsUtility::Initialize();
    h.Step(2);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "error_max_sdk_already_started"), 1);
    EXPECT_EQ(max->initializeCalls, 1);
    EXPECT_EQ(admob->initializeCalls, 2);
}

// Showing an interstitial amounts to running the close action and storing the placement. Both
// values of doneAdsInterval are tried because neither may change that, and a game flow waiting on
// the close action must go on in either case.
TEST_F(AdsUtilityTest, InterstitialRequestRunsItsCloseActionInsideTheCallAndNeverTheIntervalAction) {
    StartAds();
    for (bool intervalDone : {false, true}) {
        MAXAdsManager::Instance()->doneAdsInterval = intervalDone;
        int closed = 0, failed = 0, interstitialEvents = 0;
        auto c = AdsEventManager::OnInterstitialAdClosed.Connect(
            [&](const std::string&) { ++interstitialEvents; });
        AdsUtility::ShowInterstitialAds(
            "result", [&] { ++closed; }, [&] { ++failed; });
        EXPECT_EQ(closed, 1);
        AdsUtility::ShowInterstitialAdsWithCollapsibleBannerOnFailedInterval("win", [&] { ++closed; });
        EXPECT_EQ(closed, 2);
        AdsUtility::ShowInterstitialAds("win");
        // Three seconds without a further call to the action rule out a delayed second close,
        // which would run the caller's continuation twice.
        h.StepSeconds(3);
        EXPECT_EQ(closed, 2);
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(interstitialEvents, 0);
        EXPECT_EQ(AdsPosition::positionInterstitial, "win");
    }
    EXPECT_EQ(h.log.Count("fjdkasjfkdsjfksjfksjfkasdjfksdjfsdkjf"), 0)
        << "no collapsible banner was asked for";
}

TEST_F(AdsUtilityTest, AppOpenIsNeverShownNotOnRequestNorOnResume) {
    StartAds();
    int ready = 0, closed = 0;
    auto c1 = AdsEventManager::OnAppOpenAdReadyToShow.Connect([&] { ++ready; });
    auto c2 = AdsEventManager::OnAppOpenAdClosed.Connect([&](const std::string&) { ++closed; });
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(AdsUtility::ShowAppOpenAds());
    // Pausing stores its placement inside the call, before any frame is stepped. Resuming is then
    // given three seconds in which a show could surface as a ready or closed event.
    h.Get().SetApplicationPaused(true);
    EXPECT_EQ(AdsPosition::positionAppOpen, "app_paused");
    h.Get().SetApplicationPaused(false);
    h.StepSeconds(3);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(closed, 0);
}

TEST_F(AdsUtilityTest, BannerSetUpWithEmptyIdsStaysOnTheMediationSdkAndOnlyHidesItsBanner) {
    AdsUtility::InitializeBanner("", "");
    EXPECT_TRUE(AdsUtility::useMaxBanner);
    EXPECT_TRUE(MAXAdsManager::IsInstanceExisting()) << "a set-up before the start creates both managers";
    EXPECT_TRUE(AdMobAdsManager::IsInstanceExisting());
    h.StepSeconds(2);
    EXPECT_EQ(max->Banner.OnAdRevenuePaidEvent.Count(), 0u) << "waits for the SDK start, which comes later";
    StartAds();
    // The banner set-up made before the start is still waiting; it notices the started SDK on a
    // following frame and only then registers its revenue handler.
    h.Step();
    EXPECT_EQ(max->Banner.OnAdRevenuePaidEvent.Count(), 1u);
    AdsUtility::InitializeBanner("", "");
    h.Step();
    EXPECT_EQ(max->Banner.OnAdRevenuePaidEvent.Count(), 2u) << "each set-up registers once more";

    AdsUtility::SetBannerVisibility(true);
    EXPECT_TRUE(MAXAdsManager::Instance()->isShowingBanner);
    EXPECT_EQ(max->hiddenBanners, std::vector<std::string>{MAXAdsManager::ad_id_banner})
        << "asked to show, the banner is still told to hide";
    // While useMaxBanner is true, calls meant for the ad network's banner must end without effect:
    // no load trace in six seconds and no id chain created.
    AdsUtility::ShowCollapsibleBanner();
    AdsUtility::TryReloadAdaptiveBanner();
    h.StepSeconds(6);
    EXPECT_EQ(h.log.Count("fjdkasjfkdsjfksjfksjfkasdjfksdjfsdkjf"), 0);
    EXPECT_FALSE(AdMobAdsManager::Instance()->idChainAdaptiveBanner.has_value());
    // Starting from true proves that the call writes its out parameter; a false left over from the
    // declaration would prove nothing.
    bool ready = true;
    EXPECT_EQ(AdsUtility::GetBannerHeightInPixels(ready), 0.0f);
    EXPECT_FALSE(ready);
}

TEST_F(AdsUtilityTest, BannerSetUpWithAnIdMovesBannerRequestsToTheAdNetwork) {
    StartAds();
    AdsUtility::InitializeBanner("adaptive-id", "");
    EXPECT_FALSE(AdsUtility::useMaxBanner);
    // The ids reach the ad network manager some frames after the set-up, so the chain has to be
    // awaited before it is dereferenced below.
    ASSERT_TRUE(
        h.StepUntil([] { return AdMobAdsManager::Instance()->idChainAdaptiveBanner.has_value(); }, 100));
    AdMobAdsManager* admobManager = AdMobAdsManager::Instance();
    EXPECT_EQ(admobManager->idChainAdaptiveBanner->ids, std::vector<std::string>{"adaptive-id"});
    EXPECT_EQ(admobManager->idChainCollapsibleBanner->ids, std::vector<std::string>{""});
    EXPECT_EQ(max->Banner.OnAdRevenuePaidEvent.Count(), 0u);
    // Taken as a base line, because the set-up has already logged one load; the later checks
    // expect one more line for the collapsible request and another for the reload.
    const int traces = h.log.Count("fjdkasjfkdsjfksjfksjfkasdjfksdjfsdkjf");
    EXPECT_EQ(traces, 1) << "LoadBanner's adaptive load";

    AdsUtility::ShowCollapsibleBanner();
    EXPECT_EQ(h.log.Count("fjdkasjfkdsjfksjfksjfkasdjfksdjfsdkjf"), traces + 1);
    AdsUtility::SetBannerVisibility(false);
    EXPECT_FALSE(admobManager->isShowingBannerAd);
    EXPECT_TRUE(max->hiddenBanners.empty());
    AdsUtility::TryReloadAdaptiveBanner();
    EXPECT_EQ(h.log.Count("fjdkasjfkdsjfksjfksjfkasdjfksdjfsdkjf"), traces + 2);
    bool ready = true;
    EXPECT_EQ(AdsUtility::GetBannerHeightInPixels(ready), 0.0f);
    EXPECT_FALSE(ready);
}

TEST_F(AdsUtilityTest, RewardedRequestStoresItsPlacementEvenWhenNoAdIsReady) {
    // A fill rate of 0 makes the loads fail, so the request below cannot find an ad, whichever
    // frame it falls in.
    max->settings().fillRate = 0;
    StartAds();
    int notReady = 0;
    auto c = AdsEventManager::OnRewardedAdsNotReadyCauseLoading.Connect([&] { ++notReady; });
    bool paid = false;
    AdsUtility::ShowRewardedAds("Shop", [&] { paid = true; });
    EXPECT_EQ(AdsPosition::positionRewarded, "Shop");
    EXPECT_EQ(notReady, 1);
    // Ten seconds leave room for back-off retries, and none of them may pay the stored caller.
    h.StepSeconds(10);
    EXPECT_FALSE(paid);
    EXPECT_FALSE(AdsUtility::IsRewardedAdsReady());
}

TEST_F(AdsUtilityTest, AppOpenLockCountsUpAtOnceAndDownAfterFiveSecondsOfGameTime) {
    MAXAdsManager* m = StartAds();
    AdsUtility::SetAppOpenAdsLocked(true);
    AdsUtility::SetAppOpenAdsLocked(true);
    EXPECT_EQ(m->blockAppOpenAd, 2);
    AdsUtility::SetAppOpenAdsLocked(false);
    // The two checks bracket the five seconds: at 4.9 s the count is still 2, at 5.1 s it has
    // dropped. One unlock takes back one lock, so 1 remains and app-open ads stay blocked.
    h.StepSeconds(4.9);
    EXPECT_EQ(m->blockAppOpenAd, 2);
    h.StepSeconds(0.2);
    EXPECT_EQ(m->blockAppOpenAd, 1);
}

TEST_F(AdsUtilityTest, ConsentQueriesAnswerFromTheMediationSdk) {
    max->settings().geography = ConsentFlowUserGeography::Gdpr;
    EXPECT_FALSE(AdsUtility::IsGDPRRegion()) << "unknown before the start";
    StartAds();
    EXPECT_TRUE(AdsUtility::IsGDPRRegion());

    std::vector<std::pair<bool, std::string>> answers;
    // The scripted error is used up by the first flow; the second one gets the simulated SDK's
    // ordinary success answer.
    max->ScriptCmp(MaxCmpError{MaxCmpErrorCode::FormUnavailable, "no form"});
    AdsUtility::LoadAndShowCMPFlow(
        [&](bool error, const std::string& text) { answers.emplace_back(error, text); });
    AdsUtility::LoadAndShowCMPFlow(
        [&](bool error, const std::string& text) { answers.emplace_back(error, text); });
    // An empty callback has to be accepted: calling an empty std::function would throw. It adds no
    // answer, which is why two are expected from three flows.
    AdsUtility::LoadAndShowCMPFlow({});
    h.Step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], std::make_pair(true, std::string("FormUnavailable")));
    EXPECT_EQ(answers[1], std::make_pair(false, std::string("The CMP alert was shown successfully.")));
}

}  // namespace
