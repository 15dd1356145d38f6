#pragma once
// JSON that comes from outside the program (the save, the design sheet, the remote settings). The
// library parses without recursion, but copying, comparing and printing a value recurse once per
// level: a few hundred KB of brackets would overflow the stack long after the parse succeeded. So
// outside text is refused past a small depth where it is parsed, and log lines show only a short,
// bounded excerpt of a value, never the whole of it.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace fg {

class JsonInput {
public:
    /// Deeper than anything this game writes or reads (its files nest four or five levels).
    static constexpr int kMaxDepth = 64;
    /// Characters of a value or a text that a log line shows.
    static constexpr size_t kExcerptChars = 80;

    /// The parsed value; nothing when `text` is not JSON or nests arrays and objects deeper than
    /// kMaxDepth. `why` (when given) then says which, as the end of a sentence about the text
    /// ("is not valid JSON").
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* why = nullptr);
    /// At most about `maxChars` characters of `value` written as JSON, "..." where it was cut. The
    /// work is bounded by `maxChars`, not by the size or depth of the value.
    static std::string Excerpt(const nlohmann::json& value, size_t maxChars = kExcerptChars);
    /// At most `maxChars` bytes of `text` (never cutting a UTF-8 sequence), "..." and the full
    /// length where it was cut.
    static std::string ExcerptText(std::string_view text, size_t maxChars = kExcerptChars);
};

}  // namespace fg
