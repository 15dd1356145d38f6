/*
 * Holds the one remote settings service of the process and implements the simulated one. Values
 * pass through two stages: a successful fetch fills the fetched set, and ActivateAsync copies that
 * set over the active one. GetValue reads the active set first and the defaults second, so a fetch
 * alone changes nothing the game reads. Scripted outcomes and real server answers both end in
 * Apply, which updates the fetch info before it calls back.
 */
#include "sdk/analytics/RemoteConfigService.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/Check.hpp"
#include "engine/core/JsonInput.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Task.hpp"
#include "engine/io/HttpRequest.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sdk"};
}  // namespace
namespace {

std::unique_ptr<RemoteConfigService>& Slot() {
    static std::unique_ptr<RemoteConfigService> s;
    return s;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    // For "  12 " the first and last kept positions are 2 and 3, which gives two characters. Text
    // of blanks alone has no such position and becomes empty.
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// The service stores every value as text; a JSON string keeps its characters, anything else
// its JSON spelling.
std::string AsText(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

bool ConfigValue::TryDouble(double& out) const {
    std::string t = Trim(text);
    if (t.empty()) return false;
    // strtod sets errno on a range error but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // The whole text must be consumed: "12abc" stops after two of five characters and fails. On
    // failure `out` keeps its old value.
    if (end != t.c_str() + t.size() || errno == ERANGE) return false;
    out = v;
    return true;
}

bool ConfigValue::TryLong(int64_t& out) const {
    std::string t = Trim(text);
    if (t.empty()) return false;
    errno = 0;
    char* end = nullptr;
    // Base 10 is fixed, so "010" reads as ten, not as octal. "3.0" fails because parsing stops at
    // the point.
    long long v = std::strtoll(t.c_str(), &end, 10);
    if (end != t.c_str() + t.size() || errno == ERANGE) return false;
    out = v;
    return true;
}

RemoteConfigService* RemoteConfigService::Current() {
    FG_FAIL_IF_RETURN(!Slot(), nullptr,
                      "no remote settings service was installed at start; the call does nothing");
    return Slot().get();
}

void RemoteConfigService::Install(std::unique_ptr<RemoteConfigService> service) { Slot() = std::move(service); }

void SimulatedRemoteConfig::SetDefaultsAsync(std::map<std::string, nlohmann::json> d, std::function<void()> done) {
    // The new defaults replace the whole old set at once; only the callback waits for the next
    // frame.
    defaults = std::move(d);
    Forget([](std::function<void()> k) -> Task<void> {
        co_await NextFrame();
        if (k) k();
    }(std::move(done)));
}

void SimulatedRemoteConfig::Apply(const Outcome& o, const std::function<void(TaskOutcome)>& done) {
    using K = Outcome::Kind;
    TaskOutcome result = TaskOutcome::Completed;
    switch (o.kind) {
        case K::Success:
            // Clearing first drops keys the server no longer sends. The other outcomes leave this
            // set alone, so values from an earlier success can still be activated after a failed
            // fetch.
            fetched.clear();
            if (o.values.is_object())
                for (auto& [k, v] : o.values.items()) fetched[k] = AsText(v);
            hasFetched = true;
            info.lastFetchStatus = LastFetchStatus::Success;
            info.fetchTime = std::chrono::system_clock::now();
            break;
        case K::Failure:
        case K::Faulted:
            info.lastFetchStatus = LastFetchStatus::Failure;
            info.lastFetchFailureReason = FetchFailureReason::Error;
            result = TaskOutcome::Faulted;
            break;
        case K::Throttled:
            info.lastFetchStatus = LastFetchStatus::Failure;
            info.lastFetchFailureReason = FetchFailureReason::Throttled;
            info.throttledEndTime = o.throttledUntil;
            result = TaskOutcome::Faulted;
            break;
        case K::Pending:
            // The task still reports Completed here, so a caller has to look at Info() to tell
            // this from a success.
            info.lastFetchStatus = LastFetchStatus::Pending;
            break;
        case K::Canceled:
            result = TaskOutcome::Canceled;
            break;
    }
    if (done) done(result);
}

std::optional<nlohmann::json> SimulatedRemoteConfig::ParseAnswer(std::string_view body) {
    std::string why;
    std::optional<nlohmann::json> values = JsonInput::Parse(body, &why);
    if (!values) {
        FG_LOG_WARNING("the server's answer {}", why);
        return std::nullopt;
    }
    if (!values->is_object()) {
        FG_LOG_WARNING("the server's answer is not a JSON object");
        return std::nullopt;
    }
    return values;
}

void SimulatedRemoteConfig::FetchAsync(double /*cacheExpirationSeconds*/, std::function<void(TaskOutcome)> done) {
    ++fetchCount;
    if (!scripted.empty()) {
        // The outcome is taken at the call, not on the next frame, so two fetches in one frame get
        // successive scripts.
        Outcome o = std::move(scripted.front());
        scripted.pop_front();
        Forget([](SimulatedRemoteConfig* self, Outcome o, std::function<void(TaskOutcome)> k) -> Task<void> {
            co_await NextFrame();
            self->Apply(o, k);
        }(this, std::move(o), std::move(done)));
        return;
    }
    // The address and timeout are copied into the coroutine, so a SetServer call made meanwhile
    // affects only later fetches.
    Forget([](SimulatedRemoteConfig* self, std::string url, double timeout,
              std::function<void(TaskOutcome)> k) -> Task<void> {
        Outcome o;
        if (url.empty()) {
            FG_LOG_WARNING("no server is configured");
            o.kind = Outcome::Kind::Failure;
            // No request is waited for on this path, so this wait is what puts the callback on a
            // later frame.
            co_await NextFrame();
        } else {
            auto req = HttpRequest::Start(url, timeout, 256 * 1024);
            auto polled = WaitUntil([req] { return req->Poll(); });  // named: see Task.hpp
            co_await polled;
            const HttpResponse& r = req->Response();
            if (!r.ok) {
                FG_LOG_WARNING("fetch from {} failed: {}", url, r.error);
                o.kind = Outcome::Kind::Failure;
            } else {
                if (std::optional<nlohmann::json> values = ParseAnswer(r.body))
                    o.values = std::move(*values);
                else
                    o.kind = Outcome::Kind::Failure;
            }
        }
        self->Apply(o, k);
    }(this, server, timeout, std::move(done)));
}

void SimulatedRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    Forget([](SimulatedRemoteConfig* self, std::function<void(bool)> k) -> Task<void> {
        co_await NextFrame();
        // The comparison must come before the copy, or it would always find the sets equal. It
        // ignores the defaults: a first fetched value reports a change even if it equals its
        // default, and activating again without a new fetch reports none.
        bool changed = self->hasFetched && self->active != self->fetched;
        if (self->hasFetched) self->active = self->fetched;
        if (k) k(changed);
    }(this, std::move(done)));
}

// Defaults go through the same text conversion as fetched values, so the number 5 and the string
// "5" both read as 5. A key in neither set gives a value whose Exists() is false, unlike a key
// that holds empty text.
ConfigValue SimulatedRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = active.find(key); it != active.end()) return ConfigValue(it->second);
    if (auto it = defaults.find(key); it != defaults.end()) return ConfigValue(AsText(it->second));
    return ConfigValue();
}

}  // namespace fg
