#pragma once
// The local stand-in for the ad mediation SDK. Outcomes come from its settings (start delay,
// load latency, fill rate, network on/off: the desktop build reads them from the assets) and,
// ahead of them, from scripted queues that tests fill. Everything it raises arrives on a later
// frame, on the main thread.
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "sdk/ads/MediationSdk.hpp"
#include "sdk/ads/RewardedAdPresenter.hpp"
#include "sdk/ads/ScriptedRewardedAdPresenter.hpp"

namespace fg {

class SimulatedMediationSdk : public MediationSdk {
public:
    struct Settings {
        double startDelaySeconds = 0;   // real time from InitializeSdk to the start callback
        bool neverStart = false;        // the start callback never comes
        double loadLatencySeconds = 0;  // real time from a load request to its answer
        double fillRate = 1;            // share of loads that get an ad, 0..1
        bool network = true;            // off: every load fails with NoNetwork
        double watchSeconds = 0;        // length of a scripted ad on screen
        double revenue = 0.01;          // US dollars per impression
        std::string networkName = "Simulated";
        ConsentFlowUserGeography geography = ConsentFlowUserGeography::Other;
        uint32_t seed = 1;  // the fill-rate draws
    };
    /// Reads the settings from a JSON object; a missing key keeps its default, a key of the wrong
    /// type or out of range is logged and keeps its default.
    static Settings SettingsFromJson(const nlohmann::json& j);
    /// The desktop build's settings: the "mediation" section of ads/SimulatedSdk.json.
    static Settings DesktopSettings();

    enum class LoadOutcome { Loaded, NoFill };

    SimulatedMediationSdk();
    explicit SimulatedMediationSdk(Settings settings);

    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized; }
    MaxSdkConfiguration GetSdkConfiguration() const override;
    void LoadRewardedAd(const std::string& adUnitId) override { Load(MaxAdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    void LoadInterstitial(const std::string& adUnitId) override { Load(MaxAdFormat::Interstitial, adUnitId); }
    void LoadAppOpenAd(const std::string& adUnitId) override { Load(MaxAdFormat::AppOpen, adUnitId); }
    void HideBanner(const std::string& adUnitId) override;
    void ShowCmpForExistingUser(std::function<void(const std::optional<MaxCmpError>&)> onCompleted) override;

    Settings& settings() { return config; }

    // ---- scripts (tests): consumed in order, ahead of the settings ----
    /// The start callback of the coming InitializeSdk never comes.
    void ScriptNeverStart() { config.neverStart = true; }
    void ScriptLoad(MaxAdFormat format, LoadOutcome outcome) { loadScripts[format].push_back(outcome); }
    void ScriptShow(RewardedAdOutcome outcome) { scriptedPresenter.Script(outcome); }
    /// What the next consent flow answers (nothing: success).
    void ScriptCmp(std::optional<MaxCmpError> error) { cmpScripts.push_back(std::move(error)); }
    /// The presenter of unscripted shows (the desktop overlay); scripted shows never reach it.
    void SetPresenter(std::unique_ptr<RewardedAdPresenter> p) { presenter = std::move(p); }

    // ---- what the game asked for (tests) ----
    struct LoadRequest {
        MaxAdFormat format;
        std::string adUnitId;
        double realtime;  // Time::realtimeSinceStartup() of the request
        long long frame;
    };
    std::vector<LoadRequest> loadRequests;
    int LoadRequestCount(MaxAdFormat format) const;
    int initializeCalls = 0;
    int showCalls = 0;
    std::vector<std::string> hiddenBanners;
    const std::string& sdkKey() const { return key; }

private:
    void Load(MaxAdFormat format, const std::string& adUnitId);
    AdCallbacks& CallbacksOf(MaxAdFormat format);
    MaxAdInfo InfoFor(MaxAdFormat format, const std::string& adUnitId) const;
    void Later(double seconds, std::function<void()> fn);

    Settings config;
    std::string key;
    bool initialized = false;
    bool starting = false;
    bool showing = false;
    std::map<std::string, bool> loaded;  // ad unit -> holds an ad that can be shown
    std::map<MaxAdFormat, std::deque<LoadOutcome>> loadScripts;
    std::deque<std::optional<MaxCmpError>> cmpScripts;
    ScriptedRewardedAdPresenter scriptedPresenter;
    std::unique_ptr<RewardedAdPresenter> presenter;
    std::mt19937 rng;
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace fg
