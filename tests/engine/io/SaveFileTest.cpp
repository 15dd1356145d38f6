/*
 * Exercises SaveFile, which stores JSON values under string keys and reads them back as JSON, as a
 * C++ type or as raw text. Most cases save, call Reopen and load again, so with the database
 * backend the value comes from the file; the memory backend runs the same checks without a reopen.
 * Failures are judged on three points: the returned fallback, the logged error and the stored
 * value, which must stay as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/io/SaveFile.hpp"
#include "tests/engine/io/FileBytes.hpp"
#include "tests/engine/io/StorageBackendTest.hpp"

namespace fg {
namespace {

// Stands in for a game's own save type. Equality lets the tests compare whole records, and the
// default constructor lets {} serve as a fallback.
struct Record {
    int coins = 0;
    std::vector<int> units;
    bool operator==(const Record&) const = default;
};
// Generates the to_json and from_json that nlohmann finds by argument lookup, so it must stay in
// the namespace of Record. Its from_json requires both fields: a missing one throws instead of
// keeping the member's default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, coins, units)

class SaveFileTest : public iotest::StorageBackendTest {};

TEST_P(SaveFileTest, ValuesOfEveryJsonKindRoundTrip) {
    const std::vector<std::pair<std::string, nlohmann::json>> values = {
        {"object", {{"coins", 250}, {"name", "Zwölf 🐺"}, {"nested", {{"a", {1, 2.5, nullptr}}}}}},
        {"array", nlohmann::json::array({1, "two", false})},
        {"number", -12.75},
        {"string", "'; DROP TABLE save_values; --"},
        {"null", nullptr},
        {"large", std::string(1 << 20, 'x')},
    };
    for (const auto& [key, value] : values) ASSERT_TRUE(SaveFile::Save(key, value)) << key;
    Reopen();
    for (const auto& [key, value] : values) {
        EXPECT_TRUE(SaveFile::KeyExists(key)) << key;
        // "default" equals none of the stored values, so a load that fell back would show, even
        // for the key holding null.
        EXPECT_EQ(SaveFile::Load(key, "default"), value) << key;
    }
}

TEST_P(SaveFileTest, MissingKeysLoadTheDefault) {
    EXPECT_EQ(SaveFile::Load("none", {{"fresh", true}}), nlohmann::json({{"fresh", true}}));
    // A stored null and a missing key both load as null here; KeyExists is what tells them apart.
    EXPECT_EQ(SaveFile::Load("none", nullptr), nlohmann::json());
    EXPECT_EQ(SaveFile::Load<int>("none", 5), 5);
    EXPECT_EQ(SaveFile::LoadText("none"), std::nullopt);
    EXPECT_FALSE(SaveFile::KeyExists("none"));
}

TEST_P(SaveFileTest, TypedLoadConvertsOrFallsBackWithAnError) {
    ASSERT_TRUE(SaveFile::Save("good", Record{9, {1, 2}}));  // stored as {"coins": 9, "units": [1, 2]}
    // Fails to convert because "coins" holds text where Record needs an int, and "units" is absent
    // as well.
    ASSERT_TRUE(SaveFile::Save("wrongShape", {{"coins", "nine"}}));
    ASSERT_TRUE(SaveFile::Save("count", 4));
    Reopen();
    LogCapture cap;
    EXPECT_EQ(SaveFile::Load<Record>("good", {}), (Record{9, {1, 2}}));
    EXPECT_EQ(SaveFile::Load("count", 0), 4);
    EXPECT_EQ(cap.Count(LogLevel::Error, ""), 0);

    // Differs from both Record{} and the stored values, so only a true fallback can match it.
    const Record fallback{1, {7}};
    EXPECT_EQ(SaveFile::Load<Record>("wrongShape", fallback), fallback);
    EXPECT_EQ(SaveFile::Load<std::string>("count", "d"), "d");
    EXPECT_EQ(cap.Count(LogLevel::Error, "\"wrongShape\""), 1);
    EXPECT_EQ(cap.Count(LogLevel::Error, "\"count\""), 1);
    // A failed load leaves the stored value alone.
    EXPECT_EQ(SaveFile::LoadText("wrongShape"), R"({"coins":"nine"})");
}

TEST_P(SaveFileTest, TextThatDoesNotParseLoadsTheDefaultAndStaysReadableRaw) {
    // SaveText accepts text that is not JSON; the array and object are left unclosed, so the fault
    // only surfaces when Load parses it.
    ASSERT_TRUE(SaveFile::SaveText("MergeData", "{\"tiles\": [1, 2"));
    Reopen();
    LogCapture cap;
    EXPECT_EQ(SaveFile::Load("MergeData", nlohmann::json::array()), nlohmann::json::array());
    EXPECT_EQ(SaveFile::Load<Record>("MergeData", Record{3, {}}), (Record{3, {}}));
    // One error for each of the two loads above, the untyped and the typed.
    EXPECT_EQ(cap.Count(LogLevel::Error, "\"MergeData\" is not valid JSON"), 2);
    EXPECT_TRUE(SaveFile::KeyExists("MergeData"));
    EXPECT_EQ(SaveFile::LoadText("MergeData"), "{\"tiles\": [1, 2");
}

TEST_P(SaveFileTest, AValueThatCannotBeWrittenFailsAndKeepsTheOldOne) {
    ASSERT_TRUE(SaveFile::Save("UserData", {{"name", "old"}}));
    LogCapture cap;
    // The bytes 0xff and 0xfe never occur in UTF-8, so nlohmann cannot serialize the string and
    // Save returns false with the old value still in place.
    EXPECT_FALSE(SaveFile::Save("UserData", {{"name", std::string("bad \xff\xfe utf-8")}}));
    EXPECT_EQ(cap.Count(LogLevel::Error, "\"UserData\" not saved"), 1);
    Reopen();
    EXPECT_EQ(SaveFile::Load("UserData", nullptr), nlohmann::json({{"name", "old"}}));
}

TEST_P(SaveFileTest, DeleteKeyRemovesOnlyThatKey) {
    ASSERT_TRUE(SaveFile::Save("a", 1));
    ASSERT_TRUE(SaveFile::Save("b", 2));
    EXPECT_TRUE(SaveFile::DeleteKey("a"));
    // True means the key is gone afterwards, not that something was removed.
    EXPECT_TRUE(SaveFile::DeleteKey("never-there"));
    Reopen();
    EXPECT_FALSE(SaveFile::KeyExists("a"));
    EXPECT_EQ(SaveFile::Load("b", 0), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, SaveFileTest,
                         ::testing::Values(iotest::Backend::Database, iotest::Backend::Memory),
                         iotest::BackendCaseName);

}  // namespace
}  // namespace fg
