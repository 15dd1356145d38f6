// The same seed, the same data folder contents and the same input give the same run: a first
// launch is played through the tutorials and its first level while its pointer input is
// recorded; a second launch in a fresh folder replays that input frame by frame. Both must
// report the same analytics events in the same order, end with the same save, and see the same
// battle: the same outcome after the same number of steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Prefs.hpp"
#include "engine/io/SaveFile.hpp"
#include "framework/core/LocalClock.hpp"
#include "tests/game/play/PlayChecks.hpp"
#include "tests/game/play/RoadPlayer.hpp"

namespace fg::test {
namespace {

constexpr uint64_t kSeed = 20270103;

struct RunRecord {
    std::vector<std::string> events;  // name and parameters, in order
    nlohmann::json save;
    std::vector<std::string> results;  // "win"/"lose" of each finish
    long long battleFrames = 0;        // frames stepped with the battle running
    int level = 0;
};

std::string EventText(const AnalyticsEvent& e) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& p : e.parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    return e.name + " " + params.dump();
}

RunRecord Record(GameWorld& w, RoadPlayer& player, const std::function<void()>& drive) {
    RunRecord r;
    player.afterFrame = [&] {
        if (w.Game() && w.Game()->isPlaying) ++r.battleFrames;
    };
    drive();
    for (const AnalyticsEvent& e : w.analytics->Events()) {
        r.events.push_back(EventText(e));
        if (e.name == "level_finish")
            for (const auto& p : e.parameters)
                if (p.name == "result") r.results.push_back(std::get<std::string>(p.value));
    }
    for (const char* key : {"UserData", "MergeData", "StoreRewards"}) r.save[key] = SaveFile::Load(key, nlohmann::json());
    r.save["CurrentLevel"] = Prefs::GetInt("CurrentLevel", 0);
    r.level = w.Game() ? w.Game()->currentLevel : 0;
    return r;
}

TEST(Replay, OneLevelPlayedTwiceFromTheSameInputIsTheSameRun) {
    // The calendar's clock stands still, so that the first login time is one value in both runs.
    LocalClock::SetSource([] { return LocalClock::FromDate(2027, 1, 1, 12); });
    Log::SetConsole(false);
    std::vector<std::pair<long long, PointerEvent>> script;
    long long frames = 0;
    RunRecord first, second;
    {
        GameWorldOptions o;
        o.seed = kSeed;
        GameWorld w(o);
        RoadPlayer player(w, kSeed);
        first = Record(w, player, [&] { ASSERT_TRUE(player.PlayLevels(1, 60 * 600)); player.Frames(120); });
        script = player.script;
        frames = player.frames;
    }
    {
        GameWorldOptions o;
        o.seed = kSeed;
        GameWorld w(o);
        RoadPlayer player(w);
        second = Record(w, player, [&] { player.Replay(script, frames); });
    }
    Log::SetConsole(true);
    LocalClock::SetSource({});

    ASSERT_EQ(first.level, 2) << "the first run did not win its level";
    EXPECT_FALSE(script.empty());
    EXPECT_EQ(second.level, first.level);
    EXPECT_EQ(second.events, first.events);
    EXPECT_EQ(second.save, first.save);
    EXPECT_EQ(second.results, first.results);
    EXPECT_GT(first.battleFrames, 0);
    EXPECT_EQ(second.battleFrames, first.battleFrames);
}

}  // namespace
}  // namespace fg::test
