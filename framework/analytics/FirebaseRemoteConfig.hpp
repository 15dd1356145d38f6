#pragma once
// The game's tuning values from the remote settings service. Each starts at a built-in default,
// is replaced by the value cached in the preferences from an earlier run, and again by the
// fetched value; fetched values are cached for the next run. Readable by anyone, any time.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/EngineStatic.hpp"
#include "sdk/analytics/AnalyticsService.hpp"
#include "sdk/analytics/RemoteConfigService.hpp"

namespace fg {

class FirebaseRemoteConfig : public Component {
public:
    // Each run starts from the built-in defaults (below the class, in the source).
    static EngineStatic<float> interstitialAd_Interval;
    static EngineStatic<float> collapsibleBanner_Interval;
    static EngineStatic<float> interstitialAdRewarded_Interval;
    static EngineStatic<float> interstitialAd_MinReloadFailedDelay;
    static EngineStatic<float> interstitialAd_MaxReloadFailedDelay;
    static EngineStatic<float> rewardedAd_MinReloadFailedDelay;
    static EngineStatic<float> rewardedAd_MaxReloadFailedDelay;
    static EngineStatic<int> minLevelShowAd;
    static EngineStatic<std::string> admobAdaptiveBannerId;
    static EngineStatic<std::string> admobCollapsibleBannerId;
    /// Levels after whose win the rate prompt is offered; rebuilt by GetShowRateLevels.
    static EngineStatic<std::vector<int>> showRateLevels;

    /// The ads facade's banner set-up, called with both banner ids after every fetch completion.
    static std::function<void(const std::string&, const std::string&)> initializeBanner;

    /// Puts every value of the running engine back to its built-in default (a fuzzer that runs
    /// many inputs in one engine).
    static void ResetToDefaults();
    static const std::string& ShowRateLevelData() { return showRateLevelData; }
    /// Parses the "|"-separated level list into showRateLevels, skipping pieces that are not
    /// 32-bit integers.
    static void GetShowRateLevels();

    std::function<void(bool)> OnFetchCompleted;
    bool isDataFetched = false;
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    /// Called once by the analytics manager when it becomes ready.
    void Initialize();
    void LoadData();
    void FetchDataAsync();
    void FetchComplete(TaskOutcome outcome);
    void RefrectProperties();
    void SaveData();

private:
    static EngineStatic<std::string> showRateLevelData;
};

}  // namespace fg
