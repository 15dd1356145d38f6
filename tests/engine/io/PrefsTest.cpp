/*
 * Exercises the typed key-value store Prefs: exact round trips, defaults, type mismatches,
 * deletion and what survives a reopen. The PrefsTest cases run once per backend, writing, calling
 * Reopen and reading back; with the memory backend Reopen does nothing, so the same expectations
 * then test the live values. The two plain tests manage Storage themselves, one to plant rows by
 * SQL and one to cross open and closed periods. Storage is shared static state, so each test
 * closes it before its folder goes away.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/SaveFile.hpp"
#include "engine/io/Storage.hpp"
#include "tests/engine/io/FileBytes.hpp"
#include "tests/engine/io/StorageBackendTest.hpp"
#include "tests/testkit/TempDir.hpp"

namespace fg {
namespace {

// Every rule of the store holds the same with a database and with the in-memory fallback.
class PrefsTest : public iotest::StorageBackendTest {};

TEST_P(PrefsTest, EachTypeRoundTripsExactly) {
    // The explicit length keeps all three bytes; built from the bare literal, the string would end
    // at the NUL and hold only "a".
    const std::string withNul("a\0b", 3);
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetInt("max", INT_MAX);
    Prefs::SetFloat("small", 1e-30f);
    // One third has no exact binary or short decimal form, so a store that rounded it through too
    // few digits would fail the exact comparison.
    Prefs::SetFloat("third", 1.0f / 3.0f);
    Prefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    Prefs::SetString("empty", "");
    Prefs::SetString("text", "Zwölf 🐺 'quoted' \"double\"; DROP TABLE prefs;");
    Prefs::SetString("nul", withNul);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(Prefs::GetFloat("small"), 1e-30f);
    EXPECT_EQ(Prefs::GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(Prefs::GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(Prefs::HasKey("empty"));
    // The default differs from the stored value, so an empty string that was mistaken for a
    // missing key would come back as "default".
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
    EXPECT_EQ(Prefs::GetString("text"), "Zwölf 🐺 'quoted' \"double\"; DROP TABLE prefs;");
    EXPECT_EQ(Prefs::GetString("nul"), withNul);
}

TEST_P(PrefsTest, MissingKeysReadAsTheDefaultWithoutComplaint) {
    Prefs::GetInt("warm-up");  // the memory fallback warns once on first use; that is not this test
    LogCapture cap;
    EXPECT_EQ(Prefs::GetInt("none"), 0);
    EXPECT_EQ(Prefs::GetInt("none", -4), -4);
    EXPECT_EQ(Prefs::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("none", "fallback"), "fallback");
    EXPECT_FALSE(Prefs::HasKey("none"));
    EXPECT_EQ(cap.Lines().size(), 0u);
}

TEST_P(PrefsTest, AValueOfAnotherTypeReadsAsTheDefaultWithAWarning) {
    Prefs::SetInt("i", 3);
    Prefs::SetFloat("f", 1.5f);
    Prefs::SetString("s", "7");
    Reopen();
    LogCapture cap;
    EXPECT_EQ(Prefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("i", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    // Two warnings, because "i" was read twice with the wrong type, once as float and once as
    // string; a mismatch is reported on each read.
    EXPECT_EQ(cap.Count(LogLevel::Warning, "\"i\""), 2);
    EXPECT_EQ(cap.Count(LogLevel::Warning, "\"f\" is stored as float"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Warning, "\"s\" is stored as string"), 1);
    // The stored value is untouched by the failed reads.
    EXPECT_EQ(Prefs::GetInt("i"), 3);
}

// A row of the right type word holding something else (a hand edit, another program): the
// warning says what was found, and the row is copied aside before the game's next write
// replaces it.
TEST(PrefsFileTest, AValueOfTheWrongTypeIsKeptAsideAndNamed) {
    test::TempDir dir;
    ASSERT_TRUE(Storage::Open(dir.Path()));
    // Prefs has no call that stores a mismatched row, so the rows go in by raw SQL on the open
    // connection. 'twelve' has the wrong kind of value under the type word int, while the other
    // two are integers just outside the int range: -2147483649 is INT_MIN - 1.
    ASSERT_EQ(sqlite3_exec(Storage::Connection(),
                           "INSERT INTO prefs(key, type, value) VALUES('CurrentLevel', 'int', 'twelve'),"
                           "('Big', 'int', 4294967297), ('Low', 'int', -2147483649)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    LogCapture cap;
    EXPECT_EQ(Prefs::GetInt("CurrentLevel", 1), 1);
    EXPECT_EQ(cap.Count(LogLevel::Warning, "\"CurrentLevel\" is stored as int holding text, not int"), 1);
    EXPECT_EQ(cap.Count(LogLevel::Warning, "kept as \"CurrentLevel.wrong-type-"), 1);
    // 2^32 + 1 read as 1 once; beyond an int is held at its end.
    EXPECT_EQ(Prefs::GetInt("Big"), 2147483647);
    // Clamped up to INT_MIN. It is spelled as a subtraction because 2147483648 does not fit an
    // int, so negating that literal would give a wider type.
    EXPECT_EQ(Prefs::GetInt("Low"), -2147483647 - 1);
    EXPECT_EQ(cap.Count(LogLevel::Warning, "beyond an int"), 2);
    // This write replaces the bad row, so from here on 'twelve' can only be found in the copy put
    // aside.
    Prefs::SetInt("CurrentLevel", 3);
    Storage::Close();
    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 3);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(Storage::Connection(),
                                 "SELECT value FROM prefs WHERE key LIKE 'CurrentLevel.wrong-type-%'", -1, &st,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // Compared before the next step, since SQLite may free the column text once the statement
    // moves on.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "twelve");
    // No second row: one bad value leaves exactly one copy.
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    // An unfinalized statement would keep the SQLite connection from closing properly, so this
    // comes before Storage::Close.
    sqlite3_finalize(st);
    Storage::Close();
}

TEST_P(PrefsTest, ASetReplacesAValueOfAnyType) {
    Prefs::SetInt("k", 3);
    Prefs::SetString("k", "three");
    Reopen();
    EXPECT_EQ(Prefs::GetString("k"), "three");
    // The int 3 is gone, not hidden behind the string: a key holds one value of one type.
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
}

TEST_P(PrefsTest, DeleteKeyAndDeleteAllRemoveOnlyPreferences) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    // Saves share the backend with preferences but not their keys; this one is the witness that
    // DeleteAll leaves them alone.
    ASSERT_TRUE(SaveFile::Save("UserData", {{"coins", 1}}));
    Prefs::DeleteKey("a");
    // Deleting an absent key must be harmless and must not disturb "b".
    Prefs::DeleteKey("never-there");
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_TRUE(SaveFile::KeyExists("UserData"));
}

TEST_P(PrefsTest, ANanIsRefusedAndTheOldValueKept) {
    Prefs::SetFloat("volume", 0.5f);
    LogCapture cap;
    // The refusal happens at the write, so 0.5 stays stored and is what the read after Reopen
    // finds.
    Prefs::SetFloat("volume", std::nanf(""));
    EXPECT_EQ(cap.Count(LogLevel::Error, "NaN"), 1);
    Reopen();
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsTest,
                         ::testing::Values(iotest::Backend::Database, iotest::Backend::Memory),
                         iotest::BackendCaseName);

TEST(PrefsMemoryTest, WarnsOncePerPeriodWithoutStorageAndForgetsAcrossIt) {
    test::TempDir dir;
    // Opening and closing starts a new closed period, so a warning or value left by an earlier
    // test cannot affect the counts below.
    ASSERT_TRUE(Storage::Open(dir / "first"));
    Storage::Close();
    {
        LogCapture cap;
        Prefs::SetInt("a", 1);
        Prefs::SetInt("b", 2);
        EXPECT_EQ(Prefs::GetInt("a"), 1);
        // Three calls without storage, two writes and a read, share a single warning.
        EXPECT_EQ(cap.Count(LogLevel::Warning, "in memory"), 1);
    }
    // A different folder from "first", so this database starts out empty.
    ASSERT_TRUE(Storage::Open(dir.Path()));
    EXPECT_FALSE(Prefs::HasKey("a"));  // memory values never leak into the database
    Storage::Close();
    // The open in between ended the first closed period, so the warning is due again and the new
    // capture sees exactly one.
    LogCapture cap;
    EXPECT_FALSE(Prefs::HasKey("a"));  // nor back out of an older closed period
    EXPECT_EQ(cap.Count(LogLevel::Warning, "in memory"), 1);
}

}  // namespace
}  // namespace fg
