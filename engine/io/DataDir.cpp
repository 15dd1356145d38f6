#include "engine/io/DataDir.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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
    // A link whose target is gone: creating it fails with "File exists", which names nothing.
    if (std::filesystem::is_symlink(dir, ec) && !std::filesystem::exists(dir, ec)) {
        FG_LOG_ERROR("{} is a link to {}, which does not exist", dir.string(),
                     std::filesystem::read_symlink(dir, ec).string());
        return false;
    }
    std::filesystem::create_directories(dir, ec);
    FG_FAIL_IF_RETURN(ec, false, "cannot create folder {}: {}", dir.string(), ec.message());
    FG_FAIL_IF_RETURN(!std::filesystem::is_directory(dir, ec), false, "{} exists and is not a folder",
                      dir.string());
    return true;
}

std::optional<std::string> LockDataDir(const std::filesystem::path& dir) {
    static int held = -1;
    const std::filesystem::path path = dir / "fangsgears.lock";
    if (std::optional<std::string> why = NotAFileToWrite(path))
        return fmt::format("{} cannot be used as the folder's lock ({})", path.string(), *why);
    // O_NONBLOCK: should a named pipe take the file's place after the look above, the open must
    // still not wait for a writer.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        FG_LOG_WARNING("cannot create {} ({}); the folder is not locked against a second copy of the game",
                       path.string(), std::strerror(errno));
        return std::nullopt;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        close(fd);
        if (err == EWOULDBLOCK)
            return fmt::format(
                "the data folder {} is in use by another copy of the game; close that one first, or give this "
                "one another folder with --data-dir",
                dir.string());
        return fmt::format("cannot lock the data folder {}: {}", dir.string(), std::strerror(err));
    }
    if (held >= 0) close(held);
    held = fd;
    return std::nullopt;
}

}  // namespace fg
