#pragma once
// The one folder that holds the player's data (the save database, the log and the analytics file),
// and its lock.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/FileKind.hpp"

namespace fg {

/// The default data folder: $XDG_DATA_HOME/fangsgears when that is set to an absolute path, else
/// $HOME/.local/share/fangsgears (the account's home from the password database when $HOME is unset).
/// Does not create it. Any thread.
std::filesystem::path DefaultDataDir();

/// Creates `dir` and its parents when missing. Returns true when `dir` is (now) a folder; logs an
/// error and returns false when it cannot be created or a non-folder is in the way. Any thread.
bool EnsureDir(const std::filesystem::path& dir);

/// Makes this process the one owner of `dir` (an exclusive lock on <dir>/fangsgears.lock that the
/// system drops when the process ends, however it ends). Nothing when the folder is now ours (or,
/// logged, when it takes no lock file at all: such a folder takes no writes either); the words
/// for the player when another process owns it. Held until the process exits. Main thread.
std::optional<std::string> LockDataDir(const std::filesystem::path& dir);

}  // namespace fg
