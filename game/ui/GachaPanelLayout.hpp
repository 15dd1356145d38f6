#pragma once
// Where the GachaPanel screen's objects stand on the 1080 x 1920 canvas.
namespace fg {

class GameObject;
class GachaPanel;

class GachaPanelLayout {
public:
    /// Builds the screen under `canvas`, its buttons bound to its handlers; it starts hidden.
    static GachaPanel* Build(GameObject* canvas);
};

}  // namespace fg
