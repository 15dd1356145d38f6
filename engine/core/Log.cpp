/*
 * Routes log lines through LogWrite, which hands each one to the active capture and then to one
 * spdlog logger. A single shared state holds the logger, its sinks, the level and the capture, and
 * its mutex is held for every change to them after construction. Level filtering happens inside
 * the logger, so a capture also gets lines that the console and file drop.
 */
#include "engine/core/Log.hpp"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <filesystem>
#include <optional>

#include "engine/core/FileKind.hpp"

namespace fg {
namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> console;
    std::shared_ptr<spdlog::sinks::sink> file;
    LogCapture* capture = nullptr;
    LogLevel level = LogLevel::Info;

    LogState() {
        console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        logger = std::make_shared<spdlog::logger>("fg", console);
        logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger->set_level(spdlog::level::info);
        // Info lines may sit in a buffer until a warning or error arrives, or until CloseFile
        // flushes the file.
        logger->flush_on(spdlog::level::warn);
    }
};

// Built on first use, so a line logged during static initialisation already finds a logger.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Off: return spdlog::level::off;
    }
    return spdlog::level::info;
}

}  // namespace

void LogWrite(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.capture) s.capture->Add(level, text);
    // The text goes in as an argument, so braces inside it are not read as format fields.
    s.logger->log(ToSpd(level), "{}", text);
}

void Log::Info(std::string_view text) { LogWrite(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { LogWrite(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { LogWrite(LogLevel::Error, text); }

void Log::SetLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.level = level;
    s.logger->set_level(ToSpd(level));
}

LogLevel Log::Level() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.level;
}

bool Log::OpenFile(const std::string& path, size_t maxBytes) {
    // Opening a named pipe (or a device) for writing can wait for ever, before anything is shown.
    if (std::optional<std::string> why = NotAFileToWrite(path)) {
        Warningf("log file {} is not used ({})", path, *why);
        return false;
    }
    // The new sink is built before the old one is touched, so a failed open leaves the earlier
    // file in use. Warnings must also come before the lock below, because LogWrite takes the same
    // non-recursive mutex.
    std::shared_ptr<spdlog::sinks::sink> sink;
    try {
        // A game played for weeks must not fill the disk: one older file is kept beside it.
        sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, 1);
    } catch (const std::exception& e) {
        Warningf("log file {} cannot be opened: {}", path, e.what());
        return false;
    }
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto& sinks = s.logger->sinks();
    if (s.file) sinks.erase(std::remove(sinks.begin(), sinks.end(), s.file), sinks.end());
    s.file = sink;
    sinks.push_back(sink);
    return true;
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.file) return;
    s.file->flush();
    auto& sinks = s.logger->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), s.file), sinks.end());
    s.file.reset();
}

void Log::SetConsole(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto& sinks = s.logger->sinks();
    // Removing first keeps a repeated call with true from adding the console twice and doubling
    // its lines.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), s.console), sinks.end());
    if (on) sinks.insert(sinks.begin(), s.console);
}

// Matching is exact and case-sensitive; on false, `out` keeps its old value.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    if (text == "info") out = LogLevel::Info;
    else if (text == "warning" || text == "warn") out = LogLevel::Warning;
    else if (text == "error") out = LogLevel::Error;
    else if (text == "off") out = LogLevel::Off;
    else return false;
    return true;
}

// Captures form a stack through `previous`, so they must end in the reverse order of their
// creation.
LogCapture::LogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    previous = s.capture;
    s.capture = this;
}

LogCapture::~LogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.capture = previous;
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    lines.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex);
    return lines;
}

// Counts lines, not occurrences: "a a" counts once for "a", and an empty needle matches every line
// at that level.
int LogCapture::Count(LogLevel level, std::string_view needle) const {
    std::lock_guard lock(mutex);
    int n = 0;
    for (auto& l : lines)
        if (l.level == level && l.text.find(needle) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(std::string_view needle) const {
    std::lock_guard lock(mutex);
    int n = 0;
    for (auto& l : lines)
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
}

}  // namespace fg
