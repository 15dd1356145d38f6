#pragma once
// The one scene service that talks to the ad network SDK. It starts the SDK once the mediation
// SDK is up and answers the banner requests of AdsUtility when the remote settings name ad
// network banner units; it never loads or shows an ad of its own.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Cancellation.hpp"
#include "engine/core/Task.hpp"
#include "framework/ads/AdmobIdChain.hpp"
#include "framework/core/SingletonComponent.hpp"
#include "sdk/ads/AdNetworkAds.hpp"

namespace fg {

class AdMobAdsManager : public SingletonComponent<AdMobAdsManager> {
public:
    enum class RewardedAdsRequestState : int32_t { None = 0, Requested = 1, Succeeded = 2, Failed = 3 };

    bool isInitialized = false;
    /// False from the SDK start, true 15 s of real time later.
    bool doneAdInterval = false;
    int32_t adaptiveBannerRetryAttemp = 0;
    int32_t collapsibleBannerRetryAttemp = 0;
    int32_t interstitialRetryAttempt = 0;
    int32_t rewardedRetryAttempt = 0;
    int32_t appOpenRetryAttemp = 0;
    /// The banner visibility last asked for; there is no banner it could apply to.
    bool isShowingBannerAd = true;
    bool doneCollapsibleBannerInterval = true;
    std::optional<AdmobIdChain> idChainAdaptiveBanner;
    std::optional<AdmobIdChain> idChainCollapsibleBanner;
    std::optional<CancellationTokenSource> pendingAdaptiveBannerLoad;
    std::optional<CancellationTokenSource> pendingCollapsibleBannerLoad;

    // What the full-screen formats and banner views would use. Nothing loads or shows them, so
    // these keep the values they get when the manager wakes.
    std::string ad_id_adaptive_banner;
    std::string ad_id_collapsible_banner;
    std::string ad_id_openapp;
    std::string ad_id_interstitial;
    std::string ad_id_rewarded;
    std::string interstitalAdsPosition;
    std::string rewardedAdsPosition;
    std::unique_ptr<AppOpenAd> appOpenAd;
    std::unique_ptr<InterstitialAd> interstitialAd;
    std::unique_ptr<RewardedAd> rewardedAd;
    std::unique_ptr<BannerView> adaptiveBannerView;
    std::unique_ptr<BannerView> collapsibleBannerView;
    std::function<void()> InterstitialAd_CloseAction;
    std::function<void()> RewardedAd_SucceededAction;
    int32_t blockAppOpenAd = 0;
    std::chrono::system_clock::time_point appOpenAdLoadTime{};
    bool isShowingAppOpenAds = false;
    RewardedAdsRequestState rewardedAdsRequestState = RewardedAdsRequestState::None;
    std::optional<CancellationTokenSource> pendingAppOpenLoad;
    std::optional<CancellationTokenSource> pendingInterstitialLoad;
    std::optional<CancellationTokenSource> pendingRewardedLoad;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    /// Starts the SDK; `Initialized` turns true in the frame update after it has answered.
    void Initialize();
    bool Initialized() const { return isInitialized; }

    /// Builds the two banner id chains (one identifier each) and loads nothing.
    void LoadBanner(const std::string& admobAdaptiveBannerId, const std::string& admobCollapsibleBannerId);
    /// Once per collapsible interval: true when this request got through.
    bool ShowCollapsibleBannerExternal();
    void LoadAdaptiveBannerAd();
    /// After `delay` seconds of real time, the collapsible banner load (which loads nothing).
    void LoadCollapsibleBannerAdDelayed(float delay);
    void LoadCollapsibleBannerAd();
    /// No banner view exists, so there is nothing to show or hide.
    void UpdateBannerAdVisibility();

    void SetBannerAdVisibility(bool visible);
    float GetAdaptiveBannerHeightInPixels(bool& bannerSizeReady) const;
    void ShowCollapsibleBanner();
    void SetCollapsibleBannerInterval(float interval);
    void BlockAppOpenAds();
    void UnlockAppOpenAds();
    /// Returns false: no app-open ad is ever loaded.
    bool ShowAppOpenAd();
    /// No interstitial is ever loaded: `ClosedAction` runs at once.
    void ShowInterstitialAd(const std::string& position, std::function<void()> ClosedAction);
    /// No rewarded ad is ever loaded: nothing is shown and nothing is called back.
    void ShowRewardedAd(const std::string& position, std::function<void()> SucceededAction);
    bool IsRewardedReady() const;

private:
    void OnInitializationComplete();
    Task<void> WaitAdInterval();
    Task<void> WaitCollapsibleBannerInterval(float interval);
    Task<void> LoadCollapsibleBannerAdDelayedRoutine(float delay, CancellationToken token);
    Task<void> UnlockAppOpenAdsDelayed();
};

}  // namespace fg
