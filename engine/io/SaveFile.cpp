/*
 * Keeps JSON text by key in the Storage database, with a map in memory that takes over when the
 * file cannot be written. Save and SaveText go down through WriteThrough, which tries the file and
 * falls back to the map; DeleteKey takes the same path with no text. Load, LoadParsed, LoadText
 * and KeyExists go the other way, asking the map first while MemoryInFront() holds and then the
 * file. The map is shared static state tied to one StorageDb session.
 */
#include "engine/io/SaveFile.hpp"

#include <sqlite3.h>

#include <functional>
#include <map>
#include <optional>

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

// Without an open Storage values live here for the current closed period only; with a Storage
// whose writes have stopped they live here in front of the file (see Prefs). No text marks a key
// deleted this session.
struct MemoryStore {
    std::map<std::string, std::optional<std::string>, std::less<>> texts;
    // The StorageDb session that `texts` belongs to; Memory() empties the map when the two numbers
    // differ.
    uint64_t session = 0;
};

// Reach the map only through here: entries made in session 3 are dropped on the first call in
// session 4, so they cannot hide what a newly opened file holds.
MemoryStore& Memory() {
    static MemoryStore store;
    if (store.session != StorageDb::Session()) {
        store.texts.clear();
        store.session = StorageDb::Session();
        if (!Storage::IsOpen()) FG_LOG_WARNING("no storage is open; save values are kept in memory only");
    }
    return store;
}

bool MemoryInFront() { return !Storage::IsOpen() || StorageDb::WritesStopped(); }

void Remember(std::string_view key, std::optional<std::string> text) {
    Memory().texts.insert_or_assign(std::string(key), std::move(text));
}

// Returns what the file write returned: false when the value lives in memory only.
bool WriteThrough(std::string_view key, std::optional<std::string_view> text, const std::function<bool()>& write) {
    // Makes an owned copy, since `key` and `text` are only views; a delete stays nullopt and so
    // becomes the deleted mark.
    auto held = [&] { return text ? std::optional<std::string>(std::string(*text)) : std::nullopt; };
    if (!Storage::IsOpen()) {
        Remember(key, held());
        return true;
    }
    // A write inside a batch can succeed and still be lost with the batch, so the value is
    // registered before writing. The callback owns its strings because it may run after the
    // caller's are gone.
    if (StorageDb::InBatch() && !StorageDb::WritesStopped())
        StorageDb::OnBatchFailure([k = std::string(key), t = held()] { Remember(k, t); });
    if (write()) return true;
    Remember(key, held());
    return false;
}

void BindKey(sqlite3_stmt* st, std::string_view key) {
    BindText(st, 1, key);
}

}  // namespace

bool SaveFile::Save(std::string_view key, const nlohmann::json& value) {
    std::string text;
    try {
        text = value.dump();
    } catch (const nlohmann::json::exception& e) {
        // Invalid UTF-8 in a string: writing it would make a value that never loads again.
        FG_LOG_ERROR("\"{}\" not saved, the value cannot be written as JSON: {}", key, e.what());
        // Leaves before SaveText, so neither the file nor the map changes.
        return false;
    }
    return SaveText(key, text);
}

std::optional<nlohmann::json> SaveFile::LoadParsed(std::string_view key) {
    std::optional<std::string> text = LoadText(key);
    if (!text) return std::nullopt;
    std::string why;
    std::optional<nlohmann::json> value = JsonInput::Parse(*text, &why);
    if (!value) FG_LOG_ERROR("the value under \"{}\" {}; using the default", key, why);
    return value;
}

nlohmann::json SaveFile::Load(std::string_view key, const nlohmann::json& defaultValue) {
    std::optional<nlohmann::json> value = LoadParsed(key);
    return value ? std::move(*value) : defaultValue;
}

void SaveFile::ReportConversionError(std::string_view key, std::string_view what) {
    FG_LOG_ERROR("the value under \"{}\" does not have the expected shape ({}); using the default", key,
                 what);
}

bool SaveFile::KeyExists(std::string_view key) {
    if (MemoryInFront()) {
        auto& texts = Memory().texts;
        // An entry settles the answer even when it is a deleted mark, because the file may still
        // hold the old row.
        if (auto it = texts.find(key); it != texts.end()) return it->second.has_value();
        if (!Storage::IsOpen()) return false;
    }
    sqlite3_stmt* st = StorageDb::Statement(StorageDb::Sql::SaveHas);
    StatementReset reset(st);
    BindKey(st, key);
    int rc = sqlite3_step(st);
    // A read error is reported and then answers false, just like a missing key.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) StorageDb::ReportReadError(rc, "SaveFile::KeyExists");
    return rc == SQLITE_ROW;
}

std::optional<std::string> SaveFile::LoadText(std::string_view key) {
    if (MemoryInFront()) {
        auto& texts = Memory().texts;
        if (auto it = texts.find(key); it != texts.end()) return it->second;
        if (!Storage::IsOpen()) return std::nullopt;
    }
    sqlite3_stmt* st = StorageDb::Statement(StorageDb::Sql::SaveGet);
    StatementReset reset(st);
    BindKey(st, key);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        StorageDb::ReportReadError(rc, "SaveFile::Load");
        return std::nullopt;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // The copy is made before `reset` runs, as resetting the statement invalidates SQLite's
    // pointer. Taking the byte count keeps text with embedded zeros whole.
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
}

bool SaveFile::SaveText(std::string_view key, std::string_view text) {
    return WriteThrough(key, text, [&] {
        // One binder serves both the update and the insert, so both statements must take the key
        // as parameter 1 and the text as 2.
        auto bind = [&](sqlite3_stmt* st) {
            BindKey(st, key);
            BindText(st, 2, text);
        };
        return StorageDb::StepUpsert(StorageDb::Sql::SaveUpdate, StorageDb::Sql::SaveInsert, bind,
                                     "SaveFile::Save", key);
    });
}

bool SaveFile::DeleteKey(std::string_view key) {
    // If the delete fails, the nullopt is remembered, and while the map is in front the key reads
    // as missing although its row is still in the file.
    return WriteThrough(key, std::nullopt, [&] {
        sqlite3_stmt* st = StorageDb::Statement(StorageDb::Sql::SaveDelete);
        BindKey(st, key);
        return StorageDb::StepWrite(st, "SaveFile::DeleteKey", key);
    });
}

}  // namespace fg
