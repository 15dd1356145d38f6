#pragma once
// A short pointer script replayed into the game, for runs that must show a drag (the screenshot
// check in CI). One event a line: "<frame> down|move|up <x> <y>", with x and y in canvas pixels
// (1080 x 1920, origin top left); blank lines and lines starting with '#' are skipped. Each event
// reaches the input of its frame; frames count from 1 and the first frame is before any script
// runs, so events start at frame 2.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"

namespace fg {

class PointerScript final : public EngineSystem {
public:
    struct Step {
        long long frame = 0;
        PointerEvent event;
    };

    /// The script in `path`, or nothing (with `error` set to what is wrong, line included).
    static std::optional<std::vector<Step>> Load(const std::filesystem::path& path, std::string& error);
    /// The same for the text of a script.
    static std::optional<std::vector<Step>> Parse(const std::string& text, std::string& error);

    explicit PointerScript(std::vector<Step> steps);
    /// Queues the events of the next frame.
    void LateStep() override;

private:
    std::vector<Step> steps;
    size_t next = 0;
};

}  // namespace fg
