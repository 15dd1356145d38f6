/*
 * Checks that Singleton constructs its object on the first Instance() call and returns the same
 * pointer afterwards, by counting constructor runs.
 */
#include "framework/core/Singleton.hpp"

#include <gtest/gtest.h>

namespace fg {
namespace {

int made = 0;

struct Settings : Singleton<Settings> {
    Settings() { ++made; }
    int volume = 3;
};

TEST(SingletonTest, MadeOnceOnTheFirstRequest) {
    EXPECT_EQ(made, 0);
    Settings* a = Settings::Instance();
    Settings* b = Settings::Instance();
    EXPECT_EQ(a, b);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(a->volume, 3);
}

}  // namespace
}  // namespace fg
