#pragma once
// The one way to refuse bad input or a broken state: log it with the subsystem's tag and the
// place in the source, then return the safe value.
//
//   namespace { constexpr LogTag kLogTag{"save"}; }   // once per file (or per class)
//   FG_FAIL_IF(!db, "no database; the record is not saved");
//   FG_FAIL_IF_RETURN(key < 0, nullptr, "no template for key {}", key);
//   FG_WARN_IF_RETURN(list.empty(), 0, "an empty list; nothing to do");
//
// The line reads "save: no database; the record is not saved (SaveManager.cpp:42)". Tags are one
// word per subsystem; scripts/one-way-check.sh keeps this list equal to the tags in use.
// Tags in use: ads, analytics, animation, app, art, audio, battle, board, data, engine,
// framework, io, loader, match, math, physics, pool, render, save, screen, sdk, sdl, sound, test,
// ui.
#include <string_view>

#include "engine/core/Log.hpp"

namespace fg {

/// A subsystem's log tag.
struct LogTag {
    const char* name;
};

/// Where a check stands in the source (__FILE__ and __LINE__: std::source_location is not there
/// for every compiler the fuzzers build with).
struct SourcePlace {
    const char* file;
    int line;
};

namespace detail {
void WriteCheck(LogLevel level, LogTag tag, SourcePlace where, std::string_view message);

template <class... A>
void ReportCheck(LogLevel level, LogTag tag, SourcePlace where, fmt::format_string<A...> f, A&&... a) {
    WriteCheck(level, tag, where, fmt::format(f, std::forward<A>(a)...));
}
}  // namespace detail

}  // namespace fg

#define FG_CHECK_REPORT_(level, ...)                                                                 \
    ::fg::detail::ReportCheck(::fg::LogLevel::level, kLogTag, ::fg::SourcePlace{__FILE__, __LINE__}, \
                              __VA_ARGS__)

/// When `cond` holds: logs the message as an error and returns from the (void) function.
#define FG_FAIL_IF(cond, ...)                     \
    do {                                          \
        if (cond) [[unlikely]] {                  \
            FG_CHECK_REPORT_(Error, __VA_ARGS__); \
            return;                               \
        }                                         \
    } while (0)

/// When `cond` holds: logs the message as an error and returns `value`.
#define FG_FAIL_IF_RETURN(cond, value, ...)       \
    do {                                          \
        if (cond) [[unlikely]] {                  \
            FG_CHECK_REPORT_(Error, __VA_ARGS__); \
            return value;                         \
        }                                         \
    } while (0)

/// As FG_FAIL_IF, at warning level: for input that is odd but expected now and then.
#define FG_WARN_IF(cond, ...)                       \
    do {                                            \
        if (cond) [[unlikely]] {                    \
            FG_CHECK_REPORT_(Warning, __VA_ARGS__); \
            return;                                 \
        }                                           \
    } while (0)

/// As FG_FAIL_IF_RETURN, at warning level.
#define FG_WARN_IF_RETURN(cond, value, ...)         \
    do {                                            \
        if (cond) [[unlikely]] {                    \
            FG_CHECK_REPORT_(Warning, __VA_ARGS__); \
            return value;                           \
        }                                           \
    } while (0)

/// Logs the message as an error with the tag and the place, where there is nothing to return.
#define FG_LOG_ERROR(...) FG_CHECK_REPORT_(Error, __VA_ARGS__)
/// Logs the message as a warning with the tag and the place.
#define FG_LOG_WARNING(...) FG_CHECK_REPORT_(Warning, __VA_ARGS__)
