#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.hpp"
#include "tests/testkit/TempDir.hpp"

using namespace fg;

namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uintmax_t FolderBytes(const std::filesystem::path& dir, int& files) {
    uintmax_t total = 0;
    files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        total += e.file_size();
        ++files;
    }
    return total;
}

// A session of many hours writes far more than the cap: the folder never holds more than the
// file and the one before it, each under the cap, and the latest lines are always there.
TEST(LogFileTest, ALongSessionKeepsTheLatestLinesUnderTheCap) {
    test::TempDir dir;
    const std::filesystem::path path = dir.Path() / "fangsgears.log";
    Log::SetConsole(false);
    ASSERT_TRUE(Log::OpenFile(path.string()));
    const std::string filler(150, 'x');
    const int lines = static_cast<int>(3 * Log::kFileBytes / filler.size()) + 1000;
    uintmax_t most = 0;
    int files = 0;
    for (int i = 0; i < lines; ++i) {
        Log::Warningf("line {} {}", i, filler);  // warnings flush, so the sizes below are real
        if (i % 5000 == 0) most = std::max(most, FolderBytes(dir.Path(), files));
    }
    Log::CloseFile();
    Log::SetConsole(true);

    most = std::max(most, FolderBytes(dir.Path(), files));
    EXPECT_LE(most, 2 * Log::kFileBytes) << "the folder holds at most the file and the one before";
    EXPECT_EQ(files, 2);
    EXPECT_LE(std::filesystem::file_size(path), Log::kFileBytes);
    const std::string latest = ReadAll(path);
    EXPECT_NE(latest.find("line " + std::to_string(lines - 1) + " "), std::string::npos);
    const std::string older = ReadAll(dir.Path() / "fangsgears.1.log");
    EXPECT_GT(older.size(), Log::kFileBytes / 2) << "the one before is kept, not emptied";
}

// A file left full by an earlier run is moved aside at the next line, not grown further.
TEST(LogFileTest, AFileLeftFullByAnEarlierRunIsMovedAsideAtTheNextLine) {
    test::TempDir dir;
    const std::filesystem::path path = dir.Path() / "fangsgears.log";
    {
        std::ofstream old(path);
        old << std::string(4096, 'o') << '\n';
    }
    Log::SetConsole(false);
    ASSERT_TRUE(Log::OpenFile(path.string(), 4096));
    Log::Warning("the next run");
    Log::CloseFile();
    Log::SetConsole(true);
    EXPECT_EQ(ReadAll(path).find('o'), std::string::npos);
    EXPECT_NE(ReadAll(path).find("the next run"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "fangsgears.1.log"), 4097u);
}

}  // namespace

// Opening a named pipe for writing waits for a reader for ever, before the first frame: the log
// leaves it alone and says what is in the way.
TEST(LogFileTest, ANamedPipeInTheLogsPlaceIsLeftAlone) {
    test::TempDir dir;
    const std::filesystem::path path = dir.Path() / "fangsgears.log";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    LogCapture cap;
    EXPECT_FALSE(Log::OpenFile(path.string()));
    EXPECT_EQ(cap.Count(LogLevel::Warning, "named pipe"), 1);
}
