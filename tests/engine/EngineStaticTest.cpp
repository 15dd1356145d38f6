/*
 * Checks that a static changed while one engine runs is back at its declared value for the next,
 * and that a write with no engine is dropped with an error. The statics are shared by the tests,
 * and a harness's scope marks the lifetime of one engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineStatic.hpp"
#include "engine/core/Log.hpp"
#include "tests/testkit/EngineHarness.hpp"

using namespace fg;

namespace {

struct Switches {
    static inline EngineStatic<bool> soundOn{true};
    static inline EngineStatic<std::string> placement;
    static inline EngineStatic<std::vector<int>> levels{std::vector<int>{3, 6}};
};

// What one run (one test) sets must not reach the next: each engine starts from the declared
// values, so nothing puts them back by hand.
TEST(EngineStaticTest, EachEngineStartsFromTheDeclaredValue) {
    {
        test::EngineHarness h;
        EXPECT_TRUE(Switches::soundOn);
        Switches::soundOn = false;
        Switches::placement = "Shop";
        // Mutable gives write access to this engine's vector: the push makes three entries, and
        // Reset below goes back to {3, 6}.
        Switches::levels.Mutable().push_back(14);
        EXPECT_FALSE(Switches::soundOn);
        EXPECT_EQ(Switches::placement, "Shop");
        EXPECT_EQ(Switches::levels->size(), 3u);
        Switches::levels.Reset();
        EXPECT_EQ(Switches::levels, (std::vector<int>{3, 6}));
    }
    test::EngineHarness next;
    EXPECT_TRUE(Switches::soundOn);
    EXPECT_EQ(Switches::placement, "");
    EXPECT_EQ(Switches::levels, (std::vector<int>{3, 6}));
}

TEST(EngineStaticTest, WithNoEngineReadsGiveTheDeclaredValueAndAWriteIsRefused) {
    LogCapture log;
    Switches::soundOn = false;
    EXPECT_TRUE(Switches::soundOn);
    EXPECT_EQ(log.Count(LogLevel::Error, "with no engine running is not kept"), 1);
}

}  // namespace
