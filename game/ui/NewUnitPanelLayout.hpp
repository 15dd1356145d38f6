#pragma once
// Where the NewUnitPanel screen's objects stand on the 1080 x 1920 canvas.
namespace fg {

class GameObject;
class NewUnitPanel;

class NewUnitPanelLayout {
public:
    /// Builds the screen under `canvas`, its buttons bound to its handlers; it starts hidden.
    static NewUnitPanel* Build(GameObject* canvas);
};

}  // namespace fg
