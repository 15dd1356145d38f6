#include "engine/io/DataDir.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"

namespace fg {
namespace {
constexpr LogTag kLogTag{"io"};
}  // namespace
namespace {

constexpr const char* kFolderName = "fangsgears";

std::filesystem::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // A service or a test harness may run without $HOME; the account still has a home folder.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return found->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    // The XDG rules say a relative $XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path p(xdg);
        if (p.is_absolute()) return p / kFolderName;
    }
    std::filesystem::path home = HomeDir();
    if (home.empty()) {
        std::filesystem::path here = std::filesystem::current_path() / kFolderName;
        FG_LOG_WARNING("no home folder is known; using {}", here.string());
        return here;
    }
    return home / ".local" / "share" / kFolderName;
}

bool EnsureDir(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    std::filesystem::create_directories(dir, ec);
    FG_FAIL_IF_RETURN(ec, false, "cannot create folder {}: {}", dir.string(), ec.message());
    FG_FAIL_IF_RETURN(!std::filesystem::is_directory(dir, ec), false, "{} exists and is not a folder",
                      dir.string());
    return true;
}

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
            return ec ? ec.message() : std::string("it is not a regular file");
    }
}

}  // namespace fg
