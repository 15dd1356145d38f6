#pragma once
// The one scene service that talks to the ad mediation SDK: starts it, keeps a rewarded ad
// loaded (retrying with back-off), shows it on request and pays the caller's success action
// once the reward is earned. It also loads interstitial and app-open ads and answers banner
// requests, but never shows those formats. Screens reach it only through AdsUtility.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Cancellation.hpp"
#include "engine/core/EngineStatic.hpp"
#include "engine/core/Task.hpp"
#include "framework/core/SingletonComponent.hpp"
#include "sdk/ads/MaxSdkTypes.hpp"

namespace fg {

class MAXAdsManager : public SingletonComponent<MAXAdsManager> {
public:
    enum class RewardedAdsRequestState : int32_t { None = 0, Requested = 1, Succeeded = 2, Failed = 3 };

    // Build settings of the deployment (AdsBuildSettings::Current, copied when the manager
    // wakes). Never logged.
    static inline EngineStatic<std::string> maxSdkKey;
    static inline EngineStatic<std::string> ad_id_interstitial;
    static inline EngineStatic<std::string> ad_id_rewarded;
    static inline EngineStatic<std::string> ad_id_banner;
    static inline EngineStatic<std::string> ad_id_appopen;
    /// The SDK start has been requested in this run.
    static inline EngineStatic<bool> maxSdkStarted{false};

    std::function<void()> InterstitialAd_CloseAction;
    /// The success action of the latest rewarded ad shown, until its reward arrives.
    std::function<void()> RewardedAd_SucceededAction;
    bool doneAdsInterval = false;
    int32_t interstitialRetryAttempt = 0;
    int32_t rewardedRetryAttempt = 0;
    bool isInitialized = false;
    bool isShowingBanner = true;
    float bannerHeight = 0;
    bool isShowingAppOpenAds = false;
    int32_t blockAppOpenAd = 0;
    std::chrono::system_clock::time_point appOpenAdLoadTime{};
    int32_t appOpenRetryAttemp = 0;
    /// The running delayed rewarded reload, if any: cancelling its source stops it.
    std::optional<CancellationTokenSource> pendingRewardedReload;
    RewardedAdsRequestState rewardedAdsRequestState = RewardedAdsRequestState::None;

    void Awake() override;

    /// Requests the SDK start once per run; `OnInitialized` runs after the SDK reports it.
    void Initialize(std::function<void()> OnInitialized = {});
    bool Initialized() const { return isInitialized; }
    bool IsShowingAppOpenAds() const { return isShowingAppOpenAds; }

    /// Shows a rewarded ad if one is ready; `succeededEvent` runs once, 0.25 s of real time after
    /// the reward is earned. Not ready: a not-ready notice on the hub, and nothing is called back.
    void ShowRewardedAd(const std::string& position, std::function<void()> succeededEvent);
    bool IsRewardedReady() const;
    /// Turns an SDK revenue report into a hub revenue record; no record without ad information.
    void ImpressionSuccessEvent(const MaxAdInfo* adInfo, const std::string& format,
                                const std::string& position);

    /// Runs `ClosedEvent` at once; nothing is shown and `OnFailedInterval` never runs.
    void ShowInterstitialAd(const std::string& position, std::function<void()> ClosedEvent,
                            std::function<void()> OnFailedInterval);
    /// Returns false: app-open ads are never shown.
    bool ShowAppOpenAd();
    /// Registers one more banner revenue handler; creates no banner.
    void InitializeBannerAds();
    /// Asks the SDK to hide the banner, whatever visibility was asked for.
    void UpdateBannerAdVisibility();
    void SetBannerAdVisibility(bool visible);
    float GetBannerHeightInPixels(bool& bannerSizeReady) const;
    void LockAppOpenAds();
    /// Gives back one lock after 5 s of game time.
    void UnlockAppOpenAds();
    /// Restarts the interstitial interval with `interval` seconds of real time.
    void SetAdsInterval(float interval);

    void OnApplicationPause(bool paused) override;

    /// Seconds to wait before the next load after `attempt` failures in a row: 2 to the power of
    /// the attempt, kept within 2..128.
    static double RetryDelaySeconds(int32_t attempt);

private:
    void OnSdkInitialized(const std::function<void()>& OnInitialized);

    void InitializeRewardedAds();
    void LoadRewardedAd();
    Task<void> LoadRewardedAdDelay(double delay, CancellationToken token);
    Task<void> InvokeRewardedAdsSucceeded_Delayed(std::function<void()> action);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, const MaxErrorInfo& errorInfo);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const MaxErrorInfo& errorInfo,
                                          const MaxAdInfo& adInfo);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const MaxReward& reward,
                                         const MaxAdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);

    void InitializeAppOpenAds();
    void LoadAppOpenAd();
    Task<void> LoadAppOpenAdDelay(double delay);
    void InitializeInterstitialAds();
    void LoadInterstitial();
    Task<void> LoadInterstitialAdDelay(double delay);
    Task<void> WaitAdsStartDelay();
    Task<void> WaitInterstitalAdsInterval(float interval);
    Task<void> UnlockAppOpenAdsDelayed();
};

}  // namespace fg
