#pragma once
// The one folder that holds the player's data (the save database, the log and the analytics file),
// and the look at a file that must be plain before anything opens it.
#include <filesystem>
#include <optional>
#include <string>

namespace fg {

/// The default data folder: $XDG_DATA_HOME/fangsgears when that is set to an absolute path, else
/// $HOME/.local/share/fangsgears (the account's home from the password database when $HOME is unset).
/// Does not create it. Any thread.
std::filesystem::path DefaultDataDir();

/// Creates `dir` and its parents when missing. Returns true when `dir` is (now) a folder; logs an
/// error and returns false when it cannot be created or a non-folder is in the way. Any thread.
bool EnsureDir(const std::filesystem::path& dir);

/// Why `path` cannot be read as a plain file, found without opening it ("no such file", "it is a
/// named pipe, not a file"); nothing when it names a regular file (links are followed). Opening a
/// named pipe or a device to read it can wait for ever, so the frame thread asks this first. Any
/// thread.
std::optional<std::string> NotARegularFile(const std::filesystem::path& path);

/// The same for a file the game appends to or creates (the log, the analytics file): nothing when
/// it is missing or a regular file; why not otherwise. Any thread.
std::optional<std::string> NotAFileToWrite(const std::filesystem::path& path);

/// Makes this process the one owner of `dir` (an exclusive lock on <dir>/fangsgears.lock that the
/// system drops when the process ends, however it ends). Nothing when the folder is now ours (or,
/// logged, when it takes no lock file at all: such a folder takes no writes either); the words
/// for the player when another process owns it. Held until the process exits. Main thread.
std::optional<std::string> LockDataDir(const std::filesystem::path& dir);

}  // namespace fg
