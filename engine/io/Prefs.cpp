#include "engine/io/Prefs.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <limits>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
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
// the current closed period only. With a Storage whose writes have stopped they live here too, in
// front of the file: a value written this session reads back, the file keeps its last good commit.
// No value (nullopt) marks a key deleted this session.
struct MemoryStore {
    std::map<std::string, std::optional<Value>, std::less<>> values;
    bool allDeleted = false;  // DeleteAll ran while writes were stopped: the file's rows do not count
    uint64_t session = 0;
};

MemoryStore& Memory() {
    static MemoryStore store;
    if (store.session != StorageDb::Session()) {
        store.values.clear();
        store.allDeleted = false;
        store.session = StorageDb::Session();
        if (!Storage::IsOpen()) FG_LOG_WARNING("no storage is open; preferences are kept in memory only");
    }
    return store;
}

// Memory answers first: without a file, or once writes to it stopped.
bool MemoryInFront() { return !Storage::IsOpen() || StorageDb::WritesStopped(); }

void Remember(std::string_view key, std::optional<Value> v) {
    Memory().values.insert_or_assign(std::string(key), std::move(v));
}

// The write also goes to memory when it never reaches the file (its batch failed, or writes had
// stopped), so the session reads what it wrote.
void WriteThrough(std::string_view key, std::optional<Value> v, const std::function<bool()>& write) {
    if (!Storage::IsOpen()) {
        Remember(key, std::move(v));
        return;
    }
    if (StorageDb::InBatch() && !StorageDb::WritesStopped())
        StorageDb::OnBatchFailure([k = std::string(key), v] { Remember(k, v); });
    if (!write()) Remember(key, std::move(v));
}

const char* ColumnKind(int columnType) {
    switch (columnType) {
        case SQLITE_INTEGER: return "an integer";
        case SQLITE_FLOAT: return "a float";
        case SQLITE_TEXT: return "text";
        case SQLITE_BLOB: return "bytes";
        default: return "nothing";
    }
}

// A value of another type is replaced by the game's next write of the key; the stored one is
// copied aside first, as the save's records are, so whoever looks can still find it.
std::string KeepAside(std::string_view key) {
    if (StorageDb::WritesStopped()) return {};
    // Once a session is enough: a key read every frame must not write every frame.
    static std::map<std::string, std::pair<uint64_t, std::string>, std::less<>> kept;
    if (auto it = kept.find(key); it != kept.end() && it->second.first == StorageDb::Session())
        return it->second.second;
    std::string aside = fmt::format("{}.wrong-type-{}", key, StorageDb::TimeStamp());
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(Storage::Connection(),
                           "INSERT OR IGNORE INTO prefs(key, type, value) SELECT ?2, type, value FROM prefs "
                           "WHERE key = ?1",
                           -1, &st, nullptr) != SQLITE_OK)
        return {};
    BindText(st, 1, key);
    BindText(st, 2, aside);
    int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return {};
    kept.insert_or_assign(std::string(key), std::make_pair(StorageDb::Session(), aside));
    return aside;
}

void WarnType(std::string_view key, size_t wanted, std::string_view found, std::string_view aside = {}) {
    // The stored type word comes from the file, which anything may have written.
    if (aside.empty())
        FG_LOG_WARNING("\"{}\" is stored as {}, not {}; using the default", key, found, kTypeNames[wanted]);
    else
        FG_LOG_WARNING("\"{}\" is stored as {}, not {}; using the default (the stored value is kept as \"{}\")",
                       key, found, kTypeNames[wanted], aside);
}

template <class T>
T Get(std::string_view key, T defaultValue, std::string_view what) {
    constexpr size_t wanted = TypeIndex<T>();
    if (MemoryInFront()) {
        auto& store = Memory();
        auto it = store.values.find(key);
        if (it != store.values.end()) {
            if (!it->second) return defaultValue;
            if (it->second->index() != wanted) {
                WarnType(key, wanted, kTypeNames[it->second->index()]);
                return defaultValue;
            }
            return std::get<T>(*it->second);
        }
        if (!Storage::IsOpen() || store.allDeleted) return defaultValue;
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
    const int columnType = sqlite3_column_type(st, 1);
    if (type != kTypeNames[wanted] || columnType != columnTypes[wanted]) {
        std::string found = fmt::format("{} holding {}", JsonInput::ExcerptText(type, 20), ColumnKind(columnType));
        sqlite3_reset(st);  // the copy aside reads the same row
        WarnType(key, wanted, found, KeepAside(key));
        return defaultValue;
    }
    if constexpr (std::is_same_v<T, int>) {
        // The file may hold any 64-bit number; cut to an int it would wrap (2^32 + 1 reads as 1).
        const sqlite3_int64 raw = sqlite3_column_int64(st, 1);
        const sqlite3_int64 held = std::clamp<sqlite3_int64>(raw, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max());
        if (held != raw) FG_LOG_WARNING("\"{}\" holds {}, beyond an int; {} is used", key, raw, held);
        return static_cast<int>(held);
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
    WriteThrough(key, Value(std::in_place_index<type>, v), [&] {
        return StorageDb::StepUpsert(StorageDb::Sql::PrefUpdate, StorageDb::Sql::PrefInsert, bind, what, key);
    });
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
    if (MemoryInFront()) {
        auto& store = Memory();
        if (auto it = store.values.find(key); it != store.values.end()) return it->second.has_value();
        if (!Storage::IsOpen() || store.allDeleted) return false;
    }
    sqlite3_stmt* st = StorageDb::Statement(StorageDb::Sql::PrefHas);
    StatementReset reset(st);
    BindText(st, 1, key);
    int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) StorageDb::ReportReadError(rc, "Prefs::HasKey");
    return rc == SQLITE_ROW;
}

void Prefs::DeleteKey(std::string_view key) {
    WriteThrough(key, std::nullopt, [&] {
        sqlite3_stmt* st = StorageDb::Statement(StorageDb::Sql::PrefDelete);
        BindText(st, 1, key);
        return StorageDb::StepWrite(st, "Prefs::DeleteKey", key);
    });
}

void Prefs::DeleteAll() {
    auto forget = [] {
        auto& store = Memory();
        store.values.clear();
        store.allDeleted = true;
    };
    if (!Storage::IsOpen()) {
        forget();
        return;
    }
    if (StorageDb::InBatch() && !StorageDb::WritesStopped()) StorageDb::OnBatchFailure(forget);
    if (!StorageDb::StepWrite(StorageDb::Statement(StorageDb::Sql::PrefDeleteAll), "Prefs::DeleteAll", "*"))
        forget();
}

}  // namespace fg
