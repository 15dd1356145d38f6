/*
 * Checks how remote settings travel from a fetch into the static fields of FirebaseRemoteConfig,
 * into Prefs and on to the banner set-up. A test scripts an outcome or names a server file,
 * creates the manager, and steps the harness through dependency check, fetch and follow-up. The
 * fields are static and the cache belongs to the run's folder, so a new AnalyticsRun starts from
 * the built-in defaults, while a second run on the same folder finds the cached values. A setting
 * that cannot be used keeps the value it had.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/io/Prefs.hpp"
#include "framework/analytics/FirebaseRemoteConfig.hpp"
#include "tests/framework/analytics/AnalyticsFixture.hpp"

using namespace fg;
using Kind = SimulatedRemoteConfig::Outcome::Kind;

namespace {

TEST(FirebaseRemoteConfigTest, ShowRateLevelsTable) {
    struct Case {
        const char* data;
        std::vector<int> levels;
    };
    // The text is split at '|' and a part that is not a whole number within int is skipped, with
    // order and duplicates kept. In " 4 |+5|-1|2147483648|3|3" the fourth part is one above the
    // largest int, so 4, 5, -1, 3, 3 remain. The smallest int is written as a subtraction because
    // 2147483648 does not fit an int before the minus is applied.
    const Case cases[] = {
        {"3|6|14|25", {3, 6, 14, 25}},
        {"3||x|7", {3, 7}},
        {"", {}},
        {" 4 |+5|-1|2147483648|3|3", {4, 5, -1, 3, 3}},
        {"-2147483648|2147483647|1.5|7a", {-2147483647 - 1, 2147483647}},
        // Every white space character counts around a number, vertical tab and form feed too.
        {"\v7\f|\t8\r\n|\f", {7, 8}},
    };
    test::TempDir dir;
    test::AnalyticsRun run(dir.Path());
    for (const Case& c : cases) {
        Prefs::SetString("showRateLevelData", c.data);
        // The list is static and outlives the case, so it is reset before the next text is loaded.
        FirebaseRemoteConfig::ResetToDefaults();
        GameObject::Create("rc")->AddComponent<FirebaseRemoteConfig>()->LoadData();
        EXPECT_EQ(FirebaseRemoteConfig::showRateLevels, c.levels) << '"' << c.data << '"';
    }
}

TEST(FirebaseRemoteConfigTest, FetchOutcomeTable) {
    struct Case {
        const char* name;
        SimulatedRemoteConfig::Outcome outcome;
        const char* taskLine;
        const char* statusLine;  // nullptr: no status line
        bool applied;
    };
    // An outcome holds its kind, the fetched values and a time; the time is filled in for the
    // throttled case alone.
    SimulatedRemoteConfig::Outcome success{Kind::Success, {{"minLevelShowAd", 4}}, {}};
    // The task line and the status line are separate answers. A pending fetch ends its task as
    // completed, yet its status still says pending, so nothing is applied; a cancelled one has the
    // same status under another task line.
    const Case cases[] = {
        {"success", success, "Fetch completed successfully!", "Remote data loaded and ready (last fetch time", true},
        {"failure", {Kind::Failure, {}, {}}, "Fetch encountered an error.", "Fetch failed for unknown reason", false},
        {"throttled", {Kind::Throttled, {}, std::chrono::system_clock::now()}, "Fetch encountered an error.",
         "Fetch throttled until ", false},
        {"pending", {Kind::Pending, {}, {}}, "Fetch completed successfully!", "Latest Fetch call still pending.",
         false},
        {"cancelled", {Kind::Canceled, {}, {}}, "Fetch canceled.", "Latest Fetch call still pending.", false},
        {"faulted", {Kind::Faulted, {}, {}}, "Fetch encountered an error.", "Fetch failed for unknown reason", false},
    };
    for (const Case& c : cases) {
        // A folder of its own for each case keeps the 4 cached by the success case from turning up
        // as the starting value of the next ones.
        test::TempDir dir;
        test::AnalyticsRun run(dir.Path());
        run.remote->Script(c.outcome);
        auto* fm = run.CreateManager();
        std::vector<bool> completions;
        // The component exists as soon as the manager is created. Attaching the handler before the
        // first step makes sure that no completion is missed.
        fm->remoteConfig->OnFetchCompleted = [&](bool ok) { completions.push_back(ok); };
        run.h.Step(6);
        EXPECT_EQ(run.h.log.Count(LogLevel::Info, "RemoteConfig configured and ready!"), 1) << c.name;
        EXPECT_EQ(run.h.log.Count(LogLevel::Info, "Fetching data..."), 1) << c.name;
        EXPECT_EQ(run.h.log.Count(LogLevel::Info, c.taskLine), 1) << c.name;
        if (c.statusLine) {
            EXPECT_EQ(run.h.log.Count(LogLevel::Info, c.statusLine), 1) << c.name;
        }
        // A list of one element: the handler runs exactly once, and its argument tells whether
        // values were applied, not whether the task ended well.
        EXPECT_EQ(completions, std::vector<bool>{c.applied}) << c.name;
        EXPECT_EQ(run.bannerCalls.size(), 1u) << c.name << ": the banner set-up runs in every branch";
        // 4 is the scripted value, 2 the built-in default.
        EXPECT_EQ(FirebaseRemoteConfig::minLevelShowAd, c.applied ? 4 : 2) << c.name;
        EXPECT_EQ(fm->remoteConfig->isDataFetched, c.applied) << c.name;
    }
}

TEST(FirebaseRemoteConfigTest, FetchedValuesTakeEffectInTheSameRunAndReachTheBanner) {
    test::TempDir dir;
    test::AnalyticsRun run(dir.Path());
    run.remote->Script({Kind::Success,
                        {{"showRateLevelData", "2|9"}, {"admobAdaptiveBannerId", "adaptive-1"},
                         {"interstitialAd_Interval", 40.5}},
                        {}});
    run.CreateManager();
    run.h.Step(6);
    EXPECT_EQ(FirebaseRemoteConfig::showRateLevels, (std::vector<int>{2, 9}));
    EXPECT_FLOAT_EQ(FirebaseRemoteConfig::interstitialAd_Interval, 40.5f);
    ASSERT_EQ(run.bannerCalls.size(), 1u);
    // The banner set-up has to run after the values are applied, or it would get the old id here.
    EXPECT_EQ(run.bannerCalls[0].first, "adaptive-1");
}

TEST(FirebaseRemoteConfigTest, CacheCarriesToTheNextRunAlsoWhenItsFetchFails) {
    test::TempDir dir;
    {
        // The inner block ends the first run before the second starts. The folder is declared
        // outside it, so the cache is still there for the second run.
        test::AnalyticsRun run(dir.Path());
        run.remote->Script({Kind::Success, {{"minLevelShowAd", 5}, {"showRateLevelData", "1|2"}}, {}});
        run.CreateManager();
        run.h.Step(6);
        EXPECT_EQ(FirebaseRemoteConfig::minLevelShowAd, 5);
    }
    test::AnalyticsRun run(dir.Path());  // a new process: statics back at the built-in defaults
    // Building a run does not read the cache; the 5 appears only after the manager has been
    // created and stepped.
    EXPECT_EQ(FirebaseRemoteConfig::minLevelShowAd, 2);
    run.remote->Script({Kind::Failure, {}, {}});
    run.CreateManager();
    run.h.Step(6);
    EXPECT_EQ(FirebaseRemoteConfig::minLevelShowAd, 5);
    EXPECT_EQ(FirebaseRemoteConfig::showRateLevels, (std::vector<int>{1, 2}));
    EXPECT_EQ(run.remote->Defaults().at("minLevelShowAd"), 5) << "in-app defaults are the cached values";
}

TEST(FirebaseRemoteConfigTest, FailedDependencyCheckKeepsBuiltInDefaultsWhateverTheCacheHolds) {
    test::TempDir dir;
    test::AnalyticsRun run(dir.Path(), DependencyStatus::UnavailableMissing);
    // The cache is filled with values unlike the defaults, so that reading it by mistake would
    // show as 9 instead of 2.
    Prefs::SetInt("minLevelShowAd", 9);
    Prefs::SetString("showRateLevelData", "1|2|3");
    auto* fm = run.CreateManager();
    run.h.Step(6);
    EXPECT_EQ(run.h.log.Count(LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"), 1);
    EXPECT_FALSE(fm->IsReady());
    EXPECT_EQ(FirebaseRemoteConfig::minLevelShowAd, 2);
    EXPECT_TRUE(FirebaseRemoteConfig::showRateLevels->empty());
    EXPECT_TRUE(run.bannerCalls.empty());
    EXPECT_EQ(run.remote->fetchCount, 0);
}

TEST(FirebaseRemoteConfigTest, BadRemoteValuesAreKeptOutOneByOne) {
    test::TempDir dir;
    test::AnalyticsRun run(dir.Path());
    // Five values are bad, each in its own way: "abc" is no number, -3 is negative, 1e400 is too
    // large for a double, 1e39 fits a double but not a float (about 3.4e38 at most), and
    // 3000000000 is above the largest int, 2147483647.
    run.remote->Script({Kind::Success,
                        {{"interstitialAd_Interval", "abc"},
                         {"collapsibleBanner_Interval", -3},
                         {"rewardedAd_MaxReloadFailedDelay", "1e400"},
                         {"interstitialAd_MinReloadFailedDelay", "1e39"},
                         {"minLevelShowAd", 3000000000LL},
                         {"interstitialAdRewarded_Interval", 7},
                         {"admobCollapsibleBannerId", "collapsible-2"}},
                        {}});
    run.CreateManager();
    run.h.Step(6);
    EXPECT_FLOAT_EQ(FirebaseRemoteConfig::interstitialAd_Interval, 25);
    EXPECT_FLOAT_EQ(FirebaseRemoteConfig::collapsibleBanner_Interval, 12);
    EXPECT_FLOAT_EQ(FirebaseRemoteConfig::rewardedAd_MaxReloadFailedDelay, 128);
    EXPECT_FLOAT_EQ(FirebaseRemoteConfig::interstitialAd_MinReloadFailedDelay, 2);
    EXPECT_EQ(FirebaseRemoteConfig::minLevelShowAd, 2);
    EXPECT_FLOAT_EQ(FirebaseRemoteConfig::interstitialAdRewarded_Interval, 7) << "good values still apply";
    EXPECT_EQ(FirebaseRemoteConfig::admobCollapsibleBannerId, "collapsible-2");
    // One warning for each of the five rejected values.
    EXPECT_EQ(run.h.log.Count(LogLevel::Warning, "analytics:"), 5);
    // The fallback is 0, so a 7 can only come from the stored value.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("interstitialAdRewarded_Interval", 0), 7) << "cached at once";
    // For a rejected value the cache holds the 12 in use, not the -3 that arrived.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("collapsibleBanner_Interval", 0), 12);
}

TEST(FirebaseRemoteConfigTest, ServerFileIsFetchedThroughTheHttpClient) {
    test::TempDir dir;
    test::AnalyticsRun run(dir.Path());
    auto file = dir / "remote.json";
    // The unnamed stream closes at the end of the statement, so the whole text is on disk before
    // the fetch begins.
    std::ofstream(file) << R"({"minLevelShowAd": 6})";
    run.remote->SetServer("file://" + file.string());
    run.CreateManager();
    // The fetch goes through the HTTP client and may take a varying number of steps, so the test
    // waits for the value instead of counting them.
    ASSERT_TRUE(run.h.StepUntil([] { return FirebaseRemoteConfig::minLevelShowAd == 6; }, 60));
}

// Each bad answer is a failed fetch, logged, and the game goes on with what it had. A value nested
// deeper than any stack once crashed the formatting of it as text; a named pipe froze the frame.
TEST(FirebaseRemoteConfigTest, UnreadableServerAnswerIsAFailedFetch) {
    // Within the size limit of an answer, and far deeper than any stack.
    const std::string deep = std::string(120000, '[') + std::string(120000, ']');
    const struct {
        const char* name;
        const char* file;  // "pipe" and "folder" make one of those at the server's address
        std::string body;
        const char* warning;
    } cases[] = {
        {"not JSON", "remote.json", "not json", "is not valid JSON"},
        {"a value nested too deep", "remote.json", "{\"minLevelShowAd\": " + deep + "}",
         "deeper than 64 levels"},
        {"a named pipe", "pipe", "", "a named pipe, not a file"},
        {"a folder", "folder", "", "a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        test::AnalyticsRun run(dir.Path());
        auto file = dir / "remote.json";
        // Nobody writes to the pipe, and an ordinary blocking open for reading would wait for a
        // writer.
        if (std::string(c.file) == "pipe")
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        else if (std::string(c.file) == "folder")
            std::filesystem::create_directories(file);
        else
            std::ofstream(file) << c.body;
        run.remote->SetServer("file://" + file.string());
        run.CreateManager();
        // The banner set-up also runs after a failed fetch, which makes it the sign that the fetch
        // is over; a setting would not do, since none changes here.
        ASSERT_TRUE(run.h.StepUntil([&] { return !run.bannerCalls.empty(); }, 60));
        EXPECT_EQ(run.h.log.Count(LogLevel::Info, "Fetch failed for unknown reason"), 1);
        EXPECT_GE(run.h.log.Count(LogLevel::Warning, c.warning), 1);
        EXPECT_EQ(FirebaseRemoteConfig::minLevelShowAd, 2);
    }
}

// A value is outside text of any length: the warning shows only its beginning.
TEST(FirebaseRemoteConfigTest, ALongBadValueIsLoggedAsAShortExcerpt) {
    test::TempDir dir;
    test::AnalyticsRun run(dir.Path());
    run.remote->Script({Kind::Success, {{"interstitialAd_Interval", std::string(300000, 'x')}}, {}});
    run.CreateManager();
    run.h.Step(6);
    EXPECT_EQ(run.h.log.Count(LogLevel::Warning, "is not a number"), 1);
    // The limit holds for lines of every level, so the long value cannot slip into the log through
    // another message either.
    for (const LogLine& line : run.h.log.Lines()) EXPECT_LT(line.text.size(), 300u);
}

}  // namespace
