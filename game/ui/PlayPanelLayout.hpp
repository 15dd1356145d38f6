#pragma once
// Where the battle screen's objects stand on the canvas: the way home at the top left and the two
// skill buttons (hidden while the battle runs).
namespace fg {

class GameObject;
class PlayPanel;

class PlayPanelLayout {
public:
    /// Builds the battle screen under `canvas`, hidden.
    static PlayPanel* Build(GameObject* canvas);
};

}  // namespace fg
