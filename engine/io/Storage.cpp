#include "engine/io/Storage.hpp"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Check.hpp"
#include "engine/core/JsonInput.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/DataDir.hpp"
#include "engine/io/StorageDb.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"io"};
}  // namespace
namespace {

constexpr const char* kFileName = "save.db";
constexpr int kSchemaVersion = 1;
// Long enough to ride out another connection's commit or checkpoint, short enough that a second
// copy of the game holding the file does not freeze this one at start.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS save_values(key TEXT PRIMARY KEY NOT NULL, json TEXT NOT NULL);"
    "PRAGMA user_version = 1;"  // kSchemaVersion
    "COMMIT;";

// What a failed attempt means for the file: Bad files go aside, Unavailable ones stay untouched.
enum class Outcome { Ok, Bad, Unavailable };

// The word in the name a Bad file is kept under, so whoever finds it knows what it is.
constexpr const char* kCorrupt = "corrupt";
constexpr const char* kForeign = "foreign";
constexpr const char* kNewer = "newer-version";

struct Attempt {
    Outcome outcome = Outcome::Ok;
    std::string reason;
    sqlite3* db = nullptr;
    StorageDb::Statements statements{};
    const char* asideAs = kCorrupt;
    // Another connection holds the file: reading around its locks could see a half-written page.
    bool busy = false;
};

// Only the content of the file can make it unreadable for good. A lock, a full disk or a
// permission problem says nothing about the save, so such a file must stay where it is.
Outcome Classify(int rc) {
    int primary = rc & 0xff;
    return (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? Outcome::Bad : Outcome::Unavailable;
}

void CloseConnection(sqlite3* db, StorageDb::Statements& statements) {
    StorageDb::FinalizeAll(statements);
    if (db && sqlite3_close(db) != SQLITE_OK) sqlite3_close_v2(db);
}

Attempt Fail(sqlite3* db, Outcome outcome, std::string reason, StorageDb::Statements& statements,
             const char* asideAs = kCorrupt, int code = SQLITE_OK) {
    CloseConnection(db, statements);
    int primary = code & 0xff;
    return Attempt{outcome, std::move(reason), nullptr, {}, asideAs, primary == SQLITE_BUSY || primary == SQLITE_LOCKED};
}

// Looks at what is at `path` before SQLite opens it. Opening a named pipe would block the frame
// thread for good, and SQLite takes a file shorter than its header for a new, empty database and
// writes over it; so anything but a missing file, an empty one or one that starts as a database
// does is settled here. An empty file stays a new database: it holds nothing to lose.
std::optional<Attempt> CheckFile(const std::filesystem::path& path) {
    std::error_code ec;
    // SQLite opens the log and its index beside the file for writing; anything but a plain file
    // there fails every later write with words that do not say why.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = path.parent_path() / (path.filename().string() + suffix);
        if (std::filesystem::symlink_status(side, ec).type() == std::filesystem::file_type::not_found) continue;
        if (std::optional<std::string> why = NotARegularFile(side))
            return Attempt{Outcome::Unavailable, fmt::format("{}: {}", side.string(), *why)};
    }
    if (std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    if (std::optional<std::string> why = NotARegularFile(path)) return Attempt{Outcome::Unavailable, *why};
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return Attempt{Outcome::Unavailable, "cannot read the file size: " + ec.message()};
    if (size == 0) return std::nullopt;
    static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    std::string head(kMagic.size(), '\0');
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return Attempt{Outcome::Unavailable, std::string("cannot read the file: ") + std::strerror(errno)};
    size_t got = std::fread(head.data(), 1, head.size(), file);
    bool readFailed = std::ferror(file) != 0;
    std::fclose(file);
    if (readFailed) return Attempt{Outcome::Unavailable, "cannot read the file"};
    if (got < kMagic.size() || head != kMagic)
        return Attempt{Outcome::Bad, fmt::format("not a database: {} bytes that do not start as one", size)};
    return std::nullopt;
}

// SQLite's words with the system's: "disk I/O error" alone hides a full disk or a refused folder.
std::string ErrorText(sqlite3* db) {
    std::string text = sqlite3_errmsg(db);
    if (int err = sqlite3_system_errno(db); err != 0) text += fmt::format(" ({})", std::strerror(err));
    return text;
}

// A percent-encoded file: URI for `path`, so that '?' or '#' in a folder name stay part of it.
std::string FileUri(const std::filesystem::path& path, std::string_view query) {
    std::string uri = "file:";
    for (char c : path.string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    uri += "?";
    uri += query;
    return uri;
}

// Runs a statement that yields at most one interesting row; `firstColumn` receives column 0 of the
// first row as text. Returns the final step result (SQLITE_DONE on success).
int QueryFirst(sqlite3* db, const char* sql, std::string* firstColumn) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (first && firstColumn) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    sqlite3_finalize(st);
    return rc;
}

// How a file is opened: for writing; only to read, with SQLite's usual locks; or as a file nobody
// changes, which reads without its log and index (for a folder that takes no new files).
enum class Access { Write, Read, Immutable };

Attempt TryOpen(const std::filesystem::path& path, Access access = Access::Write) {
    if (access != Access::Immutable) {
        if (std::optional<Attempt> refused = CheckFile(path)) return std::move(*refused);
    }
    StorageDb::Statements statements{};
    sqlite3* db = nullptr;
    int rc = access == Access::Write
                 ? sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
             : access == Access::Read
                 ? sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr)
                 : sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        std::string reason = db ? ErrorText(db) : sqlite3_errstr(rc);
        return Fail(db, Classify(rc), reason, statements, kCorrupt, rc);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Closing the last connection normally copies the WAL into the file and deletes it. Until the
    // database is known to be good and ready, a close must leave both as they are, so that a bad
    // set goes aside with its log.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    auto failWith = [&](int code, const std::string& step) {
        return Fail(db, Classify(code), step + ": " + ErrorText(db), statements, kCorrupt, code);
    };

    // Everything up to the schema check only reads, so a file that turns out to be bad goes
    // aside as it was found (SQLite may still roll back a hot journal left by a crash, and
    // rebuilds the -shm index, which holds no data).
    // A full pass over a file this small costs little at start and finds damage now, before the
    // game writes over it, rather than halfway through a session. The full check, not the quick
    // one: only it compares each index with its table, and a lookup through a stale index would
    // miss the board and have the game start a new one over it.
    std::string check;
    if ((rc = QueryFirst(db, "PRAGMA integrity_check(1)", &check)) != SQLITE_DONE)
        return failWith(rc, "reading");
    if (check != "ok") return Fail(db, Outcome::Bad, "damaged: " + check, statements);

    std::string versionText;
    if ((rc = QueryFirst(db, "PRAGMA user_version", &versionText)) != SQLITE_DONE)
        return failWith(rc, "reading the schema version");
    long version = std::strtol(versionText.c_str(), nullptr, 10);
    if (version > kSchemaVersion)
        return Fail(db, Outcome::Bad,
                    "written by a newer version of the game (schema version " + versionText +
                        ", this one writes " + std::to_string(kSchemaVersion) + ")",
                    statements, kNewer);
    if (version < 0) return Fail(db, Outcome::Bad, "unknown schema version " + versionText, statements);

    // A table of ours with other columns is someone else's file or a damaged one.
    static constexpr std::array<std::pair<const char*, const char*>, 2> kShapes = {{
        {"prefs", "SELECT key, type, value FROM prefs LIMIT 0"},
        {"save_values", "SELECT key, json FROM save_values LIMIT 0"},
    }};
    int tablesFound = 0;
    for (const auto& [table, probe] : kShapes) {
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &st,
                                nullptr);
        if (rc != SQLITE_OK) return failWith(rc, "reading the schema");
        sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC);
        rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc == SQLITE_DONE) continue;
        if (rc != SQLITE_ROW) return failWith(rc, "reading the schema");
        ++tablesFound;
        sqlite3_stmt* shape = nullptr;
        rc = sqlite3_prepare_v2(db, probe, -1, &shape, nullptr);
        sqlite3_finalize(shape);
        if (rc != SQLITE_OK) {
            if (Classify(rc) == Outcome::Unavailable && (rc & 0xff) != SQLITE_ERROR)
                return failWith(rc, "reading the schema");
            return Fail(db, Outcome::Bad,
                        std::string("table ") + table + " has an unexpected shape: " + sqlite3_errmsg(db),
                        statements);
        }
    }

    // A database holding tables and none of ours belongs to something else: adding ours beside
    // them would take the stranger's file over.
    if (tablesFound == 0) {
        std::string otherTable;
        rc = QueryFirst(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name LIMIT 1",
                        &otherTable);
        if (rc != SQLITE_DONE) return failWith(rc, "reading the schema");
        if (!otherTable.empty())
            return Fail(
                db, Outcome::Bad,
                fmt::format("not a save of this game: it holds other tables (\"{}\") and none of ours",
                            JsonInput::ExcerptText(otherTable, 40)),
                statements, kForeign);
    }

    if (access != Access::Write) {
        // Only a save with our tables is worth reading; there is nothing to write one into.
        if (tablesFound < static_cast<int>(kShapes.size()))
            return Fail(db, Outcome::Unavailable, "it holds no save of this game", statements);
        if ((rc = StorageDb::PrepareAll(db, statements)) != SQLITE_OK)
            return failWith(rc, "preparing statements");
        return Attempt{Outcome::Ok, {}, db, statements};
    }

    std::string mode;
    if ((rc = QueryFirst(db, "PRAGMA journal_mode = WAL", &mode)) != SQLITE_DONE)
        return failWith(rc, "switching to WAL mode");
    if (mode != "wal")
        FG_LOG_WARNING(
            "Storage: {} cannot use WAL mode (journal mode is \"{}\"); writes stay atomic but slower",
            path.string(), mode);
    // NORMAL: in WAL mode a commit has been written to the log file before COMMIT returns, so a
    // killed process loses nothing it committed; only a power cut or OS crash can drop the last
    // commits (never corrupt the file). FULL would add an fsync to every preference write on the
    // frame thread.
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failWith(rc, "setting synchronous mode");

    if (tablesFound < static_cast<int>(kShapes.size()) || version != kSchemaVersion) {
        if ((rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr)) != SQLITE_OK)
            return failWith(rc, "creating the tables");
    }

    if ((rc = StorageDb::PrepareAll(db, statements)) != SQLITE_OK)
        return failWith(rc, "preparing statements");
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Attempt{Outcome::Ok, {}, db, statements};
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, const char* suffix) {
    return p.parent_path() / (p.filename().string() + suffix);
}

// Renames the file and its -wal/-shm aside as <name>.<asideAs>-<time> under a name no earlier copy
// uses. Returns the new path of the main file, or nothing (logged) when the set could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, const char* asideAs) {
    const std::string stamp = StorageDb::TimeStamp();
    std::filesystem::path aside;
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::string name = n > 1 ? fmt::format("{}.{}-{}-{}", path.filename().string(), asideAs, stamp, n)
                                 : fmt::format("{}.{}-{}", path.filename().string(), asideAs, stamp);
        aside = path.parent_path() / name;
        if (!std::filesystem::exists(aside, ec) && !std::filesystem::exists(WithSuffix(aside, "-wal"), ec) &&
            !std::filesystem::exists(WithSuffix(aside, "-shm"), ec))
            break;
    }
    std::filesystem::rename(path, aside, ec);
    FG_FAIL_IF_RETURN(ec, std::nullopt, "cannot move {} aside to {}: {}", path.string(), aside.string(),
                      ec.message());
    // A log left beside a fresh database would be replayed into it, so it must go with its file.
    for (const char* suffix : {"-wal", "-shm"}) {
        auto from = WithSuffix(path, suffix);
        if (!std::filesystem::exists(from, ec)) continue;
        auto to = WithSuffix(aside, suffix);
        std::filesystem::rename(from, to, ec);
        FG_FAIL_IF_RETURN(ec, std::nullopt, "cannot move {} aside to {}: {}", from.string(), to.string(),
                          ec.message());
    }
    return aside;
}

}  // namespace

namespace {

// Why the last Open left this run without a save it can write; empty after a good Open.
std::string& OpenProblem() {
    static std::string problem;
    return problem;
}

// A save that cannot be opened for writing is still the player's progress: read it as it is,
// and keep this session's changes in memory. Nothing when there is no save to read.
std::optional<Attempt> TryReadOnly(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) == 0 || ec)
        return std::nullopt;
    for (Access access : {Access::Read, Access::Immutable}) {
        Attempt attempt = TryOpen(path, access);
        if (attempt.busy) return std::nullopt;
        if (attempt.outcome != Outcome::Ok) continue;
        if (access == Access::Immutable) {
            auto wal = WithSuffix(path, "-wal");
            if (std::filesystem::is_regular_file(wal, ec) && std::filesystem::file_size(wal, ec) > 0 && !ec)
                FG_LOG_WARNING("{} is not read this session: what it holds reaches the save at the next start "
                               "that can write it",
                               wal.string());
        }
        return attempt;
    }
    return std::nullopt;
}

}  // namespace

bool Storage::Open(const std::filesystem::path& dataDir) {
    Close();
    OpenProblem().clear();
    if (!EnsureDir(dataDir)) {
        OpenProblem() = "the data folder " + dataDir.string() + " cannot be used";
        FG_LOG_ERROR("no data folder; progress is kept in memory only");
        return false;
    }
    const std::filesystem::path path = dataDir / kFileName;
    Attempt attempt = TryOpen(path);
    if (attempt.outcome == Outcome::Bad) {
        auto aside = MoveAside(path, attempt.asideAs);
        if (!aside) {
            FG_LOG_ERROR(
                "Storage: {} cannot be read ({}) and could not be moved aside; no new database was "
                "started over it and progress is kept in memory only",
                path.string(), attempt.reason);
            OpenProblem() = path.string() + " cannot be read";
            return false;
        }
        FG_LOG_ERROR("{} cannot be read ({}); moved it aside to {} and started a new database", path.string(),
                     attempt.reason, aside->string());
        attempt = TryOpen(path);
    }
    if (attempt.outcome == Outcome::Unavailable && !attempt.busy) {
        if (std::optional<Attempt> reading = TryReadOnly(path)) {
            StorageDb::Attach(reading->db, reading->statements, path);
            FG_LOG_ERROR("{} cannot be written ({}); it is read as it is and this session's progress is not saved",
                         path.string(), attempt.reason);
            StorageDb::StopWrites("the save cannot be written: " + attempt.reason);
            return true;
        }
    }
    if (attempt.outcome != Outcome::Ok) {
        OpenProblem() = "cannot open " + path.string() + ": " + attempt.reason;
        FG_LOG_ERROR("cannot open {}: {}; it is left untouched and progress is kept in memory only", path.string(),
                     attempt.reason);
        return false;
    }
    StorageDb::Attach(attempt.db, attempt.statements, path);
    Log::Infof("Storage: opened {}", path.string());
    return true;
}

bool Storage::Saving() { return IsOpen() ? !StorageDb::WritesStopped() : OpenProblem().empty(); }

std::string Storage::NotSavingReason() {
    if (IsOpen()) return StorageDb::WhyStopped();
    return OpenProblem();
}

void Storage::Close() {
    StorageDb::Detach();
}

bool Storage::IsOpen() {
    return StorageDb::Connection() != nullptr;
}

std::filesystem::path Storage::Path() {
    return StorageDb::Path();
}

sqlite3* Storage::Connection() {
    return StorageDb::Connection();
}

StorageBatch::StorageBatch() {
    session = Storage::IsOpen() ? StorageDb::Session() : 0;
    StorageDb::BeginBatch();
}

StorageBatch::~StorageBatch() { Commit(); }

bool StorageBatch::Commit() {
    if (ended) return false;
    ended = true;
    return StorageDb::EndBatch(session);
}

}  // namespace fg
