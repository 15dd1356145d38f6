/*
 * Holds the one analytics service of the process and implements the simulated one. LogEvent checks
 * names and sizes, which only leads to warnings, builds a JSON line, writes it if a file is open
 * and stores the event in memory either way. Nothing reaches the disk until OpenFile has
 * succeeded; that call also sets the byte count and limit by which LogEvent decides when to move a
 * full file aside. Count and Last read the in-memory list alone, so file trouble does not affect
 * them.
 */
#include "sdk/analytics/AnalyticsService.hpp"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Task.hpp"
#include "engine/io/DataDir.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"sdk"};
}  // namespace
namespace {
// The local static is built on first use, so the slot is ready even for a call made during static
// initialisation.
std::unique_ptr<AnalyticsService>& Slot() {
    static std::unique_ptr<AnalyticsService> s;
    return s;
}

constexpr size_t kMaxParameters = 25;
constexpr size_t kMaxStringValue = 100;

std::string NowIso() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}
}  // namespace

std::string DependencyStatusName(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators; leaving out a default case lets compilers
    // warn when a new status is not handled.
    return "UnavailableOther";
}

AnalyticsService* AnalyticsService::Current() {
    FG_FAIL_IF_RETURN(!Slot(), nullptr, "no analytics service was installed at start; the call does nothing");
    return Slot().get();
}

// The previous service is destroyed here, so pointers taken earlier from Current() dangle.
// Installing null empties the slot.
void AnalyticsService::Install(std::unique_ptr<AnalyticsService> service) { Slot() = std::move(service); }

// The callback and the status are passed as coroutine parameters, not captured: parameters live in
// the coroutine's frame, while the lambda object is gone before the next frame resumes it. The
// status is read at the call, so a later SetDependencyStatus does not change a check already under
// way.
void SimulatedAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    // The real check answers from another thread; ours answers on a later frame, main thread.
    Forget([](std::function<void(DependencyStatus)> k, DependencyStatus s) -> Task<void> {
        co_await NextFrame();
        k(s);
    }(std::move(continuation), status));
}

bool SimulatedAnalytics::IsValidName(const std::string& name) {
    // "level_2" passes and "2_level" fails on its first character. The cast is needed because
    // isalpha is undefined for negative char values.
    if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

void SimulatedAnalytics::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    // The real service drops what breaks its rules; we keep it so nothing is lost while
    // developing, and say what would have been dropped.
    if (!IsValidName(name)) FG_LOG_WARNING("event name '{}' breaks the service's naming rules", name);
    if (parameters.size() > kMaxParameters)
        FG_LOG_WARNING("event {} has {} parameters (at most {})", name, parameters.size(), kMaxParameters);
    nlohmann::json params = nlohmann::json::object();
    for (auto& p : parameters) {
        if (!IsValidName(p.name))
            FG_LOG_WARNING("parameter name '{}' of {} breaks the naming rules", p.name, name);
        std::visit(
            [&](auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) {
                    if (v.size() > kMaxStringValue)
                        FG_LOG_WARNING("value of {}.{} is longer than {} characters", name, p.name,
                                       kMaxStringValue);
                }
                // A repeated parameter name overwrites the earlier value in the JSON line, while
                // the event in memory keeps both.
                params[p.name] = v;
            },
            p.value);
    }
    if (file.is_open()) {
        nlohmann::json line{{"time", NowIso()}, {"name", name}, {"parameters", params}};
        const std::string text = line.dump() + '\n';
        // With a limit of 100, a 20-byte line still fits after 80 bytes, but after 90 it would
        // make 110 and the file is changed first. An empty file takes a line of any length, since
        // moving it aside would gain no room.
        if (fileBytes > 0 && fileBytes + text.size() > fileLimit) {
            // Full: the file becomes the older one and a new one starts, so a long session keeps
            // the latest events and never fills the disk.
            file.close();
            std::error_code ec;
            std::filesystem::rename(filePath, OlderFile(filePath), ec);
            if (ec)
                FG_LOG_WARNING("cannot move the full {} aside ({}); it starts again", filePath.string(),
                               ec.message());
            // Truncating matters when the rename failed and the full file still has this name.
            file.open(filePath, std::ios::trunc);
            fileBytes = 0;
            if (!file) FG_LOG_WARNING("cannot open {} again; events stay in memory only", filePath.string());
        }
        file << text;
        file.flush();
        fileBytes += text.size();
    }
    // The parameters are moved only now because the loop above still reads them.
    events.push_back({name, std::move(parameters)});
}

void SimulatedAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
    userProperties.emplace_back(key, value);
}

bool SimulatedAnalytics::OpenFile(const std::filesystem::path& path, uintmax_t maxBytes) {
    // Opening a named pipe would wait for a reader for ever, before the first frame.
    if (std::optional<std::string> why = NotAFileToWrite(path)) {
        FG_LOG_WARNING("{} is not used ({}); events stay in memory only", path.string(), *why);
        return false;
    }
    file.open(path, std::ios::app);
    FG_WARN_IF_RETURN(!file, false, "cannot open {}; events stay in memory only", path.string());
    filePath = path;
    fileLimit = maxBytes;
    std::error_code ec;
    // The file is opened for appending, so lines from earlier runs count towards the limit.
    fileBytes = std::filesystem::file_size(path, ec);
    if (ec) fileBytes = 0;
    return true;
}

std::filesystem::path SimulatedAnalytics::OlderFile(const std::filesystem::path& path) {
    std::filesystem::path older = path;
    older.replace_filename(path.stem().string() + ".1" + path.extension().string());
    return older;
}

int SimulatedAnalytics::Count(const std::string& name) const {
    int n = 0;
    for (auto& e : events)
        if (e.name == name) ++n;
    return n;
}

// The pointer refers into the event list, and the next LogEvent may reallocate it.
const AnalyticsEvent* SimulatedAnalytics::Last(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

}  // namespace fg
