#include "engine/io/Prefs.hpp"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <map>
#include <variant>

#include "engine/core/Check.hpp"
#include "engine/core/JsonInput.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/StatementReset.hpp"
#include "engine/io/Storage.hpp"
#include "engine/io/StorageDb.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"io"};
}  // namespace
namespace {

using Value = std::variant<int, float, std::string>;

// The type column holds these words so that a person reading the file sees what each row is.
constexpr std::array<const char*, 3> kTypeNames = {"int", "float", "string"};

template <class T>
constexpr size_t TypeIndex() {
    if constexpr (std::is_same_v<T, int>)
        return 0;
    else if constexpr (std::is_same_v<T, float>)
        return 1;
    else
        return 2;
}

// Without an open Storage (tests, benchmarks, a data folder that failed) values live here for
// the current closed period only.
struct MemoryStore {
    std::map<std::string, Value, std::less<>> values;
    uint64_t session = 0;
};

MemoryStore& Memory() {
    static MemoryStore store;
    if (store.session != StorageDb::Session()) {
        store.values.clear();
        store.session = StorageDb::Session();
        FG_LOG_WARNING("no storage is open; preferences are kept in memory only");
    }
    return store;
}

void WarnType(std::string_view key, size_t wanted, std::string_view stored) {
    // The stored type word comes from the file, which anything may have written.
    FG_LOG_WARNING("\"{}\" is stored as {}, not {}; using the default", key,
                   JsonInput::ExcerptText(stored, 20), kTypeNames[wanted]);
}

template <class T>
T Get(std::string_view key, T defaultValue, std::string_view what) {
    constexpr size_t wanted = TypeIndex<T>();
    if (!Storage::IsOpen()) {
        auto& values = Memory().values;
        auto it = values.find(key);
        if (it == values.end()) return defaultValue;
        if (it->second.index() != wanted) {
            WarnType(key, wanted, kTypeNames[it->second.index()]);
            return defaultValue;
        }
        return std::get<T>(it->second);
    }
    sqlite3_stmt* st = StorageDb::Statement(StorageDb::Sql::PrefGet);
    StatementReset reset(st);
    BindText(st, 1, key);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) return defaultValue;
    if (rc != SQLITE_ROW) {
        StorageDb::ReportReadError(rc, what);
        return defaultValue;
    }
    const char* typeText = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    std::string_view type = typeText ? typeText : "";
    constexpr int columnTypes[] = {SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT};
    if (type != kTypeNames[wanted] || sqlite3_column_type(st, 1) != columnTypes[wanted]) {
        WarnType(key, wanted, type);
        return defaultValue;
    }
    if constexpr (std::is_same_v<T, int>) {
        return static_cast<int>(sqlite3_column_int64(st, 1));
    } else if constexpr (std::is_same_v<T, float>) {
        return static_cast<float>(sqlite3_column_double(st, 1));
    } else {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, 1)));
    }
}

template <class T>
void Set(std::string_view key, const T& v, std::string_view what) {
    constexpr size_t type = TypeIndex<T>();
    if (!Storage::IsOpen()) {
        Memory().values.insert_or_assign(std::string(key), Value(std::in_place_index<type>, v));
        return;
    }
    auto bind = [&](sqlite3_stmt* st) {
        BindText(st, 1, key);
        sqlite3_bind_text(st, 2, kTypeNames[type], -1, SQLITE_STATIC);
        if constexpr (std::is_same_v<T, int>) {
            sqlite3_bind_int64(st, 3, v);
        } else if constexpr (std::is_same_v<T, float>) {
            sqlite3_bind_double(st, 3, v);
        } else {
            BindText(st, 3, v);
        }
    };
    StorageDb::StepUpsert(StorageDb::Sql::PrefUpdate, StorageDb::Sql::PrefInsert, bind, what, key);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue, "Prefs::GetInt");
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue, "Prefs::GetFloat");
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue), "Prefs::GetString");
}

void Prefs::SetInt(std::string_view key, int v) {
    Set<int>(key, v, "Prefs::SetInt");
}

void Prefs::SetFloat(std::string_view key, float v) {
    // SQLite stores a NaN as NULL, so it would come back as a different value (or a type error).
    FG_FAIL_IF(std::isnan(v), "SetFloat(\"{}\") refused a NaN; the stored value is unchanged", key);
    Set<float>(key, v, "Prefs::SetFloat");
}

void Prefs::SetString(std::string_view key, std::string_view v) {
    Set<std::string_view>(key, v, "Prefs::SetString");
}

bool Prefs::HasKey(std::string_view key) {
    if (!Storage::IsOpen()) return Memory().values.count(key) > 0;
    sqlite3_stmt* st = StorageDb::Statement(StorageDb::Sql::PrefHas);
    StatementReset reset(st);
    BindText(st, 1, key);
    int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) StorageDb::ReportReadError(rc, "Prefs::HasKey");
    return rc == SQLITE_ROW;
}

void Prefs::DeleteKey(std::string_view key) {
    if (!Storage::IsOpen()) {
        auto& values = Memory().values;
        if (auto it = values.find(key); it != values.end()) values.erase(it);
        return;
    }
    sqlite3_stmt* st = StorageDb::Statement(StorageDb::Sql::PrefDelete);
    BindText(st, 1, key);
    StorageDb::StepWrite(st, "Prefs::DeleteKey", key);
}

void Prefs::DeleteAll() {
    if (!Storage::IsOpen()) {
        Memory().values.clear();
        return;
    }
    StorageDb::StepWrite(StorageDb::Statement(StorageDb::Sql::PrefDeleteAll), "Prefs::DeleteAll", "*");
}

}  // namespace fg
