#pragma once
// Where the ShopPanel screen's objects stand on the 1080 x 1920 canvas.
namespace fg {

class GameObject;
class ShopPanel;

class ShopPanelLayout {
public:
    /// Builds the screen under `canvas`, its buttons bound to its handlers; it starts hidden.
    static ShopPanel* Build(GameObject* canvas);
};

}  // namespace fg
