#include "sdk/ads/MediationSdk.hpp"

#include "sdk/ads/SimulatedMediationSdk.hpp"

namespace fg {
namespace {

std::unique_ptr<MediationSdk>& Slot() {
    static std::unique_ptr<MediationSdk> s;
    return s;
}

}  // namespace

MediationSdk& MediationSdk::Current() {
    // The game installs its service at start; a test that installs none gets the plain stand-in.
    if (!Slot()) Slot() = std::make_unique<SimulatedMediationSdk>();
    return *Slot();
}

void MediationSdk::Install(std::unique_ptr<MediationSdk> sdk) {
    Slot() = std::move(sdk);
}

}  // namespace fg
