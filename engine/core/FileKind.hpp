#pragma once
// The look at a file that must be plain before anything opens it: opening a named pipe or a
// device can wait for ever, so every file the game opens is looked at first.
#include <filesystem>
#include <optional>
#include <string>

namespace fg {

/// Why `path` cannot be read as a plain file, found without opening it ("no such file", "it is a
/// named pipe, not a file"); nothing when it names a regular file (links are followed). Opening a
/// named pipe or a device to read it can wait for ever, so the frame thread asks this first. Any
/// thread.
std::optional<std::string> NotARegularFile(const std::filesystem::path& path);

/// The same for a file the game appends to or creates (the log, the analytics file): nothing when
/// it is missing or a regular file; why not otherwise. Any thread.
std::optional<std::string> NotAFileToWrite(const std::filesystem::path& path);

}  // namespace fg
