/*
 * Drives the mediation SDK through its callbacks. Awake copies the identifiers, Initialize
 * connects the start callback and starts the SDK, and OnSdkInitialized then connects the handlers
 * of each full-screen format and asks for the first ads. A failed load schedules another after a
 * growing delay. For rewarded ads, rewardedAdsRequestState and pendingRewardedReload tell a show
 * request whether a load is running or a retry is waiting, and the success action stays in one
 * slot from the show until the reward arrives. Results leave through AdsEventManager, labelled
 * with the placements held in AdsPosition.
 */
#include "framework/ads/MAXAdsManager.hpp"

#include <algorithm>

#include "engine/core/Application.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "framework/ads/AdsBuildSettings.hpp"
#include "framework/ads/AdsEventManager.hpp"
#include "framework/ads/AdsPosition.hpp"
#include "framework/analytics/FirebaseRemoteConfig.hpp"
#include "sdk/ads/MediationSdk.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"ads"};
}  // namespace
namespace {

// Null (after an error naming it) when the game installed no mediation SDK at start.
MediationSdk* Sdk() {
    // Looked up on each use and not stored in the manager, since loads and retries run long after
    // the start. Callers test for null and then skip their step.
    return MediationSdk::Current();
}

// SDK callbacks stay connected for the SDK's lifetime, which can outlast this manager (a scene
// reload in tests, a replaced instance): each handler reaches the manager through a handle.
template <class Sig, class F>
void Connect(MAXAdsManager* manager, Sig& signal, F handler) {
    Ref<MAXAdsManager> self(manager);
    signal.ConnectForever([self, handler](const auto&... args) {
        // The live manager is passed in as an argument, so handlers should use that and not
        // capture a pointer of their own, which would get around this check.
        if (MAXAdsManager* m = self.Get()) handler(*m, args...);
    });
}

float RealtimeSeconds() {
    return static_cast<float>(Time::realtimeSinceStartup());
}

}  // namespace

double MAXAdsManager::RetryDelaySeconds(int32_t attempt) {
    // The exponent is capped before the power is taken: the count grows without limit while
    // loads keep failing, and a shift by it would overflow long before the run ends.
    const int exponent = std::clamp(attempt, 1, 7);
    // Attempt 3 gives 8 s; attempts 7 and 12 both give 128 s; attempt 0 is raised to 1 and gives 2
    // s.
    return static_cast<double>(1 << exponent);
}

void MAXAdsManager::Awake() {
    SingletonComponent<MAXAdsManager>::Awake();
    // The identifiers are static and shared, so a duplicate that is not the chosen instance leaves
    // before writing them.
    if (instance != this) return;
    const AdsBuildSettings& s = AdsBuildSettings::Current();
    maxSdkKey = s.maxSdkKey;
    ad_id_interstitial = s.adIdInterstitial;
    ad_id_rewarded = s.adIdRewarded;
    ad_id_banner = s.adIdBanner;
    ad_id_appopen = s.adIdAppOpen;
}

// ---- start -------------------------------------------------------------------------------

void MAXAdsManager::Initialize(std::function<void()> OnInitialized) {
    FG_FAIL_IF(maxSdkStarted, "error_max_sdk_already_started");
    Log::Infof("MaX SDK start: {}", RealtimeSeconds());
    MediationSdk* sdk = Sdk();
    if (!sdk) return;
    // Set only once an SDK has been found, so a call made without one does not use up the single
    // start of the run.
    maxSdkStarted = true;
    // Connected before InitializeSdk, so that an SDK which reports its start inside that call is
    // still heard.
    Connect(this, sdk->OnSdkInitializedEvent, [OnInitialized](MAXAdsManager& m, const MaxSdkConfiguration&) {
        m.OnSdkInitialized(OnInitialized);
    });
    sdk->SetSdkKey(maxSdkKey);
    sdk->InitializeSdk();
    doneAdsInterval = false;
    StartRoutine(WaitAdsStartDelay());
}

void MAXAdsManager::OnSdkInitialized(const std::function<void()>& OnInitialized) {
    Log::Infof("MAX SDK Initialized: {}", RealtimeSeconds());
    // Set before the formats are prepared, so code reached from their first loads already sees the
    // manager as started.
    isInitialized = true;
    InitializeAppOpenAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    // Runs last: by now the handlers are connected and the first rewarded and app-open loads have
    // been requested, while the first interstitial load is still waiting out its delay.
    if (OnInitialized) OnInitialized();
}

// ---- rewarded ----------------------------------------------------------------------------

void MAXAdsManager::InitializeRewardedAds() {
    MediationSdk* sdk = Sdk();
    if (!sdk) return;
    auto& cb = sdk->Rewarded;
    Connect(this, cb.OnAdLoadedEvent, [](MAXAdsManager& m, const std::string& id, const MaxAdInfo& info) {
        m.OnRewardedAdLoadedEvent(id, info);
    });
    Connect(this, cb.OnAdLoadFailedEvent,
            [](MAXAdsManager& m, const std::string& id, const MaxErrorInfo& error) {
                m.OnRewardedAdFailedEvent(id, error);
            });
    Connect(this, cb.OnAdDisplayFailedEvent,
            [](MAXAdsManager& m, const std::string& id, const MaxErrorInfo& error, const MaxAdInfo& info) {
                m.OnRewardedAdFailedToDisplayEvent(id, error, info);
            });
    Connect(this, cb.OnAdDisplayedEvent, [](MAXAdsManager& m, const std::string& id, const MaxAdInfo& info) {
        m.OnRewardedAdDisplayedEvent(id, info);
    });
    Connect(this, cb.OnAdClickedEvent, [](MAXAdsManager& m, const std::string& id, const MaxAdInfo& info) {
        m.OnRewardedAdClickedEvent(id, info);
    });
    Connect(this, cb.OnAdHiddenEvent, [](MAXAdsManager& m, const std::string& id, const MaxAdInfo& info) {
        m.OnRewardedAdDismissedEvent(id, info);
    });
    Connect(this, cb.OnAdReceivedRewardEvent,
            [](MAXAdsManager& m, const std::string& id, const MaxReward& reward, const MaxAdInfo& info) {
                m.OnRewardedAdReceivedRewardEvent(id, reward, info);
            });
    Connect(this, cb.OnAdRevenuePaidEvent,
            [](MAXAdsManager& m, const std::string& id, const MaxAdInfo& info) {
                m.OnRewardedAdRevenuePaidEvent(id, info);
            });
    // The first load comes after all the handlers are connected; an answer given inside the call
    // would otherwise be lost.
    LoadRewardedAd();
}

void MAXAdsManager::LoadRewardedAd() {
    // The state goes first: an SDK that answers inside the load call must not have its answer
    // overwritten, or a later show request would take the load as still running and never ask
    // for another ad.
    rewardedAdsRequestState = RewardedAdsRequestState::Requested;
    if (MediationSdk* sdk = Sdk()) sdk->LoadRewardedAd(ad_id_rewarded);
}

Task<void> MAXAdsManager::LoadRewardedAdDelay(double delay, CancellationToken token) {
    co_await Delay(delay, DelayType::Realtime, token);
    // Forgotten before the load, so a failure answered inside the load call can store its own.
    pendingRewardedReload.reset();
    LoadRewardedAd();
}

// The action is a by-value parameter, so the routine owns it through the delay, whatever happens
// to the manager's slot meanwhile.
Task<void> MAXAdsManager::InvokeRewardedAdsSucceeded_Delayed(std::function<void()> action) {
    co_await Delay(0.25, DelayType::Realtime);
    if (action) action();
}

void MAXAdsManager::OnRewardedAdLoadedEvent(const std::string&, const MaxAdInfo&) {
    FG_LOG_WARNING("Max Rewarded Ads Loaded");
    rewardedAdsRequestState = RewardedAdsRequestState::Succeeded;
    // The back-off starts over: the next failure waits 2 s again, however long the waits had
    // become.
    rewardedRetryAttempt = 0;
    AdsEventManager::NotifyEventRewardedAdStateChanged(true);
}

void MAXAdsManager::OnRewardedAdFailedEvent(const std::string&, const MaxErrorInfo&) {
    rewardedAdsRequestState = RewardedAdsRequestState::Failed;
    ++rewardedRetryAttempt;
    pendingRewardedReload.emplace();
    // The count was raised first, so the first failure in a row waits 2 s, the second 4 s and the
    // third 8 s. The token lets a show request cut this wait short.
    StartRoutine(
        LoadRewardedAdDelay(RetryDelaySeconds(rewardedRetryAttempt), pendingRewardedReload->Token()));
}

void MAXAdsManager::OnRewardedAdFailedToDisplayEvent(const std::string&, const MaxErrorInfo&,
                                                     const MaxAdInfo&) {
    rewardedAdsRequestState = RewardedAdsRequestState::None;
    // Loads at once without back-off, because it was the display that failed and not a load. The
    // retry count stays as it is.
    LoadRewardedAd();
}

void MAXAdsManager::OnRewardedAdDisplayedEvent(const std::string&, const MaxAdInfo&) {}

void MAXAdsManager::OnRewardedAdClickedEvent(const std::string&, const MaxAdInfo&) {}

// Runs for each closed ad, whether or not it paid. The success action is left in its slot, so a
// reward reported after the close still finds it; after an early close it simply stays unused
// until the next show replaces it.
void MAXAdsManager::OnRewardedAdDismissedEvent(const std::string&, const MaxAdInfo&) {
    rewardedAdsRequestState = RewardedAdsRequestState::None;
    // Asks for the next ad before the closed event goes out, so handlers of that event find the
    // load already requested.
    LoadRewardedAd();
    SetAdsInterval(FirebaseRemoteConfig::interstitialAdRewarded_Interval);
    UnlockAppOpenAds();
    AdsEventManager::NotifyEventRewardedAdClosed(AdsPosition::positionRewarded);
}

void MAXAdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const MaxReward&, const MaxAdInfo&) {
    // The action is taken now, while the slot still holds the one of the ad that paid: a show
    // request made during the delay below replaces the slot with its own caller's action.
    std::function<void()> action = std::move(RewardedAd_SucceededAction);
    // A moved-from std::function has no guaranteed content, so the slot is emptied explicitly. A
    // second reward report for the same ad then starts the routine with an empty action, which it
    // skips.
    RewardedAd_SucceededAction = nullptr;
    StartRoutine(InvokeRewardedAdsSucceeded_Delayed(std::move(action)));
}

void MAXAdsManager::OnRewardedAdRevenuePaidEvent(const std::string&, const MaxAdInfo& adInfo) {
    ImpressionSuccessEvent(&adInfo, "rewarded", AdsPosition::positionRewarded);
    // Takes an app-open lock while the ad is up; the dismissal handler gives one back through
    // UnlockAppOpenAds.
    ++blockAppOpenAd;
    AdsEventManager::NotifyEventRewardedAdRecordImpression();
}

// Takes one of three ways out: show the ready ad, report that there is no internet, or make sure a
// load is running and report that ads are loading. In the last two the action passed in is
// discarded, so a later load does not show an ad by itself.
void MAXAdsManager::ShowRewardedAd(const std::string& position, std::function<void()> succeededEvent) {
    if (MediationSdk* sdk = Sdk(); sdk && sdk->IsRewardedAdReady(ad_id_rewarded)) {
        AdsPosition::positionRewarded = position;
        // Placement and action are stored before the show call, because the SDK's callbacks read
        // both and may come while it is still running.
        RewardedAd_SucceededAction = std::move(succeededEvent);
        sdk->ShowRewardedAd(ad_id_rewarded);
        AdsEventManager::NotifyEventRewardedAdStateChanged(false);
        return;
    }
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        AdsEventManager::NotifyEventRewardedAdsNotReadyCauseInternetNotReachable();
        // Leaves a waiting retry and the request state untouched, so the back-off goes on by
        // itself while the device is offline.
        return;
    }
    // A player asking for an ad should not sit out the back-off. After a fifth failure the wait is
    // 32 s; a request 3 s into it cancels the other 29 s and loads now. The retry count is kept,
    // so if that load fails too, the next wait is 64 s.
    if (pendingRewardedReload) {
        pendingRewardedReload->Cancel();
        pendingRewardedReload.reset();
    }
    // A load still in progress is not asked for twice. After a cancelled retry the state is
    // Failed, so the load goes out.
    if (rewardedAdsRequestState != RewardedAdsRequestState::Requested) LoadRewardedAd();
    AdsEventManager::NotifyEventRewardedAdsNotReadyCauseLoading();
}

bool MAXAdsManager::IsRewardedReady() const {
    const MediationSdk* sdk = Sdk();
    return sdk && sdk->IsRewardedAdReady(ad_id_rewarded);
}

void MAXAdsManager::ImpressionSuccessEvent(const MaxAdInfo* adInfo, const std::string& format,
                                           const std::string& position) {
    if (!adInfo) return;
    // The currency is always reported as "usd"; the amount is passed on as the SDK gave it,
    // without conversion.
    AdsEventManager::NotifyEventAdsRevenue(position, adInfo->adUnitIdentifier, adInfo->networkName, format,
                                           adInfo->revenue, "usd");
}

// ---- app-open ----------------------------------------------------------------------------

void MAXAdsManager::InitializeAppOpenAds() {
    MediationSdk* sdk = Sdk();
    if (!sdk) return;
    auto& cb = sdk->AppOpen;
    Connect(this, cb.OnAdRevenuePaidEvent, [](MAXAdsManager& m, const std::string&, const MaxAdInfo& info) {
        m.ImpressionSuccessEvent(&info, "app_open", AdsPosition::positionAppOpen);
    });
    Connect(this, cb.OnAdDisplayedEvent, [](MAXAdsManager&, const std::string&, const MaxAdInfo&) {});
    Connect(this, cb.OnAdDisplayFailedEvent,
            [](MAXAdsManager&, const std::string&, const MaxErrorInfo&, const MaxAdInfo&) {
                // A failed display is announced as a close too, so code waiting for the ad to go
                // away gets its event either way.
                AdsEventManager::NotifyEventAppOpenAdClosed(AdsPosition::positionAppOpen);
            });
    Connect(this, cb.OnAdHiddenEvent, [](MAXAdsManager&, const std::string&, const MaxAdInfo&) {
        AdsEventManager::NotifyEventAppOpenAdClosed(AdsPosition::positionAppOpen);
    });
    Connect(this, cb.OnAdLoadedEvent, [](MAXAdsManager& m, const std::string&, const MaxAdInfo&) {
        m.appOpenAdLoadTime = std::chrono::system_clock::now();
        FG_LOG_WARNING("Max AppOpen Ads Loaded");
    });
    Connect(this, cb.OnAdLoadFailedEvent, [](MAXAdsManager& m, const std::string&, const MaxErrorInfo&) {
        // Never reset by a success: after seven failures in a run every retry waits 128 s.
        ++m.appOpenRetryAttemp;
        m.StartRoutine(m.LoadAppOpenAdDelay(RetryDelaySeconds(m.appOpenRetryAttemp)));
    });
    LoadAppOpenAd();
}

void MAXAdsManager::LoadAppOpenAd() {
    if (MediationSdk* sdk = Sdk()) sdk->LoadAppOpenAd(ad_id_appopen);
}

Task<void> MAXAdsManager::LoadAppOpenAdDelay(double delay) {
    co_await Delay(delay, DelayType::Realtime);
    LoadAppOpenAd();
}

bool MAXAdsManager::ShowAppOpenAd() {
    return false;
}

void MAXAdsManager::LockAppOpenAds() {
    // Locks are counted, not switched: two holders need two unlocks before the count is back where
    // it was.
    ++blockAppOpenAd;
}

void MAXAdsManager::UnlockAppOpenAds() {
    StartRoutine(UnlockAppOpenAdsDelayed());
}

Task<void> MAXAdsManager::UnlockAppOpenAdsDelayed() {
    co_await Delay(5.0, DelayType::DeltaTime);
    // Every unlock runs its own routine, so overlapping ones each give back one lock: unlocks at 0
    // s and 1 s lower the count at 5 s and 6 s.
    --blockAppOpenAd;
}

void MAXAdsManager::OnApplicationPause(bool paused) {
    // The label is written on pausing and not cleared on resuming, so later app-open events and
    // revenue records carry it.
    if (paused)
        AdsPosition::positionAppOpen = "app_paused";
    else
        ShowAppOpenAd();
}

// ---- interstitial ------------------------------------------------------------------------

void MAXAdsManager::InitializeInterstitialAds() {
    MediationSdk* sdk = Sdk();
    if (!sdk) return;
    auto& cb = sdk->Interstitial;
    Connect(this, cb.OnAdLoadedEvent, [](MAXAdsManager& m, const std::string&, const MaxAdInfo&) {
        // Reset on success, unlike the app-open count, so only failures in a row lengthen the
        // wait.
        m.interstitialRetryAttempt = 0;
        FG_LOG_WARNING("Max Interstitial Ads Loaded");
    });
    Connect(this, cb.OnAdLoadFailedEvent, [](MAXAdsManager& m, const std::string&, const MaxErrorInfo&) {
        ++m.interstitialRetryAttempt;
        m.StartRoutine(m.LoadInterstitialAdDelay(RetryDelaySeconds(m.interstitialRetryAttempt)));
    });
    Connect(this, cb.OnAdDisplayFailedEvent,
            [](MAXAdsManager&, const std::string&, const MaxErrorInfo&, const MaxAdInfo&) {});
    Connect(this, cb.OnAdHiddenEvent, [](MAXAdsManager&, const std::string&, const MaxAdInfo&) {
        AdsEventManager::NotifyEventInterstitialAdClosed(AdsPosition::positionInterstitial);
    });
    Connect(this, cb.OnAdDisplayedEvent, [](MAXAdsManager&, const std::string&, const MaxAdInfo&) {});
    Connect(this, cb.OnAdClickedEvent, [](MAXAdsManager&, const std::string&, const MaxAdInfo&) {});
    Connect(this, cb.OnAdRevenuePaidEvent, [](MAXAdsManager& m, const std::string&, const MaxAdInfo& info) {
        m.ImpressionSuccessEvent(&info, "interstitial", AdsPosition::positionInterstitial);
        AdsEventManager::NotifyEventInterstitialAdRecordImpression();
    });
    // The first load goes through the same routine as the retries, with a fixed delay of 1 s.
    StartRoutine(LoadInterstitialAdDelay(1.0));
}

void MAXAdsManager::LoadInterstitial() {
    if (MediationSdk* sdk = Sdk()) sdk->LoadInterstitial(ad_id_interstitial);
}

Task<void> MAXAdsManager::LoadInterstitialAdDelay(double delay) {
    co_await Delay(delay, DelayType::Realtime);
    LoadInterstitial();
}

void MAXAdsManager::ShowInterstitialAd(const std::string& /*position*/, std::function<void()> ClosedEvent,
                                       std::function<void()> /*OnFailedInterval*/) {
    // The close action runs inside this call, so callers must be ready for it before they ask. An
    // empty action is allowed.
    if (ClosedEvent) ClosedEvent();
}

Task<void> MAXAdsManager::WaitAdsStartDelay() {
    co_await Delay(10.0, DelayType::Realtime);
    doneAdsInterval = true;
}

Task<void> MAXAdsManager::WaitInterstitalAdsInterval(float interval) {
    co_await Delay(interval, DelayType::Realtime);
    doneAdsInterval = true;
}

void MAXAdsManager::SetAdsInterval(float interval) {
    // Lowered at once, before the routine starts, so the flag already reads false when this call
    // returns.
    doneAdsInterval = false;
    StartRoutine(WaitInterstitalAdsInterval(interval));
}

// ---- banner ------------------------------------------------------------------------------

void MAXAdsManager::InitializeBannerAds() {
    MediationSdk* sdk = Sdk();
    if (!sdk) return;
    Connect(this, sdk->Banner.OnAdRevenuePaidEvent,
            [](MAXAdsManager& m, const std::string&, const MaxAdInfo& info) {
                m.ImpressionSuccessEvent(&info, "banner", AdsPosition::positionBanner);
            });
}

void MAXAdsManager::UpdateBannerAdVisibility() {
    if (MediationSdk* sdk = Sdk()) sdk->HideBanner(ad_id_banner);
}

void MAXAdsManager::SetBannerAdVisibility(bool visible) {
    // Only remembers what was asked for; the update below hides the banner for true as well as
    // false.
    isShowingBanner = visible;
    UpdateBannerAdVisibility();
}

float MAXAdsManager::GetBannerHeightInPixels(bool& bannerSizeReady) const {
    // The height starts at 0, which counts as not yet known. The flag is written on each call, so
    // the caller need not set it beforehand.
    bannerSizeReady = bannerHeight > 0;
    return bannerHeight;
}

}  // namespace fg
