#pragma once
// The remote settings service, behind a small interface. The simulated one keeps in-app
// defaults, fetched and active values like the real client; its "server" is a JSON object read
// from a file:// or http(s):// address through the engine's HTTP client. Tests script outcomes.
// Every completion arrives on a later frame, on the main thread.
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace fg {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
enum class TaskOutcome { Completed, Faulted, Canceled };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point fetchTime{};
    std::chrono::system_clock::time_point throttledEndTime{};
};

/// One value as the service holds it: text that the readers convert.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string t) : text(std::move(t)), present(true) {}
    bool Exists() const { return present; }
    const std::string& StringValue() const { return text; }
    /// False when the text is not a number.
    bool TryDouble(double& out) const;
    /// False when the text is not a whole number that fits 64 bits.
    bool TryLong(int64_t& out) const;

private:
    std::string text;
    bool present = false;
};

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    virtual void SetDefaultsAsync(std::map<std::string, nlohmann::json> defaults, std::function<void()> done) = 0;
    /// `cacheExpirationSeconds` 0 always asks the server.
    virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskOutcome)> done) = 0;
    /// Makes the last fetched values active; `done(true)` when something changed.
    virtual void ActivateAsync(std::function<void(bool)> done) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual ConfigInfo Info() const = 0;

    /// The service the game installed at start (app/GameStart.cpp chooses every service once).
    /// With none installed: an error naming the missing service, and null. Main thread.
    static RemoteConfigService* Current();
    static void Install(std::unique_ptr<RemoteConfigService> service);
};

class SimulatedRemoteConfig : public RemoteConfigService {
public:
    /// A scripted answer for the next fetch (tests). Without one the configured server is asked.
    struct Outcome {
        enum class Kind { Success, Failure, Throttled, Pending, Canceled, Faulted } kind = Kind::Success;
        nlohmann::json values = nlohmann::json::object();  // Success: the server's values
        std::chrono::system_clock::time_point throttledUntil{};
    };

    void SetDefaultsAsync(std::map<std::string, nlohmann::json> defaults, std::function<void()> done) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskOutcome)> done) override;
    void ActivateAsync(std::function<void(bool)> done) override;
    ConfigValue GetValue(const std::string& key) const override;
    ConfigInfo Info() const override { return info; }

    /// The server: a file:// or http(s):// address answering a JSON object of key to value.
    void SetServer(std::string url, double timeoutSeconds = 10) {
        server = std::move(url);
        timeout = timeoutSeconds;
    }
    void Script(Outcome o) { scripted.push_back(std::move(o)); }
    /// A server's answer read as its values: a JSON object; nothing (the reason logged) for text
    /// that is not JSON, nests too deep or is not an object.
    static std::optional<nlohmann::json> ParseAnswer(std::string_view body);
    const std::map<std::string, nlohmann::json>& Defaults() const { return defaults; }
    int fetchCount = 0;

private:
    void Apply(const Outcome& o, const std::function<void(TaskOutcome)>& done);

    std::map<std::string, nlohmann::json> defaults;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    bool hasFetched = false;
    ConfigInfo info;
    std::deque<Outcome> scripted;
    std::string server;
    double timeout = 10;
};

}  // namespace fg
