#pragma once

namespace fg {

/// The rate prompt's one preference flag, "Rate": 1 once the player has rated the game.
class PrefInfo {
public:
    static bool IsRated();
    static void SetRated();
};

}  // namespace fg
