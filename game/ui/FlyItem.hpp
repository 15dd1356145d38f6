#pragma once
// One flying reward icon: it flies from a start point to a target along a quadratic curve whose
// control point is pushed sideways at random, speeding up as it goes (game time), and runs its
// arrival callback once when it gets there. The target is read anew each frame.
#include <functional>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Vec.hpp"
#include "engine/render/Sprite.hpp"

namespace fg {

class UIImage;

class FlyItem : public Component {
public:
    Ref<UIImage> img;
    /// Where the icon flies; empty while idle.
    Ref<GameObject> target;
    Vec3 middlePoint{};
    Vec3 startPoint{};
    std::function<void(FlyItem*)> onArrived;
    float speed = 1;
    float t = 0;
    float a = 0;

    /// Launches the icon from `from` toward `to`.
    void SetUp(GameObject* from, GameObject* to, float flySpeed, std::shared_ptr<Sprite> picture,
               std::function<void(FlyItem*)> arrived);
    void Update() override;
};

}  // namespace fg
