#pragma once
// The game's front to the analytics service: starts the dependency check when created, and once
// the service is available marks itself ready and starts the remote settings. Every logger does
// nothing until then (events are neither queued nor retried).
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "framework/analytics/FirebaseRemoteConfig.hpp"

namespace fg {

class FirebaseManager : public Component {
public:
    static Ref<FirebaseManager> instance;

    Ref<FirebaseRemoteConfig> remoteConfig;
    bool firebaseIsReady = false;
    std::function<void()> OnFirebaseReady;

    void Awake() override;

    bool IsReady() const { return firebaseIsReady; }
    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& key, const std::string& value);

    bool LogEvent(const std::string& name);
    void LogEventLevelStart(int level);
    void LogEventLevelComplete(int level, float duration, bool isLose);
    void LogEventLevelComplete(int level, float duration, bool start, bool isLose);
    void LogEventStageComplete(const std::string& name);
    void LogResource(int amount, const std::string& name, const std::string& reason);
    void LogAds(bool isLoad, const std::string& ad_type, const std::string& id, const std::string& position,
                bool result, const std::string& reason);
    void LogEventInterstitialAd(const std::string& position);
    void LogEventRewardedAd(const std::string& position);
    void LogEventUnlock(const std::string& type, const std::string& id, const std::string& currency);
    void LogEventError(const std::string& name, const std::string& message);
    void LogEventAdsRevenue(const std::string& position, const std::string& ad_unit, const std::string& ad_network,
                            const std::string& ad_format, double revenue, const std::string& currency);
    void LogEventAdsImpression(const std::string& position, const std::string& ad_format, double revenue,
                               const std::string& currency);

private:
    void OnDependencies(DependencyStatus status);
};

}  // namespace fg
