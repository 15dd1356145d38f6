#include "sdk/ads/AdNetworkSdk.hpp"

#include "engine/core/Assets.hpp"
#include "engine/core/Log.hpp"
#include "sdk/ads/SimulatedAdNetworkSdk.hpp"

namespace fg {
namespace {

std::unique_ptr<AdNetworkSdk>& Slot() {
    static std::unique_ptr<AdNetworkSdk> s;
    return s;
}

SimulatedAdNetworkSdk::Settings DesktopSettings() {
    std::optional<std::string> text = Assets::ReadText("ads/SimulatedSdk.json");
    if (!text) return {};
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("ads: ads/SimulatedSdk.json is not a JSON object; the simulated SDK uses its defaults");
        return {};
    }
    return SimulatedAdNetworkSdk::SettingsFromJson(j.value("adNetwork", nlohmann::json::object()));
}

}  // namespace

AdNetworkSdk& AdNetworkSdk::Current() {
    if (!Slot()) Slot() = std::make_unique<SimulatedAdNetworkSdk>(DesktopSettings());
    return *Slot();
}

void AdNetworkSdk::Install(std::unique_ptr<AdNetworkSdk> sdk) {
    Slot() = std::move(sdk);
}

}  // namespace fg
