#pragma once
// Where the level strip stands: across the top of the home screen, under the coin display.
namespace fg {

class GameObject;
class LevelProgress;

class LevelProgressLayout {
public:
    static constexpr int kDots = 7;
    /// Builds the strip under `parent`; it starts hidden.
    static LevelProgress* Build(GameObject* parent);
};

}  // namespace fg
