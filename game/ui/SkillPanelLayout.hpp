#pragma once
// Where the SkillPanel screen's objects stand on the 1080 x 1920 canvas.
namespace fg {

class GameObject;
class SkillPanel;

class SkillPanelLayout {
public:
    /// Builds the screen under `canvas`, its buttons bound to its handlers; it starts hidden.
    static SkillPanel* Build(GameObject* canvas);
};

}  // namespace fg
