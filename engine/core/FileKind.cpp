/*
 * Turns what the filesystem reports about a path into a reason for refusing it, or nothing when it
 * may be used; the check for writing adds one exception, then defers to the check for reading.
 */
#include "engine/core/FileKind.hpp"

#include <system_error>

namespace fg {

std::optional<std::string> NotARegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    switch (std::filesystem::status(path, ec).type()) {
        case std::filesystem::file_type::regular:
            return std::nullopt;
        case std::filesystem::file_type::not_found:
            return "no such file";
        case std::filesystem::file_type::directory:
            return "it is a folder, not a file";
        case std::filesystem::file_type::fifo:
            return "it is a named pipe, not a file";
        case std::filesystem::file_type::socket:
            return "it is a socket, not a file";
        case std::filesystem::file_type::block:
        case std::filesystem::file_type::character:
            return "it is a device, not a file";
        default:
            // When the status query itself failed, the system's message says why; otherwise the
            // type is one not listed above.
            return ec ? ec.message() : std::string("it is not a regular file");
    }
}

std::optional<std::string> NotAFileToWrite(const std::filesystem::path& path) {
    std::error_code ec;
    // The link itself is examined here, so a link whose target is missing does not count as a new
    // file and is refused below.
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    return NotARegularFile(path);
}

}  // namespace fg
