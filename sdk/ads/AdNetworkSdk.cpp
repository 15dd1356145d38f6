#include "sdk/ads/AdNetworkSdk.hpp"

#include "sdk/ads/SimulatedAdNetworkSdk.hpp"

namespace fg {
namespace {

std::unique_ptr<AdNetworkSdk>& Slot() {
    static std::unique_ptr<AdNetworkSdk> s;
    return s;
}

}  // namespace

AdNetworkSdk& AdNetworkSdk::Current() {
    // The game installs its service at start; a test that installs none gets the plain stand-in.
    if (!Slot()) Slot() = std::make_unique<SimulatedAdNetworkSdk>();
    return *Slot();
}

void AdNetworkSdk::Install(std::unique_ptr<AdNetworkSdk> sdk) {
    Slot() = std::move(sdk);
}

}  // namespace fg
