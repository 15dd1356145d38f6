#pragma once
// The loading screen as the player sees it: the backdrop, the title, a monster and a robot, the
// progress bar and the loading text, on their own canvas.
namespace fg {

class GameObject;
class UIImage;
class UILabel;

struct LoadingLayout {
    GameObject* canvas = nullptr;
    UIImage* progressFill = nullptr;  // fills from the bar's left end
    UILabel* loadingText = nullptr;

    static LoadingLayout Build();
};

}  // namespace fg
