#pragma once
// The save file: JSON values by key in the Storage database, each save its own transaction unless a
// StorageBatch is alive. Main thread.
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace fg {

class SaveFile {
public:
    /// Stores `value` under `key`, replacing the old value. Returns false (error logged, the old
    /// value kept) when it cannot be written or holds text that is not valid UTF-8.
    /// When the write does not reach the file (it failed, or writes stopped earlier this session)
    /// the value is still kept in memory for the rest of the session and false is returned.
    static bool Save(std::string_view key, const nlohmann::json& value);
    /// The value under `key`; `defaultValue` when missing, or (error logged) when the stored text
    /// does not parse.
    static nlohmann::json Load(std::string_view key, const nlohmann::json& defaultValue);
    /// The value under `key` converted with nlohmann's from_json; `defaultValue` when missing, or
    /// (error logged) when the text does not parse or does not convert to T. A nullptr default
    /// means "null JSON" and takes the overload above.
    template <class T>
    requires(!std::is_same_v<T, std::nullptr_t>) static T Load(std::string_view key, const T& defaultValue) {
        std::optional<nlohmann::json> value = LoadParsed(key);
        if (!value) return defaultValue;
        try {
            return value->template get<T>();
        } catch (const std::exception& e) {
            ReportConversionError(key, e.what());
            return defaultValue;
        }
    }
    static bool KeyExists(std::string_view key);
    /// The raw stored text, for callers that keep a value that does not load aside.
    static std::optional<std::string> LoadText(std::string_view key);
    /// Stores `text` as it is (it is not checked for being JSON).
    static bool SaveText(std::string_view key, std::string_view text);
    /// Removes `key`. Returns false (error logged) only when the write fails; a missing key is fine.
    static bool DeleteKey(std::string_view key);

private:
    /// The parsed value under `key`; nothing when missing or (error logged) when it does not parse.
    static std::optional<nlohmann::json> LoadParsed(std::string_view key);
    static void ReportConversionError(std::string_view key, std::string_view what);
};

}  // namespace fg
