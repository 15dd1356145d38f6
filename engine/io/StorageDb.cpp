/*
 * Holds one SQLite connection with its prepared statements and decides whether a write may still
 * reach the file. Attach takes over a connection; callers then fetch a statement, bind it and hand
 * it to StepWrite, while StepUpsert does all three itself. BeginBatch and EndBatch count nesting,
 * so just the outermost pair opens and commits a transaction. A failed write, batch or reported
 * read ends in StopWrites, after which StepWrite refuses writes until the next Attach or Detach.
 * Everything shares one static State without locks.
 */
#include "engine/io/StorageDb.hpp"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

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
    // Number of nested batches now open; above 0, a failed write takes the whole batch with it.
    int batchDepth = 0;
    bool batchFailed = false;
    // Set by the first failed write or read of the session. After a failed write the file holds
    // the last good commit and memory holds more: a later write of one value would save half of
    // a change. After a failed read a caller may have taken "missing" for an answer and be about
    // to write defaults. Either way nothing more is written over the save on disk.
    bool writesStopped = false;
    std::string whyStopped;
    std::vector<std::function<void()>> onBatchFailure;
    // Starts at 1 and only grows, so a StorageBatch still holding its default 0 matches no
    // session.
    uint64_t session = 1;
};

State& S() {
    static State state;
    return state;
}

// SQLite's words for a failure, with the system's when it has them: "disk I/O error" alone does
// not tell a player that the disk is full.
std::string ErrorText(sqlite3* db) {
    std::string text = sqlite3_errmsg(db);
    if (int err = sqlite3_system_errno(db); err != 0) text += fmt::format(" ({})", std::strerror(err));
    return text;
}

// Writes are stopped before the callbacks run, and the list is swapped out first, so a callback
// that registers another cannot disturb the loop.
void FailBatch() {
    auto& s = S();
    s.batchFailed = true;
    StorageDb::StopWrites("a batch of writes failed");
    std::vector<std::function<void()>> pending;
    pending.swap(s.onBatchFailure);
    for (auto& toMemory : pending) toMemory();
}

// SQLite may already have rolled back by itself after errors such as a full disk; autocommit is
// then on again and a second ROLLBACK would only report an error.
void RollBack(sqlite3* db) {
    if (!sqlite3_get_autocommit(db) && sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        FG_LOG_ERROR("rollback failed: {}", ErrorText(db));
}

}  // namespace

// `out` must come in filled with nullptr: a failure part way finalizes every slot, including those
// not reached yet.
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

// Finalizing nullptr does nothing, so clearing each slot makes a second call harmless.
void StorageDb::FinalizeAll(Statements& statements) {
    for (auto*& st : statements) {
        sqlite3_finalize(st);
        st = nullptr;
    }
}

// Takes ownership of `db` and `statements`: Detach finalizes and closes them.
void StorageDb::Attach(sqlite3* db, const Statements& statements, const std::filesystem::path& path) {
    Detach();
    auto& s = S();
    s.db = db;
    s.statements = statements;
    s.path = path;
    s.batchDepth = 0;
    s.batchFailed = false;
    s.writesStopped = false;
    s.whyStopped.clear();
    s.onBatchFailure.clear();
    ++s.session;
}

void StorageDb::Detach() {
    auto& s = S();
    if (!s.db) return;
    if (s.batchDepth > 0) {
        FG_LOG_ERROR("closed inside a batch; none of its writes are kept");
        RollBack(s.db);
    }
    // Statements go first, since sqlite3_close refuses with SQLITE_BUSY while one is left.
    FinalizeAll(s.statements);
    if (sqlite3_close(s.db) != SQLITE_OK) {
        FG_LOG_ERROR("closing the database failed: {}", sqlite3_errmsg(s.db));
        sqlite3_close_v2(s.db);
    }
    s.db = nullptr;
    s.path.clear();
    s.batchDepth = 0;
    s.batchFailed = false;
    s.writesStopped = false;
    s.whyStopped.clear();
    s.onBatchFailure.clear();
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

// There is one shared statement per Sql value, so fetching it again ends the earlier use; finish
// reading its columns first. The reset alone would keep the old bindings.
sqlite3_stmt* StorageDb::Statement(Sql which) {
    auto& s = S();
    if (!s.db) return nullptr;
    sqlite3_stmt* st = s.statements[static_cast<size_t>(which)];
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return st;
}

// Example: in a batch of three writes the second fails. The rollback undoes the first, FailBatch
// stops writes, and the third is refused at the top.
bool StorageDb::StepWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    auto& s = S();
    if (s.writesStopped) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        FG_LOG_WARNING("{} \"{}\" not written to the save ({}); kept in memory only", what, key, s.whyStopped);
        return false;
    }
    int rc = sqlite3_step(statement);
    // The text is copied before the reset and later calls on the connection can replace it.
    std::string message = rc == SQLITE_DONE ? std::string() : ErrorText(s.db);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    FG_LOG_ERROR("{} \"{}\" failed: {}", what, key, message);
    if (s.batchDepth > 0) {
        // Keeping the writes before this one would break the promise that a batch lands whole.
        RollBack(s.db);
        FG_LOG_ERROR("the batch was rolled back; none of its writes are kept");
        FailBatch();
    } else {
        StopWrites(fmt::format("writing \"{}\" failed: {}", key, message));
    }
    return false;
}

// `bind` may run twice, so it must suit both statements; their parameters are numbered alike, with
// the key as ?1.
bool StorageDb::StepUpsert(Sql update, Sql insert, const std::function<void(sqlite3_stmt*)>& bind,
                           std::string_view what, std::string_view key) {
    sqlite3_stmt* st = Statement(update);
    if (!st) return false;
    bind(st);
    if (!StepWrite(st, what, key)) return false;
    // SQLite counts a matched row even when its values stay equal, so 0 means that the key has no
    // row.
    if (sqlite3_changes(S().db) > 0) return true;
    st = Statement(insert);
    bind(st);
    return StepWrite(st, what, key);
}

// `rc` is used only while closed; otherwise the text is the connection's latest error, so report
// before making another call on it.
void StorageDb::ReportReadError(int rc, std::string_view what) {
    auto& s = S();
    std::string message = s.db ? ErrorText(s.db) : sqlite3_errstr(rc);
    FG_LOG_ERROR("{} failed: {}", what, message);
    if (!s.writesStopped)
        FG_LOG_ERROR("the save could not be read; it is left as it is and this run's progress is not kept");
    StopWrites("reading the save failed: " + message);
}

// The first reason is kept; later calls change nothing.
void StorageDb::StopWrites(std::string_view why) {
    auto& s = S();
    if (!s.db || s.writesStopped) return;
    s.writesStopped = true;
    s.whyStopped = std::string(why);
    FG_LOG_ERROR("progress is not being saved from now on ({}); the save keeps what it held before", why);
}

std::string StorageDb::TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool StorageDb::WritesStopped() { return S().writesStopped; }

const std::string& StorageDb::WhyStopped() { return S().whyStopped; }

bool StorageDb::InBatch() { return S().db && S().batchDepth > 0; }

// Outside a batch the callback is dropped without running. Kept ones run in the order they were
// added, so the latest value of a key lands last.
void StorageDb::OnBatchFailure(std::function<void()> toMemory) {
    auto& s = S();
    if (!s.db || s.batchDepth == 0) return;
    s.onBatchFailure.push_back(std::move(toMemory));
}

// The depth rises even when BEGIN fails or writes are stopped, so each call on an open connection
// needs its EndBatch.
void StorageDb::BeginBatch() {
    auto& s = S();
    if (!s.db) return;
    if (s.batchDepth++ > 0) return;
    s.batchFailed = false;
    s.onBatchFailure.clear();
    if (s.writesStopped) return;  // its writes go to memory, as every write now does
    // IMMEDIATE takes the write lock now, so a lock held by another process shows here and not
    // midway through the batch.
    if (sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        FG_LOG_ERROR("cannot start a batch: {}; its writes will be refused", ErrorText(s.db));
        FailBatch();
    }
}

// With two batches open, the inner end takes the depth from 2 to 1 and only reports; the outer
// takes it to 0 and commits. A batch begun on an earlier connection fails the session check and
// leaves the current depth alone.
bool StorageDb::EndBatch(uint64_t session) {
    auto& s = S();
    if (!s.db || session != s.session || s.batchDepth == 0) return false;
    if (--s.batchDepth > 0) return !s.batchFailed && !s.writesStopped;
    if (s.batchFailed || s.writesStopped) {
        s.batchFailed = false;
        s.onBatchFailure.clear();
        return false;
    }
    if (sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        FG_LOG_ERROR("committing a batch failed: {}; none of its writes are kept", ErrorText(s.db));
        // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail.
        RollBack(s.db);
        FailBatch();
        s.batchFailed = false;
        return false;
    }
    s.onBatchFailure.clear();
    return true;
}

}  // namespace fg
