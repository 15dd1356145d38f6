// A player process is killed while it buys, merges, claims and rebuilds the board: by SIGKILL at
// random moments, and after every single write of a scripted session. Every time, the next start
// must show one unit per tile, a save equal to the board, and exactly the units that were paid
// for: a kill neither loses nor doubles a unit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

#include "engine/core/Log.hpp"
#include "engine/io/SaveFile.hpp"
#include "engine/io/Storage.hpp"
#include "game/battle/BattleSceneSetup.hpp"
#include "game/save/CurrencyManager.hpp"
#include "game/sheet/SheetDataManager.hpp"
#include "tests/game/merge/BoardWorld.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg {
namespace {

constexpr int kKills = 30;
constexpr uint32_t kSeed = 20270101;
// The first launch's board: two level-0 units that nobody paid for.
constexpr int kFreeWeight = 2;
// Enough for every purchase of the longest session: coins never go below 0, so a balance that ran
// out would stop counting what was paid.
constexpr int kStartCoins = 1'000'000;

// One launch of the home scene on the database in `dir`.
struct Launch {
    explicit Launch(const std::filesystem::path& dir, const std::function<void()>& afterOpen = {}) {
        Storage::Open(dir);
        if (afterOpen) afterOpen();
        harness = std::make_unique<test::EngineHarness>();
        GameObject::Create("SheetDataManager")->AddComponent<SheetDataManager>();
        save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        wallet = GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();
        harness->Step();
        if (!SaveFile::KeyExists("UserData")) {
            save->userData.currency.coin = kStartCoins;
            save->SaveUserData();
        }
        auto* gc = GameObject::Create("GameController")->AddComponent<GameController>();
        board = BoardSceneSetup::Build();
        gc->mergeController = board;
        BattleSceneSetup::Build();
    }
    ~Launch() {
        harness.reset();
        Storage::Close();
    }
    bool Settle() {
        return harness->StepUntil([this] { return board->isReady && board->enabled(); }, 2000);
    }

    std::unique_ptr<test::EngineHarness> harness;
    SaveManager* save = nullptr;
    CurrencyManager* wallet = nullptr;
    MergeController* board = nullptr;
};

int Weight(int level) {
    return 1 << level;
}

// One move of a player: a purchase, a merge of the first equal pair, a claimed pack, or a
// rebuild as after a battle; then a frame.
void PlayOneRound(Launch& game, std::mt19937& rng, int round) {
    const int action = static_cast<int>(rng() % 12);
    if (action < 5) {
        // A purchase: the coins and the granted unit go together.
        StorageBatch batch;
        game.wallet->ChangeCoinValue(-1, false);
        Forget(game.board->AddMergable(rng() % 2 ? TypeAttack::range : TypeAttack::normal, 0));
    } else if (action < 9) {
        auto& units = game.board->listMergeAbles;
        for (size_t i = 0; i < units.size(); ++i) {
            Mergable* a = units[i].Get();
            Mergable* b = nullptr;
            for (size_t j = i + 1; j < units.size() && !b; ++j) {
                Mergable* o = units[j].Get();
                if (a && o && o->value == a->value && o->type == a->type && a->value < kMaxUnitLevel) b = o;
            }
            if (b) {
                a->OnMerge(b, {});
                break;
            }
        }
    } else if (action < 11) {
        // A claimed pack of three units that costs three coins, in one claim.
        PackReward pack;
        PackReward::Reward coins;
        coins.type = PackReward::RewardType::coin;
        coins.amount = -3;
        pack.rewards = {coins, test::UnitGrant(3, 0, TypeAttack::range)};
        game.save->ClaimReward(pack);
    } else if (round % 2 == 0) {
        // Back home after a battle: the board is cleared and rebuilt.
        game.board->Clear();
        Forget(game.board->Init());
    }
    game.harness->Step();
}

// Runs in the child: plays until killed, after telling `ready` that the board stands.
[[noreturn]] void PlayForever(const std::filesystem::path& dir, uint32_t seed, int ready) {
    Log::SetConsole(false);
    Launch game(dir);
    if (!game.Settle()) _exit(2);
    const char byte = 1;
    if (write(ready, &byte, 1) != 1) _exit(4);
    std::mt19937 rng(seed);
    for (int round = 0;; ++round) PlayOneRound(game, rng, round);
}

// Runs in the child: the scripted session, ended abruptly right after write number `writes`
// (the next commit never happens). Exits with 3 when the session ends with fewer writes.
[[noreturn]] void PlayUntilWrite(const std::filesystem::path& dir, int writes) {
    Log::SetConsole(false);
    static int left = 0;
    left = writes;
    Launch game(dir, [] {
        sqlite3_commit_hook(
            Storage::Connection(),
            [](void*) -> int {
                if (--left < 0) _exit(0);
                return 0;
            },
            nullptr);
    });
    if (!game.Settle()) _exit(2);
    std::mt19937 rng(kSeed);
    for (int round = 0; round < 80; ++round) PlayOneRound(game, rng, round);
    game.harness->Step(30);
    _exit(3);
}

// What the next start must find after a kill; returns the coins paid so far.
int CheckTheNextStart(const std::filesystem::path& dir, const std::string& when) {
    LogCapture cap;
    Launch next(dir);
    EXPECT_TRUE(next.Settle()) << when;
    // Nothing in the save was dropped or repaired at load.
    EXPECT_EQ(cap.Count(LogLevel::Warning, "save:"), 0) << when;
    EXPECT_EQ(cap.Count(LogLevel::Error, "save:"), 0) << when;
    std::vector<MergableData> units;
    std::vector<std::pair<int, int>> cells;
    int weight = 0;
    for (const auto& ref : next.board->listMergeAbles) {
        Mergable* m = ref.Get();
        if (!m) continue;
        units.push_back(m->GetData());
        cells.emplace_back(m->row, m->col);
        weight += Weight(m->value);
        EXPECT_EQ(next.board->tables[m->row][m->col], m->value) << when;
    }
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end())
        << "two units on one tile, " << when;
    EXPECT_EQ(test::Sorted(units), test::Sorted(next.save->listMergables)) << when;
    EXPECT_EQ(test::Sorted(units), test::BoardWorld::SavedBoard()) << when;
    for (const auto& r : next.save->storeRewards) weight += r->amount * Weight(r->id);
    const int paid = kStartCoins - next.save->userData.currency.coin;
    EXPECT_EQ(weight, paid + kFreeWeight) << "units paid for and units owned differ, " << when;
    return paid;
}

TEST(BoardCrashSafetyTest, AKillDuringPlacementsNeitherLosesNorDoublesAUnit) {
    test::TempDir dir;
    Storage::Close();
    std::mt19937 rng(kSeed);
    // Counted from the moment the board stands, so a slow build (sanitizers) is tested as well;
    // kills during the start itself are the scripted test's part.
    std::uniform_int_distribution<int> runMicros(0, 40000);
    int roundsWithProgress = 0;
    int lastPaid = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const int micros = runMicros(rng);
        const uint32_t childSeed = static_cast<uint32_t>(rng());
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(pipeFds[0]);
            PlayForever(dir.Path(), childSeed, pipeFds[1]);
        }
        close(pipeFds[1]);
        char byte = 0;
        const bool ready = read(pipeFds[0], &byte, 1) == 1;
        close(pipeFds[0]);
        ASSERT_TRUE(ready) << "the player never got its board up in round " << kill;
        std::this_thread::sleep_for(std::chrono::microseconds(micros));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the player stopped by itself (status " << status << ") in round " << kill;

        const int paid = CheckTheNextStart(dir.Path(), "round " + std::to_string(kill));
        EXPECT_GE(paid, lastPaid) << "a paid purchase was undone in round " << kill;
        if (paid > lastPaid) ++roundsWithProgress;
        lastPaid = paid;
        if (HasFailure()) break;
    }
    std::cout << "survived " << kKills << " kills, " << lastPaid << " purchases" << std::endl;
    // The kills must not all have landed before the first purchase, or nothing was tested.
    EXPECT_GE(roundsWithProgress, kKills / 3);
}

TEST(BoardCrashSafetyTest, AKillAfterAnyWriteOfASessionNeitherLosesNorDoublesAUnit) {
    int writes = 0;
    for (;; ++writes) {
        test::TempDir dir;
        Storage::Close();
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) PlayUntilWrite(dir.Path(), writes);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "after write " << writes;
        const int code = WEXITSTATUS(status);
        ASSERT_TRUE(code == 0 || code == 3) << "the session failed (" << code << ") after write " << writes;
        CheckTheNextStart(dir.Path(), "killed after write " + std::to_string(writes));
        if (HasFailure() || code == 3) break;
    }
    std::cout << "killed after each of " << writes << " writes" << std::endl;
    EXPECT_GT(writes, 50);
}

}  // namespace
}  // namespace fg
