#pragma once
// Where the LibraryPanel screen's objects stand on the 1080 x 1920 canvas.
namespace fg {

class GameObject;
class LibraryPanel;

class LibraryPanelLayout {
public:
    /// Builds the screen under `canvas`, its buttons bound to its handlers; it starts hidden.
    static LibraryPanel* Build(GameObject* canvas);
};

}  // namespace fg
