/*
 * Plays the mediation service locally. Load and ShowRewardedAd settle what they can at once and
 * raise their events through Later, on a later frame. Two pieces of state tie them together:
 * `loaded` tells which units hold an ad, and `showing` that one is on screen. A filled load sets
 * the first; a show clears it and sets the second, which the presenter's finish answer clears
 * again. Until the start has completed, loads fail and no ad is ready.
 */
#include "sdk/ads/SimulatedMediationSdk.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "sdk/ads/DeferredCall.hpp"
#include "sdk/ads/SimulatedSdkFile.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sdk"};
}  // namespace
namespace {

// `out` arrives holding the default, and a missing key leaves it alone without a log line. `valid`
// has to test the JSON type as well as the range, because get<T>() throws on a mismatch.
template <class T>
void ReadSetting(const nlohmann::json& j, const char* name, T& out, bool (*valid)(const nlohmann::json&)) {
    auto it = j.find(name);
    if (it == j.end()) return;
    FG_FAIL_IF(!valid(*it), "simulated SDK setting '{}' has a wrong type or value; keeping {}", name, out);
    out = it->get<T>();
}

bool NonNegativeNumber(const nlohmann::json& v) {
    return v.is_number() && v.get<double>() >= 0;
}
// Both ends are allowed; 1.2 is rejected, not clamped to 1.
bool Fraction(const nlohmann::json& v) {
    return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1;
}
bool Boolean(const nlohmann::json& v) {
    return v.is_boolean();
}
bool Text(const nlohmann::json& v) {
    return v.is_string();
}
// The JSON parser stores 7 as unsigned, but -7 as signed and 7.0 as a float, so only the first
// passes. A value built in C++ from a plain int is signed too and does not pass.
bool Unsigned(const nlohmann::json& v) {
    return v.is_number_unsigned();
}

}  // namespace

SimulatedMediationSdk::Settings SimulatedMediationSdk::DesktopSettings() {
    return SettingsFromJson(ReadSimulatedSdkSection("mediation"));
}

SimulatedMediationSdk::Settings SimulatedMediationSdk::SettingsFromJson(const nlohmann::json& j) {
    Settings s;
    FG_FAIL_IF_RETURN(!j.is_object(), s, "simulated SDK settings are not a JSON object; using the defaults");
    ReadSetting(j, "startDelaySeconds", s.startDelaySeconds, NonNegativeNumber);
    ReadSetting(j, "neverStart", s.neverStart, Boolean);
    ReadSetting(j, "loadLatencySeconds", s.loadLatencySeconds, NonNegativeNumber);
    ReadSetting(j, "fillRate", s.fillRate, Fraction);
    ReadSetting(j, "network", s.network, Boolean);
    ReadSetting(j, "watchSeconds", s.watchSeconds, NonNegativeNumber);
    ReadSetting(j, "revenue", s.revenue, NonNegativeNumber);
    ReadSetting(j, "networkName", s.networkName, Text);
    ReadSetting(j, "seed", s.seed, Unsigned);
    if (auto it = j.find("consentGeography"); it != j.end()) {
        // The comparison is exact and accepts any JSON type: "GDPR" or 1 matches nothing, is
        // logged and leaves the default.
        if (*it == "gdpr")
            s.geography = ConsentFlowUserGeography::Gdpr;
        else if (*it == "other")
            s.geography = ConsentFlowUserGeography::Other;
        else if (*it == "unknown")
            s.geography = ConsentFlowUserGeography::Unknown;
        else
            FG_LOG_ERROR(
                "ads: simulated SDK setting 'consentGeography' is not \"gdpr\", \"other\" or \"unknown\"");
    }
    return s;
}

SimulatedMediationSdk::SimulatedMediationSdk() : SimulatedMediationSdk(Settings{}) {}

// `settings` has been moved from by the time `rng` is seeded, so the seed is read from `config`.
// Members are initialised in the order the class declares them, so `config` must stay declared
// before `rng`.
SimulatedMediationSdk::SimulatedMediationSdk(Settings settings)
    : config(std::move(settings)), rng(config.seed) {}

// The token expires with this object, which is why callbacks passed here may capture a bare
// `this`.
void SimulatedMediationSdk::Later(double seconds, std::function<void()> fn) {
    CallOnLaterFrame(seconds, std::weak_ptr<const void>(life), std::move(fn));
}

void SimulatedMediationSdk::SetSdkKey(const std::string& sdkKey) {
    // The key itself never goes to the log: it identifies the studio's account.
    if (!IsWellFormedMaxSdkKey(sdkKey)) FG_LOG_ERROR("the SDK key is not 86 letters, digits or underscores");
    // A malformed key is reported but stored all the same, and InitializeSdk does not look at it.
    key = sdkKey;
}

void SimulatedMediationSdk::InitializeSdk() {
    ++initializeCalls;
    // Two flags are needed: `starting` covers the wait for the answer, `initialized` the time
    // after it.
    FG_WARN_IF(starting || initialized, "already initializing; the second start is ignored");
    starting = true;
    // `starting` stays true here, so a later call still counts as a second start.
    if (config.neverStart) return;
    Later(config.startDelaySeconds, [this] {
        // The flags change before the event is raised, so a handler can request ads at once and
        // GetSdkConfiguration already reports the configured geography instead of Unknown.
        initialized = true;
        starting = false;
        OnSdkInitializedEvent.Raise(GetSdkConfiguration());
    });
}

MaxSdkConfiguration SimulatedMediationSdk::GetSdkConfiguration() const {
    MaxSdkConfiguration c;
    c.consentFlowUserGeography = initialized ? config.geography : ConsentFlowUserGeography::Unknown;
    return c;
}

MediationSdk::AdCallbacks& SimulatedMediationSdk::CallbacksOf(MaxAdFormat format) {
    switch (format) {
        case MaxAdFormat::Rewarded:
            return Rewarded;
        case MaxAdFormat::Interstitial:
            return Interstitial;
        case MaxAdFormat::AppOpen:
            return AppOpen;
        case MaxAdFormat::Banner:
            break;
    }
    // Serves Banner and also a value outside the enum, so the caller gets a valid reference in
    // either case.
    return Banner;
}

MaxAdInfo SimulatedMediationSdk::InfoFor(MaxAdFormat format, const std::string& adUnitId) const {
    MaxAdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = MaxAdFormatName(format);
    info.networkName = config.networkName;
    info.revenue = config.revenue;
    return info;
}

// Counts requests, not filled ads: one made before the start or with a malformed identifier is
// included.
int SimulatedMediationSdk::LoadRequestCount(MaxAdFormat format) const {
    return static_cast<int>(std::count_if(loadRequests.begin(), loadRequests.end(),
                                          [&](const LoadRequest& r) { return r.format == format; }));
}

// The first check that matches decides: start, identifier, script, network, then fill rate. A
// scripted Loaded therefore wins over a switched-off network or a fill rate of 0, but a request
// made before the start fails without using up the script.
void SimulatedMediationSdk::Load(MaxAdFormat format, const std::string& adUnitId) {
    loadRequests.push_back({format, adUnitId, Time::realtimeSinceStartup(), Time::frameCount()});
    MaxErrorInfo error;
    bool filled = false;
    if (!initialized) {
        FG_LOG_WARNING("{} ad requested before the SDK started", MaxAdFormatName(format));
        error = {MaxErrorCode::SdkNotInitialized, "SDK not initialized"};
    } else if (!IsWellFormedMaxAdUnitId(adUnitId)) {
        FG_LOG_ERROR("the {} ad unit identifier is not 16 lower-case hexadecimal characters",
                     MaxAdFormatName(format));
        error = {MaxErrorCode::InvalidConfiguration, "invalid ad unit identifier"};
    } else if (auto& script = loadScripts[format]; !script.empty()) {
        // An outcome other than Loaded is reported as no fill.
        filled = script.front() == LoadOutcome::Loaded;
        script.pop_front();
        if (!filled) error = {MaxErrorCode::NoFill, "No Fill"};
    } else if (!config.network || Application::internetReachability() == NetworkReachability::NotReachable) {
        error = {MaxErrorCode::NoNetwork, "No Network"};
    } else {
        // 24 random bits give a draw in [0, 1) that is the same on every platform.
        const double draw = static_cast<double>(rng() >> 8) / 16777216.0;
        // The draw can be 0 but never 1, so a rate of 1 fills each time and a rate of 0 never
        // does. At 0.25, the draw 4194304 / 16777216 = 0.25 is the lowest that misses. Scripted
        // and refused requests take no draw and so do not shift the sequence.
        filled = draw < config.fillRate;
        if (!filled) error = {MaxErrorCode::NoFill, "No Fill"};
    }
    // Whether the ad fills is fixed at the request, so changing the settings during the latency no
    // longer affects it. The network name and revenue, however, are read when the answer is
    // delivered.
    Later(config.loadLatencySeconds, [this, format, adUnitId, filled, error] {
        AdCallbacks& cb = CallbacksOf(format);
        if (filled) {
            // Set before the event, so a handler can show the ad straight away. A second fill for
            // the same unit only sets the flag again: a unit holds one ad at most.
            loaded[adUnitId] = true;
            cb.OnAdLoadedEvent.Raise(adUnitId, InfoFor(format, adUnitId));
        } else {
            cb.OnAdLoadFailedEvent.Raise(adUnitId, error);
        }
    });
}

bool SimulatedMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    // find is used because operator[] would insert an entry, which a const method cannot do.
    auto it = loaded.find(adUnitId);
    // `showing` covers all units: while one ad is on screen, another loaded unit is not ready
    // either.
    return initialized && !showing && it != loaded.end() && it->second;
}

void SimulatedMediationSdk::ShowRewardedAd(const std::string& adUnitId) {
    ++showCalls;
    const MaxAdInfo info = InfoFor(MaxAdFormat::Rewarded, adUnitId);
    if (!IsRewardedAdReady(adUnitId)) {
        // The reason is chosen now, because `showing` may have changed by the time the event is
        // raised.
        const MaxErrorInfo error =
            showing ? MaxErrorInfo{MaxErrorCode::FullscreenAdAlreadyShowing, "already showing"}
                    : MaxErrorInfo{MaxErrorCode::FullscreenAdNotReady, "ad not ready"};
        Later(0, [this, adUnitId, error, info] {
            Rewarded.OnAdDisplayFailedEvent.Raise(adUnitId, error, info);
        });
        return;
    }
    loaded[adUnitId] = false;  // a shown ad is used up
    // Set before Present, so a second show during this ad is refused as already showing.
    showing = true;
    // Copied at each show, so a changed setting applies from the next scripted ad on.
    scriptedPresenter.watchSeconds = config.watchSeconds;
    // A queued outcome takes precedence over an installed presenter. With one outcome queued, the
    // next ad is scripted and the one after it goes to the presenter.
    RewardedAdPresenter& p = (scriptedPresenter.HasScript() || !presenter) ? scriptedPresenter : *presenter;
    // The presenter may outlive this SDK (an overlay still on screen when another SDK is
    // installed): its answers reach the SDK only while it lives.
    std::weak_ptr<const void> alive(life);
    p.Present(
        info,
        [this, alive, adUnitId, info] {
            // This has to come before Later, which itself reads `life` through `this`.
            if (alive.expired()) return;
            Later(0, [this, adUnitId, info] {
                Rewarded.OnAdDisplayedEvent.Raise(adUnitId, info);
                Rewarded.OnAdRevenuePaidEvent.Raise(adUnitId, info);
            });
        },
        [this, alive, adUnitId, info](RewardedAdOutcome outcome) {
            if (alive.expired()) return;
            // This is a second deferral after the presenter's own. With the scripted presenter and
            // no watch time, a show in frame 10 raises displayed in frame 11 and hidden in frame
            // 12, so the order holds.
            Later(0, [this, adUnitId, info, outcome] {
                // Cleared before the events, so a handler of the hidden event can show another
                // loaded ad at once.
                showing = false;
                switch (outcome) {
                    case RewardedAdOutcome::Watched:
                        // The reward comes before hidden, so a handler of hidden can already tell
                        // whether it was earned.
                        Rewarded.OnAdReceivedRewardEvent.Raise(adUnitId, MaxReward{"reward", 1}, info);
                        Rewarded.OnAdHiddenEvent.Raise(adUnitId, info);
                        break;
                    case RewardedAdOutcome::ClosedEarly:
                        Rewarded.OnAdHiddenEvent.Raise(adUnitId, info);
                        break;
                    case RewardedAdOutcome::DisplayFailed:
                        // The ad is used up even though it was never seen: `loaded` was cleared at
                        // the show, so the unit needs a new load.
                        Rewarded.OnAdDisplayFailedEvent.Raise(
                            adUnitId, MaxErrorInfo{MaxErrorCode::AdDisplayFailed, "display failed"}, info);
                        break;
                }
            });
        });
}

void SimulatedMediationSdk::HideBanner(const std::string& adUnitId) {
    // Only records the request, repeats included.
    hiddenBanners.push_back(adUnitId);
}

void SimulatedMediationSdk::ShowCmpForExistingUser(
    std::function<void(const std::optional<MaxCmpError>&)> onCompleted) {
    // Stays empty when nothing is scripted, which the callback receives as success. The script is
    // consumed at the call, so several calls get their results in the order they were made.
    std::optional<MaxCmpError> result;
    if (!cmpScripts.empty()) {
        result = cmpScripts.front();
        cmpScripts.pop_front();
    }
    Later(0, [onCompleted = std::move(onCompleted), result] {
        if (onCompleted) onCompleted(result);
    });
}

}  // namespace fg
