#pragma once
// Where the RatePanel screen's objects stand on the 1080 x 1920 canvas.
namespace fg {

class GameObject;
class RatePanel;

class RatePanelLayout {
public:
    /// Builds the screen under `canvas`, its buttons bound to its handlers; it starts hidden.
    static RatePanel* Build(GameObject* canvas);
};

}  // namespace fg
