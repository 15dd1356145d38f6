#pragma once
// Logging for every layer: three levels, a console sink, an optional file sink in the data
// folder, and a capture sink that tests read. Lines are plain text; callers format them.
#include <spdlog/fmt/fmt.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Off = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    /// Writes one line at information level. Any thread, any time.
    static void Info(std::string_view text);
    /// Writes one line at warning level.
    static void Warning(std::string_view text);
    /// Writes one line at error level.
    static void Error(std::string_view text);

    template <class... A>
    static void Infof(fmt::format_string<A...> f, A&&... a) { Info(fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Warningf(fmt::format_string<A...> f, A&&... a) { Warning(fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... a) { Error(fmt::format(f, std::forward<A>(a)...)); }

    /// Lowest level written to the console and file. Capture always sees every line.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    /// A log file keeps at most this much; past it the file becomes "<name>.1<ext>" (replacing
    /// the one before) and a new one starts, so the latest 2 to 4 MiB are always kept.
    static constexpr size_t kFileBytes = size_t{2} << 20;
    /// Adds a file sink (appending, capped as above). Returns false and warns when the file
    /// cannot be opened.
    static bool OpenFile(const std::string& path, size_t maxBytes = kFileBytes);
    /// Closes the file sink (the file is flushed); lines go on to the console and the capture.
    static void CloseFile();
    /// Turns the console sink off or on (tests keep it on; benchmarks turn it off).
    static void SetConsole(bool on);
    /// Parses "info", "warning"/"warn", "error", "off"; false for anything else.
    static bool ParseLevel(std::string_view text, LogLevel& out);
};

/// Collects every line written while it lives (nestable; the innermost one collects).
class LogCapture;
void LogWrite(LogLevel level, std::string_view text);

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    /// Number of lines at `level` that contain `needle`.
    int Count(LogLevel level, std::string_view needle) const;
    /// Number of lines at any level that contain `needle`.
    int Count(std::string_view needle) const;
    bool Contains(std::string_view needle) const { return Count(needle) > 0; }
    void Clear();

private:
    friend class Log;
    friend void LogWrite(LogLevel, std::string_view);
    void Add(LogLevel level, std::string_view text);
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
    LogCapture* previous = nullptr;
};

}  // namespace fg
