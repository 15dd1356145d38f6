/*
 * Checks the event logging of FirebaseManager by reading back what the run's analytics object
 * recorded. Each test gets its own temporary folder and AnalyticsRun, creates the manager through
 * the run, steps the harness once so that the dependency check can answer, and then logs. The
 * order create, step, log matters: before that step the loggers record nothing. Results are read
 * from the recorded events, from the JSON lines file or from the captured log.
 */
#include "framework/analytics/FirebaseManager.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/framework/analytics/AnalyticsFixture.hpp"

using namespace fg;

namespace {

class FirebaseManagerTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // Must stay below dir: members are built in order of declaration, so the path exists before
    // the run takes it, and the run is gone before the folder is.
    test::AnalyticsRun run{dir.Path()};
};

TEST_F(FirebaseManagerTest, LoggersDoNothingUntilTheDependencyCheckAnswers) {
    auto* fm = run.CreateManager();
    EXPECT_EQ(FirebaseManager::instance.Get(), fm);
    EXPECT_FALSE(fm->LogEvent("Open_Game")) << "the check answers on a later frame";
    fm->LogEventLevelStart(1);
    EXPECT_TRUE(run.analytics->Events().empty());
    run.h.Step();
    EXPECT_TRUE(fm->IsReady());
    EXPECT_TRUE(fm->LogEvent("Open_Game"));
    EXPECT_EQ(run.analytics->Count("Open_Game"), 1);
}

TEST_F(FirebaseManagerTest, CatalogueNamesAndParameters) {
    auto* fm = run.CreateManager();
    run.h.Step();
    fm->LogEventLevelStart(7);
    // In this three-argument form true means the level was lost.
    fm->LogEventLevelComplete(7, 12.5f, true);
    fm->LogEventLevelComplete(8, 3.0f, false);
    // With a fourth argument the flags mean start and lose: (true, false) gives start_007, (false,
    // true) lose_042 and (false, false) win_123.
    fm->LogEventLevelComplete(7, 1.0f, true, false);
    fm->LogEventLevelComplete(42, 1.0f, false, true);
    fm->LogEventLevelComplete(123, 1.0f, false, false);
    // Zero counts as a gain; -5 is a loss and keeps its sign in the amount.
    fm->LogResource(0, "coin", "shop");
    fm->LogResource(-5, "coin", "buy");

    auto param = [](const AnalyticsEvent* e, const std::string& n) -> const AnalyticsParameter* {
        for (auto& p : e->parameters)
            if (p.name == n) return &p;
        return nullptr;
    };
    auto* start = run.analytics->Last("level_start");
    ASSERT_TRUE(start);
    EXPECT_EQ(std::get<int64_t>(param(start, "level")->value), 7);

    ASSERT_EQ(run.analytics->Count("level_finish"), 2);
    // Index 0 is the level_start event, so the first level_finish is at 1.
    auto* lose = &run.analytics->Events()[1];
    EXPECT_EQ(std::get<std::string>(param(lose, "result")->value), "lose");
    EXPECT_DOUBLE_EQ(std::get<double>(param(lose, "duration")->value), 12.5);
    EXPECT_EQ(std::get<std::string>(param(run.analytics->Last("level_finish"), "result")->value), "win");

    EXPECT_EQ(run.analytics->Count("start_007"), 1);
    EXPECT_EQ(run.analytics->Count("lose_042"), 1);
    EXPECT_EQ(run.analytics->Count("win_123"), 1);
    // Here the level is text, while level_start carries it as an integer.
    EXPECT_EQ(std::get<std::string>(param(run.analytics->Last("start_007"), "level")->value), "7");
    EXPECT_EQ(run.analytics->Count("currency_gain"), 1);
    EXPECT_EQ(std::get<std::string>(param(run.analytics->Last("currency_lose"), "amount")->value), "-5");
}

TEST_F(FirebaseManagerTest, EventsAreAppendedAsJsonLinesAndBadNamesWarned) {
    run.analytics->OpenFile(dir / "analytics.jsonl");
    auto* fm = run.CreateManager();
    run.h.Step();
    fm->LogEventLevelStart(3);
    fm->LogEvent("9 bad name");
    // The run is still open while the file is read, so a line has to be on disk as soon as its
    // event is logged.
    std::ifstream in(dir / "analytics.jsonl");
    std::string l1, l2;
    std::getline(in, l1);
    std::getline(in, l2);
    auto j = nlohmann::json::parse(l1);
    EXPECT_EQ(j["name"], "level_start");
    EXPECT_EQ(j["parameters"]["level"], 3);
    EXPECT_TRUE(j.contains("time"));
    EXPECT_EQ(nlohmann::json::parse(l2)["name"], "9 bad name") << "recorded all the same";
    EXPECT_EQ(run.h.log.Count(LogLevel::Warning, "breaks the service's naming rules"), 1);
}

}  // namespace
