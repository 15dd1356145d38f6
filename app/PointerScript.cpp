#include "app/PointerScript.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Time.hpp"
#include "engine/io/DataDir.hpp"
#include "engine/render/Screen.hpp"

namespace fg {

std::optional<std::vector<PointerScript::Step>> PointerScript::Load(const std::filesystem::path& path,
                                                                    std::string& error) {
    // A folder would read as an empty script, a named pipe would wait for a writer for ever.
    if (std::optional<std::string> why = NotARegularFile(path)) {
        error = "cannot read " + path.string() + ": " + *why;
        return std::nullopt;
    }
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

std::optional<std::vector<PointerScript::Step>> PointerScript::Parse(const std::string& text,
                                                                     std::string& error) {
    std::vector<Step> out;
    std::istringstream lines(text);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        Step s;
        std::string kind, rest;
        float x = 0, y = 0;
        if (!(fields >> s.frame >> kind >> x >> y) || (fields >> rest) || s.frame < 2 ||
            (kind != "down" && kind != "move" && kind != "up") || x < 0 || x > 1080 || y < 0 || y > 1920) {
            error = "line " + std::to_string(n) +
                    " is not \"<frame from 2> down|move|up <x 0-1080> <y 0-1920>\": " + line;
            return std::nullopt;
        }
        if (!out.empty() && s.frame < out.back().frame) {
            // Sorting them would replay another gesture than the one written down.
            error = "line " + std::to_string(n) + ": frame " + std::to_string(s.frame) + " comes after frame " +
                    std::to_string(out.back().frame) + "; frames must not go back";
            return std::nullopt;
        }
        s.event.type = kind == "down"   ? PointerEvent::Type::Down
                       : kind == "move" ? PointerEvent::Type::Move
                                        : PointerEvent::Type::Up;
        // Kept in canvas pixels: the window may change size before the event is due.
        s.event.position = {x, y};
        out.push_back(s);
    }
    return out;
}

PointerScript::PointerScript(std::vector<Step> s) : steps(std::move(s)) {}

void PointerScript::LateStep() {
    // Queued now, these reach the input phase of the next frame.
    const long long upcoming = Time::frameCount() + 1;
    for (; next < steps.size() && steps[next].frame <= upcoming; ++next) {
        PointerEvent e = steps[next].event;
        e.position = Screen::CanvasToScreen(e.position);
        Input::Push(e);
    }
}

}  // namespace fg
