#pragma once
// A headless run of the ads layer over fresh simulated SDKs: 20 frames a second on the manual
// clock, ads answered one frame after each request, a full watch unless a test scripts
// otherwise, and every static of the layer back at its start value.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "framework/ads/AdMobAdsManager.hpp"
#include "framework/ads/AdsBuildSettings.hpp"
#include "framework/ads/AdsEventManager.hpp"
#include "framework/ads/AdsPosition.hpp"
#include "framework/ads/AdsUtility.hpp"
#include "framework/ads/MAXAdsManager.hpp"
#include "framework/analytics/FirebaseRemoteConfig.hpp"
#include "sdk/ads/SimulatedAdNetworkSdk.hpp"
#include "sdk/ads/SimulatedMediationSdk.hpp"
#include "tests/testkit/EngineHarness.hpp"

namespace fg::test {

inline constexpr double kAdsFrame = 0.05;

inline void ResetAdsStatics() {
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    AdsBuildSettings s;
    s.maxSdkKey = std::string(86, 'K');
    s.adIdInterstitial = "1111111111111111";
    s.adIdRewarded = "2222222222222222";
    s.adIdBanner = "3333333333333333";
    s.adIdAppOpen = "4444444444444444";
    s.admobAdaptiveBanner = "admob-adaptive";
    s.admobCollapsibleBanner = "admob-collapsible";
    AdsBuildSettings::SetCurrent(s);
}

/// One headless run: an engine, fresh simulated SDKs and the layer's statics at their start
/// values. Tables of cases make one per case.
class AdsWorld {
public:
    AdsWorld() {
        ResetAdsStatics();
        InstallMediation(std::make_unique<SimulatedMediationSdk>());
        auto a = std::make_unique<SimulatedAdNetworkSdk>();
        admob = a.get();
        AdNetworkSdk::Install(std::move(a));
        h.Step();
    }
    ~AdsWorld() { ResetAdsStatics(); }

    template <class Sdk>
    Sdk* InstallMediation(std::unique_ptr<Sdk> sdk) {
        Sdk* raw = sdk.get();
        max = raw;
        MediationSdk::Install(std::move(sdk));
        return raw;
    }
    /// Starts the ads layer and steps until the mediation SDK is up.
    MAXAdsManager* StartAds() {
        AdsUtility::Initialize();
        EXPECT_TRUE(h.StepUntil([] { return AdsUtility::IsInitiated(); }, 1000));
        return MAXAdsManager::Instance();
    }
    /// Starts the ads layer and steps until the first rewarded ad is ready.
    MAXAdsManager* StartAdsWithRewardedReady() {
        MAXAdsManager* m = StartAds();
        EXPECT_TRUE(h.StepUntil([] { return AdsUtility::IsRewardedAdsReady(); }, 1000));
        return m;
    }
    int RewardedLoads() const { return max->LoadRequestCount(MaxAdFormat::Rewarded); }
    double Now() const { return Time::realtimeSinceStartup(); }

    EngineHarness h{kAdsFrame};
    SimulatedMediationSdk* max = nullptr;
    SimulatedAdNetworkSdk* admob = nullptr;
};

class AdsFixture : public ::testing::Test, public AdsWorld {};

}  // namespace fg::test
