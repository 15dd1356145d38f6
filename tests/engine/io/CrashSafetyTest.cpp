// A writer process is killed with SIGKILL at random moments while it saves; every time the
// database must open as it is, hold only values that were written whole, and never go back in time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "engine/core/Log.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/SaveFile.hpp"
#include "engine/io/Storage.hpp"
#include "tests/engine/io/FileBytes.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg {
namespace {

constexpr int kKills = 40;
constexpr uint32_t kSeed = 20240611;

// A few KB that depend on the sequence number, so a torn or mixed value shows.
std::string Payload(int seq) {
    std::string one = std::to_string(seq) + ":";
    std::string out;
    while (out.size() < 3000) out += one;
    return out;
}

// Runs in the child: saves "k" and then the pref "n" for seq, seq + 1, ... until killed.
[[noreturn]] void WriteForever(const std::filesystem::path& dataDir, int seq) {
    Log::SetConsole(false);
    if (!Storage::Open(dataDir)) _exit(2);
    // The last round may have been killed between "k" and "n": complete that pair first, or a kill
    // before this round's first "n" would leave "n" two behind "k".
    if (seq > 0) Prefs::SetInt("n", seq - 1);
    for (;; ++seq) {
        if (!SaveFile::Save("k", {{"seq", seq}, {"payload", Payload(seq)}})) _exit(3);
        Prefs::SetInt("n", seq);
    }
}

std::string IntegrityCheck() {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(Storage::Connection(), "PRAGMA integrity_check", -1, &st, nullptr);
    std::string result = sqlite3_step(st) == SQLITE_ROW
                             ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                             : "no result";
    sqlite3_finalize(st);
    return result;
}

TEST(CrashSafetyTest, EveryValueReadAfterAKillWasWrittenWhole) {
    test::TempDir dir;
    Storage::Close();
    std::mt19937 rng(kSeed);
    // Mostly short runs, so kills land during start-up and recovery too, with some long ones that
    // reach the WAL checkpoint.
    std::uniform_int_distribution<int> shortRun(0, 8000);
    std::uniform_int_distribution<int> longRun(8000, 60000);
    int lastSeq = -1;
    int survived = 0;
    int roundsWithProgress = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        const int micros = kill % 4 == 3 ? longRun(rng) : shortRun(rng);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) WriteForever(dir.Path(), lastSeq + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(micros));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself (status " << status << ") in round " << kill;

        LogCapture cap;
        ASSERT_TRUE(Storage::Open(dir.Path())) << "round " << kill;
        ASSERT_EQ(cap.Count(LogLevel::Error, ""), 0) << "round " << kill;
        ASSERT_EQ(IntegrityCheck(), "ok") << "round " << kill;

        std::optional<std::string> text = SaveFile::LoadText("k");
        if (!text) {
            ASSERT_EQ(lastSeq, -1) << "a committed value disappeared in round " << kill;
            ASSERT_FALSE(Prefs::HasKey("n"));
        } else {
            nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
            ASSERT_FALSE(value.is_discarded()) << "round " << kill << ": torn value";
            const int seq = value.at("seq").get<int>();
            ASSERT_GE(seq, lastSeq) << "a committed value was lost in round " << kill;
            ASSERT_EQ(value.at("payload").get<std::string>(), Payload(seq)) << "round " << kill;
            // "n" is written after "k": it is that value, or the one before when the kill fell between.
            const int n = Prefs::GetInt("n", -1);
            ASSERT_TRUE(n == seq || n == seq - 1) << "round " << kill << ": n=" << n << " seq=" << seq;
            if (seq > lastSeq) ++roundsWithProgress;
            lastSeq = seq;
        }
        Storage::Close();
        ++survived;
    }
    std::cout << "survived " << survived << " kills" << std::endl;
    // The kills must not all have landed before the first write, or nothing was tested.
    EXPECT_GE(roundsWithProgress, kKills / 4);
}

}  // namespace
}  // namespace fg
