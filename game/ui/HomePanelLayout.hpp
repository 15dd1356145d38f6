#pragma once
// Where the home screen's objects stand on the 1080 x 1920 canvas: the buy buttons and Play
// under the board, the tutorial overlay and hints, and the replay button.
namespace fg {

class GameObject;
class HomePanel;

class HomePanelLayout {
public:
    /// Builds the home screen under `canvas`, its buttons bound to its handlers; the screen starts
    /// hidden, with the tutorial objects hidden.
    static HomePanel* Build(GameObject* canvas);
};

}  // namespace fg
