/*
 * Exercises JSON parsing under a nesting limit and the shortening of values and plain text. Inputs
 * sit at the limit, one level past it and far beyond it, so both the exact boundary and the cost
 * of extreme depth are covered.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonInput.hpp"

namespace fg {
namespace {

// Opens depth arrays and closes them again: Nested(2) is [[]].
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonInputTest, ParsesUpToTheDepthLimitAndRefusesDeeper) {
    std::string why;
    EXPECT_TRUE(JsonInput::Parse(Nested(JsonInput::kMaxDepth), &why).has_value()) << why;
    EXPECT_FALSE(JsonInput::Parse(Nested(JsonInput::kMaxDepth + 1), &why).has_value());
    EXPECT_NE(why.find("deeper than 64"), std::string::npos) << why;
    // The reason replaces the earlier one in why instead of being added to it, as the exact
    // comparison shows.
    EXPECT_FALSE(JsonInput::Parse("{\"a\": [1, 2", &why).has_value());
    EXPECT_EQ(why, "is not valid JSON");
    EXPECT_EQ(JsonInput::Parse(R"({"a": [1, {"b": "c"}]})"),
              nlohmann::json::parse(R"({"a": [1, {"b": "c"}]})"));
}

// Deep enough to overflow the stack in any recursive copy or print; refused without recursion,
// and in time proportional to the text.
TEST(JsonInputTest, RefusesHundredsOfThousandsOfLevels) {
    std::string objects;
    for (int i = 0; i < 200000; ++i) objects += "{\"a\":";
    objects += "1" + std::string(200000, '}');
    EXPECT_FALSE(JsonInput::Parse(Nested(300000)).has_value());
    EXPECT_FALSE(JsonInput::Parse(objects).has_value());
    // Inside an otherwise shallow value too.
    EXPECT_FALSE(JsonInput::Parse("{\"ok\": 1, \"deep\": " + Nested(100000) + "}").has_value());
}

TEST(JsonInputTest, ExcerptsAreShortWhateverTheValue) {
    nlohmann::json deep = nlohmann::json::array();
    // Moved into each new one-element array, because a copy would recurse through the levels built
    // so far.
    for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});  // built in memory
    const struct {
        const char* name;
        nlohmann::json value;
        std::string expected;
    } cases[] = {
        {"small", {{"row", 1}, {"col", "x"}}, R"({"col":"x","row":1})"},
        {"long string", std::string(1000, 's'), "\"" + std::string(80, 's') + "..."},
        {"long list", nlohmann::json(std::vector<int>(100000, 7)), ""},
        {"bad utf-8", std::string("a\xff"), "\"a\xef\xbf\xbd\""},
    };
    for (const auto& c : cases) {
        std::string excerpt = JsonInput::Excerpt(c.value);
        // The margin covers what is added around the cut text, such as the opening quote and the
        // dots.
        EXPECT_LE(excerpt.size(), JsonInput::kExcerptChars + 10) << c.name;
        // An empty expectation means that only the length is checked.
        if (!c.expected.empty()) {
            EXPECT_EQ(excerpt, c.expected) << c.name;
        }
    }
    EXPECT_EQ(JsonInput::Excerpt(deep).substr(0, 3), "[[[");
    EXPECT_LE(JsonInput::Excerpt(deep).size(), JsonInput::kExcerptChars + 10);
    // Destroying the deep value must not recurse either (the library flattens it).
}

TEST(JsonInputTest, TextExcerptsNeverCutACharacter) {
    EXPECT_EQ(JsonInput::ExcerptText("short"), "short");
    // 79 + 2 + 100 = 181 bytes. The two-byte character fills bytes 80 and 81, so the excerpt stops
    // at 79 rather than keep half of it.
    std::string text = std::string(79, 'a') + "\xc3\xa9" + std::string(100, 'b');  // é straddles the cut
    EXPECT_EQ(JsonInput::ExcerptText(text), std::string(79, 'a') + "... (181 bytes)");
}

}  // namespace
}  // namespace fg
