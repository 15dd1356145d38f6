#pragma once
// The local stand-in for the ad network SDK: its start answers after a set real-time delay, on a
// later frame, or never (tests).
#include <memory>
#include <nlohmann/json.hpp>

#include "sdk/ads/AdNetworkSdk.hpp"

namespace fg {

class SimulatedAdNetworkSdk : public AdNetworkSdk {
public:
    struct Settings {
        double startDelaySeconds = 0;
        bool neverStart = false;
    };
    /// A missing key keeps its default; a wrong one is logged and keeps its default.
    static Settings SettingsFromJson(const nlohmann::json& j);
    /// The desktop build's settings: the "adNetwork" section of ads/SimulatedSdk.json.
    static Settings DesktopSettings();

    SimulatedAdNetworkSdk();
    explicit SimulatedAdNetworkSdk(Settings settings) : config(settings) {}

    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override;

    Settings& settings() { return config; }
    int initializeCalls = 0;
    /// The real time of the latest Initialize call (tests).
    double lastInitializeRealtime = -1;

private:
    Settings config;
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace fg
