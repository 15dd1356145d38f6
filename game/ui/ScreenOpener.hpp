#pragma once
// Opens one named screen once the home screen is up and its set-up has ended: how a run shows a
// screen that no pointer script reaches (the rate prompt, the new unit screen) for the
// screenshots in CI.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Task.hpp"

namespace fg {

class ScreenOpener : public Component {
public:
    static constexpr const char* kNames =
        "rate, daily, missions, gacha, shop, skill, library, newunit, settings";
    static std::vector<std::string> Names();

    std::string screen;

    void Start() override;
    /// Opens `name`; false (logged) for a name not in Names() or a screen not in the scene.
    static bool Open(const std::string& name);

private:
    Task<void> OpenWhenHome();
};

}  // namespace fg
