#pragma once
// Used only inside engine/io: the open connection, its cached prepared statements and the batch
// bookkeeping that Storage, Prefs and SaveFile share. Main thread.
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace fg {

class StorageDb {
public:
    enum class Sql {
        PrefGet,
        PrefUpdate,
        PrefInsert,
        PrefHas,
        PrefDelete,
        PrefDeleteAll,
        SaveGet,
        SaveUpdate,
        SaveInsert,
        SaveHas,
        SaveDelete,
        Count
    };
    using Statements = std::array<sqlite3_stmt*, static_cast<size_t>(Sql::Count)>;

    /// Prepares every statement on `db` (all or none); returns the SQLite result code.
    static int PrepareAll(sqlite3* db, Statements& out);
    static void FinalizeAll(Statements& statements);

    /// Makes `db` the open connection; a new session starts.
    static void Attach(sqlite3* db, const Statements& statements, const std::filesystem::path& path);
    /// Closes the open connection, rolling back (and logging) a batch still open; a new session starts.
    static void Detach();

    static sqlite3* Connection();
    static const std::filesystem::path& Path();
    /// Changes on every Attach and Detach, so the in-memory stores can tell one closed period from
    /// the next and a batch can tell the connection it began on.
    static uint64_t Session();

    /// A prepared statement, reset and with its bindings cleared; nullptr while closed.
    static sqlite3_stmt* Statement(Sql which);
    /// Runs a bound write statement to completion and resets it. On failure logs an error naming
    /// `what` and `key`; inside a batch the whole batch is rolled back and its later writes refused.
    static bool StepWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key = {});
    /// Writes the row of `key`: first through `update`, which finds the row by a scan of the table
    /// rather than through the key's index, then, when no row changed, through `insert`. Both get
    /// their values from `bind`. A key thus never gets a second row, even where a damaged index
    /// would hide the first one from an insert's conflict check. Logs and fails as StepWrite does.
    static bool StepUpsert(Sql update, Sql insert, const std::function<void(sqlite3_stmt*)>& bind,
                           std::string_view what, std::string_view key);
    /// Logs a failed read whose step result was `rc`.
    static void ReportReadError(int rc, std::string_view what);

    static void BeginBatch();
    /// Ends a batch; false when it (or the batch around it) failed and none of it was kept.
    static bool EndBatch(uint64_t session);
    static bool InBatch();
    /// While a batch is open, `toMemory` is kept; when the batch fails, every kept one runs (after
    /// writes were stopped), so the in-memory copy holds what the batch wrote. Dropped on commit.
    static void OnBatchFailure(std::function<void()> toMemory);

    /// From the first failed write (or read) of a session on, nothing more is written to the file:
    /// the save keeps what it held at its last good commit, and the stores keep later values in
    /// memory. Logged once with `why`.
    static void StopWrites(std::string_view why);
    static bool WritesStopped();
    /// Why writes stopped; empty while they go to the file.
    static const std::string& WhyStopped();
    /// Local time as YYYYmmdd-HHMMSS, for the names that copies kept aside get.
    static std::string TimeStamp();
};

}  // namespace fg
