// The player of the main road runs in a child process that is killed with SIGKILL at a random
// frame, now between two frames, now in the middle of a write. After every kill the next start
// must hold: the save opens as it was written, one unit per tile, the board and waiting rewards
// equal to the save, and nothing paid for lost or doubled: the units owned, the coins and the
// level agree with the purchases, merges and results that reached the save. Every tenth start
// also plays on to the next level. FG_KILLS sets the number of kills (scripts/kills.sh).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>

#include "engine/io/Prefs.hpp"
#include "game/core/TutZelmoraSO.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "tests/game/play/PlayChecks.hpp"
#include "tests/game/play/RoadPlayer.hpp"

namespace fg::test {
namespace {

constexpr uint64_t kSeed = 20270102;
// Kill frames are drawn up to this: a launch, a few purchases and merges and about one level.
constexpr int kMostFrames = 3000;
// The first launch's board: two level-0 units that nobody paid for.
constexpr int kFreeWeight = 2;

int KillCount() {
    const char* text = std::getenv("FG_KILLS");
    return text && *text ? std::atoi(text) : 40;
}

// Runs in the child: plays the road until frame `killFrame`, then dies there, or at the next
// write to the save after it (its commit never happens).
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& dir, uint64_t seed, long long killFrame, bool inWrite) {
    Log::SetConsole(false);
    GameWorldOptions o;
    o.dataDir = dir;
    o.seed = seed;
    GameWorld w(o);
    RoadPlayer player(w, static_cast<uint32_t>(seed));
    long long armedAt = -1;
    player.afterFrame = [&] {
        if (player.frames == killFrame) {
            if (!inWrite) raise(SIGKILL);
            sqlite3_commit_hook(
                Storage::Connection(), [](void*) -> int { raise(SIGKILL); return 0; }, nullptr);
            armedAt = player.frames;
        }
        // No write came: a battle runs; die where we are.
        if (armedAt >= 0 && player.frames > armedAt + 600) raise(SIGKILL);
    };
    for (;;) player.Turn();
}

struct Ledger {
    int wins = 0;
    int payments = 0;  // coins paid by results
    bool lastWon = false;
    int lastPayment = 0;
    int finishes = 0;
    int cutOff = 0;
};

// The results the game reported, from the analytics file of the data folder, less those that a
// kill cut off before their write (`cutOff`, by their place among the results).
Ledger ReadResults(const std::filesystem::path& dir, GameController& gc, const std::set<int>& cutOff) {
    Ledger l;
    std::ifstream in(dir / "analytics.jsonl");
    std::string line;
    while (std::getline(in, line)) {
        const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        if (!e.is_object() || e.value("name", "") != "level_finish") continue;
        if (cutOff.count(l.finishes + l.cutOff)) {
            ++l.cutOff;
            continue;
        }
        const nlohmann::json& p = e["parameters"];
        const int level = p.value("level", 0);
        const bool won = p.value("result", "") == "win";
        const int reward = gc.CoinRewardFor(level);
        l.lastPayment = won ? reward : reward / 2;
        l.lastWon = won;
        l.payments += l.lastPayment;
        l.wins += won;
        ++l.finishes;
    }
    return l;
}

int Weight(int level) { return 1 << level; }

// What the next start must find; returns the level it found.
// A result reported by a process killed before its write is marked in `cutOff`.
int CheckTheNextStart(const std::filesystem::path& dir, const std::string& when, bool playOn, std::set<int>& cutOff) {
    LogCapture cap;
    GameWorldOptions o;
    o.dataDir = dir;
    GameWorld w(o);
    EXPECT_TRUE(w.ReachHome()) << "the game did not come home, " << when;
    EXPECT_TRUE(w.harness->StepUntil([] { return !PlayChecks::BoardBusy(); }, 600)) << when;
    EXPECT_EQ(cap.Count(LogLevel::Warning, "save:"), 0) << "the save did not open as written, " << when;
    EXPECT_EQ(cap.Count(LogLevel::Error, "save:"), 0) << "the save did not open as written, " << when;
    for (const std::string& p : PlayChecks::BoardProblems()) ADD_FAILURE() << p << ", " << when;
    for (const std::string& p : PlayChecks::SaveProblems()) ADD_FAILURE() << p << ", " << when;

    SaveManager* save = w.Save();
    GameController* gc = w.Game();
    SheetDataManager* sheets = SheetDataManager::Instance.Get();
    if (!save || !gc || !sheets) {
        ADD_FAILURE() << "no save, match controller or design data, " << when;
        return 0;
    }
    // Units: every coin purchase one level-0 unit, merges keep the sum of 2^level, and the merge
    // tutorial gives one unit once.
    const UserData& user = save->userData;
    int weight = 0;
    for (const MergableData& u : BoardUnits()) weight += Weight(u.value);
    for (const auto& r : save->storeRewards) weight += r->amount * Weight(r->id);
    const int bought = user.meleePriceIndex + user.rangePriceIndex;
    const int extra = weight - (kFreeWeight + bought);
    const bool tutorialUnit = Prefs::GetInt(TutZelmoraSO::kPrefKey, 0) != 0;
    EXPECT_TRUE(extra == 0 || (extra == 1 && tutorialUnit))
        << "units owned (weight " << weight << ") and units paid for (" << bought << ") differ, " << when;

    // Coins and level: every purchase paid its price, every saved result its coins; the result
    // reported last may have died with the process before its write, coins and level together.
    int spent = 0;
    for (int i = 0; i < user.meleePriceIndex; ++i) spent += sheets->GetPrice(i);
    for (int i = 0; i < user.rangePriceIndex; ++i) spent += sheets->GetPrice(i);
    const Ledger l = ReadResults(dir, *gc, cutOff);
    const int start = UserData().currency.coin;
    const int all = start - spent + l.payments;
    const int allButLast = all - l.lastPayment;
    const int coins = user.currency.coin;
    const int level = gc->currentLevel;
    const bool asAll = coins == all && level == 1 + l.wins;
    const bool asAllButLast = l.finishes > 0 && coins == allButLast && level == 1 + l.wins - (l.lastWon ? 1 : 0);
    EXPECT_TRUE(asAll || asAllButLast) << "coins " << coins << " at level " << level << ", but the purchases and "
                                       << l.finishes << " results give " << all << " at level " << 1 + l.wins << ", "
                                       << when;
    if (!asAll && asAllButLast) cutOff.insert(l.finishes - 1 + l.cutOff);

    if (playOn) {
        RoadPlayer player(w);
        EXPECT_TRUE(player.PlayLevels(1, 60 * 600)) << "the game did not play on to the next level, " << when;
    }
    return w.Game() ? w.Game()->currentLevel : 0;
}

TEST(Kills, AKillAtAnyFrameLosesAndDoublesNothing) {
    const int kills = KillCount();
    Log::SetConsole(false);
    TempDir dir;
    std::mt19937_64 rng(kSeed);
    int inWrites = 0;
    int level = 1;
    std::set<int> cutOff;
    for (int kill = 0; kill < kills; ++kill) {
        const long long frame = 1 + static_cast<long long>(rng() % kMostFrames);
        const bool inWrite = rng() % 3 == 0;
        const uint64_t childSeed = rng();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) PlayUntilKilled(dir.Path(), childSeed, frame, inWrite);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the player stopped by itself (status " << status << ") in kill " << kill;
        inWrites += inWrite;
        const std::string when = "kill " + std::to_string(kill) + " at frame " + std::to_string(frame) +
                                 (inWrite ? " in a write" : "") + " (seed " + std::to_string(kSeed) + ")";
        level = CheckTheNextStart(dir.Path(), when, kill % 10 == 9, cutOff);
        if (HasFailure()) break;
    }
    Log::SetConsole(true);
    std::cout << "survived " << kills << " kills (" << inWrites << " in a write, " << cutOff.size()
              << " results cut off before their write), level " << level << std::endl;
    // The kills must not all have landed before the game got anywhere.
    EXPECT_GT(level, 1 + kills / 20);
}

}  // namespace
}  // namespace fg::test
