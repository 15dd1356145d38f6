#pragma once
// The home scene's screen over the board and the battle: the current level.
namespace fg {

class GameObject;
class UILabel;

struct HomeLayout {
    GameObject* canvas = nullptr;
    UILabel* level = nullptr;

    static HomeLayout Build();
};

}  // namespace fg
