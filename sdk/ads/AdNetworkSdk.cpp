/*
 * Holds the one installed ad network service: Install destroys the service it replaces, so a
 * pointer taken from Current must not be kept across a later Install.
 */
#include "sdk/ads/AdNetworkSdk.hpp"

#include "engine/core/Check.hpp"

namespace fg {
namespace {

constexpr LogTag kLogTag{"sdk"};

std::unique_ptr<AdNetworkSdk>& Slot() {
    static std::unique_ptr<AdNetworkSdk> s;
    return s;
}

}  // namespace

AdNetworkSdk* AdNetworkSdk::Current() {
    FG_FAIL_IF_RETURN(!Slot(), nullptr, "no ad network SDK was installed at start; the call does nothing");
    return Slot().get();
}

void AdNetworkSdk::Install(std::unique_ptr<AdNetworkSdk> sdk) {
    Slot() = std::move(sdk);
}

}  // namespace fg
