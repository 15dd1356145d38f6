#pragma once
// The home scene's backdrop: the board with a monster and a robot, and the current level.
namespace fg {

class GameObject;
class UILabel;

struct HomeLayout {
    GameObject* canvas = nullptr;
    UILabel* level = nullptr;

    static HomeLayout Build();
};

}  // namespace fg
