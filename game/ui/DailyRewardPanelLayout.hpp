#pragma once
// Where the DailyRewardPanel screen's objects stand on the 1080 x 1920 canvas.
namespace fg {

class GameObject;
class DailyRewardPanel;

class DailyRewardPanelLayout {
public:
    /// Builds the screen under `canvas`, its buttons bound to its handlers; it starts hidden.
    static DailyRewardPanel* Build(GameObject* canvas);
};

}  // namespace fg
