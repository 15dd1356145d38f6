#include "engine/core/JsonInput.hpp"

#include <spdlog/fmt/fmt.h>

namespace fg {
namespace {

// Longest prefix of `text` of at most `max` bytes that does not end inside a UTF-8 sequence.
std::string_view Utf8Prefix(std::string_view text, size_t max) {
    if (text.size() <= max) return text;
    size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string DumpScalar(const nlohmann::json& value) {
    // Bad UTF-8 in an outside string must not throw out of a log line.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Appends `text` as a JSON string to `out`, cut where `out` would pass `max`. False when cut.
bool AppendString(std::string_view text, size_t max, std::string& out) {
    std::string_view part = Utf8Prefix(text, max > out.size() ? max - out.size() : 0);
    out += DumpScalar(nlohmann::json(std::string(part)));
    if (part.size() < text.size()) {
        out.pop_back();  // the closing quote: the string goes on
        return false;
    }
    return out.size() <= max;
}

// Appends `value` to `out` until `out` holds `max` characters. Returns false once it stopped short.
// The depth is bounded by the budget: every level writes at least one character.
bool Append(const nlohmann::json& value, size_t max, std::string& out) {
    if (out.size() >= max) return false;
    if (value.is_string()) return AppendString(value.get_ref<const std::string&>(), max, out);
    if (!value.is_structured()) {
        out += DumpScalar(value);
        return out.size() <= max;
    }
    const bool object = value.is_object();
    out += object ? '{' : '[';
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ',';
        first = false;
        if (object) {
            if (!AppendString(it.key(), max, out)) return false;
            out += ':';
        }
        if (!Append(it.value(), max, out)) return false;
    }
    out += object ? '}' : ']';
    return out.size() <= max;
}

}  // namespace

std::optional<nlohmann::json> JsonInput::Parse(std::string_view text, std::string* why) {
    bool tooDeep = false;
    // The callback sees the depth of every opening bracket; refusing one skips its content, so a
    // deep value is never built, and the parse is then refused as a whole.
    nlohmann::json::parser_callback_t limit = [&tooDeep](int depth, nlohmann::json::parse_event_t event,
                                                         nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), limit, false);
    if (value.is_discarded()) {
        if (why) *why = "is not valid JSON";
        return std::nullopt;
    }
    if (tooDeep) {
        if (why) *why = fmt::format("nests arrays and objects deeper than {} levels", kMaxDepth);
        return std::nullopt;
    }
    return value;
}

std::string JsonInput::Excerpt(const nlohmann::json& value, size_t maxChars) {
    std::string out;
    if (!Append(value, maxChars, out)) out += "...";
    return out;
}

std::string JsonInput::ExcerptText(std::string_view text, size_t maxChars) {
    std::string_view part = Utf8Prefix(text, maxChars);
    if (part.size() == text.size()) return std::string(text);
    return fmt::format("{}... ({} bytes)", part, text.size());
}

}  // namespace fg
