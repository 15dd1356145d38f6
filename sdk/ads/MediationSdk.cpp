#include "sdk/ads/MediationSdk.hpp"

#include "engine/core/Engine.hpp"
#include "sdk/ads/RewardedAdOverlay.hpp"
#include "sdk/ads/SimulatedMediationSdk.hpp"
#include "sdk/ads/SimulatedSdkFile.hpp"

namespace fg {
namespace {

std::unique_ptr<MediationSdk>& Slot() {
    static std::unique_ptr<MediationSdk> s;
    return s;
}

SimulatedMediationSdk::Settings DesktopSettings() {
    return SimulatedMediationSdk::SettingsFromJson(ReadSimulatedSdkSection("mediation"));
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
