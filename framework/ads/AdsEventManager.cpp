/*
 * Hands each ad event from the ad managers to the handlers subscribed on the matching static
 * signal. Every function first checks whether its signal has handlers and does nothing otherwise,
 * so an event that comes before anyone has subscribed is dropped, not kept for later. Signals and
 * functions are static, so callers need no hub object.
 */
#include "framework/ads/AdsEventManager.hpp"

namespace fg {

void AdsEventManager::NotifyEventBannerResized(float height) {
    if (!OnBannerResized.Empty()) OnBannerResized.Raise(height);
}

void AdsEventManager::NotifyEventAppOpenAdReadyToShow() {
    if (!OnAppOpenAdReadyToShow.Empty()) OnAppOpenAdReadyToShow.Raise();
}

// The placement is handed on as a reference, so a handler that needs it after returning must keep
// its own copy.
void AdsEventManager::NotifyEventAppOpenAdClosed(const std::string& position) {
    if (!OnAppOpenAdClosed.Empty()) OnAppOpenAdClosed.Raise(position);
}

void AdsEventManager::NotifyEventInterstitialAdClosed(const std::string& position) {
    if (!OnInterstitialAdClosed.Empty()) OnInterstitialAdClosed.Raise(position);
}

void AdsEventManager::NotifyEventRewardedAdClosed(const std::string& position) {
    if (!OnRewardedAdClosed.Empty()) OnRewardedAdClosed.Raise(position);
}

void AdsEventManager::NotifyEventInterstitialAdRecordImpression() {
    if (!OnInterstitialAdRecordImpression.Empty()) OnInterstitialAdRecordImpression.Raise();
}

void AdsEventManager::NotifyEventRewardedAdRecordImpression() {
    if (!OnRewardedAdRecordImpression.Empty()) OnRewardedAdRecordImpression.Raise();
}

void AdsEventManager::NotifyEventRewardedAdStateChanged(bool ready) {
    if (!OnRewardedAdStateChanged.Empty()) OnRewardedAdStateChanged.Raise(ready);
}

void AdsEventManager::NotifyEventRewardedAdsNotReadyCauseInternetNotReachable() {
    if (!OnRewardedAdsNotReadyCauseNoInternet.Empty()) OnRewardedAdsNotReadyCauseNoInternet.Raise();
}

void AdsEventManager::NotifyEventRewardedAdsNotReadyCauseLoading() {
    if (!OnRewardedAdsNotReadyCauseLoading.Empty()) OnRewardedAdsNotReadyCauseLoading.Raise();
}

void AdsEventManager::NotifyEventAdsRevenue(const std::string& position, const std::string& ad_unit,
                                            const std::string& ad_network, const std::string& ad_format,
                                            double revenue, const std::string& currency) {
    // The test comes before the record is put together, because its six values would otherwise be
    // gathered for nobody.
    if (OnAdRevenueRecorded.Empty()) return;
    OnAdRevenueRecorded.Raise(AdRevenueData{position, ad_unit, ad_network, ad_format, revenue, currency});
}

}  // namespace fg
