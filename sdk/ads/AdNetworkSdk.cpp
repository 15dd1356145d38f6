#include "sdk/ads/AdNetworkSdk.hpp"

#include "sdk/ads/SimulatedAdNetworkSdk.hpp"
#include "sdk/ads/SimulatedSdkFile.hpp"

namespace fg {
namespace {

std::unique_ptr<AdNetworkSdk>& Slot() {
    static std::unique_ptr<AdNetworkSdk> s;
    return s;
}

SimulatedAdNetworkSdk::Settings DesktopSettings() {
    return SimulatedAdNetworkSdk::SettingsFromJson(ReadSimulatedSdkSection("adNetwork"));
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
