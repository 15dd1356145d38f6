#include "sdk/ads/MediationSdk.hpp"

#include "engine/core/Assets.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "sdk/ads/RewardedAdOverlay.hpp"
#include "sdk/ads/SimulatedMediationSdk.hpp"

namespace fg {
namespace {

std::unique_ptr<MediationSdk>& Slot() {
    static std::unique_ptr<MediationSdk> s;
    return s;
}

SimulatedMediationSdk::Settings DesktopSettings() {
    std::optional<std::string> text = Assets::ReadText("ads/SimulatedSdk.json");
    if (!text) return {};
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("ads: ads/SimulatedSdk.json is not a JSON object; the simulated SDK uses its defaults");
        return {};
    }
    return SimulatedMediationSdk::SettingsFromJson(j.value("mediation", nlohmann::json::object()));
}

}  // namespace

MediationSdk& MediationSdk::Current() {
    if (!Slot()) {
        auto sdk = std::make_unique<SimulatedMediationSdk>(DesktopSettings());
        // A player at a window watches the overlay; headless runs end each ad by script.
        if (Engine::HasCurrent() && !Engine::Current().platform().IsHeadless())
            sdk->SetPresenter(std::make_unique<RewardedAdOverlay>(sdk->settings().watchSeconds));
        Slot() = std::move(sdk);
    }
    return *Slot();
}

void MediationSdk::Install(std::unique_ptr<MediationSdk> sdk) {
    Slot() = std::move(sdk);
}

}  // namespace fg
