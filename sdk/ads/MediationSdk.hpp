#pragma once
// The ad mediation service, behind a small interface so a phone build can bind the vendor's
// SDK. The calls and callbacks are the ones the game uses: start once with a key, rewarded,
// interstitial and app-open ads by ad unit identifier, hiding the banner, and the consent flow.
//
// Contract for every implementation: callbacks are raised on the main thread, on a later frame
// than the call that caused them, and each load request gets exactly one loaded or load-failed
// answer. Handlers are connected for the service's lifetime (the game never disconnects them).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Signal.hpp"
#include "sdk/ads/MaxSdkTypes.hpp"

namespace fg {

class MediationSdk {
public:
    /// The callbacks of one ad format. Every handler gets the ad unit identifier first.
    struct AdCallbacks {
        Signal<void(const std::string&, const MaxAdInfo&)> OnAdLoadedEvent;
        Signal<void(const std::string&, const MaxErrorInfo&)> OnAdLoadFailedEvent;
        Signal<void(const std::string&, const MaxAdInfo&)> OnAdDisplayedEvent;
        Signal<void(const std::string&, const MaxErrorInfo&, const MaxAdInfo&)> OnAdDisplayFailedEvent;
        Signal<void(const std::string&, const MaxAdInfo&)> OnAdClickedEvent;
        Signal<void(const std::string&, const MaxAdInfo&)> OnAdHiddenEvent;
        Signal<void(const std::string&, const MaxAdInfo&)> OnAdRevenuePaidEvent;
    };
    struct RewardedCallbacks : AdCallbacks {
        Signal<void(const std::string&, const MaxReward&, const MaxAdInfo&)> OnAdReceivedRewardEvent;
    };

    virtual ~MediationSdk() = default;

    /// Raised once after InitializeSdk, when the SDK has started.
    Signal<void(const MaxSdkConfiguration&)> OnSdkInitializedEvent;
    RewardedCallbacks Rewarded;
    AdCallbacks Interstitial;
    AdCallbacks AppOpen;
    AdCallbacks Banner;

    /// Stores the key used by the start. The key is a secret of the deployment: never logged.
    virtual void SetSdkKey(const std::string& key) = 0;
    /// Starts the SDK; OnSdkInitializedEvent follows on a later frame.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual MaxSdkConfiguration GetSdkConfiguration() const = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    /// True only when a loaded rewarded ad of this unit can be shown now.
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    /// Shows the loaded ad; later display failed, or displayed, revenue paid, reward received
    /// (when earned) and hidden.
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    /// The consent service's flow for a user who already consented once; `onCompleted` gets the
    /// error, or nothing after success, on a later frame.
    virtual void ShowCmpForExistingUser(
        std::function<void(const std::optional<MaxCmpError>&)> onCompleted) = 0;

    /// The service the game installed at start (app/GameStart.cpp chooses every service once).
    /// With none installed: an error naming the missing service, and null. Main thread.
    static MediationSdk* Current();
    static void Install(std::unique_ptr<MediationSdk> sdk);
};

}  // namespace fg
