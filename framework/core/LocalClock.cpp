/*
 * Supplies local time as one count of seconds and converts it to and from dates and text. Now asks
 * the replacement source if one is set, else the system clock. The two calendar functions are
 * inverses built on integer arithmetic, and FromText relies on that by formatting its result again
 * and comparing.
 */
#include "framework/core/LocalClock.hpp"

#include <cstdio>
#include <ctime>

#include "engine/core/Log.hpp"

namespace fg {

namespace {

// A function-local static is built on first use, so the clock can be replaced even during static
// initialisation.
LocalClock::Source& OverrideSource() {
    static LocalClock::Source source;
    return source;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the shifted year is 1969: era 4, year 369 of the era, day 306 of the year,
    // doe 135080. 4 * 146097 + 135080 is 719468, so the result is 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t year;
    unsigned month, day, hour, minute, second;
};

Civil CivilFromSeconds(int64_t seconds) {
    // Rounds down for negative times too: -1 gives day -1 and a rest of 86399, which is 23:59:59
    // of the day before.
    int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    int64_t rest = seconds - days * 86400;
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    return {y, m, d, static_cast<unsigned>(rest / 3600), static_cast<unsigned>(rest / 60 % 60),
            static_cast<unsigned>(rest % 60)};
}

}  // namespace

int64_t LocalClock::Now() {
    if (OverrideSource()) return OverrideSource()();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return static_cast<int64_t>(now);
    // The offset includes daylight saving, so this count jumps when the clocks change.
    return static_cast<int64_t>(now) + local.tm_gmtoff;
}

void LocalClock::SetSource(Source source) { OverrideSource() = std::move(source); }

// Checks no ranges; a surplus day carries on, so February 30th 2023 counts as March 2nd.
int64_t LocalClock::FromDate(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
           minute * 60 + second;
}

std::string LocalClock::ToText(int64_t localSeconds) {
    Civil c = CivilFromSeconds(localSeconds);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

std::string LocalClock::ToStamp(int64_t localSeconds) {
    Civil c = CivilFromSeconds(localSeconds);
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

std::optional<int64_t> LocalClock::FromText(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    int y, mo, d, h, mi, s;
    char tail;
    std::string copy(text);
    // Six matches mean nothing follows the seconds; a seventh would be a stray character.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) {
        return std::nullopt;
    }
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) {
        return std::nullopt;
    }
    int64_t value = FromDate(y, mo, d, h, mi, s);
    // Refuses dates such as February 30th, which do not read back as written.
    if (ToText(value) != text) return std::nullopt;
    return value;
}

}  // namespace fg
