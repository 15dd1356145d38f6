#pragma once
// The hub through which the ad managers announce what happens to ads, so game code can react
// without knowing either manager. Subscribe with Connect (keep the returned connection for as
// long as the handler should stay); a raise calls the handlers in the order they were added and
// sees the handlers as they were when it began, so a handler may add or remove handlers. The
// handlers belong to the running engine and are dropped with it.
#include <string>

#include "engine/core/EngineSignal.hpp"
#include "framework/ads/AdRevenueData.hpp"

namespace fg {

class AdsEventManager {
public:
    static inline EngineSignal<void(float)> OnBannerResized;
    static inline EngineSignal<void()> OnAppOpenAdReadyToShow;
    static inline EngineSignal<void(const std::string&)> OnAppOpenAdClosed;
    static inline EngineSignal<void(const std::string&)> OnInterstitialAdClosed;
    static inline EngineSignal<void(const std::string&)> OnRewardedAdClosed;
    static inline EngineSignal<void()> OnInterstitialAdRecordImpression;
    static inline EngineSignal<void()> OnRewardedAdRecordImpression;
    /// True when a rewarded ad finished loading, false when one is being shown.
    static inline EngineSignal<void(bool)> OnRewardedAdStateChanged;
    static inline EngineSignal<void()> OnRewardedAdsNotReadyCauseNoInternet;
    static inline EngineSignal<void()> OnRewardedAdsNotReadyCauseLoading;
    static inline EngineSignal<void(AdRevenueData)> OnAdRevenueRecorded;

    static void NotifyEventBannerResized(float height);
    static void NotifyEventAppOpenAdReadyToShow();
    static void NotifyEventAppOpenAdClosed(const std::string& position);
    static void NotifyEventInterstitialAdClosed(const std::string& position);
    static void NotifyEventRewardedAdClosed(const std::string& position);
    static void NotifyEventInterstitialAdRecordImpression();
    static void NotifyEventRewardedAdRecordImpression();
    static void NotifyEventRewardedAdStateChanged(bool ready);
    static void NotifyEventRewardedAdsNotReadyCauseInternetNotReachable();
    static void NotifyEventRewardedAdsNotReadyCauseLoading();
    /// Builds the revenue record only when someone listens.
    static void NotifyEventAdsRevenue(const std::string& position, const std::string& ad_unit,
                                      const std::string& ad_network, const std::string& ad_format,
                                      double revenue, const std::string& currency);
};

}  // namespace fg
