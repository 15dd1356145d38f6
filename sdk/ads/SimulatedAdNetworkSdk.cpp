/*
 * Reads its timing from JSON settings and answers Initialize through CallOnLaterFrame with a
 * status that lists one ready adapter. Calls are independent of each other: two calls with a
 * callback give two answers, unless the settings say never to start.
 */
#include "sdk/ads/SimulatedAdNetworkSdk.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "sdk/ads/DeferredCall.hpp"
#include "sdk/ads/SimulatedSdkFile.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sdk"};
}  // namespace

SimulatedAdNetworkSdk::SimulatedAdNetworkSdk() : SimulatedAdNetworkSdk(Settings{}) {}

SimulatedAdNetworkSdk::Settings SimulatedAdNetworkSdk::SettingsFromJson(const nlohmann::json& j) {
    Settings s;
    FG_FAIL_IF_RETURN(!j.is_object(), s,
                      "simulated ad network settings are not a JSON object; using the defaults");
    if (auto it = j.find("startDelaySeconds"); it != j.end()) {
        // The type is tested first because get<double>() throws on a string. So 1.5 is taken,
        // while "2" and -1 are logged and leave the default.
        if (it->is_number() && it->get<double>() >= 0)
            s.startDelaySeconds = it->get<double>();
        else
            FG_LOG_ERROR("simulated ad network setting 'startDelaySeconds' is not a number of seconds");
    }
    if (auto it = j.find("neverStart"); it != j.end()) {
        // Only a JSON boolean counts; 1 is not accepted for true.
        if (it->is_boolean())
            s.neverStart = it->get<bool>();
        else
            FG_LOG_ERROR("simulated ad network setting 'neverStart' is not true or false");
    }
    return s;
}

void SimulatedAdNetworkSdk::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    // Counted and timed before the early return, so a call that gets no answer still shows up in
    // both fields.
    ++initializeCalls;
    lastInitializeRealtime = Time::realtimeSinceStartup();
    if (config.neverStart || !onComplete) return;
    // The callback does not use this object, but the `life` token still drops the answer once the
    // SDK is destroyed.
    CallOnLaterFrame(config.startDelaySeconds, std::weak_ptr<const void>(life),
                     [onComplete = std::move(onComplete)] {
                         InitializationStatus status;
                         status.adapters.push_back({"Simulated", true, "ready"});
                         onComplete(status);
                     });
}

SimulatedAdNetworkSdk::Settings SimulatedAdNetworkSdk::DesktopSettings() {
    return SettingsFromJson(ReadSimulatedSdkSection("adNetwork"));
}

}  // namespace fg
