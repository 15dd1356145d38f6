#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/SaveFile.hpp"
#include "engine/io/Storage.hpp"
#include "tests/engine/io/FileBytes.hpp"
#include "tests/testkit/RefusingStorage.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg {
namespace {

using iotest::ReadBytes;
using iotest::WriteBytes;
using test::TempDir;

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override { Storage::Close(); }
    void TearDown() override { Storage::Close(); }

    std::filesystem::path DbPath() const { return dir / "save.db"; }

    // The copies put aside, whatever the word in their name.
    std::vector<std::filesystem::path> AsideFiles() const {
        std::vector<std::filesystem::path> found;
        for (auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            std::string name = entry.path().filename().string();
            if (name.rfind("save.db.", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // Runs one statement on the open connection and returns column 0 of its first row.
    static std::string Pragma(const char* sql) {
        sqlite3_stmt* st = nullptr;
        std::string out;
        EXPECT_EQ(sqlite3_prepare_v2(Storage::Connection(), sql, -1, &st, nullptr), SQLITE_OK);
        if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    }

    // A fresh database must take writes and keep them across a reopen.
    void ExpectWorkingDatabase() {
        ASSERT_TRUE(Storage::IsOpen());
        Prefs::SetInt("after", 5);
        ASSERT_TRUE(SaveFile::Save("after", {{"ok", true}}));
        Storage::Close();
        ASSERT_TRUE(Storage::Open(dir.Path()));
        EXPECT_EQ(Prefs::GetInt("after"), 5);
        EXPECT_EQ(SaveFile::Load("after", nullptr), nlohmann::json({{"ok", true}}));
    }

    test::TempDir dir;
};

TEST_F(StorageTest, CreatesTheFolderAndAWalDatabase) {
    auto nested = dir / "a" / "b";
    ASSERT_TRUE(Storage::Open(nested));
    EXPECT_TRUE(Storage::IsOpen());
    EXPECT_EQ(Storage::Path(), nested / "save.db");
    EXPECT_TRUE(std::filesystem::exists(nested / "save.db"));
    EXPECT_EQ(Pragma("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Pragma("PRAGMA synchronous"), "1");  // NORMAL
    Storage::Close();
    EXPECT_FALSE(Storage::IsOpen());
    EXPECT_TRUE(Storage::Path().empty());
}

TEST_F(StorageTest, ValuesSurviveCloseAndOpen) {
    ASSERT_TRUE(Storage::Open(dir.Path()));
    Prefs::SetInt("level", 12);
    Prefs::SetFloat("volume", 0.25f);
    Prefs::SetString("name", "Ada");
    ASSERT_TRUE(SaveFile::Save("UserData", {{"coins", 250}, {"units", {1, 2, 3}}}));
    Storage::Close();

    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_EQ(Prefs::GetInt("level"), 12);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("name"), "Ada");
    EXPECT_EQ(SaveFile::Load("UserData", nullptr), nlohmann::json({{"coins", 250}, {"units", {1, 2, 3}}}));
    EXPECT_TRUE(AsideFiles().empty());
}

struct BadFileCase {
    const char* name;
    // Writes the bad database at `db` (made without Storage, so nothing of ours touches it).
    void (*make)(const std::filesystem::path& db);
    // How the name of the copy put aside begins.
    const char* asidePrefix = "save.db.corrupt-";
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

void MakeGarbage(const std::filesystem::path& db) {
    std::mt19937 rng(1234);
    std::string bytes(8192, '\0');
    for (auto& c : bytes) c = static_cast<char>(rng());
    WriteBytes(db, bytes);
}

void MakeWithSql(const std::filesystem::path& db, const char* sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    sqlite3_close(raw);
}

void MakeForeignSchema(const std::filesystem::path& db) {
    MakeWithSql(db, "CREATE TABLE prefs(name TEXT, score INTEGER); INSERT INTO prefs VALUES('x', 1);");
}

// A valid database of some other program: its tables, none of ours.
void MakeForeignDatabase(const std::filesystem::path& db) {
    MakeWithSql(db, "CREATE TABLE contacts(name TEXT, phone TEXT); INSERT INTO contacts VALUES('Ada', '1');");
}

void MakeOneByte(const std::filesystem::path& db) {
    WriteBytes(db, "x");
}

void MakeShortHeader(const std::filesystem::path& db) {
    WriteBytes(db, "SQLite format");
}

// Rewrites b-tree page `page` of the file's bytes as an empty index leaf: no cells, the content
// area at the page end. The index then lost all its entries while the table keeps its rows.
void EmptyIndexPage(std::string& bytes, size_t page, size_t pageSize) {
    std::string emptyLeaf(pageSize, '\0');
    emptyLeaf[0] = 0x0A;
    emptyLeaf[5] = static_cast<char>(pageSize >> 8);
    emptyLeaf[6] = static_cast<char>(pageSize & 0xff);
    bytes.replace((page - 1) * pageSize, pageSize, emptyLeaf);
}

// Our own save whose key index lost its entries while the table kept its rows, which a structural
// check alone finds sound. A lookup through it
// misses the board, and an insert through it would add a second row under the same key.
void MakeStaleIndex(const std::filesystem::path& db) {
    MakeWithSql(db,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
                "CREATE TABLE save_values(key TEXT PRIMARY KEY NOT NULL, json TEXT NOT NULL);"
                "INSERT INTO save_values VALUES('MergeData', '[{\"row\":1}]'), ('UserData', '{}');"
                "PRAGMA user_version = 1;");
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(raw,
                           "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                           "WHERE name = 'sqlite_autoindex_save_values_1'",
                           -1, &st, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const size_t page = static_cast<size_t>(sqlite3_column_int(st, 0));
    const size_t pageSize = static_cast<size_t>(sqlite3_column_int(st, 1));
    sqlite3_finalize(st);
    sqlite3_close(raw);
    std::string bytes = ReadBytes(db);
    ASSERT_GE(bytes.size(), page * pageSize);
    EmptyIndexPage(bytes, page, pageSize);
    WriteBytes(db, bytes);

    // The fixture shows the damage it is meant to: the quick check passes, the lookup misses.
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT 1 FROM save_values WHERE key = 'MergeData'", -1, &st, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(raw);
}

void MakeNewerSchema(const std::filesystem::path& db) {
    MakeWithSql(db,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value);"
                "CREATE TABLE save_values(key TEXT PRIMARY KEY, json TEXT); PRAGMA user_version = 7;");
}

// A real save whose b-tree pages were overwritten: the header still says SQLite.
void MakeDamagedPages(const std::filesystem::path& db) {
    std::string rows = "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value); BEGIN;";
    for (int i = 0; i < 300; ++i)
        rows += "INSERT INTO prefs VALUES('key" + std::to_string(i) + "', 'string', '" +
                std::string(100, 'v') + "');";
    rows += "COMMIT;";
    MakeWithSql(db, rows.c_str());
    std::string bytes = ReadBytes(db);
    ASSERT_GT(bytes.size(), 4u * 4096u);
    for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
    WriteBytes(db, bytes);
}

class StorageBadFileTest : public StorageTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(StorageBadFileTest, IsMovedAsideIntactAndAFreshDatabaseStarts) {
    GetParam().make(DbPath());
    const std::string original = ReadBytes(DbPath());
    LogCapture cap;

    ASSERT_TRUE(Storage::Open(dir.Path()));

    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].filename().string().rfind(GetParam().asidePrefix, 0), 0u) << aside[0];
    EXPECT_EQ(ReadBytes(aside[0]), original);
    EXPECT_EQ(cap.Count(LogLevel::Error, DbPath().string()), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, aside[0].string()), 1);
    EXPECT_FALSE(Prefs::HasKey("x"));
    ExpectWorkingDatabase();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StorageBadFileTest,
    ::testing::Values(BadFileCase{"Garbage", MakeGarbage}, BadFileCase{"OneByte", MakeOneByte},
                      BadFileCase{"ShortHeader", MakeShortHeader},
                      BadFileCase{"ForeignSchema", MakeForeignSchema},
                      BadFileCase{"ForeignDatabase", MakeForeignDatabase, "save.db.foreign-"},
                      BadFileCase{"NewerSchema", MakeNewerSchema, "save.db.newer-version-"},
                      BadFileCase{"DamagedPages", MakeDamagedPages},
                      BadFileCase{"StaleIndex", MakeStaleIndex}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorageTest, AnEmptyFileIsANewDatabaseNotADamagedOne) {
    WriteBytes(DbPath(), "");
    LogCapture cap;
    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_EQ(cap.Count(LogLevel::Error, ""), 0);
    ExpectWorkingDatabase();
}

struct LogFileCase {
    const char* name;
    void (*make)(const std::filesystem::path& db);
};

void PrintTo(const LogFileCase& c, std::ostream* os) {
    *os << c.name;
}

class StorageLogFileTest : public StorageTest, public ::testing::WithParamInterface<LogFileCase> {};

// The log may hold the newest commits; it must leave with its database, unchanged (SQLite would
// otherwise fold it into the bad file or delete it when the probing connection closes). The -shm
// index holds no data and is rebuilt, so only its move is checked.
TEST_P(StorageLogFileTest, GoesAsideWithItsDatabase) {
    GetParam().make(DbPath());
    const std::string originalDb = ReadBytes(DbPath());
    std::string log(32768, '\0');
    for (size_t i = 0; i < log.size(); ++i) log[i] = static_cast<char>(i * 7 + 3);
    WriteBytes(dir / "save.db-wal", log);
    WriteBytes(dir / "save.db-shm", "old index");

    ASSERT_TRUE(Storage::Open(dir.Path()));

    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), originalDb);
    EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), log);
    EXPECT_TRUE(std::filesystem::exists(aside[0].string() + "-shm"));
    ExpectWorkingDatabase();
}

INSTANTIATE_TEST_SUITE_P(Cases, StorageLogFileTest,
                         ::testing::Values(LogFileCase{"Garbage", MakeGarbage},
                                           LogFileCase{"DamagedPages", MakeDamagedPages}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both bad files land within the same second: the second must not replace the first copy.
TEST_F(StorageTest, ASecondBadFileDoesNotOverwriteTheFirstCopy) {
    WriteBytes(DbPath(), std::string(4096, 'A'));
    ASSERT_TRUE(Storage::Open(dir.Path()));
    Storage::Close();
    std::filesystem::remove(DbPath());
    WriteBytes(DbPath(), std::string(4096, 'B'));
    ASSERT_TRUE(Storage::Open(dir.Path()));

    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(aside[0]), ReadBytes(aside[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], std::string(4096, 'A'));
    EXPECT_EQ(contents[1], std::string(4096, 'B'));
}

// A second copy of the game holding the file is no reason to put the save aside.
TEST_F(StorageTest, ALockedDatabaseIsLeftInPlaceAndValuesStayInMemory) {
    ASSERT_TRUE(Storage::Open(dir.Path()));
    Prefs::SetInt("level", 9);
    Storage::Close();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode = EXCLUSIVE; BEGIN IMMEDIATE;"
                           "UPDATE prefs SET value = value WHERE key = 'level'; COMMIT;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture cap;
        EXPECT_FALSE(Storage::Open(dir.Path()));
        EXPECT_FALSE(Storage::IsOpen());
        EXPECT_EQ(cap.Count(LogLevel::Error, "left untouched"), 1);
        EXPECT_TRUE(AsideFiles().empty());
        Prefs::SetInt("level", 1);  // kept in memory, not written
        EXPECT_EQ(Prefs::GetInt("level"), 1);
    }
    sqlite3_close(other);

    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_EQ(Prefs::GetInt("level"), 9);
}

TEST_F(StorageTest, AFolderInTheWayOfTheDatabaseIsLeftAlone) {
    std::filesystem::create_directories(DbPath() / "inside");
    LogCapture cap;
    EXPECT_FALSE(Storage::Open(dir.Path()));
    EXPECT_TRUE(std::filesystem::is_directory(DbPath() / "inside"));
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_GE(cap.Count(LogLevel::Error, DbPath().string()), 1);
}

// Opening a named pipe would wait for a writer for ever, with no frame running.
TEST_F(StorageTest, ANamedPipeInTheWayOfTheDatabaseIsLeftAloneWithoutWaiting) {
    ASSERT_EQ(mkfifo(DbPath().c_str(), 0600), 0);
    LogCapture cap;
    EXPECT_FALSE(Storage::Open(dir.Path()));
    EXPECT_TRUE(std::filesystem::is_fifo(DbPath()));
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_EQ(cap.Count(LogLevel::Error, "named pipe"), 1);
}

// Damage that comes while the game runs passes the check at open: even then a key never gets a
// second row, because a write finds its row through the table itself.
TEST_F(StorageTest, AWriteNeverAddsASecondRowWhenTheIndexLostItsEntries) {
    ASSERT_TRUE(Storage::Open(dir.Path()));
    ASSERT_TRUE(SaveFile::SaveText("MergeData", "first"));
    ASSERT_EQ(
        sqlite3_exec(Storage::Connection(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    const int page =
        std::stoi(Pragma("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_save_values_1'"));
    const int pageSize = std::stoi(Pragma("PRAGMA page_size"));
    std::string bytes = ReadBytes(DbPath());
    EmptyIndexPage(bytes, static_cast<size_t>(page), static_cast<size_t>(pageSize));
    WriteBytes(DbPath(), bytes);
    sqlite3_db_release_memory(Storage::Connection());  // the next statements read the damaged page
    ASSERT_EQ(Pragma("SELECT count(*) FROM save_values WHERE key = 'MergeData'"), "0");

    SaveFile::SaveText("MergeData", "second");
    EXPECT_EQ(Pragma("SELECT count(*) FROM save_values NOT INDEXED WHERE key = 'MergeData'"), "1");
    EXPECT_EQ(Pragma("SELECT json FROM save_values NOT INDEXED WHERE key = 'MergeData'"), "second");
}

TEST_F(StorageTest, AFileInTheWayOfTheDataFolderFailsTheOpen) {
    WriteBytes(dir / "notafolder", "x");
    LogCapture cap;
    EXPECT_FALSE(Storage::Open(dir / "notafolder"));
    EXPECT_GE(cap.Count(LogLevel::Error, "notafolder"), 1);
    EXPECT_EQ(ReadBytes(dir / "notafolder"), "x");
}

// Counts rows through a second connection, which sees only committed data.
class StorageBatchTest : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        ASSERT_TRUE(Storage::Open(dir.Path()));
        ASSERT_EQ(sqlite3_open_v2(DbPath().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    }
    void TearDown() override {
        sqlite3_close(reader);
        StorageTest::TearDown();
    }
    int CommittedRows() {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(reader, "SELECT (SELECT count(*) FROM prefs) + (SELECT count(*) FROM save_values)",
                           -1, &st, nullptr);
        int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    }
    sqlite3* reader = nullptr;
};

TEST_F(StorageBatchTest, WritesOutsideABatchCommitOneByOne) {
    Prefs::SetInt("coins", 1);
    EXPECT_EQ(CommittedRows(), 1);
    SaveFile::Save("level", 2);
    EXPECT_EQ(CommittedRows(), 2);
}

TEST_F(StorageBatchTest, TheOutermostBatchCommitsEverythingAtItsEnd) {
    {
        StorageBatch outer;
        Prefs::SetInt("coins", 500);
        {
            StorageBatch inner;
            ASSERT_TRUE(SaveFile::Save("level", 3));
        }
        EXPECT_EQ(CommittedRows(), 0);
        // The writer sees its own uncommitted values.
        EXPECT_EQ(Prefs::GetInt("coins"), 500);
        EXPECT_EQ(SaveFile::Load("level", 0), 3);
    }
    EXPECT_EQ(CommittedRows(), 2);
}

// After a failed batch the file keeps its last good commit and nothing more is written to it this
// session: a later write of one value would save half of the failed change. The session reads
// back what it wrote, from memory.
TEST_F(StorageBatchTest, AFailedWriteRollsBackTheWholeBatchAndStopsWritesForTheSession) {
    Prefs::SetInt("before", 1);
    // The database may not grow: the small pref fits in the existing page, the big value does not.
    ASSERT_EQ(sqlite3_exec(Storage::Connection(), "PRAGMA max_page_count = 3", nullptr, nullptr, nullptr),
              SQLITE_OK);
    LogCapture cap;
    EXPECT_TRUE(Storage::NotSavingReason().empty());
    bool committed = true;
    {
        StorageBatch batch;
        Prefs::SetInt("coins", 500);
        EXPECT_FALSE(SaveFile::Save("board", std::string(200000, 'x')));
        Prefs::SetInt("level", 4);  // must not land on its own either
        committed = batch.Commit();
    }
    EXPECT_FALSE(committed);
    EXPECT_EQ(CommittedRows(), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "rolled back"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "progress is not being saved"), 1);
    EXPECT_FALSE(Storage::NotSavingReason().empty());
    EXPECT_EQ(Prefs::GetInt("coins"), 500);
    EXPECT_EQ(Prefs::GetInt("level"), 4);
    EXPECT_EQ(SaveFile::LoadText("board")->size(), 200002u);

    ASSERT_EQ(
        sqlite3_exec(Storage::Connection(), "PRAGMA max_page_count = 1000000", nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        StorageBatch batch;
        Prefs::SetInt("coins", 7);
        EXPECT_FALSE(batch.Commit());
    }
    Prefs::SetInt("before", 2);
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
    EXPECT_EQ(Prefs::GetInt("before"), 2);
    EXPECT_EQ(CommittedRows(), 1);

    // The next start reads the last good commit and writes again.
    Storage::Close();
    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_EQ(Prefs::GetInt("before"), 1);
    EXPECT_FALSE(Prefs::HasKey("coins"));
    EXPECT_FALSE(SaveFile::KeyExists("board"));
    Prefs::SetInt("coins", 8);
    EXPECT_EQ(CommittedRows(), 2);
}

TEST_F(StorageBatchTest, ClosingInsideABatchKeepsNoneOfIt) {
    LogCapture cap;
    {
        StorageBatch batch;
        Prefs::SetInt("coins", 500);
        Storage::Close();
        ASSERT_TRUE(Storage::Open(dir.Path()));
    }  // ends on a newer database: must not commit or roll back anything there
    EXPECT_EQ(cap.Count(LogLevel::Error, "closed inside a batch"), 1);
    EXPECT_FALSE(Prefs::HasKey("coins"));
    Prefs::SetInt("coins", 1);
    EXPECT_EQ(CommittedRows(), 1);
}

// A child process writes a batch and dies from SIGKILL, before or after the batch ends.
void DieWritingBatch(const std::filesystem::path& dataDir, bool endBatchFirst) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Log::SetConsole(false);
        if (!Storage::Open(dataDir)) _exit(2);
        {
            StorageBatch batch;
            Prefs::SetInt("coins", 500);
            SaveFile::Save("level", 2);
            if (!endBatchFirst) raise(SIGKILL);
        }
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
}

TEST_F(StorageTest, ABatchCutShortByACrashCommitsNothing) {
    DieWritingBatch(dir.Path(), false);
    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_FALSE(Prefs::HasKey("coins"));
    EXPECT_FALSE(SaveFile::KeyExists("level"));
}

TEST_F(StorageTest, ABatchThatEndedBeforeACrashIsKeptWhole) {
    DieWritingBatch(dir.Path(), true);
    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_EQ(Prefs::GetInt("coins"), 500);
    EXPECT_EQ(SaveFile::Load("level", 0), 2);
}

TEST_F(StorageTest, ABatchWithoutStorageDoesNothingHarmful) {
    {
        StorageBatch batch;
        Prefs::SetInt("coins", 3);
        ASSERT_TRUE(Storage::Open(dir.Path()));
    }
    Prefs::SetInt("coins", 4);
    Storage::Close();
    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_EQ(Prefs::GetInt("coins"), 4);
}

// A read that fails must not be taken for "no save": a caller would write its defaults over the
// real save. After such a read nothing more is written in this run.
TEST_F(StorageTest, AFailedReadStopsWritesSoDefaultsNeverOverwriteTheSave) {
    ASSERT_TRUE(Storage::Open(dir.Path()));
    ASSERT_TRUE(SaveFile::SaveText("MergeData", "real board"));

    // Make the next read fail: the stored value is longer than the connection now accepts.
    int oldLimit = sqlite3_limit(Storage::Connection(), SQLITE_LIMIT_LENGTH, 4);
    {
        LogCapture cap;
        EXPECT_FALSE(SaveFile::LoadText("MergeData").has_value());
        EXPECT_EQ(cap.Count(LogLevel::Error, "the save could not be read"), 1);
        sqlite3_limit(Storage::Connection(), SQLITE_LIMIT_LENGTH, oldLimit);  // writes would work again
        EXPECT_FALSE(SaveFile::SaveText("MergeData", "default board"));
        Prefs::SetInt("CurrentLevel", 1);
        EXPECT_EQ(cap.Count(LogLevel::Warning, "kept in memory only"), 2);
        EXPECT_EQ(SaveFile::LoadText("MergeData"), "default board");  // this session's value
    }
    Storage::Close();
    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_EQ(SaveFile::LoadText("MergeData"), "real board");
    EXPECT_FALSE(Prefs::HasKey("CurrentLevel"));
    EXPECT_TRUE(SaveFile::SaveText("MergeData", "next run writes again"));
}

// A save that exists and can be read is the player's progress even when it cannot be written:
// it is read as it is, nothing is written over it, and the reason is there to be shown.
TEST_F(StorageTest, ASaveThatCannotBeWrittenIsStillRead) {
    ASSERT_TRUE(Storage::Open(dir.Path()));
    Prefs::SetInt("CurrentLevel", 7);
    ASSERT_TRUE(SaveFile::SaveText("MergeData", "the board"));
    Storage::Close();
    const std::string before = ReadBytes(DbPath());
    std::filesystem::create_directories(dir / "save.db-shm" / "inside");

    LogCapture cap;
    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 7);
    EXPECT_EQ(SaveFile::LoadText("MergeData"), "the board");
    EXPECT_FALSE(Storage::Saving());
    EXPECT_NE(Storage::NotSavingReason().find("save.db-shm: it is a folder, not a file"), std::string::npos)
        << Storage::NotSavingReason();
    EXPECT_EQ(cap.Count(LogLevel::Error, "save.db-shm: it is a folder"), 2);  // the open and the stop

    // The session goes on in memory; the file is not touched.
    Prefs::SetInt("CurrentLevel", 8);
    EXPECT_FALSE(SaveFile::SaveText("MergeData", "a new board"));
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 8);
    EXPECT_EQ(SaveFile::LoadText("MergeData"), "a new board");
    Storage::Close();
    EXPECT_EQ(ReadBytes(DbPath()), before);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "save.db-shm" / "inside"));

    std::filesystem::remove_all(dir / "save.db-shm");
    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_TRUE(Storage::Saving());
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 7);
}

// A disk that refuses every write from the start (full): the save opens and reads, the first write
// stops saving for the session and the log says why in the system's words.
TEST_F(StorageTest, ADiskThatRefusesWritesAtStartStillShowsTheSave) {
    ASSERT_TRUE(Storage::Open(dir.Path()));
    Prefs::SetInt("CurrentLevel", 4);
    Storage::Close();
    test::RefusingStorage disk;
    disk.Refuse(true);
    LogCapture cap;
    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 4);
    Prefs::SetInt("CurrentLevel", 5);
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 5);
    EXPECT_FALSE(Storage::Saving());
    EXPECT_NE(Storage::NotSavingReason().find("disk is full"), std::string::npos) << Storage::NotSavingReason();
    EXPECT_GT(disk.refused, 0);
    Storage::Close();
    disk.Refuse(false);
    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 4);
}

// The disk refuses for a while in the middle of a session, then takes writes again: the failed
// batch and everything after it stay out of the file, so no later write saves half of a change.
TEST_F(StorageTest, AWriteRefusedOnCueKeepsTheSaveAtItsLastGoodCommit) {
    test::RefusingStorage disk;
    ASSERT_TRUE(Storage::Open(dir.Path()));
    Prefs::SetInt("coins", 750);
    ASSERT_TRUE(SaveFile::SaveText("board", "two units"));
    disk.Refuse(true);
    {
        StorageBatch purchase;
        Prefs::SetInt("coins", 635);
        SaveFile::SaveText("board", "three units");
        EXPECT_FALSE(purchase.Commit());
    }
    disk.Refuse(false);
    {
        StorageBatch win;
        Prefs::SetInt("coins", 710);
        EXPECT_FALSE(win.Commit());
    }
    EXPECT_EQ(Prefs::GetInt("coins"), 710);
    EXPECT_EQ(SaveFile::LoadText("board"), "three units");
    Storage::Close();
    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_EQ(Prefs::GetInt("coins"), 750);
    EXPECT_EQ(SaveFile::LoadText("board"), "two units");
}

}  // namespace
}  // namespace fg
