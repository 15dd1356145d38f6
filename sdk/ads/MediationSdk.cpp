/*
 * Owns the installed mediation service in a function-local static, created on first use; Current
 * only lends it, and a second Install destroys the first service.
 */
#include "sdk/ads/MediationSdk.hpp"

#include "engine/core/Check.hpp"

namespace fg {
namespace {

constexpr LogTag kLogTag{"sdk"};

std::unique_ptr<MediationSdk>& Slot() {
    static std::unique_ptr<MediationSdk> s;
    return s;
}

}  // namespace

MediationSdk* MediationSdk::Current() {
    FG_FAIL_IF_RETURN(!Slot(), nullptr, "no mediation SDK was installed at start; the call does nothing");
    return Slot().get();
}

void MediationSdk::Install(std::unique_ptr<MediationSdk> sdk) {
    Slot() = std::move(sdk);
}

}  // namespace fg
