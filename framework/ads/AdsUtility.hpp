#pragma once
// The one way the rest of the game reaches the ads layer. It starts both ad SDKs in order,
// answers whether the mediation SDK is up and forwards the screens' requests, each with the
// placement name of the screen that asked ("Home", "Result", "Gacha", "Shop", "Skill",
// "DailyReward" for rewarded ads; "result", "win" for interstitials). Rewarded ads are the one
// format ever shown: an interstitial request runs its close action at once, an app-open request
// answers false, and banners are only ever told to hide.
#include <functional>
#include <string>

#include "engine/core/EngineStatic.hpp"

namespace fg {

class AdsUtility {
public:
    /// Banners would come from the mediation SDK (true) or the ad network SDK (false); set by
    /// the latest banner set-up.
    static inline EngineStatic<bool> useMaxBanner{true};

    /// Finds or creates both ad managers and starts the mediation SDK; the ad network SDK starts
    /// once the mediation SDK has reported its start. Called once, by the loading start.
    static void Initialize();
    /// True once the mediation SDK has reported its start.
    static bool IsInitiated();

    /// Shows a rewarded ad for the placement `position`. `SucceededAction` runs once, 0.25 s of
    /// real time after the reward is earned; when no ad is ready or the player closes it early,
    /// nothing is called back. Grant the reward inside the action.
    static void ShowRewardedAds(const std::string& position, std::function<void()> SucceededAction);
    static bool IsRewardedAdsReady();
    /// Runs `ClosedAction` before returning; `OnFailedInterval` never runs; nothing is shown.
    static void ShowInterstitialAds(const std::string& position, std::function<void()> ClosedAction = {},
                                    std::function<void()> OnFailedInterval = {});
    static void ShowInterstitialAdsWithCollapsibleBannerOnFailedInterval(const std::string& position,
                                                                         std::function<void()> ClosedAction);
    /// Returns false: no app-open ad is shown.
    static bool ShowAppOpenAds();
    /// Locking adds one app-open lock; unlocking gives one back after 5 s of game time.
    static void SetAppOpenAdsLocked(bool locked);

    /// Stores the wanted banner visibility on the manager that serves banners and applies it.
    static void SetBannerVisibility(bool flag);
    static void TryReloadAdaptiveBanner();
    static void ShowCollapsibleBanner();
    /// The banner set-up, run by the remote settings after every fetch with their two ids:
    /// both empty keeps banners on the mediation SDK, otherwise they move to the ad network SDK.
    static void InitializeBanner(const std::string& admobAdaptiveBannerId,
                                 const std::string& admobCollapsibleBannerId);
    /// No banner is ever created: 0, not ready.
    static float GetBannerHeightInPixels(bool& bannerSizeReady);

    /// True when the mediation SDK places the user in the consent geography of the GDPR.
    static bool IsGDPRRegion();
    /// Shows the consent flow to an existing user; `OnCompleted` gets (true, the error code's
    /// name) after an error or (false, "The CMP alert was shown successfully.") after success.
    static void LoadAndShowCMPFlow(std::function<void(bool, const std::string&)> OnCompleted);
};

}  // namespace fg
