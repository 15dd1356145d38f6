#pragma once
// Where the SettingPanel screen's objects stand on the 1080 x 1920 canvas.
namespace fg {

class GameObject;
class SettingPanel;

class SettingPanelLayout {
public:
    /// Builds the screen under `canvas`, its buttons bound to its handlers; it starts hidden.
    static SettingPanel* Build(GameObject* canvas);
};

}  // namespace fg
