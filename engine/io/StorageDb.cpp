#include "engine/io/StorageDb.hpp"

#include <string>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"io"};
}  // namespace
namespace {

// In the order of StorageDb::Sql. Values are always bound, never spliced into the text.
constexpr std::array<const char*, static_cast<size_t>(StorageDb::Sql::Count)> kStatementSql = {
    "SELECT type, value FROM prefs WHERE key = ?1",
    "UPDATE prefs NOT INDEXED SET type = ?2, value = ?3 WHERE key = ?1",
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)",
    "SELECT 1 FROM prefs WHERE key = ?1",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "SELECT json FROM save_values WHERE key = ?1",
    "UPDATE save_values NOT INDEXED SET json = ?2 WHERE key = ?1",
    "INSERT INTO save_values(key, json) VALUES(?1, ?2)",
    "SELECT 1 FROM save_values WHERE key = ?1",
    "DELETE FROM save_values WHERE key = ?1",
};

struct State {
    sqlite3* db = nullptr;
    std::filesystem::path path;
    StorageDb::Statements statements{};
    int batchDepth = 0;
    bool batchFailed = false;
    // A read failed this session: a caller may have taken "missing" for an answer and be about to
    // write defaults, so nothing more is written over the save on disk.
    bool readFailed = false;
    uint64_t session = 1;
};

State& S() {
    static State state;
    return state;
}

void RollBack(sqlite3* db) {
    if (!sqlite3_get_autocommit(db) && sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        FG_LOG_ERROR("rollback failed: {}", sqlite3_errmsg(db));
}

}  // namespace

int StorageDb::PrepareAll(sqlite3* db, Statements& out) {
    for (size_t i = 0; i < out.size(); ++i) {
        int rc = sqlite3_prepare_v3(db, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &out[i], nullptr);
        if (rc != SQLITE_OK) {
            FinalizeAll(out);
            return rc;
        }
    }
    return SQLITE_OK;
}

void StorageDb::FinalizeAll(Statements& statements) {
    for (auto*& st : statements) {
        sqlite3_finalize(st);
        st = nullptr;
    }
}

void StorageDb::Attach(sqlite3* db, const Statements& statements, const std::filesystem::path& path) {
    Detach();
    auto& s = S();
    s.db = db;
    s.statements = statements;
    s.path = path;
    s.batchDepth = 0;
    s.batchFailed = false;
    s.readFailed = false;
    ++s.session;
}

void StorageDb::Detach() {
    auto& s = S();
    if (!s.db) return;
    if (s.batchDepth > 0) {
        FG_LOG_ERROR("closed inside a batch; none of its writes are kept");
        RollBack(s.db);
    }
    FinalizeAll(s.statements);
    if (sqlite3_close(s.db) != SQLITE_OK) {
        FG_LOG_ERROR("closing the database failed: {}", sqlite3_errmsg(s.db));
        sqlite3_close_v2(s.db);
    }
    s.db = nullptr;
    s.path.clear();
    s.batchDepth = 0;
    s.batchFailed = false;
    s.readFailed = false;
    ++s.session;
}

sqlite3* StorageDb::Connection() {
    return S().db;
}

const std::filesystem::path& StorageDb::Path() {
    return S().path;
}

uint64_t StorageDb::Session() {
    return S().session;
}

sqlite3_stmt* StorageDb::Statement(Sql which) {
    auto& s = S();
    if (!s.db) return nullptr;
    sqlite3_stmt* st = s.statements[static_cast<size_t>(which)];
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return st;
}

bool StorageDb::StepWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    auto& s = S();
    if (s.batchDepth > 0 && s.batchFailed) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        FG_LOG_ERROR("{} \"{}\" refused: this batch already failed and was rolled back", what, key);
        return false;
    }
    if (s.readFailed) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        FG_LOG_ERROR(
            "{} \"{}\" refused: reading the save failed earlier in this run, so nothing is "
            "written over it",
            what, key);
        return false;
    }
    int rc = sqlite3_step(statement);
    std::string message = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(s.db);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    FG_LOG_ERROR("{} \"{}\" failed: {}", what, key, message);
    if (s.batchDepth > 0) {
        // Keeping the writes before this one would break the promise that a batch lands whole.
        s.batchFailed = true;
        RollBack(s.db);
        FG_LOG_ERROR("the batch was rolled back; none of its writes are kept");
    }
    return false;
}

bool StorageDb::StepUpsert(Sql update, Sql insert, const std::function<void(sqlite3_stmt*)>& bind,
                           std::string_view what, std::string_view key) {
    sqlite3_stmt* st = Statement(update);
    if (!st) return false;
    bind(st);
    if (!StepWrite(st, what, key)) return false;
    if (sqlite3_changes(S().db) > 0) return true;
    st = Statement(insert);
    bind(st);
    return StepWrite(st, what, key);
}

void StorageDb::ReportReadError(int rc, std::string_view what) {
    auto& s = S();
    FG_LOG_ERROR("{} failed: {}", what, s.db ? sqlite3_errmsg(s.db) : sqlite3_errstr(rc));
    if (!s.readFailed) {
        s.readFailed = true;
        FG_LOG_ERROR("the save could not be read; it is left as it is and this run's progress is not kept");
    }
}

void StorageDb::BeginBatch() {
    auto& s = S();
    if (!s.db) return;
    if (s.batchDepth++ > 0) return;
    s.batchFailed = false;
    if (sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        FG_LOG_ERROR("cannot start a batch: {}; its writes will be refused", sqlite3_errmsg(s.db));
        s.batchFailed = true;
    }
}

void StorageDb::EndBatch(uint64_t session) {
    auto& s = S();
    if (!s.db || session != s.session || s.batchDepth == 0) return;
    if (--s.batchDepth > 0) return;
    if (s.batchFailed) {
        s.batchFailed = false;
        return;
    }
    if (sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        FG_LOG_ERROR("committing a batch failed: {}; none of its writes are kept", sqlite3_errmsg(s.db));
        RollBack(s.db);
    }
}

}  // namespace fg
