#pragma once
// The gacha wheel: eight segments turning continuously; segment i covers 45 degrees centred on
// i x 45 degrees of the wheel's angle, and the one under the pointer is selected, with a tick.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Task.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

class GachaWheelItem;
class Transform;

class GachaWheel : public Component {
public:
    std::string selectSprite;
    std::vector<Ref<GachaWheelItem>> items;
    /// Degrees added to the wheel's rotation every frame (only z turns the 2D wheel).
    Vec3 speed{0, 0, -6};
    Transform* wheelTrans = nullptr;
    bool isRotating = false;
    int prevIndex = 0;

    /// Shuffles the levels onto the segments and starts the spin.
    void SetUp();
    /// The spin: runs while `isRotating`.
    Task<void> DoRotate();
    /// The item at `prevIndex`, or null.
    GachaWheelItem* GetCurrentValue() const;
    /// Stops the spin.
    void Claim();

    /// The segment under the pointer at wheel angle `degrees`.
    static int IndexForAngle(float degrees);

private:
    void SelectIndex(int index, bool tick);
};

}  // namespace fg
