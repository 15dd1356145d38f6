#pragma once
// Where the result screen's objects stand on the canvas: the banner, the coins earned, the
// multiplier wheel with its pointer, the claim button with the multiplied amount, and Home.
#include <array>

namespace fg {

class GameObject;
class ResultPanel;

class ResultPanelLayout {
public:
    /// The wheel's multipliers, segment by segment.
    static constexpr std::array<int, 8> kMultipliers = {2, 3, 2, 4, 2, 3, 2, 5};
    /// Builds the result screen under `canvas`, hidden.
    static ResultPanel* Build(GameObject* canvas);
};

}  // namespace fg
