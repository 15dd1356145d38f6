#pragma once
// The player's database: one SQLite file, <data folder>/save.db, holding the preference store and
// the save values. Every write is its own transaction (or part of a StorageBatch), in WAL mode, so
// a process killed at any moment loses at most the write in flight and never corrupts the file.
//
// All calls here, on Prefs and on SaveFile are for the main thread.
#include <cstdint>
#include <filesystem>
#include <string>

struct sqlite3;

namespace fg {

class Storage {
public:
    /// Opens (creating when missing) <dataDir>/save.db in WAL mode, creating `dataDir` too. A file that
    /// is not a database or is damaged (an index that disagrees with its table included) is renamed
    /// aside as save.db.corrupt-<YYYYmmdd-HHMMSS>, a database of something else (tables, none of
    /// ours) as save.db.foreign-<time>, one written by a newer game (a higher schema version) as
    /// save.db.newer-version-<time>, each with its -wal and -shm and logged at error level with both
    /// paths; a fresh database is then started. Such a file is never overwritten; an empty file is
    /// simply a new database. A file that merely cannot be reached now (locked by another process,
    /// I/O error, a folder or a named pipe in its place) is left where it is. Returns false only
    /// when no database could be opened; Prefs and SaveFile then keep values in memory. Closes a
    /// database already open first.
    ///
    /// A save that exists but cannot be opened for writing (a read-only folder, a full disk, a
    /// folder in the place of save.db-shm) is opened read-only instead, so the player keeps their
    /// progress: values read as they are saved and writes are kept in memory only (see
    /// NotSavingReason).
    static bool Open(const std::filesystem::path& dataDir);
    /// Closes the database. A batch still open is rolled back (and logged): its writes never
    /// happened together, so none of them is kept.
    static void Close();
    static bool IsOpen();
    /// The open database file; empty while closed.
    static std::filesystem::path Path();
    /// The raw connection, for tests and diagnostics; nullptr while closed. Writing through it
    /// bypasses the batch bookkeeping.
    static sqlite3* Connection();
    /// Why this run's progress is not being saved: the last Open found no save it could write, or a
    /// write failed and writes stopped for the rest of the session (the save keeps its last good
    /// commit; later values live in memory). Empty while writes reach the file, and before any Open.
    static std::string NotSavingReason();
    /// NotSavingReason().empty(), without making the text (a frame may ask).
    static bool Saving();
};

/// While alive, every Prefs/SaveFile write lands in one transaction, committed when the outermost
/// batch ends, so writes that must go together (coins and the level counter) are atomic. When a write
/// inside it fails, the whole batch is rolled back at once and its later writes are refused (logged).
/// A batch with no open Storage does nothing. Main thread; scope it to one call, never across frames.
class StorageBatch {
public:
    StorageBatch();
    ~StorageBatch();
    /// Ends the batch now; true when its writes were committed (for a batch inside another: when
    /// nothing of it has failed so far; the outer one commits). A batch with no open Storage reports
    /// false: nothing of it reached a file. Later calls return false.
    bool Commit();
    StorageBatch(const StorageBatch&) = delete;
    StorageBatch& operator=(const StorageBatch&) = delete;

private:
    uint64_t session = 0;
    bool ended = false;
};

}  // namespace fg
