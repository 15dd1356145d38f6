/*
 * Keeps the tuning values in static variables and brings them up to date in stages. Initialize
 * loads the cached values, hands the result to the service as its defaults and starts a fetch;
 * FetchComplete then activates a successful fetch, and RefrectProperties checks, stores and caches
 * the new values. Whatever cannot be read or is out of range leaves the value in use alone.
 * OnFetchCompleted and initializeBanner run after the values are settled, with the cached ones
 * standing in when the fetch fails.
 */
#include "framework/analytics/FirebaseRemoteConfig.hpp"

#include <cmath>
#include <ctime>
#include <limits>
#include <map>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/JsonInput.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/Storage.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"analytics"};
}  // namespace

EngineStatic<float> FirebaseRemoteConfig::interstitialAd_Interval{25};
EngineStatic<float> FirebaseRemoteConfig::collapsibleBanner_Interval{12};
EngineStatic<float> FirebaseRemoteConfig::interstitialAdRewarded_Interval{20};
EngineStatic<float> FirebaseRemoteConfig::interstitialAd_MinReloadFailedDelay{2};
EngineStatic<float> FirebaseRemoteConfig::interstitialAd_MaxReloadFailedDelay{128};
EngineStatic<float> FirebaseRemoteConfig::rewardedAd_MinReloadFailedDelay{2};
EngineStatic<float> FirebaseRemoteConfig::rewardedAd_MaxReloadFailedDelay{128};
EngineStatic<int> FirebaseRemoteConfig::minLevelShowAd{2};
EngineStatic<std::string> FirebaseRemoteConfig::admobAdaptiveBannerId;
EngineStatic<std::string> FirebaseRemoteConfig::admobCollapsibleBannerId;
EngineStatic<std::string> FirebaseRemoteConfig::showRateLevelData{"3|6|14|25"};
// Holds the parsed form of showRateLevelData and is filled only by GetShowRateLevels, so the
// default text above has no effect on it until that has run.
EngineStatic<std::vector<int>> FirebaseRemoteConfig::showRateLevels;
std::function<void(const std::string&, const std::string&)> FirebaseRemoteConfig::initializeBanner;

namespace {

// The table of values, in the order the service and the cache see them.
struct FloatKey {
    const char* key;
    // Points at the static itself, so a loop over the table reads and writes the live value.
    EngineStatic<float>* value;
};
// Five functions loop over this table (reset, defaults, load, read, save), so a new float setting
// needs only its static and a row here. The key names the value both at the service and in the
// preferences: renaming it loses the cached value and needs the same change on the remote side.
const FloatKey kFloats[] = {
    {"interstitialAd_Interval", &FirebaseRemoteConfig::interstitialAd_Interval},
    {"collapsibleBanner_Interval", &FirebaseRemoteConfig::collapsibleBanner_Interval},
    {"interstitialAdRewarded_Interval", &FirebaseRemoteConfig::interstitialAdRewarded_Interval},
    {"interstitialAd_MinReloadFailedDelay", &FirebaseRemoteConfig::interstitialAd_MinReloadFailedDelay},
    {"interstitialAd_MaxReloadFailedDelay", &FirebaseRemoteConfig::interstitialAd_MaxReloadFailedDelay},
    {"rewardedAd_MinReloadFailedDelay", &FirebaseRemoteConfig::rewardedAd_MinReloadFailedDelay},
    {"rewardedAd_MaxReloadFailedDelay", &FirebaseRemoteConfig::rewardedAd_MaxReloadFailedDelay},
};
// These four settings are not in the table, so each has its own line in ResetToDefaults,
// Initialize, LoadData, RefrectProperties and SaveData; a new int or string setting needs all
// five.
constexpr const char* kMinLevel = "minLevelShowAd";
constexpr const char* kAdaptive = "admobAdaptiveBannerId";
constexpr const char* kCollapsible = "admobCollapsibleBannerId";
constexpr const char* kRateLevels = "showRateLevelData";

// Formats in the device's local time zone. A four-digit year gives 19 characters plus the
// terminator, well inside the buffer.
std::string DateTimeText(std::chrono::system_clock::time_point t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// Intervals and delays are seconds: a value that is not a finite, non-negative float would
// stall or flood the ad requests, so it never replaces the value in use.
bool AcceptFloat(const char* key, const ConfigValue& v, float& out) {
    double d;
    if (!v.TryDouble(d)) {
        FG_LOG_WARNING("{} = '{}' is not a number; keeping {}", key, JsonInput::ExcerptText(v.StringValue()),
                       out);
        return false;
    }
    // The range is tested while the value is still a double, because casting one beyond float's
    // range is undefined: 1e39 is a finite double but is refused here. Zero passes.
    if (!std::isfinite(d) || d < 0 || d > std::numeric_limits<float>::max()) {
        FG_LOG_WARNING("{} = {} is out of range; keeping {}", key, JsonInput::ExcerptText(v.StringValue()),
                       out);
        return false;
    }
    // The only write to out, which lets callers pass the live setting and keep it unchanged on
    // refusal.
    out = static_cast<float>(d);
    return true;
}

// Follows the same contract as AcceptFloat, with out untouched on failure, but negative numbers
// are accepted.
bool AcceptInt(const char* key, const ConfigValue& v, int& out) {
    int64_t l;
    if (!v.TryLong(l)) {
        FG_LOG_WARNING("{} = '{}' is not a whole number; keeping {}", key,
                       JsonInput::ExcerptText(v.StringValue()), out);
        return false;
    }
    // Compared in 64 bits before the cast: 3000000000 would otherwise narrow to -1294967296.
    if (l < std::numeric_limits<int>::min() || l > std::numeric_limits<int>::max()) {
        FG_LOG_WARNING("{} = {} does not fit 32 bits; keeping {}", key,
                       JsonInput::ExcerptText(v.StringValue()), out);
        return false;
    }
    out = static_cast<int>(l);
    return true;
}

// Accepts one optional sign followed by digits and nothing else, so "12a", "1 2" and a lone "+"
// fail. A failed parse leaves out unwritten.
bool ParseInt32(const std::string& piece, int& out) {
    // Any white space may surround a number, vertical tab and form feed included.
    constexpr const char* kSpace = " \t\n\v\f\r";
    size_t a = piece.find_first_not_of(kSpace), b = piece.find_last_not_of(kSpace);
    // A blank piece has to stop here: substr with npos as its start would throw.
    if (a == std::string::npos) return false;
    std::string t = piece.substr(a, b - a + 1);
    size_t i = 0;
    bool neg = false;
    if (t[0] == '+' || t[0] == '-') {
        neg = t[0] == '-';
        i = 1;
    }
    if (i >= t.size()) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = v * 10 + (t[i] - '0');
        // Stops long digit strings before v can overflow. The bound is one above the largest int
        // because "-2147483648" must get through; the check after the sign is applied then refuses
        // a positive 2147483648.
        if (v > 2147483648LL) return false;
    }
    if (neg) v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

void FirebaseRemoteConfig::ResetToDefaults() {
    for (auto& f : kFloats) f.value->Reset();
    minLevelShowAd.Reset();
    admobAdaptiveBannerId.Reset();
    admobCollapsibleBannerId.Reset();
    showRateLevelData.Reset();
    showRateLevels.Reset();
}

// Has to be called after each change to showRateLevelData, since nothing else refreshes the list.
// "3|6|14|25" gives 3, 6, 14, 25 and "3||x|8" gives 3, 8; order and duplicates are kept.
void FirebaseRemoteConfig::GetShowRateLevels() {
    const std::string& data = showRateLevelData;
    std::vector<int> levels;
    size_t start = 0;
    for (;;) {
        size_t bar = data.find('|', start);
        std::string piece = data.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        int v;
        if (ParseInt32(piece, v)) levels.push_back(v);
        // Tested after the piece is parsed, so the last one, which has no bar behind it, still
        // counts.
        if (bar == std::string::npos) break;
        // After a trailing bar this equals the text's length, which substr accepts: it returns an
        // empty piece, ParseInt32 refuses it and the loop ends.
        start = bar + 1;
    }
    showRateLevels = std::move(levels);
}

void FirebaseRemoteConfig::Initialize() {
    // Comes first so that the defaults built below are the values in use, cached ones included,
    // and not just the built-in ones.
    LoadData();
    std::map<std::string, nlohmann::json> defaults;
    for (auto& f : kFloats) defaults[f.key] = f.value->Get();
    defaults[kMinLevel] = minLevelShowAd.Get();
    defaults[kAdaptive] = admobAdaptiveBannerId.Get();
    defaults[kCollapsible] = admobCollapsibleBannerId.Get();
    defaults[kRateLevels] = showRateLevelData.Get();
    if (RemoteConfigService* service = RemoteConfigService::Current())
        service->SetDefaultsAsync(std::move(defaults), {});
    Log::Info("RemoteConfig configured and ready!");
    FetchDataAsync();
}

void FirebaseRemoteConfig::LoadData() {
    for (auto& f : kFloats) {
        float cached = Prefs::GetFloat(f.key, *f.value);
        // A cache is outside input too (an older build, a hand-edited file).
        if (std::isfinite(cached) && cached >= 0)
            *f.value = cached;
        else
            FG_LOG_WARNING("cached {} = {} is out of range; keeping {}", f.key, cached, *f.value);
    }
    minLevelShowAd = Prefs::GetInt(kMinLevel, minLevelShowAd);
    admobAdaptiveBannerId = Prefs::GetString(kAdaptive, admobAdaptiveBannerId.Get());
    admobCollapsibleBannerId = Prefs::GetString(kCollapsible, admobCollapsibleBannerId.Get());
    showRateLevelData = Prefs::GetString(kRateLevels, showRateLevelData.Get());
    // The text may just have come from the cache, so the list is parsed again.
    GetShowRateLevels();
}

void FirebaseRemoteConfig::FetchDataAsync() {
    Log::Info("Fetching data...");
    // Keeps the callback from touching this component if it is destroyed while the fetch is
    // running.
    Ref<FirebaseRemoteConfig> self(this);
    RemoteConfigService* service = RemoteConfigService::Current();
    if (!service) {
        // Nothing to fetch from: the run goes on with the cached values, as after a failed fetch.
        if (OnFetchCompleted) OnFetchCompleted(false);
        if (initializeBanner) initializeBanner(admobAdaptiveBannerId, admobCollapsibleBannerId);
        return;
    }
    service->FetchAsync(0, [self](TaskOutcome outcome) {
        if (auto* s = self.Get()) s->FetchComplete(outcome);
    });
}

// The outcome only chooses the log line; what happens next depends on the service's
// lastFetchStatus.
void FirebaseRemoteConfig::FetchComplete(TaskOutcome outcome) {
    if (outcome == TaskOutcome::Canceled)
        Log::Info("Fetch canceled.");
    else if (outcome == TaskOutcome::Faulted)
        Log::Info("Fetch encountered an error.");
    else
        Log::Info("Fetch completed successfully!");

    RemoteConfigService* service = RemoteConfigService::Current();
    if (!service) return;
    ConfigInfo info = service->Info();
    // Captures nothing, because it uses only statics, so the activation callback can keep a copy
    // after this function returns. The ids are read when it runs, which gives the banner the
    // fetched ones if RefrectProperties went first.
    auto bannerSetUp = [] {
        if (initializeBanner) initializeBanner(admobAdaptiveBannerId, admobCollapsibleBannerId);
    };
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success: {
            // Read the values once activation has completed, so this run uses what was fetched.
            Ref<FirebaseRemoteConfig> self(this);
            service->ActivateAsync([self, info, bannerSetUp](bool) {
                auto* s = self.Get();
                if (!s) return;
                Log::Infof("Remote data loaded and ready (last fetch time {}).{}", DateTimeText(info.fetchTime),
                           Time::frameCount());
                // Must precede the two calls below: listeners and the banner set-up read the
                // statics it updates.
                s->RefrectProperties();
                if (s->OnFetchCompleted) s->OnFetchCompleted(true);
                bannerSetUp();
            });
            // The activation callback does the reporting for this case; going on would also report
            // a failure and set the banner up twice.
            return;
        }
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                Log::Infof("Fetch throttled until {}{}", DateTimeText(info.throttledEndTime), Time::frameCount());
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                Log::Infof("Fetch failed for unknown reason{}", Time::frameCount());
            break;
        case LastFetchStatus::Pending:
            Log::Infof("Latest Fetch call still pending.{}", Time::frameCount());
            break;
    }
    // Reached for a failed or pending fetch: the values in use stay as they are, and the banner is
    // set up with them.
    if (OnFetchCompleted) OnFetchCompleted(false);
    bannerSetUp();
}

void FirebaseRemoteConfig::RefrectProperties() {
    RemoteConfigService* service = RemoteConfigService::Current();
    if (!service) return;
    // Each key on its own: one bad value never stops the others from being read and cached.
    for (auto& f : kFloats) AcceptFloat(f.key, service->GetValue(f.key), f.value->Mutable());
    AcceptInt(kMinLevel, service->GetValue(kMinLevel), minLevelShowAd.Mutable());
    // Text has no format to check, so existence is the only condition; a key the service lacks
    // keeps the id in use.
    if (auto v = service->GetValue(kAdaptive); v.Exists()) admobAdaptiveBannerId = v.StringValue();
    if (auto v = service->GetValue(kCollapsible); v.Exists()) admobCollapsibleBannerId = v.StringValue();
    if (auto v = service->GetValue(kRateLevels); v.Exists()) showRateLevelData = v.StringValue();
    GetShowRateLevels();
    // Saves the values in use rather than the raw fetched ones, so a refused number does not reach
    // the cache.
    SaveData();
    isDataFetched = true;
}

void FirebaseRemoteConfig::SaveData() {
    // Must be a named local declared before the writes, so that it lives until the function ends
    // and spans them all.
    StorageBatch batch;  // the eleven values land together
    for (auto& f : kFloats) Prefs::SetFloat(f.key, *f.value);
    Prefs::SetInt(kMinLevel, minLevelShowAd);
    Prefs::SetString(kAdaptive, admobAdaptiveBannerId.Get());
    Prefs::SetString(kCollapsible, admobCollapsibleBannerId.Get());
    Prefs::SetString(kRateLevels, showRateLevelData.Get());
}

}  // namespace fg
