/*
 * Picks a font path in two stages: an override is checked by its first bytes and used if it fits,
 * otherwise known file names are searched for under a list of folders. The one-argument Find
 * gathers the override and the folders and hands them to the other, which takes them as arguments.
 * The setting lives in a function-local static that lasts for the process. Nothing found is
 * cached, so each Find goes to the disk again.
 */
#include "engine/backend/sdl/FontLookup.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/core/Check.hpp"
#include "engine/core/FileKind.hpp"
#include "engine/core/Log.hpp"

namespace fg {

namespace {

constexpr LogTag kLogTag{"sdl"};

std::string& Setting() {
    static std::string s;
    return s;
}

bool Readable(const std::string& path) {
    // Checked before opening, since on Linux a directory can open as a stream and a pipe can
    // block.
    if (NotARegularFile(path)) return false;
    std::ifstream in(path, std::ios::binary);
    return in.good();
}

// Why `path` is no font file we can draw with; nothing when it is one. SDL_ttf opens anything
// and then draws no text at all, so the file's first bytes are looked at here.
std::optional<std::string> NotAFont(const std::string& path) {
    if (std::optional<std::string> why = NotARegularFile(path)) return why;
    std::ifstream in(path, std::ios::binary);
    char head[4] = {};
    if (!in.read(head, sizeof head)) return std::string("it cannot be read or is too short");
    const std::string tag(head, sizeof head);
    // The lengths are explicit because one signature starts with a zero byte, where a plain C
    // string would end.
    for (const char* font : {"\x00\x01\x00\x00", "true", "OTTO", "ttcf", "typ1"})
        if (tag == std::string(font, 4)) return std::nullopt;
    return std::string("it is not a TrueType or OpenType font");
}

/// The first file called `name` under `root`: the usual Debian folder first, then a walk.
std::string FindUnder(const std::string& root, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The empty last entry tries the root folder itself.
    for (const char* sub : {"truetype/dejavu", "TTF", "dejavu", ""}) {
        fs::path p = fs::path(root) / sub / name;
        if (Readable(p.string())) return p.string();
    }
    if (!fs::is_directory(root, ec)) return {};
    // The error code form ends the walk on a failure instead of throwing; folders that may not be
    // read are skipped.
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == name && Readable(it->path().string())) return it->path().string();
    }
    return {};
}

}  // namespace

void FontLookup::SetOverride(std::string path) {
    Setting() = std::move(path);
}

std::string FontLookup::Override() {
    if (!Setting().empty()) return Setting();
    const char* env = std::getenv(kEnvVar);
    return env ? std::string(env) : std::string();
}

std::vector<std::string> FontLookup::DefaultRoots() {
    std::vector<std::string> roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
    // A variable set to nothing counts as unset; otherwise /fonts at the top of the file system
    // would be searched.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        roots.push_back(std::string(xdg) + "/fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        roots.push_back(std::string(home) + "/.local/share/fonts");
        roots.push_back(std::string(home) + "/.fonts");
    }
    return roots;
}

std::string FontLookup::Find(bool bold) {
    return Find(bold, Override(), DefaultRoots());
}

std::string FontLookup::Find(bool bold, const std::string& overridePath,
                             const std::vector<std::string>& roots) {
    if (!overridePath.empty()) {
        std::optional<std::string> why = NotAFont(overridePath);
        if (!why) return overridePath;
        FG_LOG_WARNING("the font '{}' set by the font setting or {} cannot be used ({}); using DejaVu Sans "
                       "instead",
                       overridePath, kEnvVar, *why);
    }
    const std::string first = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    const std::string second = bold ? "DejaVuSans.ttf" : "DejaVuSans-Bold.ttf";
    // The name is the outer loop, so the wanted weight in the last folder beats the other weight
    // in the first.
    for (const std::string& name : {first, second})
        for (const std::string& root : roots)
            if (std::string found = FindUnder(root, name); !found.empty()) return found;
    FG_LOG_ERROR("no font found (install fonts-dejavu-core or set {} to a .ttf file); text will not be drawn",
                 kEnvVar);
    return {};
}

}  // namespace fg
