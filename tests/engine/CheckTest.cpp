/*
 * Drives the check macros through two small functions and reads back what they logged. A failing
 * check logs at error or warning level and leaves its function early, with the given value where
 * there is one; a passing check logs nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Check.hpp"

namespace fg {
namespace {

constexpr LogTag kLogTag{"test"};

int Halve(int n) {
    FG_FAIL_IF_RETURN(n < 0, -1, "cannot halve {}", n);
    FG_WARN_IF_RETURN(n % 2 != 0, n / 2, "{} is odd; rounding down", n);
    return n / 2;
}

void Store(int* out, int n) {
    FG_FAIL_IF(!out, "nowhere to store {}", n);
    *out = n;
}

TEST(CheckTest, AFailedCheckLogsItsTagAndPlaceAndReturnsTheSafeValue) {
    LogCapture log;
    EXPECT_EQ(Halve(8), 4);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Halve(-3), -1);
    EXPECT_EQ(Halve(7), 3);
    Store(nullptr, 5);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    // rfind with position 0 matches only a prefix, so the number after the file name is left open.
    EXPECT_EQ(lines[0].text.rfind("test: cannot halve -3 (CheckTest.cpp:", 0), 0u) << lines[0].text;
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].text.rfind("test: 7 is odd; rounding down (CheckTest.cpp:", 0), 0u) << lines[1].text;
    EXPECT_EQ(lines[2].text.rfind("test: nowhere to store 5 (CheckTest.cpp:", 0), 0u) << lines[2].text;
}

}  // namespace
}  // namespace fg
