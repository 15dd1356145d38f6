/*
 * Follows the rewarded ad through its cycle: load, back-off after a failure, show, reward, delayed
 * payment, hide and the next load. A test scripts the simulated SDK's answers, then compares
 * request times, the manager's request state and the callers' pay actions. Scripted answers are
 * used up in order, so they must be queued before the load or show they are meant for. The payment
 * runs a quarter second after the reward while the hide already asks for the next ad, so two shows
 * can overlap, and several tests aim at that gap.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "tests/framework/ads/AdsFixture.hpp"

using namespace fg;
using State = MAXAdsManager::RewardedAdsRequestState;
using Load = SimulatedMediationSdk::LoadOutcome;

namespace {

class RewardedAdsTest : public test::AdsFixture {};

// The delay is 2 to the power of the attempt, held between 2 and 128: attempt 6 gives 64, 7 gives
// 128, and 8 stays at 128. Attempt 0 counts like 1. The values 31, 32 and INT32_MAX are there
// because a plain 32-bit shift would overflow or be undefined at them, while the cap must hold for
// a count that keeps growing.
TEST(RewardedRetryDelayTest, DoublesFromTwoAndStopsAt128ForAnyCount) {
    const std::pair<int32_t, double> cases[] = {{0, 2},   {1, 2},    {2, 4},    {3, 8},
                                                {4, 16},  {5, 32},   {6, 64},   {7, 128},
                                                {8, 128}, {31, 128}, {32, 128}, {INT32_MAX, 128}};
    for (auto [attempt, delay] : cases)
        EXPECT_DOUBLE_EQ(MAXAdsManager::RetryDelaySeconds(attempt), delay) << attempt;
}

TEST_F(RewardedAdsTest, FailedLoadsBackOff2To128ThenASuccessResetsTheBackOff) {
    // Nine failures walk through the whole back-off and stay at the cap for three waits. The
    // success after them makes the ad ready, and the last failure is kept for the load that
    // follows the hide.
    for (int i = 0; i < 9; ++i) max->ScriptLoad(MaxAdFormat::Rewarded, Load::NoFill);
    max->ScriptLoad(MaxAdFormat::Rewarded, Load::Loaded);
    max->ScriptLoad(MaxAdFormat::Rewarded, Load::NoFill);
    MAXAdsManager* m = StartAds();
    // The waits add up to 510 s, a little over 10,000 frames, so the usual limit of 1000 frames
    // would give up far too early.
    ASSERT_TRUE(h.StepUntil([&] { return AdsUtility::IsRewardedAdsReady(); }, 20000));
    EXPECT_EQ(m->rewardedRetryAttempt, 0);
    EXPECT_EQ(m->rewardedAdsRequestState, State::Succeeded);

    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 128, 128, 128};
    std::vector<double> rewarded;
    for (auto& r : max->loadRequests)
        if (r.format == MaxAdFormat::Rewarded) rewarded.push_back(r.realtime);
    // Nine retries after the first request make ten loads; the size is asserted first because the
    // loop reads one element past each index.
    ASSERT_EQ(rewarded.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        // The failure arrives one frame after its request; the wait starts there.
        const double gap = rewarded[i + 1] - rewarded[i];
        EXPECT_NEAR(gap, expected[i] + test::kAdsFrame, test::kAdsFrame * 1.01) << "after failure " << i + 1;
    }

    // Watching the ad hides it, which asks for the next ad; that one fails and waits 2 s again.
    AdsUtility::ShowRewardedAds("Home", [] {});
    ASSERT_TRUE(h.StepUntil([&] { return m->rewardedRetryAttempt == 1; }, 200));
    const double failedAt = Now();
    const int loads = RewardedLoads();
    ASSERT_TRUE(h.StepUntil([&] { return RewardedLoads() == loads + 1; }, 2000));
    // Measured from the failure and not from its request, so the extra frame of the gaps above is
    // missing here. A back-off that had not been reset would wait 128 s.
    EXPECT_NEAR(Now() - failedAt, 2.0, test::kAdsFrame * 1.01);
}

TEST_F(RewardedAdsTest, FullWatchPaysOnceAQuarterSecondOfRealTimeAfterTheRewardAlsoAtTimeScaleZero) {
    StartAdsWithRewardedReady();
    std::optional<double> rewardedAt;
    auto c = max->Rewarded.OnAdReceivedRewardEvent.Connect([&](auto&, auto&, auto&) { rewardedAt = Now(); });
    // Stopped once the ad is ready, so the watch and the payment both run with game time at rest;
    // a payment on scaled time would never arrive.
    Time::SetTimeScale(0);
    int paid = 0;
    std::optional<double> paidAt;
    AdsUtility::ShowRewardedAds("Home", [&] {
        ++paid;
        paidAt = Now();
    });
    ASSERT_TRUE(h.StepUntil([&] { return rewardedAt.has_value(); }, 100));
    EXPECT_EQ(paid, 0) << "not inside the reward callback";
    ASSERT_TRUE(h.StepUntil([&] { return paid > 0; }, 100));
    // A quarter second is exactly five frames of 0.05 s, which allows a tolerance far below one
    // frame.
    EXPECT_NEAR(*paidAt - *rewardedAt, 0.25, 1e-6);
    // The long run afterwards catches a pay action that stays stored and is run again.
    h.StepSeconds(30);
    EXPECT_EQ(paid, 1);
}

// Guards against a stale pay action. If the first caller's action outlived its unrewarded ad, the
// reward of the second show would pay it as well, or in place of the second caller.
TEST(RewardedAdsCasesTest, ClosedEarlyOrFailedToDisplayNeverPaysAndTheNextShowPaysOnlyItsOwnCaller) {
    for (RewardedAdOutcome outcome : {RewardedAdOutcome::ClosedEarly, RewardedAdOutcome::DisplayFailed}) {
        test::AdsWorld w;
        MAXAdsManager* m = w.StartAdsWithRewardedReady();
        int first = 0, second = 0;
        // Applies to the next show only; the later one is watched in full and pays.
        w.max->ScriptShow(outcome);
        AdsUtility::ShowRewardedAds("Gacha", [&] { ++first; });
        // Five seconds cover the closing of the ad and the load of the next one, so the second
        // request finds an ad ready.
        w.h.StepSeconds(5);
        EXPECT_EQ(first, 0) << static_cast<int>(outcome);
        EXPECT_EQ(m->rewardedAdsRequestState, State::Succeeded) << "loaded again after the ad went away";

        AdsUtility::ShowRewardedAds("Shop", [&] { ++second; });
        w.h.StepSeconds(5);
        EXPECT_EQ(first, 0) << static_cast<int>(outcome);
        EXPECT_EQ(second, 1) << static_cast<int>(outcome);
    }
}

// Each row puts the manager in one state, makes a single show request and checks it twice: right
// after the call, then five seconds later. Every row gets its own world, so no load, timer or
// reachability setting carries over.
TEST(RewardedAdsCasesTest, ShowRequestMatrix) {
    // NoNetwork also starts from a failed load, so it differs from FailedLoadPending in
    // reachability alone. AlreadyRequested keeps its first load unanswered.
    enum class Arrange { Ready, NoNetwork, FailedLoadPending, AlreadyRequested };
    struct Case {
        const char* name;
        Arrange arrange;
        int loadsAtOnce;     // load requests the show itself makes
        int showingNotices;  // OnRewardedAdStateChanged(false)
        int noInternetNotices;
        int loadingNotices;
        State stateAfter;
        // Tells whether the back-off timer is still set after the call. Together with the next
        // count it shows that a cancelled timer really stays silent.
        bool reloadPendingAfter;
        int loadsInNextFiveSeconds;
        int paid;
    };
    // The ready row loads once in the five seconds because the hide asks for the next ad. Offline,
    // the pending 2 s wait is left alone and makes its one load. With a network the new load
    // replaces that wait, so no further load follows; a timer left running would add one at about
    // 2 s.
    const Case cases[] = {
        {"ready", Arrange::Ready, 0, 1, 0, 0, State::Succeeded, false, 1, 1},
        {"no network: only the notice; the back-off goes on", Arrange::NoNetwork, 0, 0, 1, 0, State::Failed,
         true, 1, 0},
        {"network, failed load pending: the wait is cancelled, a load starts at once",
         Arrange::FailedLoadPending, 1, 0, 0, 1, State::Requested, false, 0, 0},
        {"already requested: no second load", Arrange::AlreadyRequested, 0, 0, 0, 1, State::Requested, false,
         0, 0},
    };
    for (const Case& c : cases) {
        test::AdsWorld w;
        if (c.arrange == Arrange::NoNetwork || c.arrange == Arrange::FailedLoadPending)
            w.max->ScriptLoad(MaxAdFormat::Rewarded, Load::NoFill);
        // A latency of 60 s outlasts the five seconds watched, so the first request is still open
        // at the end.
        if (c.arrange == Arrange::AlreadyRequested) w.max->settings().loadLatencySeconds = 60;
        MAXAdsManager* m = w.StartAds();
        // Answers come one frame after the request, so three frames are enough for the arranged
        // success or failure to reach the manager.
        w.h.Step(3);
        ASSERT_EQ(AdsUtility::IsRewardedAdsReady(), c.arrange == Arrange::Ready) << c.name;
        // Cut only after the start and the failed load, so the request below is the first step to
        // meet the missing network.
        if (c.arrange == Arrange::NoNetwork)
            Application::SetInternetReachability(NetworkReachability::NotReachable);

        int showing = 0, noInternet = 0, loading = 0, paid = 0;
        // Only the false notices are counted; a true one reports an ad that became ready and would
        // blur the number.
        auto c1 =
            AdsEventManager::OnRewardedAdStateChanged.Connect([&](bool ready) { showing += ready ? 0 : 1; });
        auto c2 = AdsEventManager::OnRewardedAdsNotReadyCauseNoInternet.Connect([&] { ++noInternet; });
        auto c3 = AdsEventManager::OnRewardedAdsNotReadyCauseLoading.Connect([&] { ++loading; });
        const int before = w.RewardedLoads();
        AdsUtility::ShowRewardedAds("Skill", [&] { ++paid; });

        EXPECT_EQ(AdsPosition::positionRewarded, "Skill") << c.name;
        EXPECT_EQ(w.RewardedLoads() - before, c.loadsAtOnce) << c.name;
        EXPECT_EQ(showing, c.showingNotices) << c.name << " (inside the call, before any ad callback)";
        EXPECT_EQ(noInternet, c.noInternetNotices) << c.name;
        EXPECT_EQ(loading, c.loadingNotices) << c.name;
        EXPECT_EQ(m->rewardedAdsRequestState, c.stateAfter) << c.name;
        EXPECT_EQ(m->pendingRewardedReload.has_value(), c.reloadPendingAfter) << c.name;

        // A new base line, so the load made by the show itself is not counted among those of the
        // next five seconds.
        const int afterShow = w.RewardedLoads();
        w.h.StepSeconds(5);
        EXPECT_EQ(w.RewardedLoads() - afterShow, c.loadsInNextFiveSeconds) << c.name;
        EXPECT_EQ(paid, c.paid) << c.name;
    }
}

// An SDK that answers some loads inside the load call, as a real one may for a cached ad or an
// immediate error.
class AnswersInsideLoadSdk : public SimulatedMediationSdk {
public:
    // While empty, loads go to the base class and are answered a frame later, so a test can switch
    // between both behaviours during a run.
    std::optional<bool> answerInside;  // true: loaded, false: load failed
    void LoadRewardedAd(const std::string& id) override {
        if (!answerInside) return SimulatedMediationSdk::LoadRewardedAd(id);
        // The base class is bypassed on this path, so the request is recorded here; otherwise
        // LoadRequestCount would miss it.
        loadRequests.push_back({MaxAdFormat::Rewarded, id, Time::realtimeSinceStartup(), Time::frameCount()});
        // The event is raised before this function returns, so the manager's handler runs while
        // the manager is still inside its own load call.
        if (*answerInside)
            Rewarded.OnAdLoadedEvent.Raise(id, MaxAdInfo{id, "rewarded", "Inside", "", 0.01});
        else
            Rewarded.OnAdLoadFailedEvent.Raise(id, MaxErrorInfo{MaxErrorCode::NoFill, "No Fill"});
    }
};

TEST_F(RewardedAdsTest, AnAnswerInsideTheLoadCallIsNotOverwrittenSoLoadingNeverStalls) {
    // Installed before StartAds, so the manager starts on this SDK. InstallMediation also points
    // max at it, which keeps the fixture's helpers on the SDK in use.
    AnswersInsideLoadSdk* s = InstallMediation(std::make_unique<AnswersInsideLoadSdk>());
    s->answerInside = false;
    MAXAdsManager* m = StartAds();
    // Had Requested been written after the SDK call returned, it would cover the Failed set by the
    // handler, and later shows would wait for an answer that had already come.
    EXPECT_EQ(m->rewardedAdsRequestState, State::Failed) << "the failure answered inside the call stands";
    ASSERT_TRUE(m->pendingRewardedReload.has_value());

    // During the back-off wait, a show request must start a load at once (not take the failed
    // load as still running and leave the manager with no load and no retry for the run).
    s->answerInside.reset();
    // Half a second lies well inside the 2 s wait, so the extra load counted below comes from the
    // show and not from the timer.
    h.StepSeconds(0.5);
    const int before = s->LoadRequestCount(MaxAdFormat::Rewarded);
    AdsUtility::ShowRewardedAds("Home", [] {});
    EXPECT_EQ(s->LoadRequestCount(MaxAdFormat::Rewarded), before + 1);
    ASSERT_TRUE(h.StepUntil([] { return AdsUtility::IsRewardedAdsReady(); }, 100));

    // The hide asks for the next ad; this time a success is answered inside the call, and stands.
    s->answerInside = true;
    int paid = 0;
    AdsUtility::ShowRewardedAds("Home", [&] { ++paid; });
    h.StepSeconds(2);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(m->rewardedAdsRequestState, State::Succeeded);
}

// Each payment has to hold on to its own caller's action. With a single shared slot, the second
// show would replace the first action before its quarter second was over, and the first caller
// would lose the reward.
TEST_F(RewardedAdsTest, ASecondShowInsideTheQuarterSecondDoesNotTakeTheFirstCallersReward) {
    StartAdsWithRewardedReady();
    std::vector<std::string> paid;
    bool firstRewarded = false;
    auto c =
        max->Rewarded.OnAdReceivedRewardEvent.Connect([&](auto&, auto&, auto&) { firstRewarded = true; });
    AdsUtility::ShowRewardedAds("Home", [&] { paid.push_back("first"); });
    ASSERT_TRUE(h.StepUntil([&] { return firstRewarded; }, 100));
    // The hidden ad asked for the next one, which arrives a frame later: still inside the delay.
    ASSERT_TRUE(h.StepUntil([] { return AdsUtility::IsRewardedAdsReady(); }, 3));
    AdsUtility::ShowRewardedAds("Result", [&] { paid.push_back("second"); });
    // Long enough for the first payment to come due, too short for the second ad's own reward and
    // delay.
    h.StepSeconds(0.2);
    EXPECT_EQ(paid, std::vector<std::string>{"first"});
    h.StepSeconds(2);
    EXPECT_EQ(paid, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RewardedAdsTest, HiddenAdReloadsAndTheClosedEventCarriesTheLatestPlacement) {
    // A full second on screen leaves room for a second request at 0.3 s while the first ad is
    // still being watched.
    max->settings().watchSeconds = 1.0;
    MAXAdsManager* m = StartAdsWithRewardedReady();
    std::vector<std::string> closed;
    auto c = AdsEventManager::OnRewardedAdClosed.Connect([&](const std::string& p) { closed.push_back(p); });
    int home = 0, gacha = 0;
    AdsUtility::ShowRewardedAds("Home", [&] { ++home; });
    h.StepSeconds(0.3);
    // A request while the ad is on screen finds nothing ready; its placement replaces "Home".
    AdsUtility::ShowRewardedAds("Gacha", [&] { ++gacha; });
    ASSERT_TRUE(h.StepUntil([&] { return !closed.empty(); }, 100));
    // The closed event reads the stored placement at the time of the hide, so it names the latest
    // request and not the ad that was shown.
    EXPECT_EQ(closed, std::vector<std::string>{"Gacha"});
    EXPECT_EQ(m->rewardedAdsRequestState, State::Requested) << "loading again right after the hide";
    h.StepSeconds(2);
    // Only the placement is replaced. The ad on screen still pays the caller that showed it, and
    // the request that found nothing ready is not paid by that ad's reward.
    EXPECT_EQ(home, 1);
    EXPECT_EQ(gacha, 0);
}

TEST_F(RewardedAdsTest, RevenueReportBecomesARecordAndLocksAppOpenUntilFiveSecondsOfGameTimeAfterTheHide) {
    MAXAdsManager* m = StartAdsWithRewardedReady();
    std::vector<AdRevenueData> records;
    int impressions = 0;
    auto c1 = AdsEventManager::OnAdRevenueRecorded.Connect([&](AdRevenueData d) { records.push_back(d); });
    auto c2 = AdsEventManager::OnRewardedAdRecordImpression.Connect([&] { ++impressions; });
    bool hidden = false;
    auto c3 = max->Rewarded.OnAdHiddenEvent.Connect([&](auto&, auto&) { hidden = true; });
    AdsUtility::ShowRewardedAds("DailyReward", [] {});
    ASSERT_TRUE(h.StepUntil([&] { return hidden; }, 100));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].position, "DailyReward");
    EXPECT_EQ(records[0].ad_unit, MAXAdsManager::ad_id_rewarded);
    EXPECT_EQ(records[0].ad_network, "Simulated");
    EXPECT_EQ(records[0].ad_format, "rewarded");
    EXPECT_DOUBLE_EQ(records[0].revenue, max->settings().revenue);
    EXPECT_EQ(records[0].currency, "usd");
    EXPECT_EQ(impressions, 1);
    // The ad itself holds one lock, and the hide only starts the countdown to its release.
    EXPECT_EQ(m->blockAppOpenAd, 1);

    Time::SetTimeScale(0);
    // Ten seconds of real time are twice the unlock delay, yet the lock must hold because game
    // time stands still.
    h.StepSeconds(10);
    EXPECT_EQ(m->blockAppOpenAd, 1) << "the unlock waits for game time";
    Time::SetTimeScale(1);
    h.StepSeconds(5.2);
    EXPECT_EQ(m->blockAppOpenAd, 0);

    // Called directly with a null pointer: the manager must drop the report before reading any
    // field, and the number of records stays at 1.
    m->ImpressionSuccessEvent(nullptr, "rewarded", "Home");
    EXPECT_EQ(records.size(), 1u) << "no record without ad information";
}

TEST_F(RewardedAdsTest, StartWritesItsLinesOnceAndASecondStartIsRefused) {
    max->settings().startDelaySeconds = 0.5;
    MAXAdsManager* m = StartAds();
    EXPECT_EQ(h.log.Count(LogLevel::Info, "MaX SDK start: "), 1);
    EXPECT_EQ(h.log.Count(LogLevel::Info, "MAX SDK Initialized: "), 1);
    ASSERT_TRUE(h.StepUntil([] { return AdsUtility::IsRewardedAdsReady(); }, 100));
    EXPECT_EQ(h.log.Count(LogLevel::Warning, "Max Rewarded Ads Loaded"), 1);
    EXPECT_EQ(max->initializeCalls, 1);
    EXPECT_EQ(max->sdkKey(), MAXAdsManager::maxSdkKey);
    EXPECT_FALSE(h.log.Contains(MAXAdsManager::maxSdkKey.Get())) << "the key never reaches the log";
    EXPECT_FALSE(h.log.Contains(MAXAdsManager::ad_id_rewarded.Get()));

    bool called = false;
    // The refusal is logged as an error and the SDK is not started again. The caller gets no
    // callback, so code that waits for this action would wait for good.
    m->Initialize([&] { called = true; });
    h.StepSeconds(2);
    EXPECT_EQ(h.log.Count(LogLevel::Error, "error_max_sdk_already_started"), 1);
    EXPECT_EQ(max->initializeCalls, 1);
    EXPECT_FALSE(called) << "the refused start drops its action";
}

TEST_F(RewardedAdsTest, OnInitializedRunsAfterTheStartReport) {
    MAXAdsManager* m = MAXAdsManager::Instance();
    int called = 0;
    m->Initialize([&] { ++called; });
    // The action may not run inside Initialize, since the SDK reports its start only on a later
    // frame.
    EXPECT_EQ(called, 0);
    ASSERT_TRUE(h.StepUntil([&] { return called > 0; }, 100));
    EXPECT_TRUE(m->Initialized());
    // Ten more frames show that the action runs once per start and is not repeated by later
    // updates.
    h.Step(10);
    EXPECT_EQ(called, 1);
}

}  // namespace
