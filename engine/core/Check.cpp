#include "engine/core/Check.hpp"

#include <string>

namespace fg::detail {

void WriteCheck(LogLevel level, LogTag tag, SourcePlace where, std::string_view message) {
    // The file's name without its folders keeps the line short; the tag says the subsystem.
    std::string_view file = where.file;
    if (size_t slash = file.find_last_of('/'); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    LogWrite(level, fmt::format("{}: {} ({}:{})", tag.name, message, file, where.line));
}

}  // namespace fg::detail
