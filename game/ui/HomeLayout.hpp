#pragma once
// The home scene's level number, at the top of the canvas.
namespace fg {

class GameObject;
class UILabel;

struct HomeLayout {
    GameObject* canvas = nullptr;
    UILabel* level = nullptr;

    static HomeLayout Build();
};

}  // namespace fg
