/*
 * Starts the ad network SDK and answers ad requests with bookkeeping: id chains, cancellation
 * handles, flags and counters. Banner requests run through timed routines whose final load step
 * only cancels a pending wait. The collapsible banner is limited by a flag that is cleared on a
 * granted request and set again by a timer. Requests for full-screen ads are answered on the spot.
 */
#include "framework/ads/AdMobAdsManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "framework/ads/AdsBuildSettings.hpp"
#include "framework/analytics/FirebaseRemoteConfig.hpp"
#include "sdk/ads/AdNetworkSdk.hpp"
#include "sdk/ads/MobileAdsEventExecutor.hpp"

namespace fg {
namespace {

float RealtimeSeconds() {
    return static_cast<float>(Time::realtimeSinceStartup());
}

// Clearing the slot after the cancel makes it read as nothing pending, so a repeated call does
// nothing.
void Stop(std::optional<CancellationTokenSource>& pending) {
    if (!pending) return;
    pending->Cancel();
    pending.reset();
}

}  // namespace

void AdMobAdsManager::Awake() {
    SingletonComponent<AdMobAdsManager>::Awake();
    // Only the object that the base class holds as the instance goes on to take the unit ids.
    if (instance != this) return;
    const AdsBuildSettings& s = AdsBuildSettings::Current();
    ad_id_adaptive_banner = s.admobAdaptiveBanner;
    ad_id_collapsible_banner = s.admobCollapsibleBanner;
}

void AdMobAdsManager::OnDestroy() {
    SingletonComponent<AdMobAdsManager>::OnDestroy();
    // The pointers are null when no ad or view was created, hence the checks.
    if (interstitialAd) interstitialAd->Destroy();
    if (adaptiveBannerView) adaptiveBannerView->Destroy();
    if (collapsibleBannerView) collapsibleBannerView->Destroy();
}

void AdMobAdsManager::OnApplicationPause(bool paused) {
    if (!paused) ShowAppOpenAd();
}

// ---- start -------------------------------------------------------------------------------

void AdMobAdsManager::Initialize() {
    Log::Infof("Admob SDK start: {}", RealtimeSeconds());
    Ref<AdMobAdsManager> self(this);
    AdNetworkSdk* sdk = AdNetworkSdk::Current();
    // Without an SDK no answer comes, and `isInitialized` stays false.
    if (!sdk) return;
    sdk->Initialize([self](const InitializationStatus&) {
        // The vendor answers on a thread of its own; state changes wait for the game's thread.
        MobileAdsEventExecutor::ExecuteInUpdate([self] {
            // The manager may be destroyed between the request and this step, so the reference is
            // resolved here, on the game's thread, and the answer is dropped if it is gone.
            if (AdMobAdsManager* m = self.Get()) m->OnInitializationComplete();
        });
    });
}

void AdMobAdsManager::OnInitializationComplete() {
    isInitialized = true;
    Log::Infof("Admob SDK initialized: {}", RealtimeSeconds());
    adaptiveBannerRetryAttemp = 0;
    collapsibleBannerRetryAttemp = 0;
    interstitialRetryAttempt = 0;
    rewardedRetryAttempt = 0;
    appOpenRetryAttemp = 0;
    // Cleared before the routine starts, so the flag reads false for the whole wait.
    doneAdInterval = false;
    StartRoutine(WaitAdInterval());
}

Task<void> AdMobAdsManager::WaitAdInterval() {
    co_await Delay(15.0, DelayType::Realtime);
    doneAdInterval = true;
}

// ---- banners -----------------------------------------------------------------------------

void AdMobAdsManager::LoadBanner(const std::string& admobAdaptiveBannerId,
                                 const std::string& admobCollapsibleBannerId) {
    // With a single identifier the chain starts at index 0, so GetId returns it and Next has
    // nowhere to go. A repeated call replaces both chains.
    idChainAdaptiveBanner.emplace(std::vector<std::string>{admobAdaptiveBannerId});
    idChainCollapsibleBanner.emplace(std::vector<std::string>{admobCollapsibleBannerId});
    LoadAdaptiveBannerAd();
    LoadCollapsibleBannerAdDelayed(5.0f);
}

bool AdMobAdsManager::ShowCollapsibleBannerExternal() {
    // The flag is cleared again below, so with an interval of 30 a second request after 10 seconds
    // returns false, and one after the 30 seconds gets through.
    if (!doneCollapsibleBannerInterval) return false;
    LoadAdaptiveBannerAd();
    LoadCollapsibleBannerAdDelayed(3.0f);
    SetCollapsibleBannerInterval(FirebaseRemoteConfig::collapsibleBanner_Interval);
    return true;
}

void AdMobAdsManager::LoadAdaptiveBannerAd() {
    Log::Info("fjdkasjfkdsjfksjfksjfkasdjfksdjfsdkjf");
    Stop(pendingAdaptiveBannerLoad);
}

void AdMobAdsManager::LoadCollapsibleBannerAdDelayed(float delay) {
    // A later request replaces the stored handle without stopping the earlier wait.
    pendingCollapsibleBannerLoad.emplace();
    // The token comes from the handle stored just above, which is the one Stop cancels.
    StartRoutine(LoadCollapsibleBannerAdDelayedRoutine(delay, pendingCollapsibleBannerLoad->Token()));
}

Task<void> AdMobAdsManager::LoadCollapsibleBannerAdDelayedRoutine(float delay, CancellationToken token) {
    co_await Delay(delay, DelayType::Realtime, token);
    // Dropped before the load: LoadCollapsibleBannerAd stops whatever is pending, and would
    // otherwise cancel the token of this very routine.
    pendingCollapsibleBannerLoad.reset();
    LoadCollapsibleBannerAd();
}

void AdMobAdsManager::LoadCollapsibleBannerAd() {
    // A direct request takes the place of a delayed one still waiting.
    Stop(pendingCollapsibleBannerLoad);
}

void AdMobAdsManager::UpdateBannerAdVisibility() {}

void AdMobAdsManager::SetBannerAdVisibility(bool visible) {
    isShowingBannerAd = visible;
    UpdateBannerAdVisibility();
}

float AdMobAdsManager::GetAdaptiveBannerHeightInPixels(bool& bannerSizeReady) const {
    // The height of 0 comes with `bannerSizeReady` false, so callers must look at the flag before
    // using the number.
    if (!adaptiveBannerView) {
        bannerSizeReady = false;
        return 0;
    }
    bannerSizeReady = true;
    return adaptiveBannerView->GetHeightInPixels();
}

void AdMobAdsManager::ShowCollapsibleBanner() {
    LoadCollapsibleBannerAd();
}

void AdMobAdsManager::SetCollapsibleBannerInterval(float interval) {
    // Closes the gate at once; the routine opens it again after `interval` seconds of real time.
    doneCollapsibleBannerInterval = false;
    StartRoutine(WaitCollapsibleBannerInterval(interval));
}

Task<void> AdMobAdsManager::WaitCollapsibleBannerInterval(float interval) {
    co_await Delay(interval, DelayType::Realtime);
    doneCollapsibleBannerInterval = true;
}

// ---- full-screen formats: never loaded -----------------------------------------------------

void AdMobAdsManager::BlockAppOpenAds() {
    // A counter lets blocks nest: two blocks and one unlock leave it at 1. Calls must come in
    // pairs, as nothing holds it at zero.
    ++blockAppOpenAd;
}

void AdMobAdsManager::UnlockAppOpenAds() {
    StartRoutine(UnlockAppOpenAdsDelayed());
}

Task<void> AdMobAdsManager::UnlockAppOpenAdsDelayed() {
    // The block outlasts the unlock call by 5 seconds, counted in delta time, unlike the real-time
    // waits above.
    co_await Delay(5.0, DelayType::DeltaTime);
    --blockAppOpenAd;
}

bool AdMobAdsManager::ShowAppOpenAd() {
    return false;
}

void AdMobAdsManager::ShowInterstitialAd(const std::string& /*position*/,
                                         std::function<void()> ClosedAction) {
    // Runs before this call returns, so a flow waiting for the ad to close carries on. The check
    // is needed because calling an empty std::function throws.
    if (ClosedAction) ClosedAction();
}

void AdMobAdsManager::ShowRewardedAd(const std::string& /*position*/,
                                     std::function<void()> /*SucceededAction*/) {}

bool AdMobAdsManager::IsRewardedReady() const {
    return rewardedAd && rewardedAd->CanShowAd();
}

}  // namespace fg
