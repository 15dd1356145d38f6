/*
 * Checks how the game's data folder is chosen, created and locked. The choice is tested by
 * swapping environment variables for the length of a test, creation by putting files and links in
 * the way inside a temporary folder. Locking needs a second process, so a forked child takes the
 * lock and reports through a pipe before the parent tries. Failures are checked by the text a
 * player or log reader would see.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/io/DataDir.hpp"
#include "tests/engine/io/FileBytes.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg {
namespace {

// Sets or unsets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // Copied into a string at once, because the pointer from getenv may stop being valid when
        // setenv changes the variable.
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // The optional keeps "was unset" apart from "was set to an empty text", so each is restored as
    // it was.
    ~ScopedEnv() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // Not copied: the name must outlive this object, as a string literal does.
    const char* name;
    std::optional<std::string> previous;
};

struct DataDirCase {
    const char* name;
    const char* xdg;  // nullptr: unset
    const char* expected;
};

// GoogleTest finds this by argument lookup and prints the case name in place of raw bytes.
void PrintTo(const DataDirCase& c, std::ostream* os) {
    *os << c.name;
}

class DefaultDataDirTest : public ::testing::TestWithParam<DataDirCase> {};

TEST_P(DefaultDataDirTest, FollowsTheXdgRules) {
    // A fixed HOME keeps the expected paths independent of the account that runs the tests.
    ScopedEnv home("HOME", "/home/player");
    ScopedEnv xdg("XDG_DATA_HOME", GetParam().xdg);
    EXPECT_EQ(DefaultDataDir(), std::filesystem::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultDataDirTest,
    ::testing::Values(DataDirCase{"XdgSet", "/data/xdg", "/data/xdg/fangsgears"},
                      DataDirCase{"XdgUnset", nullptr, "/home/player/.local/share/fangsgears"},
                      DataDirCase{"XdgEmpty", "", "/home/player/.local/share/fangsgears"},
                      DataDirCase{"XdgRelativeIsIgnored", "relative/dir",
                                  "/home/player/.local/share/fangsgears"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnsureDirTest, CreatesMissingParentsAndAcceptsAnExistingFolder) {
    test::TempDir dir;
    auto nested = dir / "a" / "b" / "c";
    EXPECT_TRUE(EnsureDir(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(EnsureDir(nested));
}

// The file blocks the path once as the folder itself and once as a parent. Both errors must name
// it, hence the count of 2.
TEST(EnsureDirTest, AFileInTheWayIsAnErrorAndStaysUntouched) {
    test::TempDir dir;
    iotest::WriteBytes(dir / "file", "keep");
    LogCapture cap;
    EXPECT_FALSE(EnsureDir(dir / "file"));
    EXPECT_FALSE(EnsureDir(dir / "file" / "below"));
    EXPECT_EQ(cap.Count(LogLevel::Error, (dir / "file").string()), 2);
    EXPECT_EQ(iotest::ReadBytes(dir / "file"), "keep");
}

}  // namespace
}  // namespace fg

namespace fg {
namespace {

// One game owns a data folder: the second owner is told in words, and a killed owner leaves
// the folder free (the system drops its lock).
TEST(DataDirLockTest, ASecondOwnerIsToldAndAKilledOwnerLeavesTheFolderFree) {
    test::TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // LockDataDir returns a text when it fails and nullopt when it succeeds, so a value here
        // means the child has no lock.
        if (LockDataDir(dir.Path())) _exit(2);
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(3);
        for (;;) pause();
    }
    char byte = 0;
    // Blocks until the child's byte arrives. The child writes it only after locking, so the
    // parent's attempt cannot come first.
    const bool childReady = read(ready[0], &byte, 1) == 1;
    std::optional<std::string> taken = LockDataDir(dir.Path());
    // The owner dies however this test goes on.
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child's end makes sure its lock is gone before the last attempt below.
    waitpid(child, &status, 0);
    ASSERT_TRUE(childReady);
    ASSERT_TRUE(taken.has_value());
    EXPECT_NE(taken->find("is in use by another copy of the game"), std::string::npos) << *taken;
    EXPECT_NE(taken->find(dir.Path().string()), std::string::npos) << *taken;
    EXPECT_EQ(LockDataDir(dir.Path()), std::nullopt);
    close(ready[0]);
    close(ready[1]);
}

TEST(DataDirLockTest, ALockFileThatIsNoFileIsNamed) {
    test::TempDir dir;
    // A named pipe sits where the lock file belongs; the refusal has to say what it found.
    ASSERT_EQ(mkfifo((dir / "fangsgears.lock").c_str(), 0600), 0);
    std::optional<std::string> why = LockDataDir(dir.Path());
    ASSERT_TRUE(why.has_value());
    EXPECT_NE(why->find("named pipe"), std::string::npos) << *why;
}

// Creating a link whose target is gone fails with "File exists"; the message names the link.
TEST(DataDirTest, ADanglingLinkAsTheFolderIsNamed) {
    test::TempDir dir;
    std::filesystem::create_symlink(dir / "gone", dir / "link");
    LogCapture cap;
    EXPECT_FALSE(EnsureDir(dir / "link"));
    EXPECT_EQ(cap.Count(LogLevel::Error, "which does not exist"), 1);
    // The failed call must not have created the link's target either.
    EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
}

}  // namespace
}  // namespace fg
