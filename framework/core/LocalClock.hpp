#pragma once
// The phone's local date and time, as whole seconds since 1970-01-01 00:00 on the local clock face
// (the time zone's offset folded in), so that whole days count the way the player's calendar does.
// Replaceable, so tests run on a manual clock and never read the wall clock.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fg {

class LocalClock {
public:
    using Source = std::function<int64_t()>;

    /// The current local time. Main thread.
    static int64_t Now();
    /// Replaces the clock; an empty source goes back to the system clock.
    static void SetSource(Source source);

    /// "YYYY-MM-DDTHH:MM:SS".
    static std::string ToText(int64_t localSeconds);
    /// "YYYYmmdd-HHMMSS", for key and file names.
    static std::string ToStamp(int64_t localSeconds);
    /// The inverse of ToText; none for any other text.
    static std::optional<int64_t> FromText(std::string_view text);
    static int64_t FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

}  // namespace fg
