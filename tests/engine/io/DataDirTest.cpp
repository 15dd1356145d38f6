#include <gtest/gtest.h>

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
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

struct DataDirCase {
    const char* name;
    const char* xdg;  // nullptr: unset
    const char* expected;
};

void PrintTo(const DataDirCase& c, std::ostream* os) {
    *os << c.name;
}

class DefaultDataDirTest : public ::testing::TestWithParam<DataDirCase> {};

TEST_P(DefaultDataDirTest, FollowsTheXdgRules) {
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
