/*
 * Forwards the game's ad calls to the two ad managers and runs the two start-up sequences.
 * Initialize starts a routine that brings up the mediation SDK first and the ad network SDK after
 * it; InitializeBanner starts another that waits for both before it finishes the banner set-up.
 * That routine also writes the shared flag useMaxBanner, which decides which manager gets a banner
 * call. Rewarded, interstitial and app-open calls go to the mediation manager.
 */
#include "framework/ads/AdsUtility.hpp"

#include "engine/core/Task.hpp"
#include "framework/ads/AdMobAdsManager.hpp"
#include "framework/ads/AdsPosition.hpp"
#include "framework/ads/MAXAdsManager.hpp"
#include "sdk/ads/MediationSdk.hpp"

namespace fg {
namespace {

// Both routines run on the mediation manager's object, so they end if it is destroyed.
Task<void> InitializeRoutine() {
    Ref<MAXAdsManager> max(MAXAdsManager::Instance());
    Ref<AdMobAdsManager> admob(AdMobAdsManager::Instance());
    max->Initialize();
    // No time-out: until the mediation SDK reports its start the ad network SDK waits.
    while (!max->Initialized()) co_await NextFrame();
    // This manager can be destroyed during the wait without ending the routine, so its handle is
    // checked again. The mediation manager needs no such check, because the routine ends with it.
    if (AdMobAdsManager* a = admob.Get()) a->Initialize();
}

// The ids are taken by value: the routine outlives the call that starts it, and references to the
// caller's strings could dangle after the first wait.
Task<void> BannerRoutine(std::string adaptiveId, std::string collapsibleId) {
    // One id is enough to move banners: ("a", "") gives false, and only ("", "") gives true.
    AdsUtility::useMaxBanner = adaptiveId.empty() && collapsibleId.empty();
    Ref<MAXAdsManager> max(MAXAdsManager::Instance());
    Ref<AdMobAdsManager> admob(AdMobAdsManager::Instance());
    while (!max->Initialized()) co_await NextFrame();
    // Read again now: a later set-up may have changed it while this one waited.
    if (AdsUtility::useMaxBanner) max->InitializeBannerAds();
    while (admob && !admob->Initialized()) co_await NextFrame();
    // The wait above also ends when the ad network manager is gone, so the two outcomes are told
    // apart here.
    if (!admob) co_return;
    if (!AdsUtility::useMaxBanner) admob->LoadBanner(adaptiveId, collapsibleId);
}

}  // namespace

void AdsUtility::Initialize() {
    MAXAdsManager::Instance()->StartRoutine(InitializeRoutine());
}

bool AdsUtility::IsInitiated() {
    return MAXAdsManager::Instance()->Initialized();
}

void AdsUtility::ShowRewardedAds(const std::string& position, std::function<void()> SucceededAction) {
    // Stored even when no ad turns out to be ready, so it names the latest request, not the latest
    // ad shown.
    AdsPosition::positionRewarded = position;
    MAXAdsManager::Instance()->ShowRewardedAd(position, std::move(SucceededAction));
}

bool AdsUtility::IsRewardedAdsReady() {
    return MAXAdsManager::Instance()->IsRewardedReady();
}

void AdsUtility::ShowInterstitialAds(const std::string& position, std::function<void()> ClosedAction,
                                     std::function<void()> OnFailedInterval) {
    AdsPosition::positionInterstitial = position;
    MAXAdsManager::Instance()->ShowInterstitialAd(position, std::move(ClosedAction),
                                                  std::move(OnFailedInterval));
}

void AdsUtility::ShowInterstitialAdsWithCollapsibleBannerOnFailedInterval(
    const std::string& position, std::function<void()> ClosedAction) {
    // The mediation manager drops the failed-interval action, so in effect only ClosedAction runs
    // and no banner opens from here.
    ShowInterstitialAds(position, std::move(ClosedAction), [] { ShowCollapsibleBanner(); });
}

bool AdsUtility::ShowAppOpenAds() {
    return MAXAdsManager::Instance()->ShowAppOpenAd();
}

void AdsUtility::SetAppOpenAdsLocked(bool locked) {
    MAXAdsManager* max = MAXAdsManager::Instance();
    if (locked)
        max->LockAppOpenAds();
    else
        max->UnlockAppOpenAds();
}

void AdsUtility::SetBannerVisibility(bool flag) {
    if (useMaxBanner) {
        MAXAdsManager* max = MAXAdsManager::Instance();
        max->isShowingBanner = flag;
        max->UpdateBannerAdVisibility();
    } else {
        AdMobAdsManager* admob = AdMobAdsManager::Instance();
        admob->isShowingBannerAd = flag;
        admob->UpdateBannerAdVisibility();
    }
}

void AdsUtility::TryReloadAdaptiveBanner() {
    if (!useMaxBanner) AdMobAdsManager::Instance()->LoadAdaptiveBannerAd();
}

void AdsUtility::ShowCollapsibleBanner() {
    if (!useMaxBanner) AdMobAdsManager::Instance()->ShowCollapsibleBannerExternal();
}

void AdsUtility::InitializeBanner(const std::string& admobAdaptiveBannerId,
                                  const std::string& admobCollapsibleBannerId) {
    MAXAdsManager::Instance()->StartRoutine(BannerRoutine(admobAdaptiveBannerId, admobCollapsibleBannerId));
}

float AdsUtility::GetBannerHeightInPixels(bool& bannerSizeReady) {
    if (useMaxBanner) return MAXAdsManager::Instance()->GetBannerHeightInPixels(bannerSizeReady);
    return AdMobAdsManager::Instance()->GetAdaptiveBannerHeightInPixels(bannerSizeReady);
}

bool AdsUtility::IsGDPRRegion() {
    const MediationSdk* sdk = MediationSdk::Current();
    // False also covers a missing SDK and a geography other than Gdpr, so it does not prove that
    // the user is outside the region.
    return sdk && sdk->GetSdkConfiguration().consentFlowUserGeography == ConsentFlowUserGeography::Gdpr;
}

void AdsUtility::LoadAndShowCMPFlow(std::function<void(bool, const std::string&)> OnCompleted) {
    MediationSdk* sdk = MediationSdk::Current();
    // With no SDK the function ends without calling OnCompleted, so callers must not wait for an
    // answer.
    if (!sdk) return;
    sdk->ShowCmpForExistingUser(
        [OnCompleted = std::move(OnCompleted)](const std::optional<MaxCmpError>& error) {
            if (!OnCompleted) return;
            if (error)
                OnCompleted(true, MaxCmpErrorCodeName(error->code));
            else
                OnCompleted(false, "The CMP alert was shown successfully.");
        });
}

}  // namespace fg
