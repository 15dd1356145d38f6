#pragma once
// The analytics service the game reports to, behind a small interface so a phone build can bind
// the vendor's SDK. The simulated service answers its dependency check on a later frame, appends
// every event as a JSON line to a file in the data folder and keeps it in memory for tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace fg {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

/// The status's name as the service spells it ("Available", "UnavailableOther", ...).
std::string DependencyStatusName(DependencyStatus s);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    /// Checks (and fixes) what the service needs; `continuation` runs on the main thread on a
    /// later frame with the outcome.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) = 0;
    virtual void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;

    /// The service the game installed at start (app/GameStart.cpp chooses every service once).
    /// With none installed: an error naming the missing service, and null. Main thread.
    static AnalyticsService* Current();
    static void Install(std::unique_ptr<AnalyticsService> service);
};

class SimulatedAnalytics : public AnalyticsService {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override;
    void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) override;
    void SetUserId(const std::string& id) override { userId = id; }
    void SetUserProperty(const std::string& key, const std::string& value) override;

    /// The events file keeps at most this much; past it the file becomes "<name>.1<ext>"
    /// (replacing the one before) and a new one starts, so the latest 2 to 4 MiB are kept.
    static constexpr uintmax_t kFileBytes = uintmax_t{2} << 20;
    /// Appends events to this file from now on (the data folder's analytics.jsonl), capped as
    /// above.
    bool OpenFile(const std::filesystem::path& path, uintmax_t maxBytes = kFileBytes);
    /// Where the file goes when it is full: "analytics.jsonl" -> "analytics.1.jsonl".
    static std::filesystem::path OlderFile(const std::filesystem::path& path);
    /// What the next dependency checks answer (tests; the desktop uses Available).
    void SetDependencyStatus(DependencyStatus s) { status = s; }

    const std::vector<AnalyticsEvent>& Events() const { return events; }
    int Count(const std::string& name) const;
    const AnalyticsEvent* Last(const std::string& name) const;
    std::string userId;
    std::vector<std::pair<std::string, std::string>> userProperties;

    /// The service's naming rules: 1 to 40 letters, digits and underscores starting with a letter.
    static bool IsValidName(const std::string& name);

private:
    DependencyStatus status = DependencyStatus::Available;
    std::vector<AnalyticsEvent> events;
    std::ofstream file;
    std::filesystem::path filePath;
    uintmax_t fileBytes = 0;
    uintmax_t fileLimit = kFileBytes;
};

}  // namespace fg
