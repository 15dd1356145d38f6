#pragma once
// The hub through which the ad managers announce what happens to ads, so game code can react
// without knowing either manager. Subscribe with Connect (keep the returned connection for as
// long as the handler should stay); a raise calls the handlers in the order they were added and
// sees the handlers as they were when it began, so a handler may add or remove handlers.
#include <string>

#include "engine/core/Signal.hpp"
#include "framework/ads/AdRevenueData.hpp"

namespace fg {

class AdsEventManager {
public:
    static inline Signal<void(float)> OnBannerResized;
    static inline Signal<void()> OnAppOpenAdReadyToShow;
    static inline Signal<void(const std::string&)> OnAppOpenAdClosed;
    static inline Signal<void(const std::string&)> OnInterstitialAdClosed;
    static inline Signal<void(const std::string&)> OnRewardedAdClosed;
    static inline Signal<void()> OnInterstitialAdRecordImpression;
    static inline Signal<void()> OnRewardedAdRecordImpression;
    /// True when a rewarded ad finished loading, false when one is being shown.
    static inline Signal<void(bool)> OnRewardedAdStateChanged;
    static inline Signal<void()> OnRewardedAdsNotReadyCauseNoInternet;
    static inline Signal<void()> OnRewardedAdsNotReadyCauseLoading;
    static inline Signal<void(AdRevenueData)> OnAdRevenueRecorded;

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
