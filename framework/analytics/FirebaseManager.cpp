/*
 * Passes game events to the current AnalyticsService, gated by one flag. Awake starts an
 * asynchronous dependency check; its callback leads to OnDependencies, which sets firebaseIsReady,
 * starts the remote settings and then calls OnFirebaseReady. The loggers check that flag, build an
 * event name and parameters, and hand them to Send, which looks the service up afresh for each
 * event. Names and value types go out as written here, so changing one changes the recorded data.
 */
#include "framework/analytics/FirebaseManager.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/core/GameUtility.hpp"
#include "framework/core/SceneInstance.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"analytics"};
}  // namespace

Ref<FirebaseManager> FirebaseManager::instance;

namespace {
using P = AnalyticsParameter;
// Drops the event without a message when there is no current service; the callers have already
// checked the ready flag, which says nothing about the service still being there.
void Send(const std::string& name, std::vector<AnalyticsParameter> params = {}) {
    if (AnalyticsService* service = AnalyticsService::Current()) service->LogEvent(name, std::move(params));
}
// A conditional between two literals of different length yields a const char*; this makes it a
// std::string before it becomes a parameter value.
std::string Text(const std::string& s) { return s; }
}  // namespace

void FirebaseManager::Awake() {
    ClaimSceneInstance(instance, this, InstanceClash::ReplaceRecorded, KeepAcrossLoads::Always);
    // The check can finish after this component is gone, so the callback holds a Ref and does
    // nothing once Get() returns null.
    Ref<FirebaseManager> self(this);
    AnalyticsService* service = AnalyticsService::Current();
    // Without a service no check is started, so nothing here sets the ready flag and the loggers
    // keep returning early.
    if (!service) return;
    service->CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        if (auto* m = self.Get()) m->OnDependencies(status);
    });
}

void FirebaseManager::OnDependencies(DependencyStatus status) {
    FG_FAIL_IF(status != DependencyStatus::Available, "Could not resolve all Firebase dependencies: {}",
               DependencyStatusName(status));
    // Set before the two calls below, so that code they run can already log events.
    firebaseIsReady = true;
    if (auto* rc = remoteConfig.Get()) {
        rc->Initialize();
    } else {
        // The manager still counts as ready, but on this path the cached settings are not loaded
        // and no fetch starts.
        FG_LOG_ERROR("no remote settings component is set; remote settings keep their defaults");
    }
    // Initialize does not wait for its fetch, so this does not promise fetched values; the
    // settings component reports those through OnFetchCompleted.
    if (OnFirebaseReady) OnFirebaseReady();
}

void FirebaseManager::SetUserId(const std::string& userId) {
    // An id given too early is not remembered: the caller has to set it again once OnFirebaseReady
    // has fired.
    if (!firebaseIsReady) return;
    if (AnalyticsService* service = AnalyticsService::Current()) service->SetUserId(userId);
}

void FirebaseManager::SetUserProperty(const std::string& key, const std::string& value) {
    if (!firebaseIsReady) return;
    if (AnalyticsService* service = AnalyticsService::Current()) service->SetUserProperty(key, value);
}

// True means the manager was ready, not that the event was delivered, since Send reports nothing
// back.
bool FirebaseManager::LogEvent(const std::string& name) {
    if (!firebaseIsReady) return false;
    Send(name);
    return true;
}

void FirebaseManager::LogEventLevelStart(int level) {
    if (!firebaseIsReady) return;
    Send("level_start", {P{"level", static_cast<int64_t>(level)}});
}

void FirebaseManager::LogEventLevelComplete(int level, float duration, bool isLose) {
    if (!firebaseIsReady) return;
    Send("level_finish", {P{"level", static_cast<int64_t>(level)}, P{"duration", static_cast<double>(duration)},
                          P{"result", Text(isLose ? "lose" : "win")}});
}

// Puts the outcome in the event name as well: start wins over isLose, and the prefix is joined to
// the ToLevel text with an underscore. The level parameter is text here but an integer in the
// overload without start.
void FirebaseManager::LogEventLevelComplete(int level, float duration, bool start, bool isLose) {
    if (!firebaseIsReady) return;
    std::string name = std::string(start ? "start" : (isLose ? "lose" : "win")) + "_" + GameUtility::ToLevel(level);
    Send(name, {P{"level", std::to_string(level)}, P{"action", Text(start ? "start" : "finish")},
                P{"duration", static_cast<double>(duration)}, P{"state", Text(isLose ? "lose" : "win")}});
}

void FirebaseManager::LogEventStageComplete(const std::string& name) {
    if (!firebaseIsReady) return;
    Send("stage_complete", {P{"name", name}});
}

// The sign picks the event and stays in the amount: -50 sends currency_lose with "-50", while 0
// counts as currency_gain.
void FirebaseManager::LogResource(int amount, const std::string& name, const std::string& reason) {
    if (!firebaseIsReady) return;
    Send(std::string("currency_") + (amount < 0 ? "lose" : "gain"),
         {P{"amount", std::to_string(amount)}, P{"name", name}, P{"reason", reason}});
}

void FirebaseManager::LogAds(bool isLoad, const std::string& ad_type, const std::string& id,
                             const std::string& position, bool result, const std::string& reason) {
    if (!firebaseIsReady) return;
    Send(std::string("ad_") + (isLoad ? "load" : "show"),
         {P{"ad_type", ad_type}, P{"ad_unit_id", id}, P{"position", position},
          P{"result", Text(result ? "success" : "failed")}, P{"reason", reason}});
}

void FirebaseManager::LogEventInterstitialAd(const std::string& position) {
    if (!firebaseIsReady) return;
    Send("ad_impression_interstitial", {P{"position", position}});
}

void FirebaseManager::LogEventRewardedAd(const std::string& position) {
    if (!firebaseIsReady) return;
    Send("ad_impression_rewarded", {P{"position", position}});
}

void FirebaseManager::LogEventUnlock(const std::string& type, const std::string& id, const std::string& currency) {
    if (!firebaseIsReady) return;
    Send("unlock", {P{"type", type}, P{"id", id}, P{"currency", currency}});
}

// The caller's name becomes the event name itself; only the message travels as a parameter.
void FirebaseManager::LogEventError(const std::string& name, const std::string& message) {
    if (!firebaseIsReady) return;
    Send(name, {P{"message", message}});
}

void FirebaseManager::LogEventAdsRevenue(const std::string& position, const std::string& ad_unit,
                                         const std::string& ad_network, const std::string& ad_format, double revenue,
                                         const std::string& currency) {
    if (!firebaseIsReady) return;
    Send("ad_paid", {P{"position", position}, P{"ad_unit", ad_unit}, P{"ad_format", ad_format},
                     P{"ad_network", ad_network}, P{"currency", currency}, P{"value", revenue}});
}

void FirebaseManager::LogEventAdsImpression(const std::string& position, const std::string& ad_format,
                                            double revenue, const std::string& currency) {
    if (!firebaseIsReady) return;
    Send("ad_impr", {P{"position", position}, P{"ad_format", ad_format}, P{"currency", currency}, P{"value", revenue}});
    FG_LOG_WARNING("{}|{}|{}", position, ad_format, revenue);
}

}  // namespace fg
