#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsService.hpp"
#include "tests/testkit/TempDir.hpp"

using namespace fg;

namespace {

std::vector<std::string> Lines(const std::filesystem::path& p) {
    std::vector<std::string> out;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Every level played adds events; a player who plays for months must not fill the disk. The
// folder keeps the file and the one before it, each under the cap, and the latest events.
TEST(AnalyticsFileTest, ALongSessionKeepsTheLatestEventsUnderTheCap) {
    test::TempDir dir;
    const std::filesystem::path path = dir.Path() / "analytics.jsonl";
    SimulatedAnalytics analytics;
    ASSERT_TRUE(analytics.OpenFile(path));
    const std::string filler(120, 'x');
    uintmax_t written = 0;
    int last = 0;
    for (int i = 0; written < 3 * SimulatedAnalytics::kFileBytes; ++i) {
        analytics.LogEvent("Level_Start", {{"level", i}, {"note", filler}});
        written += 200;
        last = i;
        if (i % 2000 == 0) {
            ASSERT_LE(std::filesystem::file_size(path), SimulatedAnalytics::kFileBytes) << "event " << i;
        }
    }
    const std::filesystem::path older = SimulatedAnalytics::OlderFile(path);
    EXPECT_EQ(older.filename(), "analytics.1.jsonl");
    EXPECT_LE(std::filesystem::file_size(path), SimulatedAnalytics::kFileBytes);
    EXPECT_LE(std::filesystem::file_size(older), SimulatedAnalytics::kFileBytes);
    EXPECT_GT(std::filesystem::file_size(older), SimulatedAnalytics::kFileBytes / 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);

    const std::vector<std::string> lines = Lines(path);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("\"level\":" + std::to_string(last)), std::string::npos) << lines.back();
    // Every line is whole: the cut falls between events, never inside one.
    for (const auto& file : {path, older})
        for (const std::string& line : Lines(file)) ASSERT_EQ(line.back(), '}') << file;
}

// A file left full by an earlier run is moved aside at the next event, not grown further.
TEST(AnalyticsFileTest, AFileLeftFullByAnEarlierRunIsMovedAsideAtTheNextEvent) {
    test::TempDir dir;
    const std::filesystem::path path = dir.Path() / "analytics.jsonl";
    {
        std::ofstream old(path);
        old << std::string(4096, 'o') << '\n';
    }
    SimulatedAnalytics analytics;
    ASSERT_TRUE(analytics.OpenFile(path, 4096));
    analytics.LogEvent("Open_Game", {});
    ASSERT_EQ(Lines(path).size(), 1u);
    EXPECT_NE(Lines(path)[0].find("Open_Game"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(SimulatedAnalytics::OlderFile(path)), 4097u);
}

}  // namespace
